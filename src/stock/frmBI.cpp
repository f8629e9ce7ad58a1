#include "stock/frmBI.h"

#include "core/BirdPanel.h"
#include "core/Dialogs.h"
#include "core/Navigation.h"
#include "core/StopAndShow.h"
#include "core/Icons.h"
#include "core/WaitCursor.h"
#include "core/data/DbConnection.h"
#include "core/data/Identity.h"
#include "core/data/RecordChanges.h"
#include "stock/data/BirdSheet.h"
#include "core/data/DbError.h"
#include "core/data/Log.h"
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
#include "stock/StockRequests.h"
#include "stock/data/BirdColumns.h"
#include "stock/data/BirdRecord.h"
#include "stock/data/ParentLookup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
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
// Read when shown, after the translation is in place.
QString ErrorTitle()
{
    return QCoreApplication::translate("frmBI", "Erro!");
}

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
    m_genesPanel = Navigation::send(GenesPanel{m_panelArea});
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
            loadBird();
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
    cites->setToolTip(tr("Nrº de Identificação CITES"));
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
    // The code/name combos are bound through the look-ups (bindFields).
    using enum CardField::Side;
    m_cardFields = {
        {m_txtIdentification, QT_TRANSLATE_NOOP("frmBI", "Identificação:"), BirdColumns::Identificacao, First},
        {m_cmbRaca, QT_TRANSLATE_NOOP("frmBI", "Raça:"), BirdColumns::Raca, First},
        {m_txtSex, QT_TRANSLATE_NOOP("frmBI", "Sexo:"), {}, First},
        {m_cmbEstado, QT_TRANSLATE_NOOP("frmBI", "Estado:"), {}, First},
        {m_cmbGaiola, QT_TRANSLATE_NOOP("frmBI", "Gaiola:"), {}, First},
        {m_DTDataNascimento, QT_TRANSLATE_NOOP("frmBI", "Data de Nascimento:"), BirdColumns::Nascimento, First},
        {m_DTDataMorte, QT_TRANSLATE_NOOP("frmBI", "Data da Morte:"), BirdColumns::Morte, First},
        {m_txtRing, QT_TRANSLATE_NOOP("frmBI", "Anilha:"), BirdColumns::Anilha, Second},
        {value, QT_TRANSLATE_NOOP("frmBI", "Valor Estimado:"), BirdColumns::ValorEstimado, Second},
        {clutch, QT_TRANSLATE_NOOP("frmBI", "Ninhada:"), BirdRecord::ClutchColumn, Second},
        {m_cmbCriacao, QT_TRANSLATE_NOOP("frmBI", "Criação:"), {}, Second},
        {father, QT_TRANSLATE_NOOP("frmBI", "Pai:"), BirdRecord::FatherColumn, Second},
        {mother, QT_TRANSLATE_NOOP("frmBI", "Mãe"), BirdRecord::MotherColumn, Second},
        {m_txtConsanguinidade, QT_TRANSLATE_NOOP("frmBI", "Consanguinidade:"), {}, Second},
        {cites, QT_TRANSLATE_NOOP("frmBI", "CITES"), BirdColumns::Cites, Second},
    };
    int rows[2] = {0, 0};
    QWidget* previous = nullptr;
    for (const CardField& field : m_cardFields) {
        QWidget* editor = field.widget();
        const int side = field.side == First ? 0 : 1;
        auto* label = new QLabel(tr(field.label), area);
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
    auto* fotoLabel = new QLabel(tr("Foto:"), area);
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
        {"btImg", QT_TR_NOOP("Carregar Imagem"), "insert-image"},
        {"btRecVenda", QT_TR_NOOP("Recepção Venda"), "document-properties"},
        {"cmdSaude", QT_TR_NOOP("Saúde"), "face-sick"},
        {"cmd_Fornecedor", QT_TR_NOOP("Importar Fornecedor de Contactos"), "x-office-address-book"},
        {"Cmd_Cliente", QT_TR_NOOP("Importar Cliente de Contactos"), "contact-new"},
        {"cmdTree", QT_TR_NOOP("Àrvore Genealógica"), "document-print"},
        {"cmdGenetica", QT_TR_NOOP("Genética"), "applications-science"},
        {"cmdCartao", QT_TR_NOOP("Cartão de gaiola"), "cage-card"},
    };
    for (const Tool& t : tools) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QLatin1String(t.name));
        button->setToolTip(tr(t.tip));
        button->setText(tr(t.tip));
        button->setIcon(Icons::get(QLatin1String(t.icon)));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->addWidget(button);
    }
    const auto on = [bar](const char* name) { return bar->findChild<QToolButton*>(QLatin1String(name)); };
    connect(on("btImg"), &QToolButton::clicked, m_photo, &BirdPhoto::choosePicture);
    connect(on("btRecVenda"), &QToolButton::clicked, this, [this] { showPanel(m_purchaseSalePanel); });
    connect(on("cmdSaude"), &QToolButton::clicked, this, [this] { showPanel(m_healthPanel); });
    connect(on("cmd_Fornecedor"), &QToolButton::clicked, m_purchaseSalePanel, &PurchaseSalePanel::importSupplier);
    connect(on("Cmd_Cliente"), &QToolButton::clicked, m_purchaseSalePanel, &PurchaseSalePanel::importClient);
    connect(on("cmdTree"), &QToolButton::clicked, this, &frmBI::showPedigree);
    connect(on("cmdGenetica"), &QToolButton::clicked, this, &frmBI::showGenes);
    connect(on("cmdCartao"), &QToolButton::clicked, this, &frmBI::printCageCard);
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
    m_binder->setReadOnly(BirdColumns::Identificacao);
    m_purchaseSalePanel->bindTo(m_binder);
    m_healthPanel->bindTo(m_binder);

    // Each look-up names its combo and its column: the combo found by that
    // name is bound to that column and chooses from the look-up's list.
    for (const BirdRecord::Lookup& lookup : BirdRecord::lookups()) {
        auto* combo = findChild<CodeCombo*>(QString::fromUtf8(lookup.control));
        if (!combo) {
            qCWarning(lcNidoteca, "record card: no combo named %s", lookup.control);
            continue;
        }
        m_binder->bind(combo, lookup.column);
        auto* list = new GridDropDown(this);
        combo->setList(list);
        m_lookups.push_back({&lookup, std::make_unique<db::RecordSet>(), list});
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
        loadBird();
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
    loadBird();
}

// Stops at the first step that fails and says why. The fields always show
// the record as far as it was read, never a mix with the bird shown before.
void frmBI::loadBird()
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
        m_purchaseSalePanel->showContacts(m_datPrimaryRS.value(BirdColumns::CodComprado).toString(),
                                     m_datPrimaryRS.value(BirdColumns::CodVendido).toString());
        m_cmbRaca->clear();
        m_cmbRaca->addItems(BirdRecord::breeds(DbConnection::get(), m_datPrimaryRS.value(0).toString()));
        ShowSexName();
        ShowLookups();
        m_photo->ShowPhoto(m_datPrimaryRS.value(BirdColumns::Foto));
        showPanel(m_purchaseSalePanel);
        m_txtConsanguinidade->showBird(found ? m_loadedId : QString());
        m_parents.reset();
        m_parents = std::make_unique<ParentLookup>(DbConnection::get());
    } catch (const db::Error& e) {
        Steps::ignoreFailure([this] { ShowLookups(); });
        StopAndShow::show(this, FailureMessage::titled(ErrorTitle()), e.description());
    }
}

void frmBI::openLookups()
{
    for (LookupList& lookup : m_lookups) {
        db::RecordSet::Options readOnly;
        readOnly.readOnly = true;
        lookup.rows->open(DbConnection::get(), QString::fromUtf8(lookup.lookup->sql), {}, readOnly);
        lookup.list->setRecordSet(lookup.rows.get());
    }
}

void frmBI::ShowSexName()
{
    QString name;
    if (!m_datPrimaryRS.isEmpty())
        name = BirdRecord::sexName(DbConnection::get(), m_datPrimaryRS.value(BirdColumns::Sexo));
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
            m_datPrimaryRS.setValue(BirdColumns::Foto, foto);
        written = m_binder->write();
    });
    if (written)
        return true;
    const QString question = tr("As alterações da ave \"%1\" não foram gravadas.\n"
                                            "Deseja perder as alterações?")
                                 .arg(m_loadedId);
    if (!Dialogs::ask(this, question, Caption, QMessageBox::Warning))
        return false;
    m_binder->cancel();
    // What the phone wrote meanwhile shows once the card's edits are gone.
    if (m_writtenElsewhere && isVisible())
        loadBird();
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
    const int id = m_datPrimaryRS.fieldIndex(BirdColumns::Identificacao);
    if (id < 0)
        return;
    const QString now = write.values.value(id).toString();
    if (now.compare(write.original.value(id).toString(), Qt::CaseInsensitive) != 0)
        throw db::Error(tr("A ave \"%1\" já não está na tabela \"%2\"; nada foi gravado.")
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
    const QWidget* main = Navigation::send(FindMainWindow{});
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
void frmBI::showPedigree()
{
    if (m_parents)
        PrintPedigree(this, *m_parents, m_txtIdentification->text(), m_txtRing->text());
    else
        PrintPedigree(this, m_txtIdentification->text(), m_txtRing->text());
}

void frmBI::showGenes()
{
    if (!m_genesPanel)
        return;
    m_genesPanel->showBird(m_loadedId, m_archive);
    showPanel(m_genesPanel);
}

// The card is printed from what is written: the bird is written first.
void frmBI::printCageCard()
{
    if (!SaveRecord())
        return;
    Navigation::send(PrintBirds{this, {m_loadedId}});
}
