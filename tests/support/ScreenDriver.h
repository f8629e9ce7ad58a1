#pragma once

// Driving a screen's grid the way a user does: typing into cells, ticking
// check boxes with the space bar, leaving rows with the arrow keys.
#include "core/grid/DataGrid.h"
#include "core/grid/DateBox.h"
#include "core/data/RegionalFormats.h"
#include "core/data/DbConnection.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QtTest>

namespace ScreenDriver {

inline void showActive(QWidget* w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Ticks or unticks a date box's check box with a click, as the user does.
inline void tick(DateBox* box, bool on)
{
    auto* check = box->findChild<QCheckBox*>();
    QVERIFY(check && check->isVisible());
    if (check->isChecked() != on)
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(2, check->height() / 2));
    QCOMPARE(box->isChecked(), on);
}

// A date box that holds no date: unticked, blank or not a date.
inline bool holdsNoDate(const DateBox* box)
{
    return !box->isChecked() || !Regional::parseDate(box->text()).isValid();
}

// The rows a grid shows, the new-row line included.
inline int shownRows(const DataGrid* grid)
{
    return grid->view()->model()->rowCount();
}

// Chooses whole rows as the user does: a click on the first one's record
// selector, a Ctrl+click on each further one; none: the selection cleared.
inline void selectRows(DataGrid* grid, const QList<int>& rows)
{
    QTableView* view = grid->view();
    QHeaderView* selectors = view->verticalHeader();
    if (rows.isEmpty())
        view->clearSelection();
    bool first = true;
    for (const int row : rows) {
        view->scrollTo(view->model()->index(row, 0));
        const QPoint at(selectors->width() / 2, selectors->sectionViewportPosition(row) + selectors->sectionSize(row) / 2);
        QTest::mouseClick(selectors->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier, at);
        first = false;
    }
}

inline QWidget* focused()
{
    return QApplication::focusWidget();
}

// Types text key by key; accented letters too, which QTest::keyClicks cannot send.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Opens the cell's editor (F2) and types over what it holds.
inline void typeInto(DataGrid* grid, int row, int column, const QString& text)
{
    QVERIFY(grid->setCurrentCell(row, column));
    grid->view()->setFocus();
    QTest::keyClick(grid->view(), Qt::Key_F2);
    auto* line = qobject_cast<QLineEdit*>(focused());
    QVERIFY(line);
    line->selectAll();
    if (text.isEmpty())
        QTest::keyClick(line, Qt::Key_Delete);
    else
        typeText(line, text);
}

// Types into a cell and accepts it with Tab, as when moving on along the row.
inline void typeAndTab(DataGrid* grid, int row, int column, const QString& text)
{
    typeInto(grid, row, column, text);
    QTest::keyClick(focused(), Qt::Key_Tab);
}

// Ticks or clears a check-box cell with the space bar.
inline void toggle(DataGrid* grid, int row, int column)
{
    QVERIFY(grid->setCurrentCell(row, column));
    grid->view()->setFocus();
    QTest::keyClick(grid->view(), Qt::Key_Space);
}

// Ticks or clears a check-box cell with a mouse click on the box, where the
// grid draws it (a click elsewhere in the cell only makes the cell current).
inline void clickCheckBox(DataGrid* grid, int row, int column)
{
    QTableView* v = grid->view();
    const QModelIndex index = v->model()->index(row, column);
    v->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(v->viewport());
    option.rect = v->visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
    if (const QString text = index.data(Qt::DisplayRole).toString(); !text.isEmpty()) {
        option.features |= QStyleOptionViewItem::HasDisplay;
        option.text = text;
    }
    const QRect box = v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, v);
    QVERIFY(option.rect.contains(box.center()));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, box.center());
}

// Leaves the row with an arrow key.
inline void leaveRow(Qt::Key key = Qt::Key_Down)
{
    QTest::keyClick(focused(), key);
    QCoreApplication::processEvents();
}

inline QVariant dbValue(const QString& sql, const QVariantList& params = {})
{
    return DbConnection::get()->scalar(sql, params);
}

inline QStringList dbColumn(const QString& sql, const QVariantList& params = {})
{
    QStringList out;
    for (const QVariantList& row : DbConnection::get()->rows(sql, params))
        out << row.value(0).toString();
    return out;
}

// The texts of one column over the grid's rows, the new-row line left out.
inline QStringList columnTexts(DataGrid* grid, int column)
{
    QStringList out;
    db::RecordSet* records = grid->recordSet();
    for (int row = 0; records && row < records->loadedCount(); ++row)
        out << grid->column(column).cellText(records->bookmark(row));
    return out;
}

} // namespace ScreenDriver
