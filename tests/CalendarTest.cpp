// The pop-up calendar: what a click, a double-click and a right-click leave in
// m_strData, today's month shown in Portuguese, and colours that stay set.
#include "core/data/RegionalFormats.h"
#include "core/grid/frmCalendar.h"

#include <QCalendarWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

QTableView* days(frmCalendar& c)
{
    return c.calendar()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

// The centre of a day of the month shown (days 8 to 20 appear once).
QPoint dayCentre(frmCalendar& c, int day)
{
    QTableView* view = days(c);
    QAbstractItemModel* m = view->model();
    for (int r = 1; r < m->rowCount(); ++r)
        for (int col = 0; col < m->columnCount(); ++col)
            if (m->index(r, col).data().toInt() == day)
                return view->visualRect(m->index(r, col)).center();
    return {};
}

void click(frmCalendar& c, int day, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(days(c)->viewport(), button, {}, dayCentre(c, day));
}

// A double-click as the mouse sends it: a click, then the second press.
void doubleClick(frmCalendar& c, int day)
{
    click(c, day);
    QTest::mouseDClick(days(c)->viewport(), Qt::LeftButton, {}, dayCentre(c, day));
}

} // namespace

class CalendarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void opensOnTodayInPortuguese();
    void clickSetsTheDateAndStaysOpen();
    void doubleClickSetsTheDateAndCloses();
    void rightClickClosesWithoutChange_data();
    void rightClickClosesWithoutChange();
    void modalUseFromACaller();
    void coloursStaySet();
};

void CalendarTest::initTestCase()
{
    qputenv("NIDOTECA_TODAY", "2024-03-15");
    ControlPanel_Functions::SetRegionalFormats();
}

void CalendarTest::opensOnTodayInPortuguese()
{
    frmCalendar c;
    QCOMPARE(c.calendar()->objectName(), QStringLiteral("MV1"));
    QVERIFY(c.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(c.isModal());
    c.show();
    QCOMPARE(c.calendar()->selectedDate(), QDate(2024, 3, 15));
    auto* month = c.calendar()->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(month);
    QCOMPARE(month->text().toLower(), QStringLiteral("março"));
}

void CalendarTest::clickSetsTheDateAndStaysOpen()
{
    frmCalendar c;
    c.show();
    click(c, 12);
    QCOMPARE(c.m_strData, QStringLiteral("2024/03/12"));
    QVERIFY(c.isVisible());
}

void CalendarTest::doubleClickSetsTheDateAndCloses()
{
    frmCalendar c;
    c.show();
    doubleClick(c, 19);
    QCOMPARE(c.m_strData, QStringLiteral("2024/03/19"));
    QVERIFY(!c.isVisible());
    QCOMPARE(c.result(), int(QDialog::Accepted));
}

void CalendarTest::rightClickClosesWithoutChange_data()
{
    QTest::addColumn<bool>("clickFirst");
    QTest::addColumn<QString>("left");
    QTest::newRow("right-click alone") << false << "2023/01/01";
    QTest::newRow("click, then right-click") << true << "2024/03/08";
}

void CalendarTest::rightClickClosesWithoutChange()
{
    QFETCH(bool, clickFirst);
    QFETCH(QString, left);
    frmCalendar c;
    c.m_strData = QStringLiteral("2023/01/01"); // what an earlier opening left
    c.show();
    if (clickFirst)
        click(c, 8);
    click(c, 20, Qt::RightButton);
    QVERIFY(!c.isVisible());
    QCOMPARE(c.m_strData, left);
}

void CalendarTest::modalUseFromACaller()
{
    frmCalendar* c = frmCalendar::instance();
    QCOMPARE(frmCalendar::instance(), c);
    c->move(40, 60);
    QTimer::singleShot(0, c, [c] { doubleClick(*c, 9); });
    QCOMPARE(c->exec(), int(QDialog::Accepted));
    QCOMPARE(c->m_strData.trimmed(), QStringLiteral("2024/03/09"));
    QCOMPARE(c->pos(), QPoint(40, 60));
}

void CalendarTest::coloursStaySet()
{
    frmCalendar* c = frmCalendar::instance();
    c->TitelBC(QColor(200, 30, 30));
    c->MonthBC(QColor(250, 240, 200));
    for (int opening = 0; opening < 2; ++opening) {
        c->show();
        auto* title = c->calendar()->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
        QVERIFY(title->styleSheet().contains(QStringLiteral("#c81e1e")));
        QCOMPARE(days(*c)->palette().color(QPalette::Base), QColor(250, 240, 200));
        c->hide();
    }
}

QTEST_MAIN(CalendarTest)
#include "CalendarTest.moc"
