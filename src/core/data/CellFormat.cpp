#include "core/data/CellFormat.h"

#include "core/data/Money.h"
#include "core/data/RegionalFormats.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace CellFormat {

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("Sim") : QStringLiteral("Não");
}

// Lists show thousands of dates; the application's one date format is written
// by hand, without a format string to read for every cell.
QString dateText(const QDate& d)
{
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day); // one calendar computation, not one for each part
    if (ControlPanel_Functions::current().shortDate != QLatin1String("yyyy/MM/dd") || y < 1000 || y > 9999)
        return Regional::date(d);
    const char16_t text[10] = {char16_t('0' + y / 1000), char16_t('0' + y / 100 % 10), char16_t('0' + y / 10 % 10),
                               char16_t('0' + y % 10),   u'/', char16_t('0' + m / 10), char16_t('0' + m % 10),
                               u'/', char16_t('0' + day / 10), char16_t('0' + day % 10)};
    return QString(reinterpret_cast<const QChar*>(text), 10);
}

QString number(double value)
{
    return QLocale::c().toString(value, 'g', 15);
}

// Spaces group digits in the application's numbers; they are not part of the value.
QString withoutGrouping(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    return t;
}

QDate typedDate(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* format : {"yyyy/MM/dd", "yyyy-MM-dd", "yyyy/M/d", "yyyy-M-d"}) {
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return {};
}

QString refusal(const QString& text, const db::Field& field)
{
    const QString start = QCoreApplication::translate("CellFormat", "O valor \"%1\" não serve para o campo \"%2\": ").arg(text, field.name);
    switch (field.kind()) {
    case db::ValueKind::Date:
        return start + QCoreApplication::translate("CellFormat", "não é uma data. Escreva a data na forma aaaa/mm/dd (por exemplo 2024/03/15).");
    case db::ValueKind::Integer:
        return start + QCoreApplication::translate("CellFormat", "tem de ser um número inteiro.");
    case db::ValueKind::Real:
        return start + QCoreApplication::translate("CellFormat", "tem de ser um número (com ponto decimal, por exemplo 12.5).");
    case db::ValueKind::Money:
        return start + QCoreApplication::translate("CellFormat", "tem de ser um valor em euros (por exemplo 12.50).");
    case db::ValueKind::YesNo:
        return start + QCoreApplication::translate("CellFormat", "tem de ser Sim ou Não.");
    default:
        return start + QCoreApplication::translate("CellFormat", "não é um valor válido.");
    }
}

bool fitsSize(const QVariant& value, const db::Field& field, QString& message)
{
    if (field.kind() != db::ValueKind::Text || field.definedSize() <= 0 || value.isNull())
        return true;
    const qsizetype length = value.toString().size();
    if (length <= field.definedSize())
        return true;
    message = QCoreApplication::translate("CellFormat", "O texto tem %1 caracteres e o campo \"%2\" só aceita %3.")
                  .arg(length)
                  .arg(field.name)
                  .arg(field.definedSize());
    return false;
}

} // namespace

QString display(const QVariant& value, db::ValueKind kind)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>().toDisplayString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return dateText(value.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.time() == QTime(0, 0) ? Regional::date(dt.date()) : Regional::dateTime(dt);
    }
    case QMetaType::Bool:
        return yesNo(value.toBool());
    case QMetaType::LongLong:
        // Not through the variant's conversion, which looks up a registry
        // under a lock for every cell of a list.
        if (kind != db::ValueKind::YesNo)
            return QString::number(value.toLongLong());
        break;
    case QMetaType::QString:
        if (kind != db::ValueKind::YesNo)
            return value.toString();
        break;
    case QMetaType::Double:
        return number(value.toDouble());
    default:
        break;
    }
    if (kind == db::ValueKind::YesNo && value.canConvert<bool>())
        return yesNo(value.toBool());
    return value.toString();
}

QString editText(const QVariant& value, db::ValueKind kind)
{
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>().toPlainString();
    return display(value, kind);
}

bool parse(const QString& text, const db::Field& field, QVariant& value, QString& message)
{
    if (text.trimmed().isEmpty()) {
        value = QVariant();
        return true;
    }
    QVariant in = text;
    switch (field.kind()) {
    case db::ValueKind::Date: {
        const QDate d = typedDate(text);
        if (!d.isValid()) {
            message = refusal(text, field);
            return false;
        }
        in = d;
        break;
    }
    case db::ValueKind::Integer:
    case db::ValueKind::Real:
        in = withoutGrouping(text);
        break;
    default:
        break;
    }
    QVariant out;
    if (!db::coerceToKind(in, field.kind(), out)) {
        message = refusal(text, field);
        return false;
    }
    if (!fitsSize(out, field, message))
        return false;
    value = out;
    return true;
}

bool convert(const QVariant& in, const db::Field& field, QVariant& value, QString& message)
{
    if (in.typeId() == QMetaType::QString && field.kind() != db::ValueKind::Text && field.kind() != db::ValueKind::Any)
        return parse(in.toString(), field, value, message);
    QVariant out;
    if (!db::coerceToKind(in, field.kind(), out)) {
        message = refusal(in.toString(), field);
        return false;
    }
    if (!fitsSize(out, field, message))
        return false;
    value = out;
    return true;
}

bool isNumeric(db::ValueKind kind)
{
    return kind == db::ValueKind::Integer || kind == db::ValueKind::Real || kind == db::ValueKind::Money;
}

} // namespace CellFormat
