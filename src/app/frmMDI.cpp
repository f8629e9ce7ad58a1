#include "app/frmMDI.h"
#include "agenda/data/AgendaSettings.h"
#include "agenda/data/AgendaTasks.h"
#include "core/data/Clock.h"
#include "core/data/Steps.h"

#include "core/data/DbConnection.h"
#include "app/DatabaseImport.h"
#include "app/Language.h"
#include "core/Dialogs.h"
#include "core/data/SettingsStore.h"
#include "core/MdiChild.h"
#include "core/Navigation.h"
#include "core/Notice.h"
#include "core/Pictures.h"
#include "core/data/RegionalFormats.h"
#include "app/MainMenu.h"
#include "app/frmAbout.h"
#include "app/frmHelp.h"
#include "app/frmOptions.h"

#include <QActionGroup>
#include "phone/server/PhoneService.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaProperty>
#include <QPainter>
#include <QStatusBar>

namespace {
frmMDI* g_instance = nullptr;
// Long enough to be read after the dialog that asked for it has gone.
constexpr int NoticeMilliseconds = 10000;

// The MDI area paints the background picture behind the screens.
class PictureArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The picture is drawn once the event loop runs again: at the start
        // the window is mapped first, with the picture's colour, and drawing
        // it does not hold the window back; a drag of the frame draws it once.
        if (!m_drawing) {
            m_drawing = true;
            if (background().style() == Qt::NoBrush || background().texture().isNull())
                setBackground(QColor(0xe2, 0xeb, 0xdb));
            QTimer::singleShot(0, this, [this] {
                m_drawing = false;
                setBackground(Pictures::background(viewport()->size()));
            });
        }
        QMdiArea::resizeEvent(event);
    }

private:
    bool m_drawing = false;
};
}

frmMDI::frmMDI(QWidget* parent)
    : QMainWindow(parent), m_mdi(new PictureArea(this))
{
    g_instance = this;
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QStringLiteral("Nidoteca"));
    setWindowIcon(Pictures::appIcon());
    m_mdi->setObjectName(QStringLiteral("MDIClient"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    buildMenu();
    buildStatusBar();
    ShowDatabaseName();
    resize(1024, 720);
    // What the screens confirm (a file written, a page sent to the printer)
    // shows for a while at the left of the status bar.
    // A screen that confirms something has usually changed what the agenda counts.
    Notice::install([this](const QString& text) {
        statusBar()->showMessage(text, NoticeMilliseconds);
        ShowAgendaCount();
    });
    // The breeder who works from the agenda finds it open; the count follows
    // what the screens change, looked at again as they take turns.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &frmMDI::ShowAgendaCount);
    ShowAgendaCount();
    if (DbConnection::IsOpen() && AgendaSettings::openAtStart()) {
        QTimer::singleShot(0, this, [this] {
            openScreen(QStringLiteral("frmAgenda"), {});
        });
    }
}

frmMDI::~frmMDI()
{
    // The working area closes its windows as the main window goes: nothing is counted then.
    disconnect(m_mdi, nullptr, this, nullptr);
    if (g_instance == this) {
        g_instance = nullptr;
        Notice::install({});
    }
    // The shared connection lives as long as the main window, and the phone's server with it.
    PhoneService::shutDown();
    DbConnection::Close();
}

frmMDI* frmMDI::instance()
{
    return g_instance;
}

void frmMDI::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    QHash<QString, QMenu*> menus;
    for (const MainMenu::Item& item : MainMenu::items()) {
        using Kind = MainMenu::Item::Kind;
        QMenu* parent = item.menu ? menus.value(QString::fromUtf8(item.menu)) : nullptr;
        const QString name = QString::fromUtf8(item.name);
        // The table's captions are marked for translation in this window's context.
        const QString caption = item.caption ? QCoreApplication::translate("frmMDI", item.caption) : QString();
        if (item.kind == Kind::Menu || item.kind == Kind::HiddenMenu) {
            QMenu* menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setVisible(item.kind == Kind::Menu);
            menus.insert(name, menu);
            continue;
        }
        if (item.kind == Kind::Separator) {
            parent->addSeparator();
            continue;
        }
        if (!item.name)
            continue; // a screen other screens open
        auto* action = new QAction(caption, parent ? static_cast<QObject*>(parent) : bar);
        action->setObjectName(name);
        if (parent)
            parent->addAction(action);
        else
            bar->addAction(action);
        if (item.kind == Kind::Command) {
            connect(action, &QAction::triggered, this, [this, command = item.command] { run(command); });
            continue;
        }
        const QString className = QString::fromLatin1(item.className);
        connect(action, &QAction::triggered, this, [this, className] {
            // Opened from a screen showing a species (the calculator, a gene
            // table), a screen of one species' rows opens on that species.
            const QMdiSubWindow* current = m_mdi->currentSubWindow();
            Navigation::send(OpenScreen{className, current ? current->widget()->property("species").toString() : QString()});
        });
    }
    buildLanguageMenu(menus.value(QStringLiteral("mnuHelp")));
}

void frmMDI::run(MainMenu::Command command)
{
    switch (command) {
    case MainMenu::Command::ImportDatabase: importDatabase(); break;
    case MainMenu::Command::Options: ShowOptions(); break;
    case MainMenu::Command::Help: ShowHelp(); break;
    case MainMenu::Command::About: ShowAbout(); break;
    case MainMenu::Command::None: break;
    }
}

void frmMDI::importDatabase()
{
    DatabaseImport::run(this, [this] { return CloseScreens(); }, [this] { ShowDatabaseState(); });
}

MdiChild* frmMDI::openScreen(const QString& className, const QString& species)
{
    const MainMenu::Item* screen = MainMenu::screen(className);
    if (!screen)
        return nullptr;
    MdiChild* child = ShowChild(className, screen->create);
    const int shown = child ? child->metaObject()->indexOfProperty("species") : -1;
    if (shown >= 0 && child->metaObject()->property(shown).isWritable() && !species.isEmpty())
        child->setProperty("species", species);
    return child;
}

void frmMDI::buildLanguageMenu(QMenu* help)
{
    QMenu* menu = help->addMenu(tr("Idioma"));
    menu->setObjectName(QStringLiteral("mnuIdioma"));
    auto* group = new QActionGroup(menu);
    // Each language by its own name, so a breeder finds his own in any interface.
    const struct {
        const char* name;
        QString code;
        QString text;
    } choices[] = {
        {"mnuIdiomaAuto", QString(), tr("Automático", "idioma: o do sistema")},
        {"mnuIdiomaPt", QStringLiteral("pt"), QStringLiteral("Português")},
        {"mnuIdiomaEn", QStringLiteral("en"), QStringLiteral("English")},
        {"mnuIdiomaEs", QStringLiteral("es"), QStringLiteral("Español")},
    };
    const QString chosen = SettingsStore::InterfaceLanguage();
    for (const auto& choice : choices) {
        const QString code = choice.code;
        auto* action = new QAction(choice.text, menu);
        action->setObjectName(QString::fromLatin1(choice.name));
        menu->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] {
            if (!SettingsStore::setInterfaceLanguage(code)) {
                Dialogs::critical(this, tr("Não foi possível guardar o idioma em %1.").arg(SettingsStore::configFile()));
                return;
            }
            Dialogs::inform(this, tr("O idioma muda quando o programa voltar a ser aberto."));
        });
        action->setCheckable(true);
        action->setChecked(code == chosen || (code.isEmpty() && !Language::accepted().contains(chosen)));
        group->addAction(action);
    }
}

void frmMDI::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    m_date = new QLabel(bar);
    m_date->setObjectName(QStringLiteral("StatusBar1_Panel1"));
    m_time = new QLabel(bar);
    m_time->setObjectName(QStringLiteral("StatusBar1_Panel2"));
    for (QLabel* l : {m_date, m_time}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(90);
        l->setAlignment(Qt::AlignCenter);
    }
    // A database that did not open is said for the whole run, not once.
    const QString failure = DbConnection::StateMessage();
    if (!failure.isEmpty()) {
        auto* database = new QLabel(failure, bar);
        database->setObjectName(QStringLiteral("StatusBar1_Database"));
        database->setStyleSheet(QStringLiteral("QLabel { color: #a40000; font-weight: bold; }"));
        // A long file name must not be cut off: the text wraps onto a second
        // line, and the whole of it is also the tool-tip.
        database->setWordWrap(true);
        database->setMaximumHeight(2 * database->fontMetrics().lineSpacing() + 4);
        database->setToolTip(failure);
        database->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bar->addPermanentWidget(database, 1);
    }
    m_agenda = new QLabel(bar);
    m_agenda->setObjectName(QStringLiteral("StatusBar1_Agenda"));
    m_agenda->setFrameShape(QFrame::Panel);
    m_agenda->setFrameShadow(QFrame::Sunken);
    bar->addPermanentWidget(m_agenda);
    m_file = new QLabel(bar);
    m_file->setObjectName(QStringLiteral("StatusBar1_File"));
    m_file->setFrameShape(QFrame::Panel);
    m_file->setFrameShadow(QFrame::Sunken);
    bar->addPermanentWidget(m_file);
    bar->addPermanentWidget(m_date);
    bar->addPermanentWidget(m_time);
    connect(&m_clock, &QTimer::timeout, this, &frmMDI::updateClock);
    m_clock.start(1000);
    updateClock();
}

void frmMDI::ShowAgendaCount()
{
    AgendaTasks::DueCount due;
    const bool read = DbConnection::IsOpen() && Steps::run([&] {
        due = AgendaTasks::dueCount(DbConnection::get(), Clock::today(), AgendaTasks::kDefaultOverdueDays,
                                    AgendaSettings::weighDays());
    });
    m_agenda->setVisible(read);
    m_agenda->setText(tr("Agenda: %1 hoje, %2 em atraso").arg(due.today).arg(due.overdue));
    m_agenda->setToolTip(tr("Tarefas da agenda para hoje e em atraso"));
}

void frmMDI::updateClock()
{
    // The day changes at midnight, and with it what is due; once a minute is enough.
    if (++m_ticks % 60 == 0)
        ShowAgendaCount();
    const QDateTime now = QDateTime::currentDateTime();
    m_date->setText(Regional::date(now.date()));
    m_time->setText(Regional::time(now.time()));
}

MdiChild* frmMDI::FindChild(const QString& name) const
{
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (auto* child = qobject_cast<MdiChild*>(sub->widget()); child && child->objectName() == name)
            return child;
    }
    return nullptr;
}

QList<MdiChild*> frmMDI::children() const
{
    QList<MdiChild*> out;
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (auto* child = qobject_cast<MdiChild*>(sub->widget()))
            out << child;
    return out;
}

MdiChild* frmMDI::ShowChild(const QString& name, const std::function<MdiChild*()>& factory)
{
    if (MdiChild* open = FindChild(name)) {
        auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget());
        if (sub && sub->isMinimized())
            sub->showNormal();
        m_mdi->setActiveSubWindow(sub);
        open->raise();
        return open;
    }
    MdiChild* child = factory();
    if (child->objectName().isEmpty())
        child->setObjectName(name);
    QMdiSubWindow* sub = m_mdi->addSubWindow(child);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(Pictures::appIcon());
    if (child->opensMaximized())
        sub->showMaximized();
    else
        sub->show();
    return child;
}

void frmMDI::ShowHelp()
{
    if (!m_help)
        m_help = new frmHelp(this);
    if (!static_cast<frmHelp*>(m_help)->ShowDefaultTopic())
        return; // no manual installed: nothing to show, nothing to report
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void frmMDI::ShowAbout()
{
    frmAbout about(this);
    about.exec();
}

void frmMDI::ShowOptions()
{
    if (!m_options)
        m_options = new frmOptions(nullptr);
    m_options->show();
    m_options->raise();
}

// Windows of their own (the record card, the photo viewer) close with the
// main window; one that refuses (a card whose record was not written) keeps
// the application open. Closing the viewer shows the card again, hence passes.
bool frmMDI::closeOwnWindows()
{
    for (int pass = 0; pass < 3; ++pass) {
        bool closedAny = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == this || w == m_help || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            if (!w->close())
                return false;
            closedAny = true;
        }
        if (!closedAny)
            break;
    }
    return true;
}

bool frmMDI::CloseScreens()
{
    if (!closeOwnWindows())
        return false;
    const QList<MdiChild*> open = children();
    for (MdiChild* child : open) {
        if (!child->QueryUnload())
            return false;
    }
    for (MdiChild* child : open)
        child->setUnloadAgreed(true);
    m_mdi->closeAllSubWindows();
    // The phone's server works on the database the screens had open: it goes with them.
    PhoneService::shutDown();
    return true;
}

void frmMDI::ShowDatabaseName()
{
    // Two aviaries on one computer (a club's, a file brought on a stick) look
    // alike: the title says which one is open, the status bar where it is.
    const QString path = DbConnection::IsOpen() ? DbConnection::info().path : QString();
    const QString file = QFileInfo(path).fileName();
    setWindowTitle(file.isEmpty() ? QStringLiteral("Nidoteca") : tr("Nidoteca - %1").arg(file));
    m_file->setText(file);
    m_file->setToolTip(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    m_file->setVisible(!file.isEmpty());
}

void frmMDI::ShowDatabaseState()
{
    ShowDatabaseName();
    ShowAgendaCount();
    auto* database = statusBar()->findChild<QLabel*>(QStringLiteral("StatusBar1_Database"));
    if (!database)
        return;
    database->setText(DbConnection::StateMessage());
    database->setVisible(!database->text().isEmpty());
}

void frmMDI::closeEvent(QCloseEvent* event)
{
    if (!CloseScreens()) {
        event->ignore();
        return;
    }
    if (m_help)
        m_help->close();
    if (m_options) {
        m_options->close();
        delete m_options;
        m_options = nullptr;
    }
    DbConnection::Close();
    event->accept();
}
