#include "stock/frmContactos.h"

#include "core/Dialogs.h"
#include "core/StopAndShow.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/Steps.h"
#include "core/Icons.h"
#include "core/Navigation.h"
#include "core/WaitCursor.h"
#include "core/grid/FormBinder.h"
#include "core/grid/GridExport.h"
#include "core/grid/TextBoxFunctions.h"
#include "stock/data/ContactCodes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Read when shown, after the translation is in place.
QString Caption()
{
    return QCoreApplication::translate("frmContactos", "Contactos");
}
const QString CodeColumn = QStringLiteral("Cod Contacto");

// The control text becomes the editor's object name, by which cmdAdd_Click finds "Nome" again, so
// renaming one means changing both. It is read as Latin-1, whereas label and column are read as
// UTF-8 and may hold accents.
struct Field {
    const char* control;
    const char* label;
    const char* column;
    bool rightAligned;
};

// In the order the fields are visited.
const Field Fields[] = {
    {"Nome", QT_TRANSLATE_NOOP("frmContactos", "Nome:"), "Nome", false},
    {"NomeEstabelecimento", QT_TRANSLATE_NOOP("frmContactos", "Nome Estabelecimento:"), "Nome Estabelecimento", false},
    {"Morada", QT_TRANSLATE_NOOP("frmContactos", "Morada:"), "Morada", false},
    {"Telefone", QT_TRANSLATE_NOOP("frmContactos", "Telefone:"), "Telefone", true},
    {"CPostal", QT_TRANSLATE_NOOP("frmContactos", "Código Postal:"), "Código Postal", false},
    {"Telemovel", QT_TRANSLATE_NOOP("frmContactos", "Telemóvel:"), "Telemóvel", true},
    {"Email", QT_TRANSLATE_NOOP("frmContactos", "E-Mail:"), "E-Mail", false},
    {"Fax", QT_TRANSLATE_NOOP("frmContactos", "Fax:"), "Fax", true},
    {"Site", QT_TRANSLATE_NOOP("frmContactos", "Site:"), "Site", false},
};

// Enter moves to the next field, as in the card, instead of pressing a button.
class EnterMovesOn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            int key = TextBoxFunctions::KeyAscii(static_cast<QKeyEvent*>(event));
            // 13 is the carriage return. Returning true ends the event here, so neither the line
            // edit nor the dialog gets to act on it.
            if (key == 13) {
                TextBoxFunctions::EnterToTab(key);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

frmContactos::frmContactos(QWidget* card)
    : QDialog(card, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_card(card)
    , m_binder(new FormBinder(this))
{
    setObjectName(QStringLiteral("frmContactos"));
    setWindowTitle(Caption());
    setModal(true);
    m_ado.setObjectName(QStringLiteral("ado_Contactos"));
    m_binder->setRecordSet(&m_ado);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    buildFields();
    layout->addWidget(buildBottomBar());
}

// Blocks in exec() until the dialog is closed. The code passed in is also the starting answer: it
// is replaced when cmdUpdate_Click succeeds, so closing without choosing leaves the caller's code
// as it was.
QString frmContactos::choose(QWidget* card, const QString& code)
{
    frmContactos contacts(card);
    contacts.setCodContacto(code);
    contacts.exec();
    return contacts.CodContacto();
}

void frmContactos::buildFields()
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    auto* enter = new EnterMovesOn(this);
    int row = 0, column = 0;
    for (const Field& f : Fields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(f.control));
        edit->setMinimumWidth(180);
        edit->installEventFilter(enter);
        auto* label = new QLabel(tr(f.label), this);
        label->setObjectName(QStringLiteral("lbl") + edit->objectName());
        label->setBuddy(edit);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_binder->bind(edit, QString::fromUtf8(f.column));
        if (f.rightAligned)
            m_binder->setAlignment(QString::fromUtf8(f.column), Qt::AlignRight | Qt::AlignVCenter);
        // Name, establishment and address take the whole width; the rest go in pairs.
        if (row < 3) {
            grid->addWidget(label, row, 0);
            grid->addWidget(edit, row, 1, 1, 3);
            ++row;
        } else {
            grid->addWidget(label, row, column * 2);
            grid->addWidget(edit, row, column * 2 + 1);
            column = 1 - column;
            if (column == 0)
                ++row;
        }
    }
    m_txtCodContacto = new QLineEdit(this);
    m_txtCodContacto->setObjectName(QStringLiteral("txtCodContacto"));
    m_txtCodContacto->hide();
    m_binder->bind(m_txtCodContacto, CodeColumn);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
}

QWidget* frmContactos::buildBottomBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 8, 0, 0);
    const auto navButton = [&](const char* name, QStyle::StandardPixmap icon, const QString& tip,
                               void (db::RecordSet::*move)()) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(tip);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, move] { navigate(move); });
        row->addWidget(b);
        return b;
    };
    m_first = navButton("cmdFirst", QStyle::SP_MediaSkipBackward, tr("Primeiro"), &db::RecordSet::moveFirst);
    m_previous = navButton("cmdPrevious", QStyle::SP_MediaSeekBackward, tr("Anterior"), &db::RecordSet::movePrevious);
    m_position = new QLabel(bar);
    m_position->setObjectName(QStringLiteral("lblPosition"));
    m_position->setAlignment(Qt::AlignCenter);
    m_position->setMinimumWidth(70);
    row->addWidget(m_position);
    m_next = navButton("cmdNext", QStyle::SP_MediaSeekForward, tr("Seguinte"), &db::RecordSet::moveNext);
    m_last = navButton("cmdLast", QStyle::SP_MediaSkipForward, tr("Último"), &db::RecordSet::moveLast);
    // The address book has no list of its own: the export writes every contact as stored.
    auto* exportAll = new QToolButton(bar);
    exportAll->setObjectName(QStringLiteral("cmdExportar"));
    exportAll->setIcon(Icons::get(QStringLiteral("document-export")));
    exportAll->setToolTip(tr("Exportar os contactos para uma folha de cálculo"));
    exportAll->setAutoRaise(true);
    exportAll->setEnabled(Navigation::answered<ExportGrid>());
    connect(exportAll, &QToolButton::clicked, this,
            [this] { Navigation::send(ExportGrid{this, QStringLiteral("Contactos"), {}, QStringLiteral("contactos")}); });
    row->addSpacing(12);
    row->addWidget(exportAll);
    row->addStretch(1);
    const auto button = [&](const char* name, const QString& text, void (frmContactos::*handler)()) {
        auto* b = new QPushButton(text, bar);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        row->addWidget(b);
        return b;
    };
    m_cmdAdd = button("cmdAdd", tr("&Adicionar"), &frmContactos::addContact);
    m_cmdUpdate = button("cmdUpdate", tr("&Gravar"), &frmContactos::saveContact);
    m_cmd_Cancel = button("cmd_Cancel", tr("Cancelar"), &frmContactos::cancelEdit);
    m_cmdClose = button("cmdClose", tr("&Sair"), &frmContactos::closeWindow);
    return bar;
}

void frmContactos::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_ado.isOpen())
        loadContacts();
    placeBelowCard();
}

// Each step that fails is skipped: the window then lists nothing.
void frmContactos::loadContacts()
{
    WaitCursor busy;
    Steps::run([this] {
        if (!m_codContacto.trimmed().isEmpty())
            m_ado.open(DbConnection::info(), ContactCodes::contactOfCode(), {m_codContacto});
        else
            m_ado.open(DbConnection::info(), ContactCodes::allContacts());
    });
    Steps::run([this] {
        if (m_ado.isOpen() && !m_ado.isEmpty())
            m_ado.moveFirst();
    });
    SetAddMode(false);
    showCurrent();
}

void frmContactos::SetAddMode(bool on)
{
    m_adding = on;
    m_cmdAdd->setEnabled(!on);
    m_cmd_Cancel->setEnabled(on);
    m_cmdUpdate->setText(on ? tr("Gravar") : tr("Escolher"));
}

void frmContactos::showCurrent()
{
    m_binder->load();
    const int count = m_ado.isOpen() ? m_ado.loadedCount() : 0;
    const int at = m_ado.isOpen() ? m_ado.position() : -1;
    const bool adding = m_ado.isOpen() && m_ado.editMode() == db::RecordSet::EditMode::Add;
    if (adding)
        m_position->setText(tr("Novo"));
    else if (at >= 0 && at < count)
        m_position->setText(tr("%1 de %2").arg(at + 1).arg(count));
    else
        m_position->setText(tr("0 de %1").arg(count));
    m_first->setEnabled(count > 0 && (adding || at > 0));
    m_previous->setEnabled(count > 0 && (adding || at > 0));
    m_next->setEnabled(!adding && at < count - 1);
    m_last->setEnabled(!adding && count > 0 && at < count - 1);
}

bool frmContactos::isNew() const
{
    if (!m_ado.isOpen())
        return false;
    if (m_ado.editMode() == db::RecordSet::EditMode::Add)
        return true;
    const int at = m_ado.position();
    // Text typed while there is no current row, as in an empty list, is a new contact too, even
    // though Adicionar was not pressed, and needs a code as well.
    return (at < 0 || at >= m_ado.loadedCount()) && m_binder->isDirty();
}

bool frmContactos::writeCurrent()
{
    if (isNew()) {
        QString code;
        // Without the codes in use, a code given now could be one already taken.
        if (!StopAndShow::run(this, FailureMessage::titled(Caption()),
                              [&] { code = ContactCodes::NextContactCode(m_ado.connection()); }))
            return false;
        m_txtCodContacto->setText(code);
    }
    return m_binder->write();
}

void frmContactos::addContact()
{
    if (!m_binder->write())
        return;
    m_positionBeforeAdd = m_ado.position();
    if (!Steps::run([this] { m_ado.addNew(); }))
        return;
    SetAddMode(true);
    showCurrent();
    findChild<QLineEdit*>(QStringLiteral("Nome"))->setFocus();
}

void frmContactos::cancelEdit()
{
    const bool wasAdding = m_adding || m_ado.editMode() == db::RecordSet::EditMode::Add;
    Steps::ignoreFailure([this] { m_ado.cancelUpdate(); });
    if (wasAdding && m_ado.isOpen() && m_ado.loadedCount() > 0)
        Steps::run([this] { m_ado.move(qBound(0, m_positionBeforeAdd, m_ado.loadedCount() - 1)); });
    SetAddMode(false);
    showCurrent();
}

void frmContactos::saveContact()
{
    const bool wasAdding = m_adding;
    SetAddMode(false);
    if (m_ado.editMode() == db::RecordSet::EditMode::Add && !m_binder->isDirty()) {
        // A new contact with nothing typed is not stored as an empty row.
        cancelEdit();
        return;
    }
    if (!writeCurrent()) {
        SetAddMode(wasAdding);
        return;
    }
    const int at = m_ado.position();
    m_codContacto = at >= 0 && at < m_ado.loadedCount() ? m_ado.value(CodeColumn).toString() : QString();
    showCurrent();
}

void frmContactos::navigate(void (db::RecordSet::*move)())
{
    if (!m_ado.isOpen())
        return;
    // A new row left blank is dropped instead of written, so browsing away from it stores nothing
    // and uses up no code.
    if (m_ado.editMode() == db::RecordSet::EditMode::Add && !m_binder->isDirty())
        Steps::ignoreFailure([this] { m_ado.cancelUpdate(); });
    else if (!writeCurrent())
        return;
    Steps::run([this, move] {
        if (m_ado.loadedCount() > 0)
            (m_ado.*move)();
        // Past either end the first or last contact stays shown.
        if (m_ado.position() < 0)
            m_ado.moveFirst();
        else if (m_ado.position() >= m_ado.loadedCount())
            m_ado.moveLast();
    });
    SetAddMode(false);
    showCurrent();
}

void frmContactos::closeWindow()
{
    close();
}

void frmContactos::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // A dialog dragged away goes back under the card. The zero timer puts that off until this
    // event has been handled, and m_placing keeps the dialog's own move from asking for another.
    if (!m_placing && isVisible())
        QTimer::singleShot(0, this, &frmContactos::placeBelowCard);
}

// Right under the card, and always wholly on the screen.
void frmContactos::placeBelowCard()
{
    if (!m_card)
        return;
    const QRect card = m_card->window()->frameGeometry();
    const QScreen* screen = m_card->window()->screen();
    // QRect::bottom() is the last row inside the rectangle, so the first free one is a pixel
    // below.
    QPoint at(card.left(), card.bottom() + 1);
    if (screen) {
        const QRect room = screen->availableGeometry();
        const QSize outer = frameGeometry().size();
        // The inner qMax keeps the upper bound from falling below the lower one when the dialog is
        // wider than the screen; its left edge then stays in view. On a screen from 0 to 1919, a
        // 400 wide dialog starts at 1520 at most.
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() + 1 - outer.width())));
        at.setY(qBound(room.top(), at.y(), qMax(room.top(), room.bottom() + 1 - outer.height())));
    }
    // Ends the cycle of moves: a move event that arrives after m_placing is cleared leads back
    // here, and finds nothing left to do.
    if (frameGeometry().topLeft() == at)
        return;
    m_placing = true;
    move(at);
    m_placing = false;
}
