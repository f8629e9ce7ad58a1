// The interface in English and in Spanish: every window of the screen table,
// opened from the main window's menu as the breeder opens it, shows no text
// still in Portuguese (captions, labels, buttons, menus, tool-tips, tabs and
// the headings of lists with captions, the hints in empty boxes, the
// charts' titles); Qt's own buttons follow the language;
// the language comes from --lang, the setting and the system's locale.
#include "TestSupport.h"
#include "app/Inicio.h"
#include "app/Language.h"
#include "app/MainMenu.h"
#include "app/frmMDI.h"
#include "core/MdiChild.h"
#include "breeding/BreedingRequests.h"
#include "core/Navigation.h"
#include "stock/StockRequests.h"
#include "core/data/DbConnection.h"
#include "core/data/SettingsStore.h"
#include "core/grid/GridParts.h"
#include "stock/frmBI.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QChartView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <map>

using TestSupport::AppFixture;

namespace {

// What a window shows, by where it shows it: "frmAves/cmdImprimir tip" -> "Imprimir".
using Texts = std::map<QString, QString>;

// Texts that are the same in Portuguese and in the language: names, codes,
// units, and words both languages spell alike.
const QStringList SameInEnglish{
    QStringLiteral("Nidoteca"), QStringLiteral("CITES"), QStringLiteral("Zoom"), QStringLiteral("Fax:"),
    QStringLiteral("Tel."), QStringLiteral("N - normal"), QStringLiteral("V - visual"), QStringLiteral("F"),
    QStringLiteral("Vivizoza DE"), QStringLiteral("Português"), QStringLiteral("English"), QStringLiteral("Español"),
    QStringLiteral("Gene"), QStringLiteral("Agenda"),
    // Shown in English in the Portuguese interface too (the viewer's menus).
    QStringLiteral("Viewer"), QStringLiteral("View"), QStringLiteral("Help"), QStringLiteral("About"),
    QStringLiteral("Display Custom Toolbar"), QStringLiteral("Display Crystal Toolbar"),
    QStringLiteral("Display Group Tree"), QStringLiteral("System Info..."), QStringLiteral("OK")};
const QStringList SameInSpanish{
    QStringLiteral("Nidoteca"), QStringLiteral("CITES"), QStringLiteral("Zoom"), QStringLiteral("Fax:"),
    QStringLiteral("Tel."), QStringLiteral("N - normal"), QStringLiteral("V - visual"), QStringLiteral("F"),
    QStringLiteral("Vivizoza DE"), QStringLiteral("Português"), QStringLiteral("English"), QStringLiteral("Español"),
    QStringLiteral("Macho"), QStringLiteral("Macho:"), QStringLiteral("Sexo"), QStringLiteral("Sexo:"),
    QStringLiteral("Estado"), QStringLiteral("Estado:"), QStringLiteral("Genética"), QStringLiteral("Imprimir"),
    QStringLiteral("Cancelar"), QStringLiteral("Foto:"), QStringLiteral("Papel"), QStringLiteral("Formato"),
    QStringLiteral("Exportar"), QStringLiteral("Exportar…"), QStringLiteral("Resultado"), QStringLiteral("Anterior"),
    QStringLiteral("Mostrar"), QStringLiteral("Ave"), QStringLiteral("Aves"), QStringLiteral("Aplicar"),
    QStringLiteral("Todas"), QStringLiteral("Ampliar"), QStringLiteral("Importar"), QStringLiteral("Verificar"),
    QStringLiteral("Entrada"), QStringLiteral("Imprimir…"), QStringLiteral("General"), QStringLiteral("Plantel"),
    QStringLiteral("Ordenar por este campo"), QStringLiteral("Calculadora genética"), QStringLiteral("Importar aves…"),
    QStringLiteral("Idioma"), QStringLiteral("Automático"), QStringLiteral("Guardar PDF…"),
    QStringLiteral("Última página"), QStringLiteral("Página anterior"), QStringLiteral("Página"), QStringLiteral("de"),
    QStringLiteral("OK"), QStringLiteral("Último"), QStringLiteral("Contactos"),
    QStringLiteral("aaaa/mm/dd"), QStringLiteral("MESES"), QStringLiteral("ETAPAS"), QStringLiteral("Agenda")};

// Without the mnemonic's "&" and the spaces around, as a reader sees it.
QString seen(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.simplified();
}

void add(Texts& texts, const QString& where, const QString& text)
{
    const QString shown = seen(text);
    // Only words are said in a language; numbers, dates and codes are not.
    if (shown.contains(QRegularExpression(QStringLiteral("\\p{L}{2}"))))
        texts[where] = shown;
}

QString nameOf(const QObject* o, const QObject* root)
{
    QStringList path;
    for (const QObject* p = o; p && p != root; p = p->parent()) {
        QString name = p->objectName();
        if (name.isEmpty() && p->parent())
            name = QStringLiteral("%1#%2").arg(QString::fromLatin1(p->metaObject()->className()))
                       .arg(p->parent()->children().indexOf(const_cast<QObject*>(p)));
        path.prepend(name);
    }
    return path.join(QLatin1Char('/'));
}

void collectActions(Texts& texts, const QString& where, const QList<QAction*>& actions)
{
    for (const QAction* a : actions) {
        const QString at = where + QLatin1Char('/') + (a->objectName().isEmpty() ? a->text() : a->objectName());
        add(texts, at + QStringLiteral(" text"), a->text());
        if (a->toolTip() != a->text() && seen(a->toolTip()) != seen(a->text()))
            add(texts, at + QStringLiteral(" tip"), a->toolTip());
        if (a->menu())
            collectActions(texts, at, a->menu()->actions());
    }
}

// The headings a list shows with a caption of its own; the grids of the
// tables show their fields' names, which stay as the database has them.
void collectHeadings(Texts& texts, const QString& where, const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    if (!model || qobject_cast<const GridModel*>(model))
        return;
    for (int c = 0; c < model->columnCount(); ++c)
        add(texts, QStringLiteral("%1 heading %2").arg(where).arg(c), model->headerData(c, Qt::Horizontal).toString());
}

Texts textsOf(QWidget* window)
{
    Texts texts;
    add(texts, QStringLiteral("caption"), window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) && !qobject_cast<QMenu*>(w))
            continue;
        const QString at = nameOf(w, window);
        add(texts, at + QStringLiteral(" tip"), w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(texts, at + QStringLiteral(" text"), label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(texts, at + QStringLiteral(" text"), button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            add(texts, at + QStringLiteral(" title"), box->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(texts, at + QStringLiteral(" placeholder"), edit->placeholderText());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                add(texts, QStringLiteral("%1 tab %2").arg(at).arg(i), tabs->tabText(i));
                add(texts, QStringLiteral("%1 tab tip %2").arg(at).arg(i), tabs->tabToolTip(i));
            }
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            collectHeadings(texts, at, view);
        if (auto* chart = qobject_cast<QChartView*>(w)) {
            add(texts, at + QStringLiteral(" chart"), chart->chart()->title());
            for (const QAbstractAxis* axis : chart->chart()->axes())
                add(texts, at + QStringLiteral(" axis ") + QString::number(int(axis->alignment())), axis->titleText());
        }
        if (qobject_cast<QMenu*>(w) || qobject_cast<QToolBar*>(w) || qobject_cast<QMenuBar*>(w))
            collectActions(texts, at, w->actions());
    }
    return texts;
}

// The windows the menu does not open: other screens ask for them by name.
const QStringList OpenedByScreens{QStringLiteral("frmViewer")};

// Every window of the screen table, as the program in that language shows it.
std::map<QString, Texts> everyWindow(const QString& language)
{
    std::map<QString, Texts> windows;
    Inicio::Main({QStringLiteral("--lang"), language});
    frmMDI* main = frmMDI::instance();
    if (!main)
        return windows;
    windows[QStringLiteral("frmMDI")] = textsOf(main);
    const auto show = [&](MdiChild* child) {
        if (!child)
            return;
        QTest::qWait(20);
        windows[child->objectName()] = textsOf(child);
        const QString folder = qEnvironmentVariable("NIDOTECA_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            main->grab().save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(child->objectName(), language)));
        }
        if (auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget()))
            sub->close();
    };
    for (QAction* action : main->menuBar()->findChildren<QAction*>()) {
        const MainMenu::Item* entry = MainMenu::find(action->objectName());
        if (!entry || !action->isEnabled())
            continue;
        action->trigger();
        QMdiSubWindow* sub = main->mdiArea()->activeSubWindow();
        show(sub ? qobject_cast<MdiChild*>(sub->widget()) : nullptr);
    }
    for (const QString& name : OpenedByScreens)
        show(Navigation::send(OpenScreen{name}));
    // The statistics as the register opens them, on a year of the demonstration's with its charts.
    const auto clutches = DbConnection::get()->rows(QStringLiteral("SELECT Espécie, Ano FROM Criações LIMIT 1"));
    const QVariantList clutch = clutches.empty() ? QVariantList() : clutches.front();
    Navigation::send(ShowStatistics{{clutch.value(0).toString(), clutch.value(1).toString(), {}, {}, {}}});
    if (QMdiSubWindow* sub = main->mdiArea()->activeSubWindow())
        show(qobject_cast<MdiChild*>(sub->widget()));
    // The record card, on a bird of the stock, as a double click in the stock opens it.
    Navigation::send(ShowBird{DbConnection::get()->scalar(QStringLiteral("SELECT Identificação FROM Passaros LIMIT 1")).toString(),
                              false});
    if (frmBI* card = frmBI::existing()) {
        QTest::qWait(20);
        windows[QStringLiteral("frmBI")] = textsOf(card);
        const QString folder = qEnvironmentVariable("NIDOTECA_SCREENSHOTS");
        if (!folder.isEmpty())
            card->grab().save(QDir(folder).filePath(QStringLiteral("frmBI-%1.png").arg(language)));
        delete card;
    }
    // The dialogs that wait for an answer: the About box from the menu, the
    // contacts as the bird card asks for them.
    const auto answer = [&](const std::function<void()>& open) {
        QTimer::singleShot(50, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                windows[dialog->objectName()] = textsOf(dialog);
                dialog->close();
            }
        });
        open();
    };
    answer([&] { main->findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger(); });
    answer([&] { Navigation::send(ChooseContact{main, QString()}); });
    main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return windows;
}

// What the language's windows still show as the Portuguese ones do.
QStringList untranslated(const std::map<QString, Texts>& portuguese, const std::map<QString, Texts>& other,
                         const QStringList& same)
{
    QStringList faults;
    for (const auto& [window, texts] : other) {
        const auto source = portuguese.find(window);
        if (source == portuguese.end())
            continue;
        for (const auto& [where, text] : texts) {
            const auto was = source->second.find(where);
            // Counts aside ("1 de 15"), the words are what is compared with the list.
            const QString words = QString(text).remove(QRegularExpression(QStringLiteral("\\d+"))).simplified();
            if (was != source->second.end() && was->second == text && !same.contains(text) && !same.contains(words))
                faults << QStringLiteral("%1 %2: \"%3\"").arg(window, where, text);
        }
    }
    return faults;
}

AppFixture::Options noConnection()
{
    AppFixture::Options o;
    o.openConnection = false;
    return o;
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void everyWindowTranslated_data();
    void everyWindowTranslated();
    void qtOwnTextsFollowTheLanguage_data();
    void qtOwnTextsFollowTheLanguage();
    void languageOfTheSystem_data();
    void languageOfTheSystem();
    void chosenInTheMenuForTheNextStart();
};

void TranslationTest::cleanup()
{
    // The next test starts as the program does without a choice: in Portuguese.
    Language::apply(QStringLiteral("pt"));
}

void TranslationTest::everyWindowTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("same");
    QTest::newRow("English") << "en" << SameInEnglish;
    QTest::newRow("Spanish") << "es" << SameInSpanish;
}

void TranslationTest::everyWindowTranslated()
{
    QFETCH(QString, language);
    QFETCH(QStringList, same);
    AppFixture app(AppFixture::Options{.openConnection = false, .demo = DemoData::Options{}});
    TestSupport::MessageRecorder messages;
    const auto portuguese = everyWindow(QStringLiteral("pt"));
    const auto other = everyWindow(language);
    // Every screen of the table was seen, in both languages.
    QCOMPARE(other.size(), portuguese.size());
    QVERIFY2(portuguese.size() >= 16, qPrintable(QString::number(portuguese.size())));
    QVERIFY(portuguese.at(QStringLiteral("frmAves")).size() > 5);
    QVERIFY(portuguese.at(QStringLiteral("frmBI")).size() > 20);
    QVERIFY(portuguese.at(QStringLiteral("frmEstat")).size() > 15);
    QVERIFY(portuguese.count(QStringLiteral("frmAbout")) && portuguese.count(QStringLiteral("frmContactos")));
    // The database's name in the caption and the status bar is the breeder's, not a text.
    const QString file = QFileInfo(app.databasePath()).fileName();
    same << file << QStringLiteral("Nidoteca - ") + file << app.databasePath();
    // So are the species the statistics show.
    for (const QVariantList& row : app.openSecond()->rows(QStringLiteral("SELECT Nome FROM Especies")))
        same << row.value(0).toString();
    const QStringList faults = untranslated(portuguese, other, same);
    for (const QString& fault : faults)
        qWarning("untranslated: %s", qUtf8Printable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TranslationTest::qtOwnTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("save");
    QTest::newRow("Portuguese") << "pt" << "Sim" << "Não" << "Cancelar" << "Abrir" << "Guardar";
    QTest::newRow("English") << "en" << "Yes" << "No" << "Cancel" << "Open" << "Save";
    QTest::newRow("Spanish") << "es" << "Sí" << "No" << "Cancelar" << "Abrir" << "Guardar";
}

// The question boxes' buttons and the file dialog are Qt's: its translation
// is loaded with the program's.
void TranslationTest::qtOwnTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QFETCH(QString, cancel);
    QFETCH(QString, open);
    QFETCH(QString, save);
    AppFixture app(noConnection());
    TestSupport::MessageRecorder messages;
    Inicio::Main({QStringLiteral("--lang"), language});
    QVERIFY(frmMDI::instance());
    QCOMPARE(Language::current(), language);

    QMessageBox box(QMessageBox::Question, QStringLiteral("Nidoteca"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Save);
    QCOMPARE(seen(box.button(QMessageBox::Yes)->text()), yes);
    QCOMPARE(seen(box.button(QMessageBox::No)->text()), no);
    QCOMPARE(seen(box.button(QMessageBox::Cancel)->text()), cancel);
    QCOMPARE(seen(box.button(QMessageBox::Save)->text()), save);

    // The program's file dialogs are Qt's own widgets here, with their own texts.
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY2(buttons, "the file dialog is not Qt's own");
    QCOMPARE(seen(buttons->button(QDialogButtonBox::Open)->text()), open);
    QCOMPARE(seen(buttons->button(QDialogButtonBox::Cancel)->text()), cancel);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QCOMPARE(seen(buttons->button(QDialogButtonBox::Save)->text()), save);
    dialog.close();
    frmMDI::instance()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TranslationTest::languageOfTheSystem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("help");
    QTest::newRow("Portugal") << "pt_PT.UTF-8" << "pt" << "&Ajuda";
    QTest::newRow("Brazil") << "pt_BR.UTF-8" << "pt" << "&Ajuda";
    QTest::newRow("Spain") << "es_ES.UTF-8" << "es" << "A&yuda";
    QTest::newRow("Argentina") << "es_AR" << "es" << "A&yuda";
    QTest::newRow("England") << "en_GB.UTF-8" << "en" << "&Help";
    QTest::newRow("Germany") << "de_DE@euro" << "en" << "&Help";
    QTest::newRow("C") << "C.UTF-8" << "pt" << "&Ajuda";
    QTest::newRow("POSIX") << "POSIX" << "pt" << "&Ajuda";
}

// Without --lang and without a choice, the start follows the system's locale.
void TranslationTest::languageOfTheSystem()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, help);
    AppFixture app(noConnection());
    TestSupport::MessageRecorder messages;
    const QByteArray before = qgetenv("LC_ALL");
    qputenv("LC_ALL", locale.toUtf8());
    Inicio::Main();
    qputenv("LC_ALL", before);
    frmMDI* main = frmMDI::instance();
    QVERIFY(main);
    QCOMPARE(Language::current(), language);
    QCOMPARE(main->findChild<QMenu*>(QStringLiteral("mnuHelp"))->title(), help);
    // What follows the language reads it from the default locale.
    QCOMPARE(QLocale().language(), language == QLatin1String("en")   ? QLocale::English
                                   : language == QLatin1String("es") ? QLocale::Spanish
                                                                     : QLocale::Portuguese);
    main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Ajuda > Idioma keeps the choice for the next start and says so; the next
// start follows it over the system's locale, and --lang over both.
void TranslationTest::chosenInTheMenuForTheNextStart()
{
    AppFixture app(noConnection());
    TestSupport::MessageRecorder messages;
    Inicio::Main();
    frmMDI* main = frmMDI::instance();
    QVERIFY(main->findChild<QAction*>(QStringLiteral("mnuIdiomaAuto"))->isChecked());
    main->findChild<QAction*>(QStringLiteral("mnuIdiomaEs"))->trigger();
    QCOMPARE(messages.lastText(), QStringLiteral("O idioma muda quando o programa voltar a ser aberto."));
    // This run stays as it is.
    QCOMPARE(main->findChild<QMenu*>(QStringLiteral("mnuHelp"))->title(), QStringLiteral("&Ajuda"));
    QCOMPARE(SettingsStore::InterfaceLanguage(), QStringLiteral("es"));
    main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Inicio::Main();
    main = frmMDI::instance();
    QCOMPARE(main->findChild<QMenu*>(QStringLiteral("mnuHelp"))->title(), QStringLiteral("A&yuda"));
    QVERIFY(main->findChild<QAction*>(QStringLiteral("mnuIdiomaEs"))->isChecked());
    main->findChild<QAction*>(QStringLiteral("mnuIdiomaAuto"))->trigger();
    QCOMPARE(messages.lastText(), QStringLiteral("El idioma cambia la próxima vez que se abra el programa."));
    QVERIFY(SettingsStore::InterfaceLanguage().isEmpty());
    main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    SettingsStore::setInterfaceLanguage(QStringLiteral("es"));
    Inicio::Main({QStringLiteral("--lang"), QStringLiteral("en")});
    main = frmMDI::instance();
    QCOMPARE(main->findChild<QMenu*>(QStringLiteral("mnuHelp"))->title(), QStringLiteral("&Help"));
    main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
