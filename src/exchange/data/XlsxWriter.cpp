#include "exchange/data/XlsxWriter.h"

#include "core/data/DbError.h"
#include "core/data/Money.h"
#include "exchange/data/SheetReader.h"

#include <QCoreApplication>
#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

namespace exchange {

namespace {

constexpr size_t kRowBuffer = 1 << 20;

[[noreturn]] void fail(const QString& path, lxw_error error)
{
    throw db::Error(QCoreApplication::translate("XlsxWriter", "não foi possível escrever o livro \"%1\": %2")
                        .arg(path, QString::fromUtf8(lxw_strerror(error))),
                    int(error));
}

double widthFor(const Column& column)
{
    double body = 18;
    switch (column.kind) {
    case db::ValueKind::Date: body = 11; break;
    case db::ValueKind::Money: body = 13; break;
    case db::ValueKind::YesNo: body = 7; break;
    case db::ValueKind::Integer:
    case db::ValueKind::Real: body = 10; break;
    default: break;
    }
    return std::max(body, std::min(40.0, column.heading.size() * 1.1 + 2));
}

// The library writes a character XML cannot hold as _xHHHH_, as the format
// has it; a text that holds such a sequence itself has its underscore
// written as _x005F_ so that it reads back as it was.
bool looksEscaped(QByteArrayView text, qsizetype i)
{
    if (i + 6 >= text.size() || text[i] != '_' || text[i + 1] != 'x' || text[i + 6] != '_')
        return false;
    for (qsizetype k = i + 2; k < i + 6; ++k)
        if (!std::isxdigit(uchar(text[k])))
            return false;
    return true;
}

QByteArray escapedUnderscores(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (looksEscaped(text, i))
            out += "_x005F";
        out += text[i];
    }
    return out;
}

// Frees the workbook when a write fails half-way; a closed one is left alone.
struct Workbook {
    lxw_workbook* book = nullptr;
    ~Workbook()
    {
        if (book)
            workbook_close(book);
    }
};

} // namespace

QString sheetNameFor(const QString& name)
{
    QString out;
    for (QChar c : name)
        if (!QStringLiteral("[]:*?/\\").contains(c))
            out += c;
    out = out.trimmed().left(31);
    return out.isEmpty() ? QStringLiteral("Folha1") : out;
}

qint64 writeXlsx(RowSource& source, const QString& path, const QString& sheetName)
{
    const QByteArray file = QFile::encodeName(path);
    // The rows are written to the library's temporary file through stdio; its
    // usual few kilobytes of buffer cost a system call every 4 KB of the 60 MB
    // of XML a large stock makes. Declared before the workbook: it must outlive it.
    std::unique_ptr<char[]> rowBuffer;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE; // rows go to the file as they are written
    Workbook wb;
    wb.book = workbook_new_opt(file.constData(), &options);
    if (!wb.book)
        fail(path, LXW_ERROR_CREATING_XLSX_FILE);
    const QByteArray sheetUtf8 = sheetNameFor(sheetName).toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(wb.book, sheetUtf8.constData());
    if (!sheet)
        fail(path, LXW_ERROR_SHEETNAME_ALREADY_USED);
    // Nothing has been written to it yet, the one moment a stream takes a buffer.
    if (sheet->optimize_tmpfile) {
        rowBuffer = std::make_unique<char[]>(kRowBuffer);
        std::setvbuf(sheet->optimize_tmpfile, rowBuffer.get(), _IOFBF, kRowBuffer);
    }

    lxw_format* heading = workbook_add_format(wb.book);
    format_set_bold(heading);
    format_set_bottom(heading, LXW_BORDER_THIN);
    lxw_format* date = workbook_add_format(wb.book);
    format_set_num_format(date, "yyyy/mm/dd");
    lxw_format* money = workbook_add_format(wb.book);
    format_set_num_format(money, "#,##0.00 \"€\"");
    lxw_format* wrapped = nullptr; // long texts keep their line breaks

    const std::vector<Column>& columns = source.columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), widthFor(columns[c]), nullptr);
        const QByteArray text = columns[c].heading.toUtf8();
        if (lxw_error e = worksheet_write_string(sheet, 0, lxw_col_t(c), text.constData(), heading))
            fail(path, e);
    }
    worksheet_freeze_panes(sheet, 1, 0);

    qint64 rows = 0;
    std::vector<Cell> cells;
    while (source.nextCells(cells)) {
        const lxw_row_t r = lxw_row_t(rows + 1);
        if (r >= LXW_ROW_MAX)
            throw db::Error(QCoreApplication::translate("XlsxWriter", "a tabela tem mais linhas do que uma folha do Excel aceita (%1)")
                                .arg(LXW_ROW_MAX - 1));
        for (size_t c = 0; c < cells.size(); ++c) {
            const Cell& v = cells[c];
            const lxw_col_t col = lxw_col_t(c);
            lxw_error e = LXW_NO_ERROR;
            switch (v.type) {
            case Cell::Type::Null:
                continue;
            case Cell::Type::Money:
                e = worksheet_write_number(sheet, r, col, Money::fromCents(v.integer).toDouble(), money);
                break;
            case Cell::Type::Date:
            case Cell::Type::DateTime: {
                // From the parts as they are: a QDateTime would look up the
                // local time zone for every cell.
                const QTime t = v.type == Cell::Type::Date ? QTime(0, 0) : v.time;
                lxw_datetime when{0, 0, 0, t.hour(), t.minute(), double(t.second())};
                v.date.getDate(&when.year, &when.month, &when.day);
                e = worksheet_write_datetime(sheet, r, col, &when, date);
                break;
            }
            case Cell::Type::YesNo:
                e = worksheet_write_boolean(sheet, r, col, v.integer ? 1 : 0, nullptr);
                break;
            case Cell::Type::Integer:
                e = worksheet_write_number(sheet, r, col, double(v.integer), nullptr);
                break;
            case Cell::Type::Real:
                e = worksheet_write_number(sheet, r, col, v.real, nullptr);
                break;
            case Cell::Type::Text: {
                if (v.text.isEmpty())
                    continue;
                // A character takes at least one byte: only a long text needs counting.
                if (v.text.size() > kMaxCellText) {
                    const qsizetype length = QString::fromUtf8(v.text).size();
                    if (length > kMaxCellText)
                        throw db::Error(QCoreApplication::translate("XlsxWriter", "a linha %1 tem na coluna \"%2\" um texto de %3 caracteres, e uma "
                                                       "célula do Excel só leva %4")
                                            .arg(rows + 1)
                                            .arg(columns[c].heading)
                                            .arg(length)
                                            .arg(kMaxCellText));
                }
                lxw_format* f = nullptr;
                if (v.text.contains('\n')) {
                    if (!wrapped) {
                        wrapped = workbook_add_format(wb.book);
                        format_set_text_wrap(wrapped);
                    }
                    f = wrapped;
                }
                if (v.text.contains("_x")) {
                    const QByteArray escaped = escapedUnderscores(v.text);
                    e = worksheet_write_string(sheet, r, col, escaped.constData(), f);
                } else {
                    e = worksheet_write_string(sheet, r, col, v.text.data(), f);
                }
            }
            }
            if (e != LXW_NO_ERROR)
                fail(path, e);
        }
        ++rows;
    }
    lxw_workbook* book = wb.book;
    wb.book = nullptr;
    if (lxw_error e = workbook_close(book))
        fail(path, e);
    return rows;
}

} // namespace exchange
