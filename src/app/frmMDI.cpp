#include "app/frmMDI.h"

#include "core/data/DbConnection.h"
#include "app/DatabaseImport.h"
#include "core/MdiChild.h"
#include "core/Notice.h"
#include "core/Pictures.h"
#include "core/data/RegionalFormats.h"
#include "app/ScreenMenu.h"
#include "app/frmAbout.h"
#include "app/frmHelp.h"
#include "app/frmOptions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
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
    Notice::install([this](const QString& text) { statusBar()->showMessage(text, NoticeMilliseconds); });
}

frmMDI::~frmMDI()
{
    if (g_instance == this) {
        g_instance = nullptr;
        Notice::install({});
    }
    // The shared connection lives as long as the main window.
    DbConnection::Close();
}

frmMDI* frmMDI::instance()
{
    return g_instance;
}

QAction* frmMDI::addItem(QWidget* menu, const QString& name, const QString& text, std::function<void()> handler)
{
    auto* action = new QAction(text, menu);
    action->setObjectName(name);
    menu->addAction(action);
    if (handler) {
        connect(action, &QAction::triggered, this, [handler] { handler(); });
    } else {
        // A screen item: its window comes from the screen table. An item whose
        // screen is not built yet is shown disabled rather than doing nothing.
        action->setEnabled(ScreenMenu::find(name) != nullptr);
        connect(action, &QAction::triggered, this, [this, name] {
            if (const ScreenMenu::Entry* entry = ScreenMenu::find(name)) {
                // Opened from a screen showing a species (the calculator, a gene
                // table), a screen of one species' rows opens on that species.
                const QMdiSubWindow* current = m_mdi->currentSubWindow();
                const QString species = current ? current->widget()->property("species").toString() : QString();
                MdiChild* child = ShowChild(QString::fromLatin1(entry->className), entry->create);
                const int shown = child ? child->metaObject()->indexOfProperty("species") : -1;
                if (shown >= 0 && child->metaObject()->property(shown).isWritable() && !species.isEmpty())
                    child->setProperty("species", species);
            }
        });
    }
    return action;
}

void frmMDI::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    addItem(bar, QStringLiteral("mnuInfPessoal"), QStringLiteral("&Informação Pessoal"), nullptr);

    QMenu* tabelas = bar->addMenu(QStringLiteral("&Tabelas"));
    tabelas->setObjectName(QStringLiteral("mnuTabelas"));
    addItem(tabelas, QStringLiteral("mnuTabGaiolas"), QStringLiteral("&Gaiolas"), nullptr);
    tabelas->addSeparator();
    addItem(tabelas, QStringLiteral("mnuCalculadora"), QStringLiteral("&Calculadora genética"), nullptr);

    QMenu* genetica = bar->addMenu(QStringLiteral("&Genética"));
    genetica->setObjectName(QStringLiteral("mnuTabGenetica"));
    addItem(genetica, QStringLiteral("mnuGenAutossomas"), QStringLiteral("&Autossomais"), nullptr);
    addItem(genetica, QStringLiteral("mnuGenSexo"), QStringLiteral("&Ligados ao Sexo"), nullptr);
    genetica->menuAction()->setVisible(false);

    QMenu* aves = bar->addMenu(QStringLiteral("&Aves"));
    aves->setObjectName(QStringLiteral("mnuAves"));
    addItem(aves, QStringLiteral("mnuTabEspecies"), QStringLiteral("&Espécies"), nullptr);
    addItem(aves, QStringLiteral("mnuRaças"), QStringLiteral("&Raças"), nullptr);
    addItem(aves, QStringLiteral("mnuTabAvEstado"), QStringLiteral("&Estado"), nullptr);
    aves->addSeparator();
    addItem(aves, QStringLiteral("mnuAvPlantel"), QStringLiteral("&Plantel"), nullptr);
    addItem(aves, QStringLiteral("mnuAvImportar"), QStringLiteral("&Importar aves…"), nullptr);
    aves->addSeparator();
    QMenu* criacoes = aves->addMenu(QStringLiteral("&Criações"));
    criacoes->setObjectName(QStringLiteral("mnuAvCria"));
    addItem(criacoes, QStringLiteral("mnuAvCri"), QStringLiteral("Registo de Criações"), nullptr);
    addItem(criacoes, QStringLiteral("mnuAvCriOvPostos"), QStringLiteral("Ovos Postos"), nullptr);
    addItem(criacoes, QStringLiteral("mnuAvCriCrias"), QStringLiteral("&Crias"), nullptr);
    addItem(criacoes, QStringLiteral("mnuAvCriPlaneador"), QStringLiteral("&Planeador de casais"), nullptr);
    criacoes->addSeparator();
    addItem(criacoes, QStringLiteral("mnuAvCriECri"), QStringLiteral("Estado Das Crias"), nullptr);

    QMenu* arquivo = bar->addMenu(QStringLiteral("Ar&quivo"));
    arquivo->setObjectName(QStringLiteral("mnuArquivo"));
    addItem(arquivo, QStringLiteral("mnuAvArq"), QStringLiteral("&Aves"), nullptr);
    arquivo->addSeparator();
    addItem(arquivo, QStringLiteral("mnuImportarBD"), QStringLiteral("&Importar base de dados…"),
            [this] { DatabaseImport::run(this, [this] { return CloseScreens(); }, [this] { ShowDatabaseState(); }); });

    QMenu* ferramentas = bar->addMenu(QStringLiteral("&Ferramentas"));
    ferramentas->setObjectName(QStringLiteral("mnuFerramentas"));
    addItem(ferramentas, QStringLiteral("mnuFerOptions"), QStringLiteral("&Opções"), [this] { ShowOptions(); });
    ferramentas->menuAction()->setVisible(false);

    QMenu* ajuda = bar->addMenu(QStringLiteral("&Ajuda"));
    ajuda->setObjectName(QStringLiteral("mnuHelp"));
    addItem(ajuda, QStringLiteral("mnuAjuda"), QStringLiteral("&Ajuda"), [this] { ShowHelp(); });
    ajuda->addSeparator();
    addItem(ajuda, QStringLiteral("mnuHelpAbout"), QStringLiteral("Sobre..."), [this] { ShowAbout(); });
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

void frmMDI::updateClock()
{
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
    return true;
}

void frmMDI::ShowDatabaseName()
{
    // Two aviaries on one computer (a club's, a file brought on a stick) look
    // alike: the title says which one is open, the status bar where it is.
    const QString path = DbConnection::IsOpen() ? DbConnection::info().path : QString();
    const QString file = QFileInfo(path).fileName();
    setWindowTitle(file.isEmpty() ? QStringLiteral("Nidoteca") : QStringLiteral("Nidoteca - %1").arg(file));
    m_file->setText(file);
    m_file->setToolTip(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    m_file->setVisible(!file.isEmpty());
}

void frmMDI::ShowDatabaseState()
{
    ShowDatabaseName();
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
