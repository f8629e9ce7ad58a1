#include "exchange/data/CsvWriter.h"

#include "core/data/DbError.h"

#include <QIODevice>
#include <QLocale>

#include <algorithm>

namespace exchange {

namespace {

constexpr qsizetype kFlushAt = 1 << 20;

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

    void number(const QString& text, char decimal)
    {
        const qsizetype at = m_out.size();
        m_out += text.toLatin1();
        if (decimal != '.')
            std::replace(m_out.begin() + at, m_out.end(), '.', decimal);
    }

    // Quoted when it holds the separator, a quote or a line break; quotes doubled.
    void field(QByteArrayView text, char separator)
    {
        bool quote = false;
        for (char c : text) {
            if (c == separator || c == '"' || c == '\n' || c == '\r') {
                quote = true;
                break;
            }
        }
        if (!quote) {
            m_out.append(text);
            return;
        }
        m_out += '"';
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
    case Cell::Type::Real: {
        static const QLocale c = QLocale::c();
        line.number(c.toString(cell.real, 'g', 15), decimal);
        return;
    }
    case Cell::Type::Date:
        line.date(cell.date);
        return;
    case Cell::Type::DateTime:
        line.date(cell.date);
        if (cell.time != QTime(0, 0))
            line.number(cell.time.toString(QStringLiteral(" HH:mm:ss")), '.');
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
        throw db::Error(QStringLiteral("não foi possível escrever o ficheiro: %1").arg(device.errorString()));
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
