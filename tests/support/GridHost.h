#pragma once

#include "core/grid/DataGrid.h"
#include "core/data/DbConnection.h"
#include "core/MdiChild.h"
#include "core/data/RecordSet.h"

#include <QSize>
#include <QTest>
#include <QVBoxLayout>

namespace TestSupport {

// A window holding one data grid over a query, the way the screens hold theirs.
class GridHost : public MdiChild {
public:
    explicit GridHost(const QString& sql, const QString& caption = QStringLiteral("Teste"),
                      const QSize& size = QSize(900, 400))
    {
        setWindowTitle(caption);
        grid = new DataGrid(this);
        grid->setObjectName(QStringLiteral("Grid"));
        (new QVBoxLayout(this))->addWidget(grid);
        records.open(DbConnection::info(), sql);
        grid->setRecordSet(&records);
        resize(size);
    }
    DataGrid* grid;
    db::RecordSet records;
};

// Shows a window and waits until it has the keyboard.
inline void showActive(QWidget* w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace TestSupport
