// The statistics window: its header and four charts, the empty selection,
// the series colours remembered on the machine, the second-selection rule,
// the monthly chart's point tip, a second request, pictures and printing.
#include "TestSupport.h"
#include "core/data/DbConnection.h"
#include "core/data/RegistryFunctions.h"
#include "app/frmMDI.h"
#include "statistics/CalendarChart.h"
#include "statistics/ChartFunctions.h"
#include "statistics/RatesChart.h"
#include "statistics/SharesChart.h"
#include "statistics/frmEstat.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMdiArea>
#include <QPdfWriter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>

using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

// Species and year are fixed in the statement, so each clutch added here falls within the Canário
// 2025 selection that Window asks for. The values must stay in the order of the question marks:
// clutch, male, female.
void addClutch(const QString& clutch, const QString& male, const QString& female)
{
    DbConnection::get()->execute(
        QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea) VALUES (?, 'Canário', '2025', ?, ?)"),
        {clutch, male, female});
}

// state, laying, hatching and separation dates ("" for none)
void addEgg(const QString& clutch, int egg, const QString& state, const QString& laid, const QString& hatched = {},
            const QString& separated = {})
{
    // A date left out is bound as an empty QVariant rather than as empty text, so an egg that
    // never hatched has no hatching date instead of a blank one.
    auto v = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    DbConnection::get()->execute(
        QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Estado, [Data de Postura], [Data de Eclosão], "
                       "[Data de Separação]) VALUES (?, ?, ?, ?, ?, ?)"),
        {clutch, egg, state, v(laid), v(hatched), v(separated)});
}

// Two couples over March to June: A_1 with 1 infertile egg in 4, AB1 with 1 in 2.
void season()
{
    addClutch("C1", "A_1", "F1");
    addEgg("C1", 1, "1", "2025-03-01", "2025-03-14", "2025-04-20");
    // The separation on 1 June is the only June date in the season. Without it the calendar would
    // end in May and its count of four months would fail.
    addEgg("C1", 2, "1", "2025-03-02", "2025-03-15", "2025-06-01");
    addEgg("C1", 3, "2", "2025-03-03");
    // This is the only egg laid in April and it is not infertile, so April's fertility is 1 of 1,
    // the 100 that the point tip test expects.
    addEgg("C1", 4, "3", "2025-04-02");
    // AB1 differs from A_1 only in the middle character, which a LIKE pattern "A_1" would also
    // match. A lookup by pattern would then count 4 + 2 = 6 eggs for A_1 instead of 4.
    addClutch("C2", "AB1", "F2");
    addEgg("C2", 1, "2", "2025-05-01");
    addEgg("C2", 2, "4", "2025-05-02", "2025-05-15");
}

// The search goes through the whole tree below w and takes the first object with that type and
// name. A wrong name gives null, and the warning puts that name in the log before the caller uses
// the pointer.
template <class T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qWarning("no child %s", name);
    return c;
}

QString labelText(QWidget* w, const char* name)
{
    return child<QLabel>(w, name)->text();
}

// Compute runs in the constructor, so the fixture and the eggs must be in place before a Window is
// declared. Declared after the AppFixture, it is also destroyed before it. The form is shown
// first, so visibility and geometry can be checked straight after construction.
struct Window {
    explicit Window(const QString& male = {}, const QString& female = {})
    {
        w.resize(1100, 780);
        w.show();
        w.Compute({QStringLiteral("Canário"), QStringLiteral("2025"), male, female, {}});
    }
    // Object names are compared case-sensitively: graEtapas begins with a small g while the other
    // three charts have a capital one.
    SharesChart* etapas() { return child<SharesChart>(&w, "graEtapas"); }
    SharesChart* insucesso() { return child<SharesChart>(&w, "GraInsucesso"); }
    CalendarChart* calendar() { return child<CalendarChart>(&w, "GraCalendar"); }
    RatesChart* taxas() { return child<RatesChart>(&w, "GraTaxas"); }
    QTimer* timer() { return child<QTimer>(&w, "tmClick"); }
    frmEstat w;
};

// Gives the path of one series' colour below the registry root, for instance
// \Estatísticas\graEtapas\Sucesso followed by a blank. That trailing blank is part of the key
// name, so callers must pass it.
QString colorKey(const QString& chart, const QString& series)
{
    return RegistryFunctions::RegistryRoot() + QStringLiteral("\\Estatísticas\\") + chart + QLatin1Char('\\') + series;
}

// Answers the colour picker with the given colour, counting the questions.
struct ColorAnswer {
    // The responder is shared by the whole program and captures this object, so only one
    // ColorAnswer should be alive at a time, and it must stay where it was built. An invalid
    // QColor as the answer stands for a cancelled picker.
    explicit ColorAnswer(QColor answer)
    {
        Dialogs::setColorResponder([this, answer](const QColor&) {
            ++asked;
            return answer;
        });
    }
    // Takes the responder away again, as it would otherwise point to a counter that no longer
    // exists.
    ~ColorAnswer() { Dialogs::setColorResponder({}); }
    int asked = 0;
};

// The legend carries the percentage after the name, so the search goes by the beginning:
// "Infertilidade " finds "Infertilidade 25.00%". The -1 for no match must not be handed to
// clickSlice, whose at() needs a valid index.
int sliceIndex(SharesChart* chart, const QString& prefix)
{
    for (int i = 0; i < chart->seriesCount(); ++i)
        if (chart->seriesLegend(i).startsWith(prefix))
            return i;
    return -1;
}

// Docked at the bottom: the legend takes the lower part of the chart, the pie the rest.
bool legendBelowThePie(SharesChart* chart)
{
    QCoreApplication::processEvents(); // the chart lays itself out on its next turn
    const QRectF legend = chart->chart()->legend()->geometry();
    const QRectF pie = chart->chart()->plotArea();
    return chart->chart()->legend()->isVisible() && legend.top() >= pie.bottom()
        && legend.bottom() <= chart->chart()->size().height() && legend.height() > 0;
}

// The chart's axis along that edge, as the chart holds it.
template <class Axis = QAbstractAxis>
Axis* axisAt(QChartView* view, Qt::Alignment edge)
{
    for (QAbstractAxis* axis : view->chart()->axes())
        if (axis->alignment() == edge)
            return qobject_cast<Axis*>(axis);
    return nullptr;
}

// The eggs laid, as the calendar draws them month by month ("Ovos Postos").
double eggsLaid(CalendarChart* calendar)
{
    double eggs = 0;
    for (int month = 0; month < calendar->rowCount(); ++month)
        eggs += calendar->value(month, 3);
    return eggs;
}

// Whether the calendar draws its series as lines (else as bars).
bool drawnAsLines(CalendarChart* calendar)
{
    return qobject_cast<QLineSeries*>(calendar->chart()->series().value(0)) != nullptr;
}

// The one bar set of the rates chart, as its series holds it.
QBarSet* barsOf(QChartView* view)
{
    auto* series = qobject_cast<QBarSeries*>(view->chart()->series().value(0));
    return series ? series->barSets().value(0) : nullptr;
}

// The pie of a shares chart, its only series.
QPieSeries* pieOf(QChartView* view)
{
    return qobject_cast<QPieSeries*>(view->chart()->series().value(0));
}

void clickSlice(SharesChart* chart, int index)
{
    Q_EMIT pieOf(chart)->clicked(pieOf(chart)->slices().at(index));
}

} // namespace

// Each slot stands alone: it opens a fresh AppFixture, fills in eggs, and only then builds the
// window, whose figures are computed at once. Clicks are sent as chart signals and dialogs are
// answered by responders, so no test waits for a user. Expected percentages are worked out by hand
// from the eggs in season().
class StatisticsWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void headerAndCharts();
    void blankCoupleShowsBlankLabels();
    void calendarOverMonths();
    void oneMonthAsBars();
    void emptySelection();
    void coloursRememberedByKeyName();
    void firstUseCreatesKeysRatesNever();
    void colourPickerCancelled();
    void secondSelectionRule();
    void secondSelectionRuleWithTheTimer();
    void calendarDoubleClickRecolours();
    void pointToolTip();
    void secondRequestKeepsColours();
    void chartsSavedAndPrinted();
    void layoutAtTwoSizes();
};

void StatisticsWindowTest::headerAndCharts()
{
    AppFixture app;
    season();
    Window win(QStringLiteral("A_1"), QStringLiteral("F1"));
    QCOMPARE(win.w.windowTitle(), QStringLiteral("Estatísticas"));
    QCOMPARE(labelText(&win.w, "Label1_1"), QStringLiteral("Ano"));
    QCOMPARE(labelText(&win.w, "Label1_0"), QStringLiteral("Espécie"));
    QCOMPARE(labelText(&win.w, "Label1_3"), QStringLiteral("Macho"));
    QCOMPARE(labelText(&win.w, "Label1_4"), QStringLiteral("Fêmea"));
    QCOMPARE(labelText(&win.w, "lblEspecie"), QStringLiteral("Canário"));
    QCOMPARE(labelText(&win.w, "lblAno"), QStringLiteral("2025"));
    QCOMPARE(labelText(&win.w, "lblMacho"), QStringLiteral("A_1"));
    QCOMPARE(labelText(&win.w, "lblFemea"), QStringLiteral("F1"));
    // Only A_1's four eggs: the underscore is no wildcard.
    QCOMPARE(eggsLaid(win.calendar()), 4.0);

    QCOMPARE(win.taxas()->chart()->title(), QStringLiteral("TAXAS"));
    QCOMPARE(axisAt<QBarCategoryAxis>(win.taxas(), Qt::AlignBottom)->categories(),
             (QStringList{"Fertilidade ", "Natalidade ", "Crescimento "}));
    QCOMPARE(barsOf(win.taxas())->count(), 3);
    QCOMPARE(barsOf(win.taxas())->at(0), 75.0);

    QCOMPARE(win.etapas()->chart()->title(), QStringLiteral("ETAPAS"));
    QCOMPARE(win.etapas()->seriesCount(), 5);
    QCOMPARE(win.etapas()->seriesLegend(0), QStringLiteral("Infertilidade 25.00%"));
    QVERIFY(legendBelowThePie(win.etapas()));

    QCOMPARE(win.insucesso()->chart()->title(), QStringLiteral("INSUCESSO"));
    QStringList slices;
    for (int i = 0; i < win.insucesso()->seriesCount(); ++i)
        slices << win.insucesso()->seriesLegend(i);
    QCOMPARE(slices, (QStringList{"Eclodido 50.00%", "Infértil 25.00%", "Morte no ovo 25.00%"}));
    QVERIFY(legendBelowThePie(win.insucesso()));
    // The two pies line up.
    QCOMPARE(win.etapas()->chart()->plotArea().top(), win.insucesso()->chart()->plotArea().top());
    QCOMPARE(win.etapas()->chart()->plotArea().height(), win.insucesso()->chart()->plotArea().height());
    QCOMPARE(win.calendar()->chart()->legend()->alignment(), Qt::AlignBottom);
    for (const char* name : {"GraTaxas", "graEtapas", "GraInsucesso", "GraCalendar"})
        QVERIFY2(child<QWidget>(&win.w, name)->isVisible(), name);
}

void StatisticsWindowTest::blankCoupleShowsBlankLabels()
{
    AppFixture app;
    season();
    Window win(QStringLiteral(" "));
    QCOMPARE(labelText(&win.w, "lblMacho"), QStringLiteral(" "));
    QCOMPARE(labelText(&win.w, "lblFemea"), QString());
    QCOMPARE(eggsLaid(win.calendar()), 6.0);
}

void StatisticsWindowTest::calendarOverMonths()
{
    AppFixture app;
    season();
    Window win;
    CalendarChart* cal = win.calendar();
    QCOMPARE(cal->chart()->title(), QStringLiteral("CALENDÁRIO"));
    QVERIFY(drawnAsLines(cal));
    QCOMPARE(axisAt<QBarCategoryAxis>(cal, Qt::AlignBottom)->titleText(), QStringLiteral("MESES"));
    QCOMPARE(axisAt<QValueAxis>(cal, Qt::AlignLeft)->titleText(), QStringLiteral("OVOS"));
    QCOMPARE(axisAt<QValueAxis>(cal, Qt::AlignRight)->titleText(), QStringLiteral("Fertilidade (%)"));
    QCOMPARE(axisAt<QBarCategoryAxis>(cal, Qt::AlignBottom)->count(), 4); // March to June
    QCOMPARE(axisAt<QBarCategoryAxis>(cal, Qt::AlignBottom)->at(0), BreedingStatistics::monthLabel(3));
    QStringList names;
    for (int s = 0; s < cal->seriesCount(); ++s)
        names << cal->seriesLegend(s);
    QCOMPARE(names, (QStringList{"Adultos", "Nascimentos", "Ovos Férteis", "Ovos Postos", "Fertilidade"}));
    // Fertility against the secondary axis, on the right; the counts against the eggs axis.
    QVERIFY(cal->line(4)->attachedAxes().contains(axisAt<QValueAxis>(cal, Qt::AlignRight)));
    QCOMPARE(axisAt<QValueAxis>(cal, Qt::AlignRight)->alignment(), Qt::AlignRight);
    QVERIFY(cal->line(3)->attachedAxes().contains(axisAt<QValueAxis>(cal, Qt::AlignLeft)));
    QCOMPARE(cal->line(3)->at(0).y(), 3.0); // eggs laid in March
    QCOMPARE(cal->line(4)->at(0).y(), 66.67);
}

void StatisticsWindowTest::oneMonthAsBars()
{
    AppFixture app;
    addClutch("C1", "M", "F");
    addEgg("C1", 1, "2", "2025-04-01");
    addEgg("C1", 2, "6", "2025-04-02");
    Window win;
    CalendarChart* cal = win.calendar();
    QVERIFY(!drawnAsLines(cal));
    QCOMPARE(cal->seriesCount(), 5);
    QCOMPARE(axisAt<QBarCategoryAxis>(cal, Qt::AlignBottom)->count(), 1);
    QCOMPARE(cal->barSet(3)->at(0), 2.0);
    QCOMPARE(cal->barSet(4)->at(0), 50.0);
}

void StatisticsWindowTest::emptySelection()
{
    AppFixture app;
    season();
    MessageRecorder messages;
    // Window always asks for 2025, so the form is driven directly here with 2024, a year for which
    // season() adds nothing. The recorder is already in place when Compute raises its message.
    frmEstat w;
    w.show();
    w.Compute({QStringLiteral("Canário"), QStringLiteral("2024"), {}, {}, {}});
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.lastText(), QStringLiteral("Não existem registos para análise gráfica"));
    QCOMPARE(messages.messages[0].title, QStringLiteral("Aviso!"));
    QCOMPARE(messages.messages[0].icon, QMessageBox::Information);
    // The header is filled even though there is nothing to draw, so the user can still see which
    // selection came out empty.
    QCOMPARE(labelText(&w, "lblAno"), QStringLiteral("2024"));
    for (const char* name : {"GraTaxas", "graEtapas", "GraInsucesso", "GraCalendar"})
        QVERIFY2(!child<QWidget>(&w, name)->isVisible(), name);
    QVERIFY(w.isVisible());
    QVERIFY(!child<QPushButton>(&w, "cmdImprimir")->isEnabled());
}

// The slice's key stops before its first digit, so a new colour follows the
// slice to another couple whose percentage differs.
void StatisticsWindowTest::coloursRememberedByKeyName()
{
    AppFixture app;
    season();
    const QColor chosen(10, 200, 30);
    {
        // This window is closed and destroyed before the next one is built, so the chosen colour
        // can reach the second couple only through what was stored.
        Window win(QStringLiteral("A_1"));
        ColorAnswer answer(chosen);
        const int infertile = sliceIndex(win.etapas(), QStringLiteral("Infertilidade "));
        // The first click only starts the timer; the second, while it runs, opens the picker. That
        // is why two clicks make one question.
        clickSlice(win.etapas(), infertile);
        clickSlice(win.etapas(), infertile);
        QCOMPARE(answer.asked, 1);
        QCOMPARE(win.etapas()->seriesColor(infertile), chosen);
        win.w.close();
    }
    Window other(QStringLiteral("AB1"));
    QCOMPARE(other.etapas()->seriesLegend(0), QStringLiteral("Infertilidade 50.00%"));
    QCOMPARE(other.etapas()->seriesColor(0), chosen);
    QCOMPARE(other.etapas()->seriesColor(1) == chosen, false);
}

void StatisticsWindowTest::firstUseCreatesKeysRatesNever()
{
    AppFixture app;
    season();
    QColor designed;
    {
        Window win;
        // Taken before anyone has picked a colour, so it is the chart's own colour. The stored
        // green part and the reopened window are both compared with it.
        designed = win.etapas()->seriesColor(4);
        for (const char* key : {"Infertilidade ", "Natalidade ", "Crescimento ", "Negligência ", "Sucesso "})
            QVERIFY2(RegistryFunctions::KeyExists(colorKey("graEtapas", QString::fromUtf8(key))), key);
        for (const char* key : {"Eclodido ", "Infértil ", "Morte no ovo "})
            QVERIFY2(RegistryFunctions::KeyExists(colorKey("GraInsucesso", QString::fromUtf8(key))), key);
        // No egg of the season is broken, so the pie has no such slice and no key is made for it.
        QVERIFY(!RegistryFunctions::KeyExists(colorKey("GraInsucesso", "Ovo partido ")));
        for (const char* key : {"Adultos", "Nascimentos", "Ovos Férteis", "Ovos Postos", "Fertilidade"})
            QVERIFY2(RegistryFunctions::KeyExists(colorKey("GraCalendar", QString::fromUtf8(key))), key);
        // The last argument, -1, lies outside the 0 to 255 of a colour part, so it could not pass
        // for a stored green.
        QCOMPARE(ChartFunctions::GetColorComponent("Estatísticas", "graEtapas", "Sucesso ", "GREEN", -1),
                 designed.green());
        // A colour given to the rates' bars is gone after a close.
        win.taxas()->setSeriesColor(0, QColor(1, 2, 3));
        win.w.close();
    }
    QVERIFY(!RegistryFunctions::KeyExists(RegistryFunctions::RegistryRoot() + QStringLiteral("\\Estatísticas\\GraTaxas")));
    Window again;
    QVERIFY(again.taxas()->seriesColor(0) != QColor(1, 2, 3));
    QCOMPARE(again.etapas()->seriesColor(4), designed);
}

void StatisticsWindowTest::colourPickerCancelled()
{
    AppFixture app;
    season();
    Window win;
    const QColor before = win.insucesso()->seriesColor(0);
    // The braces matter: with round brackets the line would declare a function instead of an
    // object, and no answer would be installed.
    ColorAnswer cancel{QColor()};
    clickSlice(win.insucesso(), 0);
    clickSlice(win.insucesso(), 0);
    // One question shows that the picker did open, so the unchanged colour below comes from the
    // cancelled answer and not from a click that was ignored.
    QCOMPARE(cancel.asked, 1);
    QCOMPARE(win.insucesso()->seriesColor(0), before);
}

// The running timer is the whole state of the rule. A click with the timer stopped starts it, and
// a click while it runs acts on the slice clicked, whichever chart it belongs to.
void StatisticsWindowTest::secondSelectionRule()
{
    AppFixture app;
    season();
    Window win;
    ColorAnswer answer(Qt::red);
    QVERIFY(!win.timer()->isActive());
    clickSlice(win.etapas(), 0); // one click: nothing but the timer
    QCOMPARE(answer.asked, 0);
    QVERIFY(win.timer()->isActive());
    QCOMPARE(win.timer()->interval(), 1000);
    // A second click on another chart within the second acts on that chart.
    clickSlice(win.insucesso(), 1);
    QCOMPARE(answer.asked, 1);
    QCOMPARE(win.insucesso()->seriesColor(1), QColor(Qt::red));
    QVERIFY(win.etapas()->seriesColor(0) != QColor(Qt::red));
    // Further clicks inside the same second act too.
    clickSlice(win.etapas(), 2);
    QCOMPARE(answer.asked, 2);
    // After the tick, a click only starts the timer again.
    win.timer()->stop(); // as its tick does
    QVERIFY(!win.timer()->isActive());
    clickSlice(win.etapas(), 3);
    QCOMPARE(answer.asked, 2);
    QVERIFY(win.timer()->isActive());
}

void StatisticsWindowTest::secondSelectionRuleWithTheTimer()
{
    AppFixture app;
    season();
    Window win;
    ColorAnswer answer(Qt::red);
    // Shortened before the first click so the real tick comes after 30 ms instead of a second.
    // QTRY_VERIFY keeps the event loop turning until then, and the next click counts as a first
    // one again.
    win.timer()->setInterval(30);
    clickSlice(win.etapas(), 0);
    QTRY_VERIFY(!win.timer()->isActive());
    clickSlice(win.etapas(), 0);
    QCOMPARE(answer.asked, 0);
}

void StatisticsWindowTest::calendarDoubleClickRecolours()
{
    AppFixture app;
    season();
    {
        Window win;
        ColorAnswer answer(QColor(0, 0, 255));
        Q_EMIT win.calendar()->line(3)->doubleClicked(QPointF(1, 2));
        QCOMPARE(answer.asked, 1); // at once, no second selection needed
        QCOMPARE(win.calendar()->line(3)->pen().color(), QColor(0, 0, 255));
        win.w.close();
    }
    // A single month as bars: the colour fills the bars.
    DbConnection::get()->execute(QStringLiteral("DELETE FROM Criações_Lin"));
    // Only the eggs were deleted, so clutch C1 is still there to take this one. Its single date
    // leaves April as the only month, which brings up the bars.
    addEgg("C1", 1, "2", "2025-04-01");
    Window bars;
    QCOMPARE(bars.calendar()->barSet(3)->color(), QColor(0, 0, 255));
    ColorAnswer answer(QColor(0, 128, 0));
    Q_EMIT bars.calendar()->barSet(0)->doubleClicked(0);
    QCOMPARE(bars.calendar()->barSet(0)->color(), QColor(0, 128, 0));
}

void StatisticsWindowTest::pointToolTip()
{
    AppFixture app;
    season();
    Window win;
    CalendarChart* cal = win.calendar();
    Q_EMIT cal->line(3)->clicked(QPointF(0.1, 3));
    QCOMPARE(cal->toolTip(), QString()); // the first click only starts the timer
    Q_EMIT cal->line(3)->clicked(QPointF(0.1, 3));
    // The x of 0.1 is taken to the nearest month, position 0, which is March.
    QCOMPARE(cal->toolTip(), QStringLiteral("Ovos Postos em %1 3").arg(BreedingStatistics::monthLabel(3)));
    Q_EMIT cal->line(4)->clicked(QPointF(1.2, 50));
    // The timer is still running, so this third click acts at once. Position 1.2 goes to 1, April,
    // and the tip gives the month's real value of 100, not the 50 where the click fell.
    QCOMPARE(cal->toolTip(), QStringLiteral("Fertilidade em %1 100").arg(BreedingStatistics::monthLabel(4)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(cal, &leave);
    QCOMPARE(cal->toolTip(), QString());
}

// From the register: a second request while the window is open shows the new
// selection, in the colours the user chose meanwhile.
void StatisticsWindowTest::secondRequestKeepsColours()
{
    AppFixture app;
    season();
    MessageRecorder messages;
    frmMDI main;
    main.show();
    frmEstat* w = frmEstat::show({"Canário", "2025", "A_1", "F1", {}});
    QVERIFY(w);
    QVERIFY(!w->parentWidget()->isMaximized());
    auto* etapas = w->findChild<SharesChart*>("graEtapas");
    {
        ColorAnswer answer(QColor(200, 100, 50));
        clickSlice(etapas, 0);
        clickSlice(etapas, 0);
    }
    frmEstat* again = frmEstat::show({"Canário", "2025", "AB1", "", {}});
    QCOMPARE(again, w);
    QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
    QCOMPARE(labelText(w, "lblMacho"), QStringLiteral("AB1"));
    QCOMPARE(labelText(w, "lblFemea"), QString());
    QCOMPARE(eggsLaid(w->findChild<CalendarChart*>(QStringLiteral("GraCalendar"))), 2.0);
    QCOMPARE(etapas->seriesLegend(0), QStringLiteral("Infertilidade 50.00%"));
    QCOMPARE(etapas->seriesColor(0), QColor(200, 100, 50));
    QVERIFY(messages.messages.isEmpty());
}

void StatisticsWindowTest::chartsSavedAndPrinted()
{
    AppFixture app;
    season();
    TestSupport::NoticeRecorder notices;
    Window win;
    const QString png = QDir(app.folder()).filePath("estat.png");
    QString suggested;
    // The responder captures local variables by reference, so it is taken out again right after
    // the click. It returns the path without ".png" to show that saving completes the name.
    Dialogs::setSaveResponder([&](const QString& s) {
        suggested = s;
        return png.chopped(4); // the extension is added
    });
    child<QPushButton>(&win.w, "cmdGuardarImagem")->click();
    Dialogs::setSaveResponder({});
    QVERIFY(suggested.endsWith("Estatísticas Canário 2025.png"));
    QCOMPARE(notices.notices, QStringList{QStringLiteral("Gravado: estat.png")});
    QImage image(png);
    // The picture has a size of its own, independent of the 1100 by 780 window.
    QCOMPARE(image.size(), QSize(1800, 1200));
    // The charts are drawn in both halves, not just a white page.
    auto inked = [&](int top, int bottom) {
        // Looks at every seventh pixel in both directions. For rows 600 to 1200 that is 86 rows of
        // 258 points, 22188 in all, so the limit of 500 asks for a little over 2% that is not
        // white.
        int n = 0;
        for (int y = top; y < bottom; y += 7)
            for (int x = 0; x < image.width(); x += 7)
                n += image.pixelColor(x, y) != QColor(Qt::white);
        return n;
    };
    QVERIFY(inked(100, 600) > 500);
    QVERIFY(inked(600, 1200) > 500);

    const QString pdf = QDir(app.folder()).filePath("estat.pdf");
    // Plays the print dialog: it turns the printer to a PDF file and returns true for accepted.
    // The output can then be checked without a real printer.
    Dialogs::setPrintResponder([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    QTest::mouseClick(child<QPushButton>(&win.w, "cmdImprimir"), Qt::LeftButton);
    Dialogs::setPrintResponder({});
    QVERIFY(QFileInfo(pdf).size() > 1000);
    // The print says it went, as the saved picture did.
    QCOMPARE(notices.notices.last(), QStringLiteral("Impresso no ficheiro estat.pdf"));

    // Cancelled in the print dialog: nothing said.
    notices.notices.clear();
    Dialogs::setPrintResponder([](QPrinter&) { return false; });
    QTest::mouseClick(child<QPushButton>(&win.w, "cmdImprimir"), Qt::LeftButton);
    Dialogs::setPrintResponder({});
    QVERIFY(notices.notices.isEmpty());
}

// The header band across the top, the three summaries side by side in equal
// thirds below it, the months across the lower half; nothing overlaps.
void StatisticsWindowTest::layoutAtTwoSizes()
{
    AppFixture app;
    season();
    Window win;
    for (const QSize size : {QSize(800, 560), QSize(1400, 900)}) {
        win.w.resize(size);
        // Lets pending layout work finish, so the geometry read below belongs to the new size.
        QCoreApplication::processEvents();
        QWidget* band = child<QWidget>(&win.w, "Frame1");
        QList<QWidget*> charts;
        // The order counts: positions 0 to 2 are the upper row and position 3 is the calendar, as
        // the checks by index below expect.
        for (const char* name : {"GraTaxas", "graEtapas", "GraInsucesso", "GraCalendar"})
            charts << child<QWidget>(&win.w, name);
        QCOMPARE(band->geometry().top(), 0);
        for (int i = 0; i < charts.size(); ++i) {
            // geometry() is given in the parent's coordinates, so this comparison, like the ones
            // with the band, needs the charts to be direct children of the form.
            QVERIFY(win.w.rect().contains(charts[i]->geometry()));
            QVERIFY(charts[i]->geometry().top() >= band->geometry().bottom());
            for (int j = i + 1; j < charts.size(); ++j)
                QVERIFY(!charts[i]->geometry().intersects(charts[j]->geometry()));
        }
        for (int i = 0; i < 3; ++i) {
            // The 12 pixels leave room for margins and spacing. At a width of 800 a third is 266,
            // so widths from 255 to 277 pass.
            QVERIFY(qAbs(charts[i]->width() - win.w.width() / 3) < 12);
            QCOMPARE(charts[i]->y(), charts[0]->y());
        }
        QVERIFY(charts[3]->width() > win.w.width() - 12);
        QVERIFY(qAbs(charts[3]->height() - charts[0]->height()) < 12);
    }
}

// Supplies main() with a QApplication and runs the slots. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(StatisticsWindowTest)
#include "StatisticsWindowTest.moc"
