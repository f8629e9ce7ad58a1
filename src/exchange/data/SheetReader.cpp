#include "exchange/data/SheetReader.h"

#include "core/data/DbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <unzip.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace exchange {

namespace {

constexpr qint64 kMaxFile = qint64(256) << 20;   // a list of birds is never near this
constexpr qint64 kMaxPart = qint64(512) << 20;   // uncompressed sheet or texts of a workbook
constexpr qint64 kMaxSmallPart = qint64(32) << 20; // its other parts (workbook, relations, styles)
// Excel escapes every character of a text at most as "&#x10FFFF;": a longer
// stretch without a tag cannot be the text of one cell, and the XML reader
// would hold all of it before saying so.
constexpr qint64 kMaxUntagged = kMaxCellText * 10 + 4096;
constexpr qsizetype kShortText = 40;

// Windows-1252 in 0x80..0x9F; 0 where the code page has no character.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

[[noreturn]] void refuse(const QString& text)
{
    throw db::Error(text);
}


// Western languages put at most two accented letters side by side ("AÇÃO");
// Cyrillic, Greek or Hebrew saved in their own code pages land in the same
// bytes as whole words of them. Such a file is refused rather than guessed.
bool looksLatin1(const QByteArray& bytes, QByteArray& sample)
{
    int run = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes.at(i));
        run = b >= 0xC0 ? run + 1 : 0;
        if (run == 3) {
            qsizetype from = i - 2;
            while (from > 0 && uchar(bytes.at(from - 1)) >= 0x80 && i - from < 12)
                --from;
            sample = bytes.mid(from, 12);
            return false;
        }
    }
    return true;
}

QString decodeText(const QByteArray& bytes, QString& encoding)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes.mid(3));
        if (utf8.hasError())
            refuse(QCoreApplication::translate("SheetReader", "o ficheiro diz ser UTF-8 mas tem bytes que não o são; grave-o de novo em UTF-8"));
        encoding = QStringLiteral("UTF-8");
        return text;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = utf16(bytes.mid(2));
        if (utf16.hasError())
            refuse(QCoreApplication::translate("SheetReader", "o ficheiro diz ser UTF-16 mas não o é"));
        encoding = QStringLiteral("UTF-16");
        return text;
    }
    if (bytes.contains('\0'))
        refuse(QCoreApplication::translate("SheetReader", "o ficheiro não é texto (tem bytes nulos): se é UTF-16, grave-o com a marca de ordem dos "
                              "bytes, ou em UTF-8"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        encoding = QStringLiteral("UTF-8");
        return text;
    }
    // Not UTF-8: the code page Windows saves in (of which Latin-1 is the
    // printable part), unless a byte has no character there or the text reads
    // like another alphabet's code page.
    QByteArray sample;
    if (!looksLatin1(bytes, sample)) {
        QString hex;
        for (const char ch : sample)
            hex += QStringLiteral(" %1").arg(uchar(ch), 2, 16, QLatin1Char('0'));
        refuse(QCoreApplication::translate("exchange", "a codificação do ficheiro não pode ser decidida: não é UTF-8, e os bytes%1 não formam "
                              "texto em Windows-1252/Latin-1 (parece outra codificação, como KOI8-R ou Windows-1251): "
                              "grave-o em UTF-8")
                   .arg(hex));
    }
    text.clear();
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const uchar b = uchar(ch);
        if (b >= 0x80 && b < 0xA0) {
            const char16_t c = kCp1252High[b - 0x80];
            if (!c)
                refuse(QCoreApplication::translate("SheetReader", "a codificação do ficheiro não foi reconhecida (não é UTF-8 nem Windows-1252/Latin-1; "
                                      "byte 0x%1): grave-o em UTF-8")
                           .arg(b, 2, 16, QLatin1Char('0')));
            text += QChar(c);
        } else {
            text += QChar(b);
        }
    }
    encoding = QStringLiteral("Windows-1252 (Latin-1)");
    return text;
}

QChar separatorOf(const QString& text)
{
    int counts[3] = {0, 0, 0};
    const QChar candidates[3] = {QLatin1Char(';'), QLatin1Char(','), QLatin1Char('\t')};
    bool quoted = false;
    for (QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!quoted)
            for (int i = 0; i < 3; ++i)
                if (c == candidates[i])
                    ++counts[i];
    }
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (counts[i] > counts[best])
            best = i;
    return candidates[best];
}

// The export writes "'=1+1" for the text "=1+1" (and "''=x" for "'=x") so
// that a spreadsheet shows it rather than runs it: one apostrophe comes off.
QString unguarded(QString field)
{
    qsizetype i = 0;
    while (i < field.size() && field.at(i) == QLatin1Char('\''))
        ++i;
    if (i > 0 && i < field.size() && QStringView(u"=+-@\t\r").contains(field.at(i)))
        field.remove(0, 1);
    return field;
}

QString columnName(int column)
{
    QString name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

// Builds the sheet record by record, with the limits that keep its memory
// to the cells the file really has.
class SheetBuilder {
public:
    explicit SheetBuilder(Sheet& sheet)
        : m_sheet(sheet)
    {
    }

    void cell(int column, const QVariant& value, int line)
    {
        if (column < 0)
            return;
        if (m_sheet.headings.isEmpty()) {
            if (column >= kMaxSheetColumns) {
                if (value.isNull() || value.toString().trimmed().isEmpty())
                    return;
                refuse(QCoreApplication::translate("exchange", "a linha de títulos (linha %1) tem um título na coluna %2: o ficheiro não pode "
                                      "ter mais de %3 colunas")
                           .arg(line)
                           .arg(columnName(column))
                           .arg(kMaxSheetColumns));
            }
        } else if (column >= m_sheet.headings.size()) {
            return; // no heading: no field to fill
        }
        if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
            return;
        if (++m_cells > kMaxSheetCells)
            refuse(QCoreApplication::translate("exchange", "o ficheiro tem mais de %1 células preenchidas").arg(kMaxSheetCells));
        m_record.set(column, value);
    }

    void endRecord(int line)
    {
        if (m_record.isBlank()) {
            m_cells -= m_record.size();
        } else if (m_sheet.headings.isEmpty()) {
            int last = 0;
            for (int c = 0; c < kMaxSheetColumns; ++c)
                if (!m_record.value(c).isNull())
                    last = c + 1;
            for (int c = 0; c < last; ++c)
                m_sheet.headings << m_record.value(c).toString().trimmed();
            m_cells -= m_record.size();
        } else {
            if (m_sheet.rows.size() >= size_t(kMaxSheetRows))
                refuse(QCoreApplication::translate("exchange", "o ficheiro tem mais de %1 linhas de aves").arg(kMaxSheetRows));
            m_sheet.rows.push_back(std::move(m_record));
            m_sheet.lines.push_back(line);
        }
        m_record = SheetRow();
    }

private:
    Sheet& m_sheet;
    SheetRow m_record;
    qint64 m_cells = 0;
};

[[noreturn]] void refuseLongText(int line, int column)
{
    refuse(QCoreApplication::translate("exchange", "a célula %1%2 tem mais de %3 caracteres (o máximo de uma célula do Excel)")
               .arg(columnName(column))
               .arg(line)
               .arg(kMaxCellText));
}

// ---- workbook ----

class Zip {
public:
    explicit Zip(const QString& path)
        : m_file(unzOpen64(QFile::encodeName(path).constData()))
    {
    }
    ~Zip()
    {
        if (m_open)
            unzCloseCurrentFile(m_file);
        if (m_file)
            unzClose(m_file);
    }
    bool isOpen() const { return m_file != nullptr; }

    // The part's bytes; a null array when the workbook has no such part.
    QByteArray read(const QString& name)
    {
        if (!open(name, kMaxSmallPart))
            return {};
        QByteArray out("");
        for (QByteArray chunk = next(); !chunk.isEmpty(); chunk = next())
            out.append(chunk);
        return out;
    }

    // Opens a part to be read a piece at a time with next(); false when the workbook has no such part.
    bool open(const QString& name, qint64 limit = kMaxPart)
    {
        if (m_open) {
            unzCloseCurrentFile(m_file);
            m_open = false;
        }
        m_name = name;
        m_limit = limit;
        m_read = 0;
        m_untagged = 0;
        if (unzLocateFile(m_file, name.toUtf8().constData(), 2) != UNZ_OK)
            return false;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(m_file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            damaged();
        if (qint64(info.uncompressed_size) > limit)
            tooLarge();
        if (unzOpenCurrentFile(m_file) != UNZ_OK)
            damaged();
        m_open = true;
        return true;
    }

    // The next piece of the open part; empty at its end.
    QByteArray next()
    {
        if (!m_open)
            return {};
        QByteArray chunk(65536, Qt::Uninitialized);
        const int n = unzReadCurrentFile(m_file, chunk.data(), int(chunk.size()));
        if (n < 0)
            damaged();
        chunk.truncate(n);
        m_read += n;
        if (m_read > m_limit)
            tooLarge();
        for (const char c : chunk) {
            if (c == '<')
                m_untagged = 0;
            else if (++m_untagged > kMaxUntagged)
                refuse(QCoreApplication::translate("exchange", "o livro tem na parte \"%1\" um texto de mais de %2 caracteres (o máximo de uma "
                                      "célula do Excel)")
                           .arg(m_name)
                           .arg(kMaxCellText));
        }
        if (n == 0) {
            unzCloseCurrentFile(m_file);
            m_open = false;
        }
        return chunk;
    }

private:
    [[noreturn]] void damaged() { refuse(QCoreApplication::translate("SheetReader", "o livro está danificado (parte \"%1\")").arg(m_name)); }
    [[noreturn]] void tooLarge() { refuse(QCoreApplication::translate("SheetReader", "o livro é demasiado grande (parte \"%1\")").arg(m_name)); }

    unzFile m_file;
    bool m_open = false;
    QString m_name;
    qint64 m_limit = 0;
    qint64 m_read = 0;
    qint64 m_untagged = 0;
};

// An XML part read as it is unpacked: the reader asks for more when it runs out.
class PartReader {
public:
    explicit PartReader(Zip& zip)
        : m_zip(zip)
    {
    }
    QXmlStreamReader::TokenType next()
    {
        for (;;) {
            const QXmlStreamReader::TokenType token = m_reader.readNext();
            if (token != QXmlStreamReader::Invalid || m_reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                return token;
            const QByteArray chunk = m_zip.next();
            if (chunk.isEmpty())
                return token;
            m_reader.addData(chunk);
        }
    }
    bool done() const
    {
        return m_reader.tokenType() == QXmlStreamReader::EndDocument || m_reader.tokenType() == QXmlStreamReader::Invalid;
    }
    QXmlStreamReader& xml() { return m_reader; }

private:
    Zip& m_zip;
    QXmlStreamReader m_reader;
};

// A workbook writes a character XML cannot hold, and a "_x" that would read
// as one, as _xHHHH_.
QString unescapedXlsx(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('_') && i + 6 < text.size() && text.at(i + 1) == QLatin1Char('x')
            && text.at(i + 6) == QLatin1Char('_')) {
            ushort code = 0;
            bool hex = true;
            for (qsizetype k = i + 2; k < i + 6 && hex; ++k) {
                const int digit = QStringView(u"0123456789abcdef").indexOf(text.at(k).toLower());
                hex = digit >= 0;
                code = ushort(code * 16 + digit);
            }
            if (hex) {
                out += QChar(code);
                i += 6;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

QStringList sharedStrings(Zip& zip)
{
    QStringList out;
    if (!zip.open(QStringLiteral("xl/sharedStrings.xml")))
        return out; // a workbook whose texts are all in its cells
    PartReader part(zip);
    QXmlStreamReader& r = part.xml();
    QString current;
    int phonetic = 0;
    bool inText = false;
    while (part.next(), !part.done()) {
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("si"))
                current.clear();
            else if (r.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (r.name() == QLatin1String("t") && !phonetic)
                inText = true;
        } else if (r.isCharacters() && inText) {
            current += r.text();
            if (current.size() > kMaxCellText)
                refuse(QCoreApplication::translate("exchange", "o livro tem um texto de mais de %1 caracteres (o máximo de uma célula do Excel)")
                           .arg(kMaxCellText));
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("t"))
                inText = false;
            else if (r.name() == QLatin1String("si")) {
                if (out.size() >= kMaxSheetCells)
                    refuse(QCoreApplication::translate("exchange", "o livro tem mais de %1 textos").arg(kMaxSheetCells));
                out << unescapedXlsx(current);
            } else if (r.name() == QLatin1String("rPh"))
                --phonetic;
        }
    }
    if (r.hasError())
        refuse(QCoreApplication::translate("SheetReader", "o livro está danificado (textos partilhados: %1)").arg(r.errorString()));
    return out;
}

bool isDateFormat(const QString& code)
{
    QString plain;
    bool quoted = false, bracket = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('['))
            bracket = true;
        else if (bracket && c == QLatin1Char(']'))
            bracket = false;
        else if (!quoted && !bracket && c == QLatin1Char('\\'))
            ++i;
        else if (!quoted && !bracket)
            plain += c.toLower();
    }
    return plain.contains(QLatin1Char('d')) || plain.contains(QLatin1Char('y'));
}

// For each cell style, whether it shows a date.
std::vector<bool> dateStyles(const QByteArray& xml)
{
    std::vector<bool> out;
    if (xml.isNull())
        return out;
    QHash<int, bool> custom;
    QXmlStreamReader r(xml);
    bool inCellXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("numFmt")) {
                custom.insert(r.attributes().value(QLatin1String("numFmtId")).toInt(),
                              isDateFormat(r.attributes().value(QLatin1String("formatCode")).toString()));
            } else if (r.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (inCellXfs && r.name() == QLatin1String("xf")) {
                const int id = r.attributes().value(QLatin1String("numFmtId")).toInt();
                const bool builtInDate = (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
                out.push_back(custom.contains(id) ? custom.value(id) : builtInDate);
            }
        } else if (r.isEndElement() && r.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    return out;
}

// The first sheet's part name, through the workbook and its relations.
QString firstSheetPart(Zip& zip)
{
    const QByteArray workbook = zip.read(QStringLiteral("xl/workbook.xml"));
    if (workbook.isNull())
        refuse(QCoreApplication::translate("SheetReader", "não é um livro do Excel (.xlsx): falta a parte xl/workbook.xml"));
    QString relation;
    QXmlStreamReader r(workbook);
    while (!r.atEnd() && relation.isEmpty()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("sheet"))
            for (const QXmlStreamAttribute& a : r.attributes())
                if (a.name() == QLatin1String("id"))
                    relation = a.value().toString();
    }
    const QByteArray rels = zip.read(QStringLiteral("xl/_rels/workbook.xml.rels"));
    QXmlStreamReader rr(rels);
    while (!relation.isEmpty() && !rr.atEnd()) {
        rr.readNext();
        if (rr.isStartElement() && rr.name() == QLatin1String("Relationship")
            && rr.attributes().value(QLatin1String("Id")) == relation) {
            QString target = rr.attributes().value(QLatin1String("Target")).toString();
            if (target.startsWith(QLatin1Char('/')))
                return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

int columnOf(QStringView reference)
{
    int column = 0;
    for (QChar c : reference) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            break;
        column = column * 26 + (c.unicode() - 'A' + 1);
        if (column > 16384) // past Excel's last column, XFD: no cell of a sheet
            return 16384;
    }
    return column - 1;
}

int rowOf(QStringView reference)
{
    qsizetype i = 0;
    while (i < reference.size() && reference.at(i).isLetter())
        ++i;
    return reference.mid(i).toInt();
}

// A null date for a serial that is no day from 1900 to 9999.
QDate fromSerial(double serial)
{
    if (!(serial >= 1 && serial < 2958466)) // NaN too
        return {};
    // Excel counts days from 1899-12-30 (its 1900-02-29 that never was is before any bird).
    return QDate(1899, 12, 30).addDays(qint64(serial));
}

} // namespace

QVariant SheetRow::value(qsizetype column) const
{
    const auto it = std::lower_bound(m_cells.begin(), m_cells.end(), column,
                                     [](const std::pair<int, QVariant>& c, qsizetype col) { return c.first < col; });
    return it != m_cells.end() && it->first == column ? it->second : QVariant();
}

void SheetRow::set(int column, const QVariant& value)
{
    if (m_cells.empty() || m_cells.back().first < column) {
        m_cells.emplace_back(column, value);
        return;
    }
    const auto it = std::lower_bound(m_cells.begin(), m_cells.end(), column,
                                     [](const std::pair<int, QVariant>& c, int col) { return c.first < col; });
    if (it != m_cells.end() && it->first == column)
        it->second = value;
    else
        m_cells.emplace(it, column, value);
}

bool SheetRow::isBlank() const
{
    for (const auto& [column, v] : m_cells)
        if (!v.isNull() && !v.toString().trimmed().isEmpty())
            return false;
    return true;
}

QString shortText(const QString& value)
{
    if (value.size() <= kShortText)
        return value;
    return value.left(kShortText) + QCoreApplication::translate("exchange", "… (%1 caracteres)").arg(value.size());
}

Sheet readCsv(const QByteArray& bytes)
{
    Sheet sheet;
    const QString text = decodeText(bytes, sheet.encoding);
    const QChar separator = separatorOf(text);
    SheetBuilder builder(sheet);
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    bool recordStarted = false;
    int column = 0;
    int recordNumber = 1;
    const auto endField = [&] {
        builder.cell(column++, unguarded(field), recordNumber);
        field.clear();
        fieldStarted = false;
    };
    const auto add = [&](QChar c) {
        if (field.size() >= kMaxCellText)
            refuseLongText(recordNumber, column);
        field += c;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    add(c);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                add(c);
            }
        } else if (c == QLatin1Char('"') && !fieldStarted && field.isEmpty()) {
            quoted = true;
            fieldStarted = recordStarted = true;
        } else if (c == separator) {
            endField();
            recordStarted = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endField();
            builder.endRecord(recordNumber++);
            column = 0;
            recordStarted = false;
        } else {
            add(c);
            fieldStarted = recordStarted = true;
        }
    }
    if (quoted)
        refuse(QCoreApplication::translate("SheetReader", "o ficheiro acaba dentro de um campo entre aspas (falta fechar umas aspas)"));
    if (recordStarted) {
        endField();
        builder.endRecord(recordNumber);
    }
    if (sheet.headings.isEmpty())
        refuse(QCoreApplication::translate("SheetReader", "o ficheiro está vazio"));
    return sheet;
}

Sheet readXlsx(const QString& path)
{
    Zip zip(path);
    if (!zip.isOpen())
        refuse(QCoreApplication::translate("SheetReader", "não é um livro do Excel (.xlsx)"));
    const QString sheetPart = firstSheetPart(zip);
    const QStringList strings = sharedStrings(zip);
    const std::vector<bool> dates = dateStyles(zip.read(QStringLiteral("xl/styles.xml")));
    if (!zip.open(sheetPart))
        refuse(QCoreApplication::translate("SheetReader", "o livro não tem a folha \"%1\"").arg(sheetPart));

    Sheet sheet;
    SheetBuilder builder(sheet);
    PartReader part(zip);
    QXmlStreamReader& r = part.xml();
    int rowNumber = 0;
    // The cell being read.
    bool inCell = false, inValue = false, inlineText = false;
    int column = -1, nextColumn = 0, style = 0;
    QString type, raw;
    while (part.next(), !part.done()) {
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("row")) {
                const QStringView number = r.attributes().value(QLatin1String("r"));
                // A number the format does not allow (none, 0, negative, text) counts on from the last row.
                rowNumber = number.toInt() > 0 ? number.toInt() : rowNumber + 1;
                nextColumn = 0;
            } else if (r.name() == QLatin1String("c")) {
                const QXmlStreamAttributes a = r.attributes();
                const QStringView reference = a.value(QLatin1String("r"));
                column = reference.isEmpty() ? nextColumn : columnOf(reference);
                nextColumn = column + 1;
                if (!reference.isEmpty() && rowOf(reference) > 0)
                    rowNumber = rowOf(reference);
                type = a.value(QLatin1String("t")).toString();
                style = a.value(QLatin1String("s")).toInt();
                raw.clear();
                inCell = true;
                inlineText = false;
            } else if (inCell && (r.name() == QLatin1String("v") || r.name() == QLatin1String("t"))) {
                inValue = true;
                inlineText = inlineText || r.name() == QLatin1String("t");
            }
        } else if (r.isCharacters() && inValue) {
            raw += r.text();
            if (raw.size() > kMaxCellText)
                refuseLongText(rowNumber, column);
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("v") || r.name() == QLatin1String("t")) {
                inValue = false;
            } else if (r.name() == QLatin1String("row")) {
                builder.endRecord(rowNumber);
            } else if (r.name() == QLatin1String("c") && inCell) {
                inCell = false;
                QVariant value;
                if (type == QLatin1String("s")) {
                    const int index = raw.toInt();
                    if (index < 0 || index >= strings.size())
                        refuse(QCoreApplication::translate("SheetReader", "o livro está danificado (texto %1 de %2)").arg(index).arg(strings.size()));
                    value = strings.at(index);
                } else if (type == QLatin1String("inlineStr") || type == QLatin1String("str") || inlineText) {
                    value = unescapedXlsx(raw);
                } else if (type == QLatin1String("b")) {
                    value = raw.trimmed() == QLatin1String("1");
                } else if (type == QLatin1String("e")) {
                    value = raw; // "#N/A" and the like: refused by the checks as what they are
                } else if (!raw.isEmpty()) {
                    bool ok = false;
                    const double number = raw.toDouble(&ok);
                    const bool isDate = style >= 0 && size_t(style) < dates.size() && dates[size_t(style)];
                    // What is no number, or no day, goes on as the text it is, for the checks to refuse.
                    if (!ok || !std::isfinite(number))
                        value = raw;
                    else if (isDate)
                        value = fromSerial(number).isValid() ? QVariant(fromSerial(number)) : QVariant(raw);
                    else
                        value = number;
                }
                if (column <= 16383)
                    builder.cell(column, value, rowNumber);
            }
        }
    }
    if (r.hasError())
        refuse(QCoreApplication::translate("SheetReader", "o livro está danificado (folha: %1)").arg(r.errorString()));
    if (sheet.headings.isEmpty())
        refuse(QCoreApplication::translate("SheetReader", "a primeira folha do livro está vazia"));
    return sheet;
}
Sheet readSheet(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        refuse(QCoreApplication::translate("SheetReader", "o ficheiro \"%1\" não existe").arg(path));
    if (!info.isFile())
        refuse(QCoreApplication::translate("SheetReader", "\"%1\" não é um ficheiro").arg(path));
    if (info.size() > kMaxFile)
        refuse(QCoreApplication::translate("SheetReader", "o ficheiro \"%1\" é demasiado grande (%2 MB)").arg(path).arg(info.size() >> 20));
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return readXlsx(path);
    if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) && !path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        refuse(QCoreApplication::translate("SheetReader", "o ficheiro \"%1\" não é .csv nem .xlsx").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(QCoreApplication::translate("SheetReader", "não foi possível ler o ficheiro \"%1\": %2").arg(path, file.errorString()));
    return readCsv(file.readAll());
}

} // namespace exchange
