// The main window: its menu in order with access keys and hidden menus, one
// window per screen, the status bar clock, help, About and Options, and a
// close that asks every screen first; the manual in the interface's language.
#include "core/data/DbConnection.h"
#include "core/MdiChild.h"
#include "core/data/RegistryFunctions.h"
#include "TestSupport.h"
#include "app/frmAbout.h"
#include "app/frmHelp.h"
#include "app/frmMDI.h"
#include "app/frmOptions.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QFile>
#include <QListWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

using TestSupport::AppFixture;

namespace {

// "name(text)" for every entry of a menu, "-" for separators.
QString describe(const QList<QAction*>& actions)
{
    // The result is one string joined by single spaces, so one comparison covers order, texts,
    // access keys and separators. A submenu goes by its menu's own object name, not its action's,
    // and only submenus get the [hidden] mark: a hidden plain entry reads the same as a visible
    // one.
    QStringList parts;
    for (QAction* a : actions) {
        if (a->isSeparator())
            parts << QStringLiteral("-");
        else if (a->menu())
            parts << a->menu()->objectName() + QLatin1Char('(') + a->text() + QLatin1Char(')')
                         + (a->isVisible() ? QString() : QStringLiteral("[hidden]"));
        else
            parts << a->objectName() + QLatin1Char('(') + a->text() + QLatin1Char(')');
    }
    return parts.join(QLatin1Char(' '));
}

// A screen that counts how often it is asked to close and how often it is unloaded, and answers
// with whatever the test has put in agree.
class Screen : public MdiChild {
public:
    Screen() { setWindowTitle(QStringLiteral("Ecrã de teste")); }
    bool QueryUnload() override
    {
        ++asked;
        return agree;
    }
    void Unload() override { ++unloaded; }
    bool agree = true;
    int asked = 0;
    int unloaded = 0;
};

// A second type with the same counters, so that two screens can be open at once, each under its
// own name.
class OtherScreen : public Screen {};

// The shipped manual, with its translations, into the application folder.
void copyManual(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files))
        QVERIFY(QFile::copy(source.filePath(name), QDir(to).filePath(name)));
    for (const QString& sub : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyManual(source.filePath(sub), QDir(to).filePath(sub));
}

// Clicks the first link to `href` of the page shown, where it is drawn.
bool clickLink(QTextBrowser* browser, const QString& href)
{
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            if (part.charFormat().anchorHref() != href)
                continue;
            QTextCursor at(browser->document());
            at.setPosition(part.position() + 1);
            browser->setTextCursor(at);
            browser->ensureCursorVisible();
            const QRect caret = browser->cursorRect(at);
            const QPoint middle(caret.left() + 1, caret.center().y());
            if (browser->anchorAt(middle) != href)
                return false;
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, middle);
            return true;
        }
    }
    return false;
}

// The cast is not checked at run time, so a name must go with the same W on every call. When a
// window of that name is already open, ShowChild hands it back and the factory's new W is not
// used.
template <class W>
W* show(frmMDI& main, const QString& name)
{
    return static_cast<W*>(main.ShowChild(name, [] { return new W; }));
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuStructure_data();
    void menuStructure();
    void oneWindowPerScreen();
    void statusBarClock();
    void closeAsksEveryScreen();
    void closeAgreed();
    void aboutBox();
    void systemInfoNamedInSettings();
    void optionsTabs();
    void help();
    void helpInTheInterfaceLanguage();
};

void MainWindowTest::menuStructure_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entries");
    QTest::newRow("bar") << "MenuBar"
        << "mnuInfPessoal(&Informação Pessoal) mnuTabelas(&Tabelas) mnuTabGenetica(&Genética)[hidden] mnuAves(&Aves) "
           "mnuArquivo(Ar&quivo) mnuFerramentas(&Ferramentas)[hidden] mnuHelp(&Ajuda)";
    QTest::newRow("Tabelas") << "mnuTabelas" << "mnuTabGaiolas(&Gaiolas) - mnuCalculadora(&Calculadora genética)";
    QTest::newRow("Genética") << "mnuTabGenetica" << "mnuGenAutossomas(&Autossomais) mnuGenSexo(&Ligados ao Sexo)";
    QTest::newRow("Aves") << "mnuAves"
        << "mnuTabEspecies(&Espécies) mnuRaças(&Raças) mnuTabAvEstado(&Estado) - mnuAvPlantel(&Plantel) "
           "mnuAvImportar(&Importar aves…) - "
           "mnuAvCria(&Criações) - mnuAvAgenda(A&genda) mnuAvTelemovel(&Telemóvel no aviário)";
    QTest::newRow("Criações") << "mnuAvCria"
        << "mnuAvCri(Registo de Criações) mnuAvCriOvPostos(Ovos Postos) mnuAvCriCrias(&Crias) "
           "mnuAvCriPlaneador(&Planeador de casais) mnuAvCriEpocas(Épocas co&mparadas) - "
           "mnuAvCriECri(Estado Das Crias)";
    QTest::newRow("Arquivo") << "mnuArquivo" << "mnuAvArq(&Aves) - mnuImportarBD(&Importar base de dados…)";
    QTest::newRow("Ferramentas") << "mnuFerramentas" << "mnuFerOptions(&Opções)";
    QTest::newRow("Ajuda") << "mnuHelp" << "mnuAjuda(&Ajuda) - mnuHelpAbout(Sobre...) mnuIdioma(Idioma)";
    QTest::newRow("Idioma") << "mnuIdioma"
                            << "mnuIdiomaAuto(Automático) mnuIdiomaPt(Português) mnuIdiomaEn(English) mnuIdiomaEs(Español)";
}

void MainWindowTest::menuStructure()
{
    QFETCH(QString, menu);
    QFETCH(QString, entries);
    AppFixture app;
    frmMDI main;
    // Looking for a plain QWidget lets the same line find both the menu bar and a menu, since
    // QMenuBar and QMenu have no closer common base.
    QWidget* w = main.findChild<QWidget*>(menu);
    QVERIFY2(w, qPrintable(menu));
    QCOMPARE(describe(w->actions()), entries);
}

void MainWindowTest::oneWindowPerScreen()
{
    AppFixture app;
    frmMDI main;
    main.show();
    auto* first = show<Screen>(main, QStringLiteral("Screen"));
    auto* other = show<OtherScreen>(main, QStringLiteral("OtherScreen"));
    QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), other);
    // Asking for an open screen brings it back to the front: same pointer, still two windows, and
    // it is active again in place of the other.
    auto* again = show<Screen>(main, QStringLiteral("Screen"));
    QCOMPARE(again, first);
    QCOMPARE(main.mdiArea()->subWindowList().size(), 2);
    QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), first);
    QVERIFY(main.mdiArea()->activeSubWindow()->isMaximized());
    QCOMPARE(first->objectName(), QStringLiteral("Screen"));
    // A closed screen is made anew on the next request.
    main.mdiArea()->activeSubWindow()->close();
    // The count is polled while events run, since a closed window may leave the list only after
    // control returns to the event loop.
    QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 1);
    // The new pointer is not compared with first, which may be dangling by now and whose address
    // could be reused. The count going from 1 back to 2 is what shows a new window.
    QVERIFY(show<Screen>(main, QStringLiteral("Screen")) != nullptr);
    QCOMPARE(main.mdiArea()->subWindowList().size(), 2);
}

void MainWindowTest::statusBarClock()
{
    AppFixture app;
    frmMDI main;
    auto* date = main.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel1"));
    auto* time = main.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel2"));
    QVERIFY(date && time);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}/\\d{2}$")).match(date->text()).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{2}:\\d{2}:\\d{2}$")).match(time->text()).hasMatch());
    // The text shows seconds, so a running clock changes it within about one second; 2500 ms
    // leaves room for a slow machine. The window is never shown, so the clock must run without
    // that.
    const QString before = time->text();
    QTRY_VERIFY_WITH_TIMEOUT(time->text() != before, 2500);
}

void MainWindowTest::closeAsksEveryScreen()
{
    AppFixture app;
    frmMDI main;
    main.show();
    auto* willing = show<Screen>(main, QStringLiteral("Screen"));
    auto* refusing = show<OtherScreen>(main, QStringLiteral("OtherScreen"));
    refusing->agree = false;
    QVERIFY(!main.close());
    QVERIFY(main.isVisible());
    QCOMPARE(main.mdiArea()->subWindowList().size(), 2);
    // One refusal keeps everything as it was: even the screen that agrees is not unloaded, and the
    // database stays open.
    QCOMPARE(willing->unloaded, 0);
    QVERIFY(DbConnection::IsOpen());
}

void MainWindowTest::closeAgreed()
{
    AppFixture app;
    // Made with new so that the test chooses when the window is destroyed. The counters are read
    // through a and b after close(), so the screens must still exist until the delete below.
    auto* main = new frmMDI;
    main->show();
    auto* a = show<Screen>(*main, QStringLiteral("Screen"));
    auto* b = show<OtherScreen>(*main, QStringLiteral("OtherScreen"));
    // A QPointer turns null when its object is destroyed, which lets the last check see that both
    // screens went with the main window.
    QPointer<Screen> pa(a), pb(b);
    QVERIFY(main->close());
    // Asked once each, then closed without asking again.
    QCOMPARE(a->asked, 1);
    QCOMPARE(b->asked, 1);
    QCOMPARE(a->unloaded, 1);
    QCOMPARE(b->unloaded, 1);
    QVERIFY(!DbConnection::IsOpen());
    delete main;
    QVERIFY(pa.isNull() && pb.isNull());
}

void MainWindowTest::aboutBox()
{
    AppFixture app;
    TestSupport::MessageRecorder messages;
    frmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("Sobre o Nidoteca..."));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Nidoteca"));
    // The two spaces before "aves" belong to the expected text.
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblDescription"))->text(), QStringLiteral("Gestão de criações de  aves."));
    QVERIFY(!about.findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->text().isEmpty());
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(ok->isDefault());
    auto* sysInfo = about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    QCOMPARE(sysInfo->text(), QStringLiteral("&System Info..."));
    sysInfo->click();
    // The whole list is compared, so the message must come exactly once and alone.
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
}

void MainWindowTest::systemInfoNamedInSettings()
{
    AppFixture app;
    TestSupport::MessageRecorder messages;
    using namespace RegistryFunctions;
    RegKey key;
    CreateKey(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), key);
    SetRegistryValue(key, QStringLiteral("MSINFO"), REG_SZ, app.folder());
    QString value;
    QVERIFY(GetKeyValue(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"), value));
    QCOMPARE(value, app.folder());
    // This key was never written. The failed lookup must also empty value, which still holds the
    // folder from the successful lookup above.
    QVERIFY(!GetKeyValue(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"), value));
    QVERIFY(value.isEmpty());
    // The folder holds no MSINFO32.EXE: the message again.
    frmAbout about;
    about.StartSysInfo();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
}

void MainWindowTest::optionsTabs()
{
    AppFixture app;
    TestSupport::MessageRecorder messages;
    frmOptions options;
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    QCOMPARE(options.windowTitle(), QStringLiteral("Options"));
    auto* tabs = options.findChild<QTabBar*>(QStringLiteral("tbsOptions"));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Bases de dados"));
    QCOMPARE(tabs->tabToolTip(0), QStringLiteral("Opções Gerais"));
    // Titles of the pages both visible and enabled, out of picOptions_0 to picOptions_3. All four
    // must exist although there are only two tabs, as the pointer is used unchecked. A single
    // title in the result shows that the other three are off.
    const auto shown = [&] {
        QStringList out;
        for (int i = 0; i < 4; ++i) {
            auto* p = options.findChild<QWidget*>(QStringLiteral("picOptions_%1").arg(i));
            if (p->isVisible() && p->isEnabled())
                out << p->findChild<QGroupBox*>()->title();
        }
        return out;
    };
    QCOMPARE(shown(), QStringList{QStringLiteral("Sample 1")});
    auto* apply = options.findChild<QPushButton*>(QStringLiteral("cmdApply"));
    // With the focus on a button, the key press shows that Ctrl+Tab works from elsewhere in the
    // dialog, not just on the tab bar.
    apply->setFocus();
    QTest::keyClick(apply, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(shown(), QStringList{QStringLiteral("Sample 2")});
    // From the last tab the step wraps round: 0 to 1, then 1 to 0.
    QTest::keyClick(apply, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    apply->click();
    QCOMPARE(messages.lastText(), QStringLiteral("Place code here to set options w/o closing dialog!"));
    QVERIFY(options.isVisible());
    // Apply left the dialog open; OK gives its own message and then closes it.
    options.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QCOMPARE(messages.lastText(), QStringLiteral("Place code here to set options and close dialog!"));
    QVERIFY(!options.isVisible());
}

void MainWindowTest::help()
{
    AppFixture app;
    frmMDI main;
    // No manual installed: nothing happens and nothing is said.
    TestSupport::MessageRecorder messages;
    main.findChild<QAction*>(QStringLiteral("mnuAjuda"))->trigger();
    QVERIFY(main.findChild<frmHelp*>() == nullptr || !main.findChild<frmHelp*>()->isVisible());
    QVERIFY(messages.messages.isEmpty());
    // The manual shipped with the application opens at its first page.
    for (const char* page : {"index.html", "inicio.html"}) {
        const QString source = QStringLiteral(NIDOTECA_SOURCE_DIR "/resources/help/") + QLatin1String(page);
        if (QFile::exists(source))
            QVERIFY(QFile::copy(source, app.folder() + QStringLiteral("/HELP/") + QLatin1String(page)));
    }
    main.findChild<QAction*>(QStringLiteral("mnuAjuda"))->trigger();
    auto* help = main.findChild<frmHelp*>();
    QVERIFY(help && help->isVisible());
    QCOMPARE(QFileInfo(help->findChild<QTextBrowser*>()->source().toLocalFile()).fileName(), QStringLiteral("index.html"));
    QCOMPARE(help->parentWidget(), &main);
    help->close();
}

// A Spanish interface reads the Spanish manual; a page that has no Spanish
// version yet is shown in Portuguese, and its links lead back to Spanish pages.
void MainWindowTest::helpInTheInterfaceLanguage()
{
    AppFixture app;
    frmMDI main;
    const QString manual = app.folder() + QStringLiteral("/HELP");
    copyManual(QStringLiteral(NIDOTECA_SOURCE_DIR "/resources/help"), manual);
    QVERIFY(QFile::remove(manual + QStringLiteral("/es/planeador-casais.html")));
    const TestSupport::InterfaceLanguage spanish(QLocale::Spanish, QLocale::Spain);

    main.findChild<QAction*>(QStringLiteral("mnuAjuda"))->trigger();
    auto* help = main.findChild<frmHelp*>();
    QVERIFY(help && help->isVisible());
    auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("txtHelp"));
    auto* topics = help->findChild<QListWidget*>(QStringLiteral("lstTopics"));
    const auto shown = [&] { return QDir(manual).relativeFilePath(browser->source().toLocalFile()); };
    QCOMPARE(shown(), QStringLiteral("es/index.html"));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Manual de Nidoteca"));
    // The contents name every page, each in the language it will be shown in.
    QCOMPARE(topics->count(), QDir(manual).entryList({QStringLiteral("*.html")}, QDir::Files).size());
    const auto topic = [&](const QString& page) -> QListWidgetItem* {
        for (int i = 0; i < topics->count(); ++i)
            if (topics->item(i)->data(Qt::UserRole).toString() == page)
                return topics->item(i);
        return nullptr;
    };
    QCOMPARE(topic(QStringLiteral("plantel.html"))->text(), QStringLiteral("Plantel y Archivo de aves"));
    QCOMPARE(topic(QStringLiteral("planeador-casais.html"))->text(), QStringLiteral("Planeador de casais"));

    // An anchor of the page itself keeps the page.
    QVERIFY(clickLink(browser, QStringLiteral("#importar")));
    QCOMPARE(shown(), QStringLiteral("es/index.html"));
    QCOMPARE(browser->source().fragment(), QStringLiteral("importar"));
    QVERIFY(clickLink(browser, QStringLiteral("plantel.html")));
    QCOMPARE(shown(), QStringLiteral("es/plantel.html"));
    QCOMPARE(topics->currentItem(), topic(QStringLiteral("plantel.html")));

    // The missing page, from the contents, then a link of the Portuguese page.
    const QRect row = topics->visualItemRect(topic(QStringLiteral("planeador-casais.html")));
    QTest::mouseClick(topics->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(shown(), QStringLiteral("planeador-casais.html"));
    QVERIFY(clickLink(browser, QStringLiteral("criacoes.html")));
    QCOMPARE(shown(), QStringLiteral("es/criacoes.html"));

    // Back through the pages, the contents following.
    auto* back = help->findChild<QToolBar*>()->actions().at(0);
    back->trigger();
    QCOMPARE(shown(), QStringLiteral("planeador-casais.html"));
    QCOMPARE(topics->currentItem(), topic(QStringLiteral("planeador-casais.html")));
    help->close();
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
