#include "exchange/data/SheetReader.h"

#include "core/data/DbError.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <unzip.h>

#include <memory>

namespace exchange {

namespace {

constexpr qint64 kMaxFile = qint64(256) << 20;   // a list of birds is never near this
constexpr qint64 kMaxPart = qint64(512) << 20;   // uncompressed part of a workbook

// Windows-1252 in 0x80..0x9F; 0 where the code page has no character.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

[[noreturn]] void refuse(const QString& text)
{
    throw db::Error(text);
}

QString decodeText(const QByteArray& bytes, QString& encoding)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes.mid(3));
        if (utf8.hasError())
            refuse(QStringLiteral("o ficheiro diz ser UTF-8 mas tem bytes que não o são; grave-o de novo em UTF-8"));
        encoding = QStringLiteral("UTF-8");
        return text;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = utf16(bytes.mid(2));
        if (utf16.hasError())
            refuse(QStringLiteral("o ficheiro diz ser UTF-16 mas não o é"));
        encoding = QStringLiteral("UTF-16");
        return text;
    }
    if (bytes.contains('\0'))
        refuse(QStringLiteral("o ficheiro não é texto (tem bytes nulos): se é UTF-16, grave-o com a marca de ordem dos "
                              "bytes, ou em UTF-8"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        encoding = QStringLiteral("UTF-8");
        return text;
    }
    // Not UTF-8: the code page Windows saves in (of which Latin-1 is the
    // printable part), unless a byte has no character there.
    text.clear();
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const uchar b = uchar(ch);
        if (b >= 0x80 && b < 0xA0) {
            const char16_t c = kCp1252High[b - 0x80];
            if (!c)
                refuse(QStringLiteral("a codificação do ficheiro não foi reconhecida (não é UTF-8 nem Windows-1252/Latin-1; "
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

bool isBlankRow(const QVariantList& row)
{
    for (const QVariant& v : row)
        if (!v.isNull() && !v.toString().trimmed().isEmpty())
            return false;
    return true;
}

void addRecord(Sheet& sheet, QVariantList& record, int line)
{
    if (sheet.headings.isEmpty() && !isBlankRow(record)) {
        for (const QVariant& v : record)
            sheet.headings << v.toString().trimmed();
    } else if (!sheet.headings.isEmpty() && !isBlankRow(record)) {
        sheet.rows.push_back(record);
        sheet.lines.push_back(line);
    }
    record.clear();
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
        if (m_file)
            unzClose(m_file);
    }
    bool isOpen() const { return m_file != nullptr; }
    // The part's bytes; a null array when the workbook has no such part.
    QByteArray read(const QString& name)
    {
        if (unzLocateFile(m_file, name.toUtf8().constData(), 2) != UNZ_OK)
            return {};
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(m_file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
            || qint64(info.uncompressed_size) > kMaxPart || unzOpenCurrentFile(m_file) != UNZ_OK)
            refuse(QStringLiteral("o livro está danificado (parte \"%1\")").arg(name));
        QByteArray out;
        out.reserve(qsizetype(info.uncompressed_size));
        char buffer[65536];
        for (;;) {
            const int n = unzReadCurrentFile(m_file, buffer, sizeof buffer);
            if (n < 0) {
                unzCloseCurrentFile(m_file);
                refuse(QStringLiteral("o livro está danificado (parte \"%1\")").arg(name));
            }
            if (n == 0)
                break;
            out.append(buffer, n);
            if (out.size() > kMaxPart) {
                unzCloseCurrentFile(m_file);
                refuse(QStringLiteral("o livro é demasiado grande (parte \"%1\")").arg(name));
            }
        }
        unzCloseCurrentFile(m_file);
        if (out.isNull())
            out = QByteArray("");
        return out;
    }

private:
    unzFile m_file;
};

QStringList sharedStrings(const QByteArray& xml)
{
    QStringList out;
    if (xml.isEmpty())
        return out; // a workbook whose texts are all in its cells
    QXmlStreamReader r(xml);
    QString current;
    int phonetic = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("si"))
                current.clear();
            else if (r.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (r.name() == QLatin1String("t") && !phonetic)
                current += r.readElementText();
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("si"))
                out << current;
            else if (r.name() == QLatin1String("rPh"))
                --phonetic;
        }
    }
    if (r.hasError())
        refuse(QStringLiteral("o livro está danificado (textos partilhados: %1)").arg(r.errorString()));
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
        refuse(QStringLiteral("não é um livro do Excel (.xlsx): falta a parte xl/workbook.xml"));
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

QDate fromSerial(double serial)
{
    // Excel counts days from 1899-12-30 (its 1900-02-29 that never was is before any bird).
    return QDate(1899, 12, 30).addDays(qint64(serial));
}

} // namespace

Sheet readCsv(const QByteArray& bytes)
{
    Sheet sheet;
    const QString text = decodeText(bytes, sheet.encoding);
    const QChar separator = separatorOf(text);
    QVariantList record;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    int recordNumber = 1;
    const auto endField = [&] {
        record << field;
        field.clear();
        fieldStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && !fieldStarted && field.isEmpty()) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endField();
            addRecord(sheet, record, recordNumber++);
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted)
        refuse(QStringLiteral("o ficheiro acaba dentro de um campo entre aspas (falta fechar umas aspas)"));
    if (fieldStarted || !field.isEmpty() || !record.isEmpty()) {
        endField();
        addRecord(sheet, record, recordNumber);
    }
    if (sheet.headings.isEmpty())
        refuse(QStringLiteral("o ficheiro está vazio"));
    return sheet;
}

Sheet readXlsx(const QString& path)
{
    Zip zip(path);
    if (!zip.isOpen())
        refuse(QStringLiteral("não é um livro do Excel (.xlsx)"));
    const QString part = firstSheetPart(zip);
    const QStringList strings = sharedStrings(zip.read(QStringLiteral("xl/sharedStrings.xml")));
    const std::vector<bool> dates = dateStyles(zip.read(QStringLiteral("xl/styles.xml")));
    const QByteArray xml = zip.read(part);
    if (xml.isNull())
        refuse(QStringLiteral("o livro não tem a folha \"%1\"").arg(part));

    Sheet sheet;
    QXmlStreamReader r(xml);
    QVariantList record;
    int rowNumber = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("row")) {
            const QStringView number = r.attributes().value(QLatin1String("r"));
            // A number the format does not allow (none, 0, negative, text) counts on from the last row.
            rowNumber = number.toInt() > 0 ? number.toInt() : rowNumber + 1;
            record.clear();
        } else if (r.isEndElement() && r.name() == QLatin1String("row")) {
            addRecord(sheet, record, rowNumber);
        } else if (r.isStartElement() && r.name() == QLatin1String("c")) {
            const QXmlStreamAttributes a = r.attributes();
            const QStringView reference = a.value(QLatin1String("r"));
            const int column = reference.isEmpty() ? int(record.size()) : columnOf(reference);
            if (!reference.isEmpty() && rowOf(reference) > 0)
                rowNumber = rowOf(reference);
            const QString type = a.value(QLatin1String("t")).toString();
            const int style = a.value(QLatin1String("s")).toInt();
            QString raw;
            bool inlineText = false;
            while (!r.atEnd()) {
                r.readNext();
                if (r.isStartElement() && (r.name() == QLatin1String("v") || (r.name() == QLatin1String("t")))) {
                    inlineText = r.name() == QLatin1String("t");
                    raw += r.readElementText();
                } else if (r.isEndElement() && r.name() == QLatin1String("c")) {
                    break;
                }
            }
            QVariant value;
            if (type == QLatin1String("s")) {
                const int index = raw.toInt();
                if (index < 0 || index >= strings.size())
                    refuse(QStringLiteral("o livro está danificado (texto %1 de %2)").arg(index).arg(strings.size()));
                value = strings.at(index);
            } else if (type == QLatin1String("inlineStr") || type == QLatin1String("str") || inlineText) {
                value = raw;
            } else if (type == QLatin1String("b")) {
                value = raw.trimmed() == QLatin1String("1");
            } else if (type == QLatin1String("e")) {
                value = raw; // "#N/A" and the like: refused by the checks as what they are
            } else if (!raw.isEmpty()) {
                bool ok = false;
                const double number = raw.toDouble(&ok);
                if (!ok)
                    value = raw;
                else if (style >= 0 && size_t(style) < dates.size() && dates[size_t(style)])
                    value = fromSerial(number);
                else
                    value = number;
            }
            if (column < 0 || column > 16383)
                continue;
            while (record.size() < column)
                record << QVariant();
            if (record.size() == column)
                record << value;
            else
                record[column] = value;
        }
    }
    if (r.hasError())
        refuse(QStringLiteral("o livro está danificado (folha: %1)").arg(r.errorString()));
    if (sheet.headings.isEmpty())
        refuse(QStringLiteral("a primeira folha do livro está vazia"));
    return sheet;
}

Sheet readSheet(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        refuse(QStringLiteral("o ficheiro \"%1\" não existe").arg(path));
    if (!info.isFile())
        refuse(QStringLiteral("\"%1\" não é um ficheiro").arg(path));
    if (info.size() > kMaxFile)
        refuse(QStringLiteral("o ficheiro \"%1\" é demasiado grande (%2 MB)").arg(path).arg(info.size() >> 20));
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return readXlsx(path);
    if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) && !path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        refuse(QStringLiteral("o ficheiro \"%1\" não é .csv nem .xlsx").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(QStringLiteral("não foi possível ler o ficheiro \"%1\": %2").arg(path, file.errorString()));
    return readCsv(file.readAll());
}

} // namespace exchange
