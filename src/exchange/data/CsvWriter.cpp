#include "exchange/data/CsvWriter.h"

#include "core/data/DbError.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace exchange {

namespace {

constexpr qsizetype kFlushAt = 1 << 20;

// As QLocale::c().toString(value, 'g', 15) gives it, without a QString for
// every number. The shortest digits that read back as the value are the
// digits printf's %.15g prints whenever there are at most 15 of them (a
// subnormal excepted, its last digit being coarser); false for the others,
// which are left to QLocale.
bool appendG15(QByteArray& out, double value)
{
    if (!std::isfinite(value) || std::fpclassify(value) == FP_SUBNORMAL)
        return false;
    if (value == 0) { // -0 as well
        out += '0';
        return true;
    }
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    if (error != std::errc())
        return false;
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    const char* e = std::find(p, static_cast<const char*>(end), 'e');
    char digits[24];
    int n = 0;
    for (const char* q = p; q < e && n < 24; ++q)
        if (*q != '.')
            digits[n++] = *q;
    if (n > 15 || e == end)
        return false;
    int exponent = 0;
    for (const char* q = e + 2; q < end; ++q)
        exponent = exponent * 10 + (*q - '0');
    if (e[1] == '-')
        exponent = -exponent;
    if (negative)
        out += '-';
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            for (int i = 0; i <= exponent; ++i)
                out += i < n ? digits[i] : '0';
            if (n > exponent + 1) {
                out += '.';
                out.append(digits + exponent + 1, n - exponent - 1);
            }
        } else {
            out += "0.";
            for (int i = 0; i < -exponent - 1; ++i)
                out += '0';
            out.append(digits, n);
        }
    } else {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits + 1, n - 1);
        }
        out += 'e';
        out += exponent < 0 ? '-' : '+';
        const int a = std::abs(exponent);
        if (a < 10)
            out += '0';
        out += QByteArray::number(a);
    }
    return true;
}

// The file is built as UTF-8 bytes in one buffer: the engine's texts are
// already UTF-8, and numbers and dates are plain ASCII.
class Line {
public:
    explicit Line(QByteArray& out)
        : m_out(out)
    {
    }

    void chars(QByteArrayView text) { m_out.append(text); }

    void digits(qint64 n, int width = 1)
    {
        char text[24];
        char* end = text + sizeof text;
        char* p = end;
        quint64 a = n < 0 ? 0 - quint64(n) : quint64(n);
        do {
            *--p = char('0' + a % 10);
            a /= 10;
        } while (a != 0 || end - p < width);
        if (n < 0)
            *--p = '-';
        m_out.append(p, end - p);
    }

    void two(int n)
    {
        const char text[2] = {char('0' + n / 10), char('0' + n % 10)};
        m_out.append(text, 2);
    }

    // yyyy/MM/dd
    void date(const QDate& d)
    {
        int year = 0, month = 0, day = 0;
        d.getDate(&year, &month, &day); // one calendar conversion, not one per part
        if (year < 1000 || year > 9999) {
            m_out += d.toString(QStringLiteral("yyyy/MM/dd")).toUtf8();
            return;
        }
        digits(year, 4);
        m_out += '/';
        two(month);
        m_out += '/';
        two(day);
    }

    void real(double value, char decimal)
    {
        const qsizetype at = m_out.size();
        if (!appendG15(m_out, value)) {
            static const QLocale c = QLocale::c();
            m_out += c.toString(value, 'g', 15).toLatin1();
        }
        if (decimal != '.')
            std::replace(m_out.begin() + at, m_out.end(), '.', decimal);
    }

    // Quoted when it holds the separator, a quote or a line break; quotes
    // doubled. A text a spreadsheet would run as a formula ("=1+1", "@SUM(…)",
    // "-2+3") goes with an apostrophe before it, which makes it a text there
    // and which the import takes off again; so does one that already starts
    // with apostrophes before such a sign, for the round trip to be exact.
    void field(QByteArrayView text, char separator)
    {
        qsizetype apostrophes = 0;
        while (apostrophes < text.size() && text[apostrophes] == '\'')
            ++apostrophes;
        const bool guard = apostrophes < text.size() && QByteArrayView("=+-@\t\r").contains(text[apostrophes]);
        bool quote = false;
        for (char c : text) {
            if (c == separator || c == '"' || c == '\n' || c == '\r') {
                quote = true;
                break;
            }
        }
        if (quote)
            m_out += '"';
        if (guard)
            m_out += '\'';
        if (!quote) {
            m_out.append(text);
            return;
        }
        for (char c : text) {
            if (c == '"')
                m_out += '"';
            m_out += c;
        }
        m_out += '"';
    }

private:
    QByteArray& m_out;
};

void appendCell(Line& line, const Cell& cell, char separator, char decimal)
{
    switch (cell.type) {
    case Cell::Type::Null:
        return;
    case Cell::Type::Text:
        line.field(cell.text, separator);
        return;
    case Cell::Type::Integer:
        line.digits(cell.integer);
        return;
    case Cell::Type::Real:
        line.real(cell.real, decimal);
        return;
    case Cell::Type::Date:
        line.date(cell.date);
        return;
    case Cell::Type::DateTime:
        line.date(cell.date);
        if (cell.time != QTime(0, 0))
            line.chars(cell.time.toString(QStringLiteral(" HH:mm:ss")).toLatin1());
        return;
    case Cell::Type::YesNo:
        line.chars(cell.integer ? QByteArrayView("Sim") : QByteArrayView("N\xC3\xA3o"));
        return;
    case Cell::Type::Money: {
        // Plain, with two decimals: -1234.50
        const qint64 cents = cell.integer;
        const quint64 a = cents < 0 ? 0 - quint64(cents) : quint64(cents);
        if (cents < 0)
            line.chars("-");
        line.digits(qint64(a / 100));
        line.chars(QByteArrayView(&decimal, 1));
        line.two(int(a % 100));
        return;
    }
    }
}

void flush(QIODevice& device, QByteArray& buffer)
{
    if (device.write(buffer) != buffer.size())
        throw db::Error(QCoreApplication::translate("CsvWriter", "não foi possível escrever o ficheiro: %1").arg(device.errorString()));
    buffer.clear();
}

} // namespace

qint64 writeCsv(RowSource& source, QIODevice& device, Format format)
{
    const char separator = format == Format::CsvExcel ? ';' : ',';
    const char decimal = format == Format::CsvExcel ? ',' : '.';
    QByteArray buffer;
    buffer.reserve(kFlushAt + 64 * 1024);
    if (format == Format::CsvExcel)
        buffer += "\xEF\xBB\xBF";
    Line line(buffer);
    const std::vector<Column>& columns = source.columns();
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            buffer += separator;
        line.field(columns[i].heading.toUtf8(), separator);
    }
    buffer += "\r\n";
    qint64 rows = 0;
    std::vector<Cell> cells;
    while (source.nextCells(cells)) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                buffer += separator;
            appendCell(line, cells[i], separator, decimal);
        }
        buffer += "\r\n";
        ++rows;
        if (buffer.size() >= kFlushAt)
            flush(device, buffer);
    }
    flush(device, buffer);
    return rows;
}

} // namespace exchange
