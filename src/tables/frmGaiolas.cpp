#include "tables/frmGaiolas.h"

#include "core/data/CellFormat.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridFunctions.h"
#include "core/data/Steps.h"
#include "tables/data/ReferenceQueries.h"

#include <QRegularExpression>

#include <cmath>

namespace {
constexpr int FirstMeasure = 2;
constexpr int LastMeasure = 4;
constexpr int Derived = 5;
}

frmGaiolas::frmGaiolas(QWidget* parent)
    : ReferenceGridWindow(QStringLiteral("frmGaiolas"), tr("Gaiolas"), tr("Gaiolas"), parent)
{
    setGridOrigin({8, 8});
    grid()->setBeforeColumnUpdate([this](int column, const QVariant&) {
        UpdateCageDerived(column);
        return true;
    });
    Steps::run([this] { bind(ReferenceQueries::cages()); });
    Steps::ignoreFailure([this] { GridFunctions::LoadColumnWidths(grid()); });
}

double frmGaiolas::measure(const QString& text)
{
    static const QRegularExpression leadingNumber(
        QStringLiteral("^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch m = leadingNumber.match(text);
    if (!m.hasMatch())
        return 0;
    const double value = m.captured(1).toDouble();
    return std::isfinite(value) ? value : 0;
}

qint64 frmGaiolas::derivedValue(const QString& a, const QString& b, const QString& c)
{
    return qRound64(measure(a) * measure(b) * measure(c) / 27000.0);
}

// The derived column is written as a number: grouped digits ("1 350") would
// not be a number the column can store. A measure the column cannot hold is
// refused by the grid after this event, so the value is left alone then:
// otherwise it would no longer agree with the measures that stay.
void frmGaiolas::UpdateCageDerived(int column)
{
    if (column < FirstMeasure || column > LastMeasure)
        return;
    QVariant proposed;
    QString refusal;
    if (!CellFormat::parse(grid()->column(column).text(), grid()->column(column).field(), proposed, refusal))
        return;
    Steps::run([this] {
        QStringList texts;
        for (int i = FirstMeasure; i <= LastMeasure; ++i)
            texts << grid()->column(i).text();
        grid()->column(Derived).setValue(double(derivedValue(texts[0], texts[1], texts[2])));
    });
}
