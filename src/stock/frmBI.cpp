#include "stock/frmBI.h"

#include "core/BirdPanel.h"
#include "core/Dialogs.h"
#include "core/StopAndShow.h"
#include "core/Icons.h"
#include "core/WaitCursor.h"
#include "core/Screens.h"
#include "core/data/DbConnection.h"
#include "core/data/Identity.h"
#include "core/data/RecordChanges.h"
#include "stock/data/BirdSheet.h"
#include "core/data/DbError.h"
#include "core/data/Steps.h"
#include "core/grid/CodeCombo.h"
#include "core/grid/DateBox.h"
#include "core/grid/FormBinder.h"
#include "core/grid/GridDropDown.h"
#include "core/grid/TextBoxFunctions.h"
#include "stock/BirdPhoto.h"
#include "stock/HealthPanel.h"
#include "stock/InbreedingField.h"
#include "stock/PedigreePrint.h"
#include "stock/PurchaseSalePanel.h"
#include "stock/data/BirdRecord.h"
#include "stock/data/ParentLookup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Caption = QStringLiteral("Vivizoza DE");
const QString ErrorTitle = QStringLiteral("Erro!");
const QString IdColumn = QStringLiteral("Identificação");

QPointer<frmBI> g_card;

} // namespace

frmBI* frmBI::instance()
{
    if (!g_card) {
        g_card = new frmBI;
        // It ends with the application, releasing its record and queries.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_card.data(), &QObject::deleteLater);
    }
    return g_card;
}

frmBI* frmBI::existing()
{
    return g_card;
}

// From the stock the card shown is closed first, which writes its bird; a
// card whose write was refused and that the user kept open is left as it is.
// From the archive a visible card is not closed: it writes the bird it shows
// and loads this one.
void frmBI::showBird(const QString& identification, bool archive)
{
    if (!archive) {
        if (frmBI* shown = existing(); shown && shown->isVisible() && !shown->close())
            return;
    }
    frmBI* card = instance();
    card->IsArchive(archive);
    card->SetNome(identification);
    if (archive && card->isVisible())
        card->ReLoad();
    else
        card->show();
}

frmBI::frmBI()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_binder(new FormBinder(this))
{
    setObjectName(QStringLiteral("frmBI"));
    setWindowTitle(Caption);
    // The card does not keep the program running once the main window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_datPrimaryRS.setObjectName(QStringLiteral("datPrimaryRS"));
    m_datPrimaryRS.setWriteHook([this](const db::RowWrite& w) { checkStillTheSameBird(w); });
    m_binder->setRecordSet(&m_datPrimaryRS);
    m_binder->setMessageTitle(Caption);

    auto* outer = new QHBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* content = new QVBoxLayout;
    m_fields = new QWidget(this);
    m_fields->setObjectName(QStringLiteral("fraFields"));
    buildFields(m_fields);
    content->addWidget(m_fields);

    m_panelArea = new QStackedWidget(this);
    m_panelArea->setObjectName(QStringLiteral("fraPanels"));
    m_purchaseSalePanel = new PurchaseSalePanel(m_panelArea);
    m_healthPanel = new HealthPanel(m_panelArea);
    m_panelArea->addWidget(m_purchaseSalePanel);
    m_panelArea->addWidget(m_healthPanel);
    m_genesPanel = Screens::table().genesPanel(m_panelArea);
    if (m_genesPanel)
        m_panelArea->addWidget(m_genesPanel);
    content->addWidget(m_panelArea, 1);
    outer->addLayout(content, 1);
    buildToolBar();
    outer->addWidget(m_toolBar);

    bindFields();
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    // Weights and a health note written from the phone: the card shows them,
    // unless something typed on it is waiting to be written.
    connect(RecordChanges::instance(), &RecordChanges::birdChanged, this, [this](const QString& identification) {
        if (!m_loaded || m_archive || !db::identity::same(identification, m_loadedId))
            return;
        if (m_binder->isDirty())
            m_writtenElsewhere = true;
        else if (isVisible())
            Form_Load();
    });
}

frmBI::~frmBI()
{
    if (m_photo && m_photo->viewer())
        delete m_photo->viewer();
}

QWidget* frmBI::CardField::widget() const
{
    return std::visit([](auto* editor) -> QWidget* { return editor; }, editor);
}

void frmBI::buildFields(QWidget* area)
{
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(6);
    const auto textField = [area](int index) {
        auto* edit = new QLineEdit(area);
        edit->setObjectName(QStringLiteral("txtFields_%1").arg(index));
        return edit;
    };
    m_txtIdentification = textField(6);
    m_txtSex = textField(1);
    m_txtSex->setReadOnly(true);
    m_txtRing = textField(0);
    QLineEdit* value = textField(7);
    QLineEdit* clutch = textField(4);
    QLineEdit* father = textField(2);
    QLineEdit* mother = textField(3);
    QLineEdit* cites = textField(5);
    cites->setToolTip(QStringLiteral("Nrº de Identificação CITES"));
    m_cmbRaca = new QComboBox(area);
    m_cmbRaca->setObjectName(QStringLiteral("cmbRaca"));
    m_cmbRaca->setEditable(true);
    m_cmbRaca->setInsertPolicy(QComboBox::NoInsert);
    m_cmbEstado = new CodeCombo(area);
    m_cmbEstado->setObjectName(QStringLiteral("cmbEstado"));
    m_cmbGaiola = new CodeCombo(area);
    m_cmbGaiola->setObjectName(QStringLiteral("cmbGaiola"));
    m_cmbCriacao = new CodeCombo(area);
    m_cmbCriacao->setObjectName(QStringLiteral("cmbCriacao"));
    m_DTDataNascimento = new DateBox(area);
    m_DTDataNascimento->setObjectName(QStringLiteral("DTDataNascimento"));
    m_DTDataMorte = new DateBox(area);
    m_DTDataMorte->setObjectName(QStringLiteral("DTDataMorte"));
    m_DTDataMorte->setCheckable(true);
    m_txtConsanguinidade = new InbreedingField(area);
    auto* foto = new QLabel(area);
    foto->setObjectName(QStringLiteral("Foto"));
    foto->setFixedSize(200, 150);
    m_photo = new BirdPhoto(this, foto);
    connect(m_photo, &BirdPhoto::viewRequested, this, [this] { m_photo->openViewer(m_txtIdentification->text()); });
    connect(m_photo, &BirdPhoto::viewerClosed, this, &frmBI::ShowForm);

    // Two columns of fields, visited down the first and then down the second.
    // The sex is shown by name and the inbreeding worked out: neither is bound.
    using enum CardField::Side;
    m_cardFields = {
        {m_txtIdentification, "Identificação:", IdColumn, First},
        {m_cmbRaca, "Raça:", QStringLiteral("Raça"), First},
        {m_txtSex, "Sexo:", {}, First},
        {m_cmbEstado, "Estado:", QStringLiteral("Estado"), First},
        {m_cmbGaiola, "Gaiola:", QStringLiteral("Gaiola"), First},
        {m_DTDataNascimento, "Data de Nascimento:", QStringLiteral("Nascimento"), First},
        {m_DTDataMorte, "Data da Morte:", QStringLiteral("Morte"), First},
        {m_txtRing, "Anilha:", QStringLiteral("Anilha"), Second},
        {value, "Valor Estimado:", QStringLiteral("Valor Estimado"), Second},
        {clutch, "Ninhada:", BirdRecord::ClutchColumn, Second},
        {m_cmbCriacao, "Criação:", QStringLiteral("Criação"), Second},
        {father, "Pai:", BirdRecord::FatherColumn, Second},
        {mother, "Mãe", BirdRecord::MotherColumn, Second},
        {m_txtConsanguinidade, "Consanguinidade:", {}, Second},
        {cites, "CITES", QStringLiteral("CITES"), Second},
    };
    int rows[2] = {0, 0};
    QWidget* previous = nullptr;
    for (const CardField& field : m_cardFields) {
        QWidget* editor = field.widget();
        const int side = field.side == First ? 0 : 1;
        auto* label = new QLabel(QString::fromUtf8(field.label), area);
        label->setObjectName(QStringLiteral("lbl") + editor->objectName());
        label->setBuddy(editor);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, rows[side], 2 * side);
        grid->addWidget(editor, rows[side]++, 2 * side + 1);
        editor->setMinimumWidth(170);
        if (previous)
            setTabOrder(previous, editor);
        previous = editor;
    }
    grid->setColumnMinimumWidth(2, 90);
    auto* fotoLabel = new QLabel(QStringLiteral("Foto:"), area);
    fotoLabel->setObjectName(QStringLiteral("lblFoto"));
    fotoLabel->setBuddy(foto);
    grid->addWidget(fotoLabel, 0, 4);
    grid->addWidget(foto, 1, 4, 6, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

void frmBI::buildToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setOrientation(Qt::Vertical);
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    struct Tool {
        const char* name;
        const char* tip;
        const char* icon;
    };
    const Tool tools[] = {
        {"btImg", "Carregar Imagem", "insert-image"},
        {"btRecVenda", "Recepção Venda", "document-properties"},
        {"cmdSaude", "Saúde", "face-sick"},
        {"cmd_Fornecedor", "Importar Fornecedor de Contactos", "x-office-address-book"},
        {"Cmd_Cliente", "Importar Cliente de Contactos", "contact-new"},
        {"cmdTree", "Àrvore Genealógica", "document-print"},
        {"cmdGenetica", "Genética", "applications-science"},
        {"cmdCartao", "Cartão de gaiola", "cage-card"},
    };
    for (const Tool& t : tools) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QLatin1String(t.name));
        button->setToolTip(QString::fromUtf8(t.tip));
        button->setText(QString::fromUtf8(t.tip));
        button->setIcon(Icons::get(QLatin1String(t.icon)));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->addWidget(button);
    }
    const auto on = [bar](const char* name) { return bar->findChild<QToolButton*>(QLatin1String(name)); };
    connect(on("btImg"), &QToolButton::clicked, m_photo, &BirdPhoto::btImg_Click);
    connect(on("btRecVenda"), &QToolButton::clicked, this, [this] { showPanel(m_purchaseSalePanel); });
    connect(on("cmdSaude"), &QToolButton::clicked, this, [this] { showPanel(m_healthPanel); });
    connect(on("cmd_Fornecedor"), &QToolButton::clicked, m_purchaseSalePanel, &PurchaseSalePanel::importSupplier);
    connect(on("Cmd_Cliente"), &QToolButton::clicked, m_purchaseSalePanel, &PurchaseSalePanel::importClient);
    connect(on("cmdTree"), &QToolButton::clicked, this, &frmBI::cmdTree_Click);
    connect(on("cmdGenetica"), &QToolButton::clicked, this, &frmBI::cmdGenetica_Click);
    connect(on("cmdCartao"), &QToolButton::clicked, this, &frmBI::cmdCartao_Click);
    on("cmdGenetica")->setEnabled(m_genesPanel != nullptr);
    m_toolBar = bar;
}

void frmBI::bindFields()
{
    for (const CardField& field : m_cardFields) {
        if (field.column.isEmpty())
            continue;
        std::visit(
            [&](auto* editor) {
                if constexpr (requires { m_binder->bind(editor, field.column); })
                    m_binder->bind(editor, field.column);
            },
            field.editor);
    }
    m_binder->setReadOnly(IdColumn);
    m_purchaseSalePanel->bindTo(m_binder);
    m_healthPanel->bindTo(m_binder);

    CodeCombo* combos[] = {m_cmbEstado, m_cmbCriacao, m_cmbGaiola, m_purchaseSalePanel->cmbAquisicao(),
                           m_purchaseSalePanel->cmbSaida()};
    for (CodeCombo* combo : combos) {
        m_lookupRows.push_back(std::make_unique<db::RecordSet>());
        auto* list = new GridDropDown(this);
        m_lookupLists.push_back(list);
        combo->setList(list);
    }
}

void frmBI::SetNome(const QString& identificacao)
{
    m_nome = identificacao;
}

void frmBI::IsArchive(bool archive)
{
    m_archive = archive;
}

QString frmBI::PendingPhotoPath() const
{
    return m_photo->PendingPhotoPath();
}

void frmBI::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
        // Where it opens; from then on it stays where the breeder puts it
        // (shown again after the photo viewer, it is where it was).
        placeInMainWindow();
    } else if (m_nome != m_loadedId || BirdRecord::tableName(m_archive) != m_loadedTable) {
        // Shown again while hidden for the viewer, but asked for another bird.
        ReLoad();
    }
}

void frmBI::ShowForm()
{
    if (!m_loaded)
        return;
    show();
    raise();
    activateWindow();
}

void frmBI::ReLoad()
{
    if (m_loaded && !SaveRecord())
        return;
    m_loaded = true;
    Form_Load();
}

// Stops at the first step that fails and says why. The fields always show
// the record as far as it was read, never a mix with the bird shown before.
void frmBI::Form_Load()
{
    WaitCursor busy;
    m_writtenElsewhere = false;
    m_photo->ShowPhoto(QVariant());
    try {
        openLookups();
        db::RecordSet::Options options;
        options.baseTable = BirdRecord::tableName(m_archive);
        m_datPrimaryRS.open(DbConnection::info(), BirdRecord::recordSql(m_archive), {m_nome}, options);
        m_loadedTable = options.baseTable;
        m_loadedId = m_nome;
        const bool found = !m_datPrimaryRS.isEmpty();
        if (found)
            m_datPrimaryRS.moveFirst();
        m_fields->setEnabled(found);
        m_panelArea->setEnabled(found);
        m_toolBar->setEnabled(found);
        m_purchaseSalePanel->showContacts(m_datPrimaryRS.value(QStringLiteral("Cod Comprado")).toString(),
                                     m_datPrimaryRS.value(QStringLiteral("Cod Vendido")).toString());
        m_cmbRaca->clear();
        m_cmbRaca->addItems(BirdRecord::breeds(DbConnection::get(), m_datPrimaryRS.value(0).toString()));
        ShowSexName();
        ShowLookups();
        m_photo->ShowPhoto(m_datPrimaryRS.value(QStringLiteral("Foto")));
        showPanel(m_purchaseSalePanel);
        m_txtConsanguinidade->showBird(found ? m_loadedId : QString());
        m_parents.reset();
        m_parents = std::make_unique<ParentLookup>(DbConnection::get());
    } catch (const db::Error& e) {
        Steps::ignoreFailure([this] { ShowLookups(); });
        StopAndShow::show(this, FailureMessage::titled(ErrorTitle), e.description());
    }
}

void frmBI::openLookups()
{
    const auto& lookups = BirdRecord::lookups();
    for (size_t i = 0; i < m_lookupLists.size(); ++i) {
        db::RecordSet::Options readOnly;
        readOnly.readOnly = true;
        m_lookupRows[i]->open(DbConnection::get(), QString::fromUtf8(lookups[int(i)].sql), {}, readOnly);
        m_lookupLists[i]->setRecordSet(m_lookupRows[i].get());
        m_lookupLists[i]->setColumnVisible(m_lookupRows[i]->field(0).name, false);
    }
}

void frmBI::ShowSexName()
{
    QString name;
    if (!m_datPrimaryRS.isEmpty())
        name = BirdRecord::sexName(DbConnection::get(), m_datPrimaryRS.value(QStringLiteral("Sexo")));
    m_txtSex->setText(name);
}

// Every bound field shows the record; a code its list does not hold leaves
// the combo empty, with no entry chosen, and the column as it is.
void frmBI::ShowLookups()
{
    m_binder->load();
}

void frmBI::showPanel(QWidget* panel)
{
    m_panelArea->setCurrentWidget(panel);
}

QString frmBI::shownField() const
{
    const QWidget* focused = focusWidget();
    return focused ? focused->property("boundColumn").toString() : QString();
}

void frmBI::showField(const QString& column)
{
    QWidget* editor = m_binder->editor(column);
    if (!editor)
        return;
    if (m_healthPanel->isAncestorOf(editor))
        showPanel(m_healthPanel);
    editor->setProperty("boundColumn", column);
    editor->setFocus(Qt::OtherFocusReason);
}

bool frmBI::SaveRecord()
{
    if (!m_datPrimaryRS.isOpen() || m_datPrimaryRS.position() < 0 || m_datPrimaryRS.position() >= m_datPrimaryRS.loadedCount())
        return true;
    bool written = false;
    QVariant foto;
    // The genes write themselves and say why when they cannot; the bird's row is written all the same.
    if (m_genesPanel)
        m_genesPanel->save();
    StopAndShow::run(this, FailureMessage::titled(Caption), [&] {
        refuseWhatThePhoneChanged();
        if (m_photo->fotoToWrite(foto))
            m_datPrimaryRS.setValue(QStringLiteral("Foto"), foto);
        written = m_binder->write();
    });
    if (written)
        return true;
    const QString question = QStringLiteral("As alterações da ave \"%1\" não foram gravadas.\n"
                                            "Deseja perder as alterações?")
                                 .arg(m_loadedId);
    if (!Dialogs::ask(this, question, Caption, QMessageBox::Warning))
        return false;
    m_binder->cancel();
    // What the phone wrote meanwhile shows once the card's edits are gone.
    if (m_writtenElsewhere && isVisible())
        Form_Load();
    return true;
}

// The card writes only the columns changed on it: a weight or the health note
// the phone wrote meanwhile is kept unless the card changed that column too,
// and then the card's write is refused rather than land on the phone's.
void frmBI::refuseWhatThePhoneChanged() const
{
    if (!m_writtenElsewhere)
        return;
    bool touched = false;
    for (const QString& column : m_binder->dirtyColumns())
        touched = touched || BirdSheet::writtenColumns().contains(column);
    if (!touched)
        return;
    QVariantList read;
    const int row = m_datPrimaryRS.position();
    for (const QString& column : BirdSheet::writtenColumns())
        read << m_datPrimaryRS.storedValue(row, m_datPrimaryRS.fieldIndex(column));
    const QString now = BirdSheet::storedVersion(DbConnection::get(), m_loadedId);
    if (!now.isEmpty() && now != BirdSheet::version(read))
        throw db::Error(tr("Os pesos ou a nota de saúde da ave \"%1\" foram alterados no telemóvel depois de a ficha "
                           "os ter lido; nada foi gravado.")
                            .arg(m_loadedId));
}

// The row is written by the key it had when the card read it. Should that key
// now belong to another bird (the bird was moved out and another came in), the
// write is refused rather than land on the wrong bird.
void frmBI::checkStillTheSameBird(const db::RowWrite& write) const
{
    if (write.kind != db::RowWrite::Kind::Update)
        return;
    const int id = m_datPrimaryRS.fieldIndex(IdColumn);
    if (id < 0)
        return;
    const QString now = write.values.value(id).toString();
    if (now.compare(write.original.value(id).toString(), Qt::CaseInsensitive) != 0)
        throw db::Error(QStringLiteral("A ave \"%1\" já não está na tabela \"%2\"; nada foi gravado.")
                            .arg(write.original.value(id).toString(), m_loadedTable));
}

void frmBI::closeEvent(QCloseEvent* event)
{
    if (m_loaded && !SaveRecord()) {
        event->ignore();
        return;
    }
    m_loaded = false;
    if (QWidget* viewer = m_photo->viewer())
        viewer->close();
    QWidget::closeEvent(event);
}

namespace {

// The main window's working area (below its menu, above its status bar), on the screen.
QRect workingArea(const QWidget* main)
{
    const auto* frame = qobject_cast<const QMainWindow*>(main);
    const QWidget* area = frame && frame->centralWidget() ? frame->centralWidget() : main;
    return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
}

} // namespace

// Against the right edge of the main window's working area, its title bar in
// view: the card stays on top, so it must not cover the main window's own
// title bar and buttons, nor open where it cannot be taken hold of.
void frmBI::placeInMainWindow()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->availableGeometry();
    const QWidget* main = Screens::table().mainWindow();
    const bool inMain = main && main->isVisible();
    // Before the window manager has framed the card its frame is not known
    // (the first card of a run): the main window's frame is the best guess.
    QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                   frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    if (frame.isNull() && inMain)
        frame = QMargins(main->geometry().left() - main->frameGeometry().left(),
                         main->geometry().top() - main->frameGeometry().top(),
                         main->frameGeometry().right() - main->geometry().right(),
                         main->frameGeometry().bottom() - main->geometry().bottom());
    const QSize outer = size().grownBy(frame);
    QRect room = inMain ? workingArea(main).intersected(desktop) : desktop;
    // Taller than the working area: the main window's whole inside, then the screen.
    if (inMain && outer.height() > room.height())
        room = main->geometry().intersected(desktop);
    if (outer.height() > room.height())
        room = desktop;
    // Too wide or too tall for the room: its title bar and left part stay in view.
    const int left = qMax(room.left(), room.right() + 1 - outer.width());
    const int top = room.top();
    setGeometry(QRect(QPoint(left + frame.left(), top + frame.top()), size()));
}

bool frmBI::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        int key = TextBoxFunctions::KeyAscii(static_cast<QKeyEvent*>(event));
        if (key == 13) {
            TextBoxFunctions::EnterToTab(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The ring as shown on the card, even if not yet written, goes on the certificate.
void frmBI::cmdTree_Click()
{
    if (m_parents)
        PrintPedigree(this, *m_parents, m_txtIdentification->text(), m_txtRing->text());
    else
        PrintPedigree(this, m_txtIdentification->text(), m_txtRing->text());
}

void frmBI::cmdGenetica_Click()
{
    if (!m_genesPanel)
        return;
    m_genesPanel->showBird(m_loadedId, m_archive);
    showPanel(m_genesPanel);
}

// The card is printed from what is written: the bird is written first.
void frmBI::cmdCartao_Click()
{
    if (!SaveRecord())
        return;
    Screens::table().printBirds(this, {m_loadedId});
}
