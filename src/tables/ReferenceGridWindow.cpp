#include "tables/ReferenceGridWindow.h"

#include "core/data/DbConnection.h"
#include "core/data/Steps.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridFunctions.h"

#include <QVBoxLayout>

namespace {
constexpr int Margin = 8;
}

ReferenceGridWindow::ReferenceGridWindow(const QString& className, const QString& caption, const QString& gridCaption,
                         QWidget* parent)
    : MdiChild(parent)
    , m_grid(new DataGrid(this))
    , m_layout(new QVBoxLayout(this))
{
    m_layout->addWidget(m_grid);
    setGridOrigin({Margin, Margin});
    setObjectName(className);
    setWindowTitle(caption);
    m_adodc1.setObjectName(QStringLiteral("Adodc1"));
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setCaption(gridCaption);
    m_grid->setAllowAddNew(true);
    m_grid->setAllowDelete(true);
    GridFunctions::UseGridKeyPress(m_grid);
    resize(sizeHint());
}

void ReferenceGridWindow::bind(const QString& sql)
{
    m_adodc1.open(DbConnection::info(), sql);
    m_grid->setRecordSet(&m_adodc1);
}

void ReferenceGridWindow::setGridOrigin(const QPoint& origin)
{
    m_layout->setContentsMargins(origin.x(), origin.y(), Margin, Margin);
}

void ReferenceGridWindow::Unload()
{
    Steps::ignoreFailure([this] { GridFunctions::SaveColumnWidths(m_grid); });
}
