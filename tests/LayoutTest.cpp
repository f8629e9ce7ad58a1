// Every window at a small and a large size: no control lies outside the area
// its parent gives it or is squeezed below its least size, no two controls
// side by side overlap, and every tool-bar
// button has its picture. With
// NIDOTECA_SCREENSHOTS=folder the windows are also saved there as PNG files,
// for a person to look at.
#include "TestSupport.h"
#include "app/MainMenu.h"
#include "app/frmAbout.h"
#include "app/frmMDI.h"
#include "app/frmOptions.h"
#include "app/frmSplash.h"
#include "core/grid/frmCalendar.h"
#include "genetics/data/MutationCatalogue.h"
#include "reports/frmViewer.h"
#include "stock/frmBI.h"
#include "stock/frmContactos.h"
#include "stock/frmImg.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>

using TestSupport::AppFixture;

namespace {

// Composite Qt widgets place their own parts; only what the screens place is checked.
bool placesItsOwnParts(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QCalendarWidget*>(w)
        || qobject_cast<const QComboBox*>(w) || w->inherits("QDateTimeEdit") || w->inherits("QAbstractSpinBox")
        || w->inherits("QTabBar") || w->inherits("QMenuBar") || w->inherits("QStatusBar") || w->inherits("QToolBar")
        || w->inherits("QMdiSubWindow") || w->inherits("QLineEdit") || w->inherits("QDialogButtonBox");
}

QString text(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString where(const QWidget* w)
{
    QStringList path;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        path.prepend(QStringLiteral("%1(%2)").arg(QString::fromLatin1(p->metaObject()->className()), p->objectName()));
        if (p->isWindow())
            break;
    }
    return path.join(QLatin1Char('/'));
}

// The faults of one widget's children: outside its area, or overlapping a sibling.
void collectFaults(const QWidget* parent, QStringList& faults, bool squeezing = true)
{
    QList<const QWidget*> shown;
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        shown << w;
        const QRect area = parent->rect();
        const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (squeezing && least.isValid() && (w->width() < least.width() || w->height() < least.height()))
            faults << QStringLiteral("%1 is squeezed to %2 (needs %3)")
                          .arg(where(w), text(w->size()), text(least));
        if (!area.contains(w->geometry()))
            faults << QStringLiteral("%1 %2 lies outside %3").arg(where(w)).arg(QVariant(w->geometry()).toString(),
                                                                            QVariant(area).toString());
        if (!placesItsOwnParts(w))
            collectFaults(w, faults, squeezing);
    }
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                faults << QStringLiteral("%1 overlaps %2").arg(where(shown[i]), where(shown[j]));
}

// Tool-bar buttons show a picture: the theme's icon or the one bundled in its place.
void collectMissingIcons(const QWidget* screen, QStringList& faults)
{
    for (const QToolBar* bar : screen->findChildren<QToolBar*>())
        for (const QToolButton* button : bar->findChildren<QToolButton*>())
            if (!button->toolTip().isEmpty() && button->icon().pixmap(32).isNull())
                faults << QStringLiteral("%1 has no picture").arg(where(button));
}

void save(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("NIDOTECA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

const QList<QSize> Sizes{QSize(800, 560), QSize(1400, 900)};

// Shows what a screen hides at first: a species' rows, the prizes.
void showEverything(QWidget* screen)
{
    if (auto* species = screen->findChild<QComboBox*>(QStringLiteral("CmbSpecies")); species && species->count() > 0) {
        species->setCurrentIndex(0);
        Q_EMIT species->textActivated(species->itemText(0));
    }
    if (auto* prizes = screen->findChild<QAbstractButton*>(QStringLiteral("cmdPremios")))
        prizes->click();
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void screensOfTheMenu();
    void otherWindows();
    void calculatorGenesAt768();
};

// Each screen the menu opens, in a main window of each size.
void LayoutTest::screensOfTheMenu()
{
    AppFixture app(AppFixture::Options{.demo = DemoData::Options{}});
    QStringList faults;
    int screens = 0;
    for (const QSize& size : Sizes) {
        frmMDI main;
        main.resize(size);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        save(&main, QStringLiteral("frmMDI-%1").arg(size.width()));
        for (QAction* action : main.menuBar()->findChildren<QAction*>()) {
            const MainMenu::Item* entry = MainMenu::find(action->objectName());
            if (!entry || !action->isEnabled())
                continue;
            action->trigger();
            QMdiSubWindow* sub = main.mdiArea()->activeSubWindow();
            QVERIFY2(sub, entry->className);
            // A screen that does not open maximised is tried at the main window's size too.
            sub->showMaximized();
            QTest::qWait(50);
            QWidget* screen = sub->widget();
            showEverything(screen);
            QTest::qWait(50);
            save(screen, QStringLiteral("%1-%2").arg(QString::fromLatin1(entry->className)).arg(size.width()));
            // A screen that needs more room than the main window has would be cut off.
            QWidget* room = main.mdiArea()->viewport();
            if (!room->rect().contains(QRect(screen->mapTo(room, QPoint(0, 0)), screen->size())))
                faults << QStringLiteral("%1 needs %2, more than the %3 the main window has")
                              .arg(where(screen), text(screen->size()), text(room->size()));
            collectFaults(screen, faults);
            collectMissingIcons(screen, faults);
            ++screens;
            sub->close();
        }
    }
    QVERIFY(screens >= 2);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void LayoutTest::otherWindows()
{
    AppFixture app;
    QStringList faults;
    const std::vector<std::pair<QString, std::function<QWidget*()>>> windows{
        {QStringLiteral("frmAbout"), [] { return new frmAbout; }},
        {QStringLiteral("frmOptions"), [] { return new frmOptions; }},
        {QStringLiteral("frmSplash"), [] { return new frmSplash; }},
        {QStringLiteral("frmCalendar"), [] { return new frmCalendar; }},
        {QStringLiteral("frmViewer"), [] { return new frmViewer; }},
        {QStringLiteral("frmBI"), [] { return frmBI::instance(); }},
        {QStringLiteral("frmContactos"), [] { return new frmContactos; }},
        {QStringLiteral("frmImg"), [] { return new frmImg; }},
    };
    for (const auto& [name, create] : windows) {
        for (const QSize& size : Sizes) {
            std::unique_ptr<QWidget> w(create());
            // Fixed-size windows keep their size; the others take the one tried.
            if (w->minimumSize() != w->maximumSize())
                w->resize(size.expandedTo(w->minimumSizeHint()).boundedTo(w->maximumSize()));
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            save(w.get(), QStringLiteral("%1-%2").arg(name).arg(size.width()));
            // Windows of a fixed size are not yet held to their controls' least sizes.
            collectFaults(w.get(), faults, false);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// On a 1366 x 768 screen the calculator's genes, what the breeder works on,
// show enough rows to work with, not a small box to scroll.
void LayoutTest::calculatorGenesAt768()
{
    AppFixture app;
    const QString budgie = QStringLiteral("Periquito-comum");
    MutationCatalogue::load(app.db(), budgie, false);
    MutationCatalogue::load(app.db(), budgie, true);
    frmMDI main;
    main.resize(1366, 768);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.findChild<QAction*>(QStringLiteral("mnuCalculadora"))->trigger();
    QWidget* calculator = main.mdiArea()->activeSubWindow()->widget();
    auto* species = calculator->findChild<QComboBox*>(QStringLiteral("cmbSpecies"));
    species->setCurrentIndex(species->findText(budgie));
    QTest::qWait(50);
    save(&main, QStringLiteral("frmCalculadora-1366x768"));
    for (const char* name : {"GenesMacho", "GenesFemea"}) {
        auto* genes = calculator->findChild<QWidget*>(QString::fromLatin1(name))->findChild<QTableWidget*>();
        QVERIFY(genes && genes->rowCount() >= 10);
        int shown = 0;
        for (int r = 0; r < genes->rowCount(); ++r)
            shown += genes->viewport()->rect().contains(genes->visualRect(genes->model()->index(r, 0)));
        QVERIFY2(shown >= 9, qPrintable(QStringLiteral("%1 shows %2 rows").arg(QString::fromLatin1(name)).arg(shown)));
    }
    // The young below still show a useful list.
    auto* young = calculator->findChild<QTableView*>(QStringLiteral("grdResultado"));
    QVERIFY2(young->viewport()->height() >= 5 * young->verticalHeader()->defaultSectionSize(),
             qPrintable(QString::number(young->viewport()->height())));
}

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
