#include "core/grid/GridFunctions.h"

#include "core/grid/DataGrid.h"
#include "core/data/RegistryFunctions.h"
#include "core/grid/TextBoxFunctions.h"

#include <cmath>

namespace GridFunctions {

using namespace RegistryFunctions;

namespace {

QString widthKey(const QString& caption, const QString& column)
{
    return RegistryRoot() + QLatin1Char('\\') + caption + QLatin1Char('\\') + column;
}

} // namespace

void GridKeyPress(DataGrid* grid, int& keyAscii)
{
    switch (keyAscii) {
    case 13:
        TextBoxFunctions::SendTab();
        keyAscii = 0;
        break;
    case 27:
        grid->cancelUpdate();
        break;
    default:
        break;
    }
}

void UseGridKeyPress(DataGrid* grid)
{
    grid->setKeyPress([grid](int key) {
        GridKeyPress(grid, key);
        return key;
    });
}

void LoadColumnWidths(DataGrid* grid)
{
    const QString caption = grid->windowCaption();
    for (int i = 0; i < grid->columnCount(); ++i) {
        GridColumn& c = grid->column(i);
        c.setWidth(GetColumnWidth(caption, c.name(), int(std::lround(c.width()))));
    }
}

void SaveColumnWidths(DataGrid* grid)
{
    const QString caption = grid->windowCaption();
    for (int i = 0; i < grid->columnCount(); ++i) {
        const GridColumn& c = grid->column(i);
        SaveColumnWidth(caption, c.name(), int(std::lround(c.width())));
    }
}

int GetColumnWidth(const QString& caption, const QString& column, int defaultWidth)
{
    const QString path = widthKey(caption, column);
    RegKey key;
    if (OpenKey(path, false, key) != ERROR_SUCCESS) {
        // CreateKey hands the new key back opened for writing.
        if (CreateKey(path, key) == ERROR_SUCCESS)
            SetRegistryValue(key, QStringLiteral("Width"), REG_DWORD, defaultWidth);
        return defaultWidth;
    }
    QVariant width;
    if (QueryRegistryValue(key, QStringLiteral("Width"), width) != ERROR_SUCCESS) {
        if (OpenKey(path, true, key) == ERROR_SUCCESS)
            SetRegistryValue(key, QStringLiteral("Width"), REG_DWORD, defaultWidth);
        return defaultWidth;
    }
    return width.toInt();
}

void SaveColumnWidth(const QString& caption, const QString& column, int width)
{
    RegKey key;
    if (OpenKey(widthKey(caption, column), true, key) != ERROR_SUCCESS)
        return;
    SetRegistryValue(key, QStringLiteral("Width"), REG_DWORD, width);
}

bool ColumnAtX(const DataGrid* grid, int x, QString& name)
{
    for (int i = 0; i < grid->columnCount(); ++i) {
        const GridColumn& c = grid->column(i);
        if (c.isVisible() && c.left() < x && c.left() + c.width() > x) {
            name = c.name();
            return true;
        }
    }
    return false;
}

int Twips(int twips)
{
    return int(std::lround(twips / 15.0));
}

} // namespace GridFunctions
