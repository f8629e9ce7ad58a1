// The breeding register driven as a breeder drives it: the selection boxes and
// what each choice fills or clears, clutches made, saved and deleted, egg lines
// with their numbers and expected dates, the calendar, and chicks copied into
// the stock. "Today" is fixed at 2026-05-10.
#include "breeding/ClutchHeader.h"
#include "breeding/DateDropBox.h"
#include "breeding/EggLines.h"
#include "breeding/SelectionBox.h"
#include "breeding/frmCriacoes.h"
#include "statistics/frmEstat.h"
#include "app/frmMDI.h"
#include "core/grid/CodeCombo.h"
#include "core/grid/frmCalendar.h"
#include "core/grid/MemoEdit.h"
#include "ScreenDriver.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using namespace ScreenDriver;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

// Exercises the breeding window against a database of its own and compares what it shows, asks and
// writes. A case builds an AppFixture, puts birds, clutches and eggs straight into the tables,
// then creates a Screen, which opens the window and acts on its widgets. Choices go through the
// boxes' signals and commands through mouse or key events, so the window's own code does the work.
// Results are read back from the widgets, from the tables and from the messages a MessageRecorder
// kept. The rows come before the Screen because the window fills its first lists as it opens.
const QString Can = QStringLiteral("Canário");

// Writes to Passaros directly, so none of the screens' checks apply. The arguments run id, sex,
// species, but the columns run species, id, sex; the list of bound values does the reordering.
void addBird(const QString& id, const QString& sex, const QString& species = QStringLiteral("Canário"))
{
    DbConnection::get()->execute(
        QStringLiteral("INSERT INTO Passaros (Espécie, Identificação, Sexo, Estado) VALUES (?, ?, ?, 'N')"),
        {species, id, sex});
}

// The year column is cut from the date, so the date must start with a four-digit year:
// "2024-03-01" gives Ano "2024". Cage and status left out are stored as NULL, which clutchRow
// reports as "-". The parents need not be in the stock; several cases name M9 and F9 without
// adding them.
void addClutch(const QString& number, const QString& male, const QString& female, const QString& date,
               const QVariant& cage = {}, const QVariant& status = {}, const QString& species = QStringLiteral("Canário"))
{
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea, Data, "
                                                "CodGaiola, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                 {number, species, date.left(4), male, female, date, cage, status});
}

// Stores an egg with a fixed hatching date and no laying date. The cases rely on two values here:
// state "1" with Loc "C" is a hatched chick still to be copied, and Loc "P" is one already copied
// to the stock. The default state is NULL, a plain egg that offers no copy.
void addEgg(const QString& clutch, int egg, const QVariant& state = {}, const QVariant& id = {},
            const QString& loc = QStringLiteral("C"), const QVariant& sex = {})
{
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, Estado, Identificação, Loc, "
                                                "Sexo, [Data de Eclosão]) VALUES (?, ?, ?, ?, ?, ?, '2026-04-20')"),
                                 {clutch, egg, state, id, loc, sex});
}

// The stock and clutches most cases start from.
void aviary()
{
    // Two birds of each sex make a stock of four. The copy cases count on that number: 4 birds
    // afterwards means nothing was copied, 5 means one chick was.
    for (const char* m : {"M1", "M2"})
        addBird(QString::fromLatin1(m), QStringLiteral("M"));
    for (const char* f : {"F1", "F2"})
        addBird(QString::fromLatin1(f), QStringLiteral("F"));
}

// QCalendarWidget has no public access to its table of days, so the view is found by the object
// name Qt gives it internally. If a Qt upgrade renames it, findChild returns null and the calendar
// cases stop working here.
QTableView* calendarDays()
{
    return frmCalendar::instance()->calendar()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

// Finds a day by the number displayed and returns its centre in viewport coordinates, as the mouse
// functions need. Row 0 is skipped because it holds the weekday names. The first match wins, and
// the first week also shows the end of the previous month: in May 2026, asking for 29 would find
// 29 April. Use days from the first three weeks or so.
QPoint dayCentre(int day)
{
    QTableView* view = calendarDays();
    QAbstractItemModel* m = view->model();
    for (int r = 1; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).data().toInt() == day)
                return view->visualRect(m->index(r, c)).center();
    return {};
}

// Answers the calendar when it opens: a double-click on a day, or a right-click (day 0).
void answerCalendar(int day, QPoint* openedAt = nullptr)
{
    // The calendar holds up its caller until it closes, so the answer must be queued before the
    // click that opens it. The zero timer then fires inside the calendar's own event loop. Calling
    // answerCalendar after the click would be too late.
    QTimer::singleShot(0, [day, openedAt] {
        frmCalendar* c = frmCalendar::instance();
        // Read before any click, while the calendar is still where it was opened. The pointer must
        // stay valid until the timer has fired; the caller's local variable does, because the
        // opening click returns after the calendar closes.
        if (openedAt)
            *openedAt = c->pos();
        QWidget* viewport = calendarDays()->viewport();
        // The right button leaves the calendar without picking a date, so day 15 is merely a place
        // to click that is sure to be on the current month's page.
        if (day == 0) {
            QTest::mouseClick(viewport, Qt::RightButton, {}, dayCentre(15));
            return;
        }
        // The click selects the day and the double-click then activates it, which hands the date
        // back and ends the calendar.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, dayCentre(day));
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, dayCentre(day));
    });
}

// The entries of a selection box's list, as the user sees them when it opens.
QStringList listOf(SelectionBox* box)
{
    box->showPopup();
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    box->hidePopup();
    return entries;
}

struct Screen {
    // Must stay the first member: the ones below are initialised in order of declaration, and they
    // search this window for their widgets.
    frmCriacoes window;
    SelectionBox* species = box("cmbSpecies");
    SelectionBox* year = box("cmbAno");
    SelectionBox* female = box("cmbFemea");
    SelectionBox* male = box("cmbMacho");
    SelectionBox* clutch = box("cmbNinhada");
    ClutchHeader* header = window.findChild<ClutchHeader*>(QStringLiteral("fraCab"));
    EggLines* eggs = window.findChild<EggLines*>(QStringLiteral("fraCri"));
    DataGrid* grid = window.findChild<DataGrid*>(QStringLiteral("Grid"));
    DateDropBox* date = window.findChild<DateDropBox*>(QStringLiteral("cmbDataCri"));
    CodeCombo* cage = window.findChild<CodeCombo*>(QStringLiteral("cmbGaiola"));
    CodeCombo* status = window.findChild<CodeCombo*>(QStringLiteral("cmbStatus"));

    // The window has to be on the screen before anything is checked, because isVisible is false
    // for a child whose window is not shown, and key and focus checks need an active window.
    Screen() { showActive(&window); }

    SelectionBox* box(const char* name) { return window.findChild<SelectionBox*>(QString::fromLatin1(name)); }
    QWidget* panel(const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); }
    QStringList visiblePanels()
    {
        QStringList out;
        for (const char* p : {"Frame1", "fraMacFem", "fraCab", "fraCri"})
            if (panel(p)->isVisible())
                out << QString::fromLatin1(p);
        return out;
    }
    // The user picks an entry from the box's list.
    void choose(SelectionBox* b, const QString& text)
    {
        const int at = listOf(b).indexOf(text);
        QVERIFY2(at >= 0, qPrintable(text + QStringLiteral(" is not in ") + b->objectName()));
        b->setCurrentIndex(at);
        Q_EMIT b->activated(at);
    }
    void press(const char* button)
    {
        QTest::mouseClick(window.findChild<QToolButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    void chooseCage(const QString& name) { cage->setCurrentIndex(cage->findText(name)); }
    int column(const QString& name) { return grid->column(name).index(); }
    QStringList cells(const QString& name) { return columnTexts(grid, column(name)); }
    int newRow() { return ScreenDriver::shownRows(grid) - 1; }
    void clickCell(int row, const QString& name)
    {
        QTableView* v = grid->view();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row, column(name))).center());
    }
    // Species, female and male of a new season's couple.
    void chooseCouple(const QString& f = QStringLiteral("F1"), const QString& m = QStringLiteral("M1"))
    {
        choose(species, Can);
        if (year->isEnabled())
            choose(year, QStringLiteral("2026"));
        choose(female, f);
        choose(male, m);
    }
};

// Reads a clutch back as text in the column order of the SELECT, so index 5 is the cage code. NULL
// becomes "-", which keeps it apart from an empty string, and a number with no row gives an empty
// list.
QStringList clutchRow(const QString& number)
{
    const auto rows = DbConnection::get()->rows(
        QStringLiteral("SELECT Espécie, Ano, Macho, Fêmea, Data, CodGaiola, Status FROM Criações WHERE Ninhada = ?"), {number});
    QStringList out;
    if (!rows.empty())
        for (const QVariant& v : rows.front())
            out << (v.isNull() ? QStringLiteral("-") : v.toString());
    return out;
}

} // namespace

// Each case has its own fixture and window, so none depends on what another left behind. A slot
// ending in _data supplies the rows that the slot of the same name reads with QFETCH. Questions
// are accepted unless a case queues another answer with answerNext before the press that raises
// them.
class CriacoesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void opensWithTheSpeciesBar();
    void yearBox_data();
    void yearBox();
    void choicesFillAndClear();
    void coupleWithClutchesInTwoYears();
    void newClutches();
    void cageAskedForWhereItIsShown();
    void newClutchRefused_data();
    void newClutchRefused();
    void numberingAfterAPrefixChangeAndADelete();
    void saveChecksCageThenCouple();
    void showingAClutchBlanksWhatItLacks();
    void deleteAsksAndTakesTheEggs();
    void refusedDeleteChangesNothing();
    void deleteRefusedWhileItsBirdsAreKept_data();
    void deleteRefusedWhileItsBirdsAreKept();
    void eggNumbersAndExpectedDates();
    void layingDateRefused_data();
    void layingDateRefused();
    void onlyTheLastEggIsDeleted();
    void lastEggAfterAGapInTheNumbers();
    void eggDeleteRefusedWhileItsChickIsKept_data();
    void eggDeleteRefusedWhileItsChickIsKept();
    void noAddingWithSeveralClutchesListed();
    void dateBoxOpensTheCalendar();
    void dateCellOpensTheCalendar();
    void hatchedLineIsMarkedAndCopiedOnce();
    void oneClickRunsTheCopyOnce_data();
    void oneClickRunsTheCopyOnce();
    void copyTakesTheLineBeingEdited();
    void copyRefused_data();
    void copyRefused();
    void statisticsChecks();
    void statisticsOpensTheSelection();
};

void CriacoesTest::initTestCase()
{
    // Runs once before all cases, so the date is set before any window is built. It makes 2026 the
    // current year for the year box and the numbering, and 2026-05-10 the date a new clutch
    // receives.
    qputenv("NIDOTECA_TODAY", "2026-05-10");
}

void CriacoesTest::opensWithTheSpeciesBar()
{
    AppFixture app;
    addClutch(QStringLiteral("CAN_2024_0001"), QStringLiteral("M9"), QStringLiteral("F9"), QStringLiteral("2024-03-01"));
    addClutch(QStringLiteral("PER_2025_0001"), QStringLiteral("M8"), QStringLiteral("F8"), QStringLiteral("2025-03-01"),
              {}, {}, QStringLiteral("Periquito-comum"));
    Screen s;
    QCOMPARE(s.window.windowTitle(), QStringLiteral("Criações"));
    QVERIFY(s.window.opensMaximized());
    QCOMPARE(s.visiblePanels(), QStringList{"Frame1"});
    QCOMPARE(listOf(s.species), dbColumn(QStringLiteral("SELECT Nome FROM Especies ORDER BY Nome")));
    QCOMPARE(listOf(s.year), (QStringList{"2024", "2025"}));
    const QStringList tips{"Novo Registo", "Gravar", "Apagar Registo", "Estatísticas"};
    const char* buttons[] = {"cmdNovo", "cmdGravar", "cmdCancelar", "cmdEstatisticas"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(s.window.findChild<QToolButton*>(QString::fromLatin1(buttons[i]))->toolTip(), tips[i]);
    QVERIFY(s.window.findChild<QWidget*>(QStringLiteral("CB"))->isVisible());
    QCOMPARE(s.cage->count(), 4);
    QCOMPARE(s.status->itemText(0), QStringLiteral("Abandonada"));
    // A year may be chosen before a species.
    s.choose(s.year, QStringLiteral("2024"));
    QCOMPARE(s.visiblePanels(), (QStringList{"Frame1", "fraMacFem"}));
}

void CriacoesTest::yearBox_data()
{
    // The flag adds a 2026 clutch beside the one from 2024. That alone decides whether the year
    // box is locked on the current year or open for a choice.
    QTest::addColumn<bool>("clutchThisYear");
    QTest::newRow("no clutch this year") << false;
    QTest::newRow("a clutch this year") << true;
}

void CriacoesTest::yearBox()
{
    QFETCH(bool, clutchThisYear);
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2024_0001"), QStringLiteral("M9"), QStringLiteral("F9"), QStringLiteral("2024-03-01"));
    if (clutchThisYear)
        addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    Screen s;
    s.choose(s.species, Can);
    QCOMPARE(s.visiblePanels(), (QStringList{"Frame1", "fraMacFem"}));
    if (!clutchThisYear) {
        // Earlier years cannot be chosen; the couple comes from the whole stock.
        QCOMPARE(s.year->text(), QStringLiteral("2026"));
        QVERIFY(!s.year->isEnabled());
        QCOMPARE(listOf(s.year), QStringList{});
        QCOMPARE(listOf(s.female), (QStringList{"F1", "F2"}));
        QCOMPARE(listOf(s.male), (QStringList{"M1", "M2"}));
        QCOMPARE(listOf(s.clutch), QStringList{});
    } else {
        // Until a year is chosen there is no couple to choose; every clutch is listed.
        QCOMPARE(s.year->text(), QString());
        QVERIFY(s.year->isEnabled());
        QCOMPARE(listOf(s.year), (QStringList{"2024", "2026"}));
        QCOMPARE(listOf(s.female), QStringList{});
        QCOMPARE(listOf(s.male), QStringList{});
        QCOMPARE(listOf(s.clutch), (QStringList{"CAN_2024_0001", "CAN_2026_0001"}));
        s.choose(s.year, QStringLiteral("2024"));
        QCOMPARE(listOf(s.female), QStringList{"F9"});
        QCOMPARE(listOf(s.male), QStringList{"M9"});
        QCOMPARE(listOf(s.clutch), QStringList{"CAN_2024_0001"});
        s.choose(s.year, QStringLiteral("2026"));
        QCOMPARE(listOf(s.female), (QStringList{"F1", "F2"}));
    }
}

void CriacoesTest::choicesFillAndClear()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"),
              QStringLiteral("G02"), QStringLiteral("A"));
    addClutch(QStringLiteral("CAN_2026_0002"), QStringLiteral("M2"), QStringLiteral("F2"), QStringLiteral("2026-04-03"));
    addEgg(QStringLiteral("CAN_2026_0001"), 1);
    addEgg(QStringLiteral("CAN_2026_0001"), 2);
    Screen s;
    s.choose(s.species, Can);
    s.choose(s.year, QStringLiteral("2026"));
    s.choose(s.male, QStringLiteral("M1"));
    QCOMPARE(listOf(s.clutch), QStringList{"CAN_2026_0001"});
    // Choosing a female forgets the male: the one clutch of F2 brings its own.
    s.choose(s.female, QStringLiteral("F2"));
    QCOMPARE(listOf(s.clutch), QStringList{"CAN_2026_0002"});
    QCOMPARE(s.visiblePanels(), (QStringList{"Frame1", "fraMacFem", "fraCab", "fraCri"}));
    QCOMPARE(s.clutch->text(), QStringLiteral("CAN_2026_0002"));
    QCOMPARE(s.male->text(), QStringLiteral("M2")); // the one clutch's male
    // Choosing a male keeps the female.
    s.choose(s.male, QStringLiteral("M1"));
    QCOMPARE(s.female->text(), QStringLiteral("F2"));
    QCOMPARE(listOf(s.clutch), QStringList{});
    QCOMPARE(s.visiblePanels(), (QStringList{"Frame1", "fraMacFem", "fraCri"}));
    QVERIFY(!s.grid->allowAddNew());
    // Choosing a clutch shows it, whatever couple was chosen before.
    s.choose(s.species, Can);
    s.choose(s.year, QStringLiteral("2026"));
    s.choose(s.clutch, QStringLiteral("CAN_2026_0001"));
    QCOMPARE(s.female->text(), QStringLiteral("F1"));
    QCOMPARE(s.male->text(), QStringLiteral("M1"));
    QCOMPARE(s.date->text(), QStringLiteral("2026/04/01"));
    QCOMPARE(s.cage->currentText(), QStringLiteral("Gaiola de criação 50"));
    QCOMPARE(s.status->currentText(), QStringLiteral("Em curso"));
    QCOMPARE(s.cells(QStringLiteral("Ovo")), (QStringList{"1", "2"}));
    QVERIFY(!s.grid->column(QStringLiteral("Loc")).isVisible());
    QVERIFY(s.grid->allowAddNew());
    // Choosing a species again goes back to the couple bar.
    s.choose(s.species, Can);
    QCOMPARE(s.visiblePanels(), (QStringList{"Frame1", "fraMacFem"}));
}

// The same couple in two years. The egg grid and the header select their clutches differently: the
// grid goes by the chosen year and finds one, the header goes by the couple and finds three.
void CriacoesTest::coupleWithClutchesInTwoYears()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2025_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2025-04-01"));
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    addClutch(QStringLiteral("CAN_2026_0002"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-20"));
    // One egg for each clutch, because the grid lists egg lines: the clutch numbers in its cells
    // then tell which clutches were selected.
    addEgg(QStringLiteral("CAN_2025_0001"), 1);
    addEgg(QStringLiteral("CAN_2026_0001"), 1);
    addEgg(QStringLiteral("CAN_2026_0002"), 1);
    Screen s;
    s.choose(s.species, Can);
    s.choose(s.year, QStringLiteral("2025"));
    s.choose(s.female, QStringLiteral("F1"));
    // The header ignores the year: three clutches match, so it stays hidden.
    QCOMPARE(s.visiblePanels(), (QStringList{"Frame1", "fraMacFem", "fraCri"}));
    QCOMPARE(s.cells(QStringLiteral("Ninhada")), QStringList{"CAN_2025_0001"});
    // Picking the clutch by its number settles which of the three is meant, so the header appears
    // and fills in the male.
    s.choose(s.clutch, QStringLiteral("CAN_2025_0001"));
    QCOMPARE(s.visiblePanels(), (QStringList{"Frame1", "fraMacFem", "fraCab", "fraCri"}));
    QCOMPARE(s.male->text(), QStringLiteral("M1"));
}

// Species › year › female › male › "Novo Registo" without a cage: while the
// message asks for the cage, its box is on the screen and has the focus.
void CriacoesTest::cageAskedForWhereItIsShown()
{
    AppFixture app;
    aviary();
    MessageRecorder messages;
    Screen s;
    s.chooseCouple();
    // The cage box sits in the header, which is hidden for a couple without clutches. The command
    // has to open the header before it asks.
    QVERIFY(!s.cage->isVisible());
    // The focus may rest on a widget inside the combo box, such as an edit field, so a focused
    // child counts as well.
    const auto hasFocus = [&s] {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == s.cage || s.cage->isAncestorOf(focus));
    };
    QString asked;
    bool shown = false, focused = false;
    // Runs at the moment the message is put up, the only time at which the state during the
    // message can be seen. It just notes the values, since QVERIFY returns without a value and
    // can't be used in a function that must return an answer. The noted variables are captured by
    // reference and outlive the press.
    Dialogs::setMessageResponder([&](const Dialogs::MessageRequest& r) {
        asked = r.text;
        shown = s.cage->isVisible();
        focused = hasFocus();
        return QMessageBox::Ok;
    });
    s.press("cmdNovo");
    QCOMPARE(asked, QStringLiteral("Tem que seleccionar a gaiola de criação."));
    QVERIFY(shown);
    QVERIFY(focused);
    // Once more after the message has closed: the focus must still be on the cage, ready for the
    // choice.
    QVERIFY(hasFocus());
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações")).toInt(), 0);
}

// Follows a couple's first two clutches from the refused first press to the saved record. The
// command writes the row at once, and saving later fills in what the header holds.
void CriacoesTest::newClutches()
{
    AppFixture app;
    aviary();
    MessageRecorder messages;
    Screen s;
    s.chooseCouple();
    QCOMPARE(s.visiblePanels(), (QStringList{"Frame1", "fraMacFem", "fraCri"}));
    // First press without a cage: the header comes up to ask for one.
    s.press("cmdNovo");
    QCOMPARE(messages.texts(), QStringList{"Tem que seleccionar a gaiola de criação."});
    QVERIFY(s.header->isVisible());
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações")).toInt(), 0);
    // The press that was refused left the couple as chosen, so adding the cage is enough and the
    // next press succeeds without another message.
    s.chooseCage(QStringLiteral("Gaiola de criação 60"));
    s.press("cmdNovo");
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(s.clutch->text(), QStringLiteral("CAN_2026_0001"));
    // Written at once, without cage and status until "Gravar".
    QCOMPARE(clutchRow(QStringLiteral("CAN_2026_0001")),
             (QStringList{"Canário", "2026", "M1", "F1", "2026-05-10", "-", "-"}));
    QCOMPARE(s.date->text(), QStringLiteral("2026/05/10"));
    // The choice stays in the box although the row still has no cage, as the "-" above shows. It
    // reaches the table when the clutch is saved.
    QCOMPARE(s.cage->currentText(), QStringLiteral("Gaiola de criação 60"));
    QCOMPARE(s.status->currentText(), QString());
    QVERIFY(s.grid->allowAddNew());
    s.status->setCurrentIndex(s.status->findText(QStringLiteral("Em curso")));
    s.header->notes()->setPlainText(QStringLiteral("Primeira do ano"));
    s.press("cmdGravar");
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(clutchRow(QStringLiteral("CAN_2026_0001")),
             (QStringList{"Canário", "2026", "M1", "F1", "2026-05-10", "G01", "A"}));
    // No WHERE is needed, as there is a single clutch at this point.
    QCOMPARE(dbValue(QStringLiteral("SELECT Observações FROM Criações")).toString(), QStringLiteral("Primeira do ano"));
    // The cage left in the box serves for the second clutch. Status and notes belong to the first
    // one, so they must come up blank or the next save would copy them over.
    s.press("cmdNovo");
    QCOMPARE(s.clutch->text(), QStringLiteral("CAN_2026_0002"));
    QCOMPARE(s.status->currentText(), QString());
    QCOMPARE(s.header->notes()->toPlainText(), QString());
}

// Each row breaks one condition and meets the others, so the expected message can come from that
// condition alone. A blank year is treated like an earlier one, and a prefix of two spaces like a
// missing one.
void CriacoesTest::newClutchRefused_data()
{
    QTest::addColumn<QString>("year");     // chosen in the year box ("" = blank)
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("withMale");
    QTest::addColumn<QString>("message");
    QTest::newRow("earlier year") << "2025" << "CAN" << true << "Não pode inserir registos num ano anterior!";
    QTest::newRow("blank year") << "" << "CAN" << true << "Não pode inserir registos num ano anterior!";
    QTest::newRow("no prefix") << "2026" << "  " << true << "Têm que definir um prefixo para esta espécie";
    QTest::newRow("no male") << "2026" << "CAN" << false << "Tem que escolher o Macho";
}

// Sets up the chosen obstacle, presses the command and checks that the one message appears and
// nothing is written.
void CriacoesTest::newClutchRefused()
{
    QFETCH(QString, year);
    QFETCH(QString, prefix);
    QFETCH(bool, withMale);
    QFETCH(QString, message);
    AppFixture app;
    aviary();
    app.db()->execute(QStringLiteral("UPDATE Especies SET Prefixo = ? WHERE Nome = ?"), {prefix, Can});
    // Two years are needed: the 2025 clutch makes that year selectable, and the 2026 clutch keeps
    // the year box open instead of locked on the current year.
    addClutch(QStringLiteral("CAN_2025_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2025-04-01"));
    addClutch(QStringLiteral("CAN_2026_0009"), QStringLiteral("M2"), QStringLiteral("F2"), QStringLiteral("2026-04-01"));
    addBird(QStringLiteral("F3"), QStringLiteral("F"));
    MessageRecorder messages;
    Screen s;
    s.choose(s.species, Can);
    // With the year left blank there is no female or male list to choose from, so the couple is
    // skipped too; the year message must come before any about the couple.
    if (!year.isEmpty()) {
        s.choose(s.year, year);
        // A female without clutches, so that no clutch brings its male.
        s.choose(s.female, year == QLatin1String("2025") ? QStringLiteral("F1") : QStringLiteral("F3"));
        if (withMale)
            s.choose(s.male, QStringLiteral("M1"));
    }
    // A cage is set in every row, so the message asking for one can't take the place of the
    // message under test. The recorder is then emptied to keep just what the command itself says.
    s.chooseCage(QStringLiteral("Voadeira"));
    messages.clear();
    s.press("cmdNovo");
    QCOMPARE(messages.texts(), QStringList{message});
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações")).toInt(), 2);
    // No egg can go to a number that was not written.
    const QString shown = s.clutch->text();
    // Two outcomes are accepted: the clutch box is blank, or it names a clutch that is in the
    // table. If it is blank, the grid must refuse new lines.
    QVERIFY(shown.isEmpty() || dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações WHERE Ninhada = ?"), {shown}).toInt() == 1);
    if (shown.isEmpty())
        QVERIFY(!s.grid->allowAddNew());
}

// Checks how the next number is found: it is shared by all couples of the year, survives a change
// of prefix and is free again once the latest clutch is deleted.
void CriacoesTest::numberingAfterAPrefixChangeAndADelete()
{
    AppFixture app;
    aviary();
    // The padding gives CAN_2026_0001 to CAN_2026_0009. They belong to M2 and F2, while the couple
    // chosen below is M1 and F1 with no clutch yet, so reaching 0010 shows that the count is not
    // kept per couple.
    for (int i = 1; i <= 9; ++i)
        addClutch(QStringLiteral("CAN_2026_%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("M2"), QStringLiteral("F2"),
                  QStringLiteral("2026-03-01"));
    MessageRecorder messages;
    Screen s;
    s.chooseCouple();
    s.chooseCage(QStringLiteral("Voadeira"));
    s.press("cmdNovo");
    QCOMPARE(s.clutch->text(), QStringLiteral("CAN_2026_0010"));
    // A prefix changed in mid-year keeps counting, clutch after clutch.
    app.db()->execute(QStringLiteral("UPDATE Especies SET Prefixo = 'AAA' WHERE Nome = ?"), {Can});
    s.press("cmdNovo");
    QCOMPARE(s.clutch->text(), QStringLiteral("AAA_2026_0011"));
    // This second press is the telling one. AAA sorts before CAN, so the greatest clutch name as
    // text is still CAN_2026_0010 and would yield 0011 again. To reach 0012 the number part has to
    // be compared without the prefix.
    s.press("cmdNovo");
    QCOMPARE(s.clutch->text(), QStringLiteral("AAA_2026_0012"));
    QVERIFY(messages.messages.isEmpty());
    // The latest clutch deleted: its number comes back, without its eggs.
    addEgg(QStringLiteral("AAA_2026_0012"), 1);
    // The question is accepted by default. The egg added just before was the only line in the
    // table, so a count of 0 shows that it went with its clutch.
    s.press("cmdCancelar");
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin")).toInt(), 0);
    // After a delete the window is back at the species bar, so the couple and the cage have to be
    // chosen anew.
    s.chooseCouple();
    s.chooseCage(QStringLiteral("Voadeira"));
    s.press("cmdNovo");
    QCOMPARE(s.clutch->text(), QStringLiteral("AAA_2026_0012"));
    // Number 0012 is in use again; had the old egg stayed behind, it would now appear under the
    // new clutch.
    QCOMPARE(s.grid->recordSet()->recordCount(), 0);
}

// Saves with nothing chosen. Both messages come from the one press, the cage first and then the
// species, and no row is written.
void CriacoesTest::saveChecksCageThenCouple()
{
    AppFixture app;
    MessageRecorder messages;
    Screen s;
    s.press("cmdGravar");
    QCOMPARE(messages.texts(), (QStringList{"Tem que seleccionar a gaiola de criação.", "Tem que escolher a espécie de ave"}));
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações")).toInt(), 0);
}

// The first clutch has a cage and a status and the second has neither. Moving from one to the
// other shows whether values are left over in the header.
void CriacoesTest::showingAClutchBlanksWhatItLacks()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"),
              QStringLiteral("G03"), QStringLiteral("C"));
    addClutch(QStringLiteral("CAN_2026_0002"), QStringLiteral("M2"), QStringLiteral("F2"), QStringLiteral("2026-04-02"));
    MessageRecorder messages;
    Screen s;
    s.choose(s.species, Can);
    s.choose(s.year, QStringLiteral("2026"));
    s.choose(s.clutch, QStringLiteral("CAN_2026_0001"));
    QCOMPARE(s.cage->currentText(), QStringLiteral("Gaiola individual"));
    s.choose(s.clutch, QStringLiteral("CAN_2026_0002"));
    // NULL in the row must empty the box, not leave its last choice standing.
    QCOMPARE(s.cage->currentText(), QString());
    QCOMPARE(s.status->currentText(), QString());
    // So "Gravar" cannot give it the cage of the clutch shown before.
    s.press("cmdGravar");
    QCOMPARE(messages.texts(), QStringList{"Tem que seleccionar a gaiola de criação."});
    // The missing cage alone is enough to stop the save: index 5 is the cage code, and it is still
    // NULL.
    QCOMPARE(clutchRow(QStringLiteral("CAN_2026_0002")).at(5), QStringLiteral("-"));
    s.chooseCage(QStringLiteral("Voadeira"));
    s.press("cmdGravar");
    QCOMPARE(clutchRow(QStringLiteral("CAN_2026_0002")),
             (QStringList{"Canário", "2026", "M2", "F2", "2026-04-02", "V01", "-"}));
    // The save went to the clutch on the screen; the one shown before keeps its own cage.
    QCOMPARE(clutchRow(QStringLiteral("CAN_2026_0001")).at(5), QStringLiteral("G03"));
}

// Two clutches of one couple with three eggs each, so the counts show whether a delete is limited
// to the chosen clutch: 6 lines before it, 3 after it.
void CriacoesTest::deleteAsksAndTakesTheEggs()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    addClutch(QStringLiteral("CAN_2026_0002"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-20"));
    for (int egg = 1; egg <= 3; ++egg) {
        addEgg(QStringLiteral("CAN_2026_0001"), egg);
        addEgg(QStringLiteral("CAN_2026_0002"), egg);
    }
    MessageRecorder messages;
    Screen s;
    s.choose(s.species, Can);
    s.choose(s.year, QStringLiteral("2026"));
    s.choose(s.clutch, QStringLiteral("CAN_2026_0002"));
    // The first press is answered No and must leave all six lines. The second has no queued
    // answer, so it is accepted and the clutch goes.
    messages.answerNext(QMessageBox::No);
    s.press("cmdCancelar");
    QCOMPARE(messages.lastText(), QStringLiteral("Tem certeza que deseja apagar a ninhada CAN_2026_0002"));
    QCOMPARE(messages.messages.last().title, QStringLiteral("Apagar ninhada!"));
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin")).toInt(), 6);
    s.press("cmdCancelar");
    QCOMPARE(dbColumn(QStringLiteral("SELECT Ninhada FROM Criações")), QStringList{"CAN_2026_0001"});
    QCOMPARE(dbColumn(QStringLiteral("SELECT DISTINCT Ninhada FROM Criações_Lin")), QStringList{"CAN_2026_0001"});
    // The deleted clutch was the current choice, so the window returns to its opening state with
    // the species bar alone.
    QCOMPARE(s.visiblePanels(), QStringList{"Frame1"});
    // The deleted number stays listed until the list is filled again; choosing it shows nothing to delete.
    s.window.findChild<QWidget*>(QStringLiteral("fraMacFem"))->show();
    s.choose(s.clutch, QStringLiteral("CAN_2026_0002"));
    messages.clear();
    s.press("cmdCancelar");
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações")).toInt(), 1);
}

// Makes the database itself refuse the delete, after the breeder has agreed to it.
void CriacoesTest::refusedDeleteChangesNothing()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    addEgg(QStringLiteral("CAN_2026_0001"), 1);
    // The trigger stops the delete of the clutch row, not of its egg lines. Lines removed before
    // the failure would be lost unless the whole delete is undone, which the count of 1 further
    // down checks.
    app.db()->execute(QStringLiteral("CREATE TRIGGER recusa BEFORE DELETE ON Criações BEGIN "
                                     "SELECT RAISE(ABORT, 'ninhada protegida'); END"));
    MessageRecorder messages;
    Screen s;
    s.chooseCouple();
    const QStringList before = s.visiblePanels();
    s.press("cmdCancelar");
    // Two messages: the question, then the database's own text under the window's title.
    QCOMPARE(messages.texts().size(), 2);
    QVERIFY(messages.lastText().contains(QStringLiteral("ninhada protegida")));
    QCOMPARE(messages.messages.last().title, QStringLiteral("Criações"));
    QCOMPARE(s.visiblePanels(), before);
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin")).toInt(), 1);
    // The clutch stays selected, so the breeder still sees the record that could not be deleted.
    QCOMPARE(s.clutch->text(), QStringLiteral("CAN_2026_0001"));
}

void CriacoesTest::deleteRefusedWhileItsBirdsAreKept_data()
{
    // A bird belongs to the clutch in two ways: its identification is on one of the egg lines, or
    // its own Ninhada names the clutch. X7 is on no line and is found the second way. The last row
    // expects both kinds in one message, in the order "CRIA-2, X7".
    QTest::addColumn<QString>("stock");   // "id" or "id@clutch" (copied from the clutch, its line renamed since)
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("named");
    QTest::newRow("a chick in the stock") << "CRIA-1" << "" << "CRIA-1";
    QTest::newRow("a chick in the archive") << "" << "CRIA-2" << "CRIA-2";
    QTest::newRow("one by its line, one by its clutch") << "X7@CAN_2026_0001" << "CRIA-2" << "CRIA-2, X7";
}

// Chicks of a clutch find their parents through it: while any is in the stock
// or the archive, the clutch and its lines stay.
void CriacoesTest::deleteRefusedWhileItsBirdsAreKept()
{
    QFETCH(QString, stock);
    QFETCH(QString, archive);
    QFETCH(QString, named);
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    addEgg(QStringLiteral("CAN_2026_0001"), 1, QStringLiteral("1"), QStringLiteral("CRIA-1"), QStringLiteral("P"));
    addEgg(QStringLiteral("CAN_2026_0001"), 2, QStringLiteral("1"), QStringLiteral("CRIA-2"), QStringLiteral("P"));
    // CRIA-3 is put in neither table, so its name must not appear in the message.
    addEgg(QStringLiteral("CAN_2026_0001"), 3, QStringLiteral("1"), QStringLiteral("CRIA-3"));
    // Another clutch's chick of the same name elsewhere does not count.
    addClutch(QStringLiteral("CAN_2026_0002"), QStringLiteral("M2"), QStringLiteral("F2"), QStringLiteral("2026-04-02"));
    addBird(QStringLiteral("OUTRA"), QStringLiteral("M"));
    app.db()->execute(QStringLiteral("UPDATE Passaros SET Ninhada = 'CAN_2026_0002' WHERE Identificação = 'OUTRA'"));
    if (!stock.isEmpty()) {
        // "X7@CAN_2026_0001" splits into the bird X7 and its clutch. For a plain "CRIA-1" there is
        // no second part, and value(1) then gives an empty result instead of reading past the end
        // of the list.
        const QStringList parts = stock.split(QLatin1Char('@'));
        app.db()->execute(QStringLiteral("INSERT INTO Passaros (Espécie, Identificação, Ninhada) VALUES ('Canário', ?, ?)"),
                          {parts.first(), parts.value(1)});
    }
    if (!archive.isEmpty())
        app.db()->execute(QStringLiteral("INSERT INTO Arquivo_Passaros (Espécie, Identificação) VALUES ('Canário', ?)"),
                          {archive});
    MessageRecorder messages;
    Screen s;
    s.choose(s.species, Can);
    s.choose(s.year, QStringLiteral("2026"));
    s.choose(s.clutch, QStringLiteral("CAN_2026_0001"));
    const QStringList before = s.visiblePanels();
    s.press("cmdCancelar");
    // The refusal is the sole message: the check comes before the question, so the breeder is not
    // asked to confirm something that can't be done.
    QCOMPARE(messages.texts(),
             QStringList{QStringLiteral("A ninhada CAN_2026_0001 tem aves no Plantel ou no Arquivo: ") + named});
    QCOMPARE(messages.messages.first().title, QStringLiteral("Nidoteca"));
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações")).toInt(), 2);
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin")).toInt(), 3);
    QCOMPARE(s.visiblePanels(), before);
}

void CriacoesTest::eggNumbersAndExpectedDates()
{
    AppFixture app; // Canário: start egg 3, period 13, interval 1
    aviary();
    MessageRecorder messages;
    Screen s;
    s.chooseCouple();
    s.chooseCage(QStringLiteral("Voadeira"));
    s.press("cmdNovo");
    QCOMPARE(ScreenDriver::shownRows(s.grid), 1); // the new-row line only
    const int laid = s.column(QStringLiteral("Data de Postura"));
    for (int day = 1; day <= 5; ++day) {
        typeAndTab(s.grid, s.newRow(), laid, QStringLiteral("2026/05/%1").arg(day, 2, 10, QLatin1Char('0')));
        QVERIFY(s.grid->update()); // the breeder leaves the line
    }
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(dbColumn(QStringLiteral("SELECT Ninhada || ':' || Ovo || ':' || [Nascimento Previsto] FROM Criações_Lin "
                                     "ORDER BY Ovo")),
             (QStringList{"CAN_2026_0001:1:2026-05-16", "CAN_2026_0001:2:2026-05-16", "CAN_2026_0001:3:2026-05-16",
                          "CAN_2026_0001:4:2026-05-17", "CAN_2026_0001:5:2026-05-18"}));
    QCOMPARE(s.cells(QStringLiteral("Ovo")), (QStringList{"1", "2", "3", "4", "5"}));
    // A changed laying date moves the expected date with it.
    typeInto(s.grid, 3, laid, QStringLiteral("2026/05/06"));
    leaveRow(Qt::Key_Up);
    QCOMPARE(dbValue(QStringLiteral("SELECT [Nascimento Previsto] FROM Criações_Lin WHERE Ovo = 4")).toString(),
             QStringLiteral("2026-05-19"));
}

// One row has a text that is no date, the other a good date for a species whose incubation period
// is missing, from which no expected date can be worked out.
void CriacoesTest::layingDateRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a date") << "amanhã" << "13" << "Formato da Data Errado!";
    QTest::newRow("species without a period") << "2026/05/02" << ""
                                              << "Tem que definir o período de incubação (em dias) na TABELA DE ESPÉCIES.";
}

// Tries the refused date on an existing egg and then on a new one. In both, the message comes as
// the cell is left.
void CriacoesTest::layingDateRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, period);
    QFETCH(QString, message);
    AppFixture app;
    aviary();
    // An empty period is bound as NULL, the state of a species for which the period was never
    // filled in; otherwise the number is stored.
    app.db()->execute(QStringLiteral("UPDATE Especies SET [Periodo de incubação] = ? WHERE Nome = ?"),
                      {period.isEmpty() ? QVariant() : QVariant(period.toInt()), Can});
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    // Inserted directly because addEgg sets no laying date, and the case needs an earlier date for
    // the cell to fall back to.
    app.db()->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo, [Data de Postura], [Nascimento Previsto]) "
                                     "VALUES ('CAN_2026_0001', 1, '2026-04-01', '2026-04-16')"));
    MessageRecorder messages;
    Screen s;
    s.chooseCouple();
    const int laid = s.column(QStringLiteral("Data de Postura"));
    typeInto(s.grid, 0, laid, typed);
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(messages.texts(), QStringList{message});
    QCOMPARE(messages.messages.first().title, QStringLiteral("Nidoteca"));
    // The cell returns to the stored date and the cursor stays in its column, so the breeder can
    // type again straight away.
    QCOMPARE(s.grid->column(laid).cellText(s.grid->recordSet()->bookmark(0)), QStringLiteral("2026/04/01"));
    QCOMPARE(s.grid->currentColumn(), laid);
    // The same for a new egg: it gets its number, but not that laying date.
    messages.clear();
    typeInto(s.grid, s.newRow(), laid, typed);
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(messages.texts(), QStringList{message});
    leaveRow(Qt::Key_Up);
    // In SQL, joining text with NULL gives NULL, so Coalesce puts "-" for the missing date. The
    // result "2:-" shows that the new egg was stored with its number and without the refused date.
    QCOMPARE(dbColumn(QStringLiteral("SELECT Ovo || ':' || Coalesce([Data de Postura], '-') FROM Criações_Lin ORDER BY Ovo")),
             (QStringList{"1:2026-04-01", "2:-"}));
}

// Rows count from 0 and eggs from 1, so row 2 is egg 3 and row 4 is egg 5. Egg 3 is refused
// outright; egg 5 may go, after a question.
void CriacoesTest::onlyTheLastEggIsDeleted()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    for (int egg = 1; egg <= 5; ++egg)
        addEgg(QStringLiteral("CAN_2026_0001"), egg);
    MessageRecorder messages;
    Screen s;
    s.chooseCouple();
    QVERIFY(s.grid->setCurrentCell(2, s.column(QStringLiteral("Anilha"))));
    QTest::keyClick(s.grid->view(), Qt::Key_Delete);
    QCOMPARE(messages.texts(), QStringList{"Tem que eliminar os últimos ovos!"});
    QCOMPARE(messages.messages.last().title, QStringLiteral("Apagar!"));
    QCOMPARE(messages.messages.last().icon, QMessageBox::Information);
    QVERIFY(s.grid->setCurrentCell(4, s.column(QStringLiteral("Anilha"))));
    messages.answerNext(QMessageBox::No);
    QTest::keyClick(s.grid->view(), Qt::Key_Delete);
    QCOMPARE(messages.lastText(), QStringLiteral("Tem a certeza que deseja apagar o Ovo Nrº. 5"));
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin")).toInt(), 5);
    // The cell is chosen again so that the second attempt starts from egg 5, whatever the refused
    // one did to the cursor.
    QVERIFY(s.grid->setCurrentCell(4, s.column(QStringLiteral("Anilha"))));
    QTest::keyClick(s.grid->view(), Qt::Key_Delete);
    // The three messages are the refusal for egg 3 and the question for egg 5, asked twice.
    QCOMPARE(messages.messages.size(), 3); // no question of the grid's own after Yes
    QCOMPARE(dbValue(QStringLiteral("SELECT MAX(Ovo) FROM Criações_Lin")).toInt(), 4);
}

// Older data or an import may leave a gap: the last egg is the one with the
// greatest number, not the one numbered as many as there are.
void CriacoesTest::lastEggAfterAGapInTheNumbers()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    // Three lines numbered up to 4. A rule based on the count would look for egg 3, which does not
    // exist, and no egg could be deleted.
    for (int egg : {1, 2, 4})
        addEgg(QStringLiteral("CAN_2026_0001"), egg);
    MessageRecorder messages;
    Screen s;
    s.chooseCouple();
    QCOMPARE(s.cells(QStringLiteral("Ovo")), (QStringList{"1", "2", "4"}));
    // Row 1 is egg 2, which is not the last while egg 4 exists; row 2 below is egg 4.
    QVERIFY(s.grid->setCurrentCell(1, s.column(QStringLiteral("Anilha"))));
    QTest::keyClick(s.grid->view(), Qt::Key_Delete);
    QCOMPARE(messages.texts(), QStringList{"Tem que eliminar os últimos ovos!"});
    QVERIFY(s.grid->setCurrentCell(2, s.column(QStringLiteral("Anilha"))));
    QTest::keyClick(s.grid->view(), Qt::Key_Delete);
    QCOMPARE(messages.lastText(), QStringLiteral("Tem a certeza que deseja apagar o Ovo Nrº. 4"));
    QCOMPARE(dbColumn(QStringLiteral("SELECT Ovo FROM Criações_Lin ORDER BY Ovo")), (QStringList{"1", "2"}));
    // Then egg 2 is the last.
    QVERIFY(s.grid->setCurrentCell(1, s.column(QStringLiteral("Anilha"))));
    QTest::keyClick(s.grid->view(), Qt::Key_Delete);
    QCOMPARE(messages.lastText(), QStringLiteral("Tem a certeza que deseja apagar o Ovo Nrº. 2"));
    QCOMPARE(dbColumn(QStringLiteral("SELECT Ovo FROM Criações_Lin ORDER BY Ovo")), QStringList{"1"});
}

// The birds are matched without regard to letter case, and the message repeats the name as it is
// written in the stock: "cria-2", not the "CRIA-2" of the egg line.
void CriacoesTest::eggDeleteRefusedWhileItsChickIsKept_data()
{
    QTest::addColumn<QString>("table");   // where the chick of egg 2 is kept, or empty
    QTest::addColumn<QString>("kept");    // as it is written there
    QTest::addColumn<bool>("refused");
    QTest::newRow("in the stock") << "Passaros" << "CRIA-2" << true;
    QTest::newRow("in the archive") << "Arquivo_Passaros" << "CRIA-2" << true;
    QTest::newRow("in another letter case") << "Passaros" << "cria-2" << true;
    QTest::newRow("not kept") << "" << "" << false;
}

// A chick kept in the stock or the archive finds its parents through its egg
// line: the line stays while the bird does, as the clutch does.
void CriacoesTest::eggDeleteRefusedWhileItsChickIsKept()
{
    QFETCH(QString, table);
    QFETCH(QString, kept);
    QFETCH(bool, refused);
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    addEgg(QStringLiteral("CAN_2026_0001"), 1, QStringLiteral("1"), QStringLiteral("CRIA-1"), QStringLiteral("P"));
    addEgg(QStringLiteral("CAN_2026_0001"), 2, QStringLiteral("1"), QStringLiteral("CRIA-2"), QStringLiteral("P"));
    // The chick of egg 1 is in the stock in every row. It must not stand in the way of egg 2,
    // which the "not kept" row shows: the check concerns the line being deleted, not the whole
    // clutch.
    addBird(QStringLiteral("CRIA-1"), QStringLiteral("M"));
    if (!table.isEmpty())
        app.db()->execute(QStringLiteral("INSERT INTO %1 (Espécie, Identificação) VALUES ('Canário', ?)").arg(table),
                          {kept});
    MessageRecorder messages;
    Screen s;
    s.chooseCouple();
    // Row 1 is egg 2, the last of the clutch, so the rule about the last egg is met and a refusal
    // can come from the kept bird alone.
    QVERIFY(s.grid->setCurrentCell(1, s.column(QStringLiteral("Anilha"))));
    QTest::keyClick(s.grid->view(), Qt::Key_Delete);
    if (refused) {
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("O ovo Nrº. 2 da ninhada CAN_2026_0001 tem a ave ") + kept
                                               + QStringLiteral(" no Plantel ou no Arquivo: não pode ser apagado.")});
        QCOMPARE(messages.messages.last().title, QStringLiteral("Apagar!"));
        QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin")).toInt(), 2);
    } else {
        QCOMPARE(messages.texts(), QStringList{"Tem a certeza que deseja apagar o Ovo Nrº. 2"});
        QCOMPARE(dbColumn(QStringLiteral("SELECT Ovo FROM Criações_Lin")), QStringList{"1"});
    }
}

void CriacoesTest::noAddingWithSeveralClutchesListed()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-03-01"));
    addClutch(QStringLiteral("CAN_2026_0002"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    for (const char* c : {"CAN_2026_0001", "CAN_2026_0002"})
        for (int egg = 1; egg <= 2; ++egg)
            addEgg(QString::fromLatin1(c), egg);
    MessageRecorder messages;
    Screen s;
    s.chooseCouple();
    QCOMPARE(s.cells(QStringLiteral("Ninhada")),
             (QStringList{"CAN_2026_0001", "CAN_2026_0001", "CAN_2026_0002", "CAN_2026_0002"}));
    QVERIFY(!s.grid->allowAddNew());
    QCOMPARE(ScreenDriver::shownRows(s.grid), 4);
    // The last-egg rule holds per clutch, whatever else is listed.
    QVERIFY(s.grid->setCurrentCell(0, s.column(QStringLiteral("Anilha"))));
    QTest::keyClick(s.grid->view(), Qt::Key_Delete);
    QCOMPARE(messages.texts(), QStringList{"Tem que eliminar os últimos ovos!"});
    messages.clear();
    messages.answerNext(QMessageBox::No);
    QVERIFY(s.grid->setCurrentCell(1, s.column(QStringLiteral("Anilha"))));
    QTest::keyClick(s.grid->view(), Qt::Key_Delete);
    QCOMPARE(messages.texts(), QStringList{"Tem a certeza que deseja apagar o Ovo Nrº. 2"});
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Criações_Lin")).toInt(), 4);
}

// Opens the calendar from the header's date box three times: closed without a date, a day of the
// current month, and a day of another year.
void CriacoesTest::dateBoxOpensTheCalendar()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    Screen s;
    s.chooseCouple();
    QPoint at;
    answerCalendar(0, &at); // closed without a date: nothing changes
    QTest::mouseClick(s.date->button(), Qt::LeftButton);
    QCOMPARE(s.date->text(), QStringLiteral("2026/04/01"));
    // The calendar opens 2 pixels below the box, in line with its left edge.
    QCOMPARE(at, s.date->mapToGlobal(QPoint(0, s.date->height() + 2)));
    answerCalendar(9);
    QTest::mouseClick(s.date->button(), Qt::LeftButton);
    // The box held a day in April, yet day 9 gives 9 May: the calendar opened on the current month
    // and not on the month of the box.
    QCOMPARE(s.date->text(), QStringLiteral("2026/05/09"));
    QCOMPARE(s.year->text(), QStringLiteral("2026"));
    // The month shown is today's; a date picked in another year changes the year box to it.
    s.date->setText(QStringLiteral("2025/12/30"));
    frmCalendar::instance()->calendar()->setSelectedDate(QDate(2025, 12, 30));
    // answerCalendar would click in the month shown on opening. This answer first selects 1
    // December 2025, which turns the page, and only then looks for day 12. Like the other, it has
    // to be queued before the click.
    QTimer::singleShot(0, [] {
        frmCalendar::instance()->calendar()->setSelectedDate(QDate(2025, 12, 1));
        QTest::mouseClick(calendarDays()->viewport(), Qt::LeftButton, {}, dayCentre(12));
        QTest::mouseDClick(calendarDays()->viewport(), Qt::LeftButton, {}, dayCentre(12));
    });
    QTest::mouseClick(s.date->button(), Qt::LeftButton);
    QCOMPARE(s.date->text(), QStringLiteral("2025/12/12"));
    QCOMPARE(s.year->text(), QStringLiteral("2025"));
}

// Picks the laying date of a new egg from the calendar instead of typing it. The number and the
// expected date must follow just the same.
void CriacoesTest::dateCellOpensTheCalendar()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-05-01"));
    MessageRecorder messages;
    Screen s;
    s.chooseCouple();
    const int laid = s.column(QStringLiteral("Data de Postura"));
    QVERIFY(s.grid->setCurrentCell(s.newRow(), laid));
    QTableView* v = s.grid->view();
    const QRect cell = v->visualRect(v->model()->index(s.newRow(), laid));
    answerCalendar(4);
    // The click lands 4 pixels inside the right edge, where the cell's button is; a click in the
    // middle would miss it.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 4, cell.center().y()));
    QCOMPARE(s.grid->column(laid).text(), QStringLiteral("2026/05/04"));
    QVERIFY(s.grid->update()); // the breeder leaves the line
    QVERIFY(messages.messages.isEmpty());
    // The first egg, laid on 4 May: 13 days of incubation plus 2 days of waiting for the third egg
    // gives 19 May.
    QCOMPARE(dbColumn(QStringLiteral("SELECT Ovo || ' ' || [Data de Postura] || ' ' || [Nascimento Previsto] "
                                     "FROM Criações_Lin")),
             QStringList{"1 2026-05-04 2026-05-19"});
}

void CriacoesTest::hatchedLineIsMarkedAndCopiedOnce()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    // The three eggs differ in one respect each: the first is hatched and not yet copied, the
    // second has another state, the third is hatched but already copied. Only the first may carry
    // the mark.
    addEgg(QStringLiteral("CAN_2026_0001"), 1, QStringLiteral("1"), QStringLiteral("CRIA-1"));
    addEgg(QStringLiteral("CAN_2026_0001"), 2, QStringLiteral("2"), QStringLiteral("CRIA-2"));
    addEgg(QStringLiteral("CAN_2026_0001"), 3, QStringLiteral("1"), QStringLiteral("CRIA-3"), QStringLiteral("P"));
    MessageRecorder messages;
    Screen s;
    s.choose(s.species, Can);
    s.choose(s.year, QStringLiteral("2026"));
    s.choose(s.female, QStringLiteral("F1")); // the grid's first load
    // Taken after the first load, because marked needs the bookmarks of the lines now in the grid.
    db::RecordSet* rs = s.grid->recordSet();
    const auto marked = [&](int row) { return s.grid->column(QStringLiteral("Ovo")).cellStyleSet(rs->bookmark(row)); };
    QCOMPARE((QStringList{marked(0), marked(1), marked(2)}), (QStringList{"C", "", ""}));
    // The second choice fills the grid again, and the mark must come out the same on a reload as
    // on the first load.
    s.choose(s.male, QStringLiteral("M1"));
    QCOMPARE((QStringList{marked(0), marked(1), marked(2)}), (QStringList{"C", "", ""}));
    QCOMPARE(s.grid->column(QStringLiteral("Ovo")).style(), ColumnStyle::Button);
    // The click asks its question, which is accepted by default, and copies the chick to the stock
    // with the breed "Cria" and the number of its clutch.
    s.clickCell(0, QStringLiteral("Ovo"));
    QCOMPARE(messages.texts(), QStringList{"Copiar Registo para Plantel ?"});
    QCOMPARE(dbColumn(QStringLiteral("SELECT Identificação || ' ' || Raça || ' ' || Ninhada FROM Passaros "
                                     "WHERE Ninhada IS NOT NULL")),
             QStringList{"CRIA-1 Cria CAN_2026_0001"});
    QCOMPARE(dbColumn(QStringLiteral("SELECT Loc || Sexo FROM Criações_Lin ORDER BY Ovo")), (QStringList{"PD", "CD", "PD"}));
    // The line now counts as copied, so its mark is removed on the screen at once, without the
    // clutch being chosen again.
    QCOMPARE(marked(0), QString());
    // A copied line: a click on its egg number copies nothing, and the column loses its buttons.
    messages.clear();
    s.clickCell(2, QStringLiteral("Anilha"));
    // The style belongs to the column but follows the current line: a button on a line that can be
    // copied, a plain cell on one that can't.
    QCOMPARE(s.grid->column(QStringLiteral("Ovo")).style(), ColumnStyle::Edit);
    s.clickCell(2, QStringLiteral("Ovo"));
    QVERIFY(messages.messages.isEmpty());
    // The four birds of the stock plus the one chick copied above.
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt(), 5);
}

// One row ends at the question and the other before it, so both ways out of the command are
// checked for a second run.
void CriacoesTest::oneClickRunsTheCopyOnce_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("message");
    QTest::newRow("answered No") << "CRIA-1" << "Copiar Registo para Plantel ?";
    QTest::newRow("no identification") << "" << "Tem que defenir uma Identificação!";
}

// The button of a hatched line is both a button and a click on the egg
// number: one click, with the question's own event loop in between, must still
// run the command once.
void CriacoesTest::oneClickRunsTheCopyOnce()
{
    QFETCH(QString, id);
    QFETCH(QString, message);
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    addEgg(QStringLiteral("CAN_2026_0001"), 1, QStringLiteral("1"), id.isEmpty() ? QVariant() : QVariant(id));
    MessageRecorder messages;
    // Lets waiting events run while the message is up, as a real dialog does. A second call queued
    // by the same click would start here and be noticed.
    messages.runEventsWhileShown(true);
    Screen s;
    s.chooseCouple();
    QCOMPARE(s.grid->column(QStringLiteral("Ovo")).cellStyleSet(s.grid->recordSet()->bookmark(0)), QStringLiteral("C"));
    // The answers are used in order. If the command ran twice, the second question would get Yes
    // and copy the chick, which the count of 4 below would reveal.
    messages.answerNext(QMessageBox::No);
    messages.answerNext(QMessageBox::Yes); // what a second question would be answered
    s.clickCell(0, QStringLiteral("Ovo"));
    QCOMPARE(messages.texts(), QStringList{message});
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt(), 4);
    QCOMPARE(dbColumn(QStringLiteral("SELECT Loc FROM Criações_Lin")), QStringList{"C"});
}

// The identification exists only in the cell being edited when the button is pressed. The copy has
// to store the line first, or it would find no identification.
void CriacoesTest::copyTakesTheLineBeingEdited()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    addEgg(QStringLiteral("CAN_2026_0001"), 1, QStringLiteral("1"));
    MessageRecorder messages;
    Screen s;
    s.chooseCouple();
    // The identification is typed and the egg's button pressed at once, without leaving the line.
    typeInto(s.grid, 0, s.column(QStringLiteral("Identificação")), QStringLiteral("CAN-26-7"));
    // Moving within the same row does not leave the line, so the typed text is still waiting to be
    // stored when Space presses the button.
    QVERIFY(s.grid->setCurrentCell(0, s.column(QStringLiteral("Ovo"))));
    QTest::keyClick(s.grid->view(), Qt::Key_Space);
    QCOMPARE(messages.texts(), QStringList{"Copiar Registo para Plantel ?"});
    QCOMPARE(dbColumn(QStringLiteral("SELECT Identificação FROM Passaros WHERE Ninhada = 'CAN_2026_0001'")),
             QStringList{"CAN-26-7"});
    // The line itself was stored too, with the typed name and Loc changed to P.
    QCOMPARE(dbColumn(QStringLiteral("SELECT Identificação || ' ' || Loc FROM Criações_Lin")), QStringList{"CAN-26-7 P"});
}

// The rows follow the command's checks in order: an identification, not copied yet, the question,
// the breed, and last the insert. Messages build up along the way, so a later failure has the
// question in front of its own message.
void CriacoesTest::copyRefused_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("loc");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("removeCria");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("no identification") << " " << "C" << true << false << QStringList{"Tem que defenir uma Identificação!"};
    QTest::newRow("already copied") << "C-1" << "P" << true << false << QStringList{"Registo já adicionado ao Plantel"};
    QTest::newRow("answered No") << "C-1" << "C" << false << false << QStringList{"Copiar Registo para Plantel ?"};
    QTest::newRow("no breed Cria") << "C-1" << "C" << true << true
                                   << QStringList{"Copiar Registo para Plantel ?",
                                                  "Raça 'Cria' não existe para esta espécie!\nCrie a raça 'Cria' para a "
                                                  "espécie Canário no menu Aves,Raças."};
    // F2 is already a bird of the aviary, so the insert itself fails. The text after "ERRO:->" is
    // the one SQLite gives for a repeated value in a unique column.
    QTest::newRow("identification already in the stock")
        << "F2" << "C" << true << false
        << QStringList{"Copiar Registo para Plantel ?",
                       "ERRO:-> UNIQUE constraint failed: Passaros.Identificação"};
}

void CriacoesTest::copyRefused()
{
    QFETCH(QString, id);
    QFETCH(QString, loc);
    QFETCH(bool, answerYes);
    QFETCH(bool, removeCria);
    QFETCH(QStringList, messages);
    AppFixture app;
    aviary();
    // Removes all breeds of the species, "Cria" among them, which the copy needs for the new bird.
    if (removeCria)
        app.db()->execute(QStringLiteral("DELETE FROM Raca WHERE Espécie = ?"), {Can});
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    addEgg(QStringLiteral("CAN_2026_0001"), 1, QStringLiteral("1"), id, loc);
    // A second line shows that a refused copy leaves the rest of the clutch alone as well.
    addEgg(QStringLiteral("CAN_2026_0001"), 2);
    MessageRecorder recorder;
    Screen s;
    s.chooseCouple();
    if (!answerYes)
        recorder.answerNext(QMessageBox::No);
    QVERIFY(s.grid->setCurrentCell(0, s.column(QStringLiteral("Ovo"))));
    QTest::keyClick(s.grid->view(), Qt::Key_Space); // the button, from the keyboard
    QCOMPARE(recorder.texts(), messages);
    QCOMPARE(dbValue(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt(), 4);
    // Loc and Sexo joined, with "-" for a missing sex: "C-" is a line as it was written. Both
    // lines must read as before.
    QCOMPARE(dbColumn(QStringLiteral("SELECT Loc || Coalesce(Sexo, '-') FROM Criações_Lin ORDER BY Ovo")),
             (QStringList{loc + QStringLiteral("-"), QStringLiteral("C-")}));
    // The grid must agree with the table: a refused copy may not leave the line looking copied on
    // the screen.
    QCOMPARE(s.grid->column(QStringLiteral("Loc")).cellText(s.grid->recordSet()->bookmark(0)), loc);
}

// The species is asked for first, then the year. Before each refused press the focus is put on
// another box, so finding it on the right one shows that the command moved it.
void CriacoesTest::statisticsChecks()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    MessageRecorder messages;
    Screen s;
    // Each message sends the focus to the box to fill in.
    s.year->setFocus();
    s.press("cmdEstatisticas");
    QCOMPARE(focused(), s.species);
    s.choose(s.species, Can); // a clutch this year: the year box stays blank
    s.species->setFocus();
    s.press("cmdEstatisticas");
    QCOMPARE(focused(), s.year);
    QCOMPARE(messages.texts(), (QStringList{"Tem que escolher a espécie!", "Tem que escolher o Ano!"}));
    s.choose(s.year, QStringLiteral("2026"));
    s.press("cmdEstatisticas");
    // Still the two earlier messages: with a species and a year chosen, nothing more is asked for.
    // Female and male are not required.
    QCOMPARE(messages.messages.size(), 2);
}

// Checks what is handed over to the statistics window by reading its labels.
void CriacoesTest::statisticsOpensTheSelection()
{
    AppFixture app;
    aviary();
    addClutch(QStringLiteral("CAN_2026_0001"), QStringLiteral("M1"), QStringLiteral("F1"), QStringLiteral("2026-04-01"));
    MessageRecorder messages;
    // The main window has to exist before the command is given, because the statistics window is
    // opened as its child and is searched for there.
    frmMDI mdi;
    Screen s;
    s.choose(s.species, Can);
    s.choose(s.year, QStringLiteral("2026"));
    s.press("cmdEstatisticas");
    auto* stats = mdi.findChild<frmEstat*>();
    QVERIFY(stats);
    // The selection as the statistics window shows it.
    const auto shown = [stats](const char* name) { return stats->findChild<QLabel*>(QLatin1String(name))->text(); };
    QCOMPARE(shown("lblEspecie"), Can);
    QCOMPARE(shown("lblAno"), QStringLiteral("2026"));
    // No female or male was chosen, so both labels are blank; the couple M1 and F1 must not be
    // filled in from the one clutch that exists.
    QCOMPARE(shown("lblMacho"), QString());
    QCOMPARE(shown("lblFemea"), QString());
}

// Supplies a main function that creates the QApplication and runs the slots. The moc include after
// it is needed because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(CriacoesTest)
#include "CriacoesTest.moc"
