#include "phone/data/PhoneAccess.h"

#include "core/data/UnitOfWork.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace PhoneAccess {

namespace {

QDateTime readTime(const QVariant& v)
{
    return v.isNull() ? QDateTime() : QDateTime::fromString(v.toString(), Qt::ISODate);
}

QString writeTime(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

Device deviceFrom(const QVariantList& row)
{
    return Device{row.value(0).toLongLong(), row.value(1).toString(), row.value(2).toString(),
                  readTime(row.value(3)), readTime(row.value(4))};
}

} // namespace

QString randomToken()
{
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

QString tokenHash(const QString& token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

NewDevice pair(const db::ConnectionPtr& c, const QString& name, const QDateTime& now)
{
    NewDevice made;
    made.token = randomToken();
    made.device.name = name;
    made.device.antiForgery = randomToken();
    made.device.paired = now;
    made.device.lastUse = now;
    c->execute(QStringLiteral("INSERT INTO TEL_DISPOSITIVOS (Nome, TokenHash, AntiForgery, Emparelhado, [ÚltimoUso]) "
                              "VALUES (?, ?, ?, ?, ?)"),
               {name, tokenHash(made.token), made.device.antiForgery, writeTime(now), writeTime(now)});
    made.device.id = c->lastInsertRowId();
    return made;
}

std::optional<Device> deviceOf(const db::ConnectionPtr& c, const QString& token)
{
    if (token.isEmpty())
        return std::nullopt;
    const auto rows = c->rows(QStringLiteral("SELECT Id, Nome, AntiForgery, Emparelhado, [ÚltimoUso] "
                                             "FROM TEL_DISPOSITIVOS WHERE TokenHash = ?"),
                              {tokenHash(token)});
    if (rows.empty())
        return std::nullopt;
    return deviceFrom(rows.front());
}

void touch(const db::ConnectionPtr& c, qint64 device, const QDateTime& now)
{
    c->execute(QStringLiteral("UPDATE TEL_DISPOSITIVOS SET [ÚltimoUso] = ? WHERE Id = ?"), {writeTime(now), device});
}

std::vector<Device> devices(const db::ConnectionPtr& c)
{
    std::vector<Device> out;
    for (const auto& row : c->rows(QStringLiteral("SELECT Id, Nome, AntiForgery, Emparelhado, [ÚltimoUso] "
                                                  "FROM TEL_DISPOSITIVOS ORDER BY [ÚltimoUso] DESC, Id DESC")))
        out.push_back(deviceFrom(row));
    return out;
}

void forget(const db::ConnectionPtr& c, qint64 device)
{
    c->execute(QStringLiteral("DELETE FROM TEL_DISPOSITIVOS WHERE Id = ?"), {device});
}

bool sameSecret(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    if (x.size() != y.size() || x.isEmpty())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        diff |= static_cast<unsigned char>(x[i] ^ y[i]);
    return diff == 0;
}

QString calendarToken(const db::ConnectionPtr& c)
{
    db::UnitOfWork work(c);
    QString token = c->scalar(QStringLiteral("SELECT Token FROM TEL_CALENDARIO LIMIT 1")).toString();
    if (token.isEmpty()) {
        token = randomToken();
        c->execute(QStringLiteral("INSERT INTO TEL_CALENDARIO (Token) VALUES (?)"), {token});
    }
    work.commit();
    return token;
}

bool isCalendarToken(const db::ConnectionPtr& c, const QString& token)
{
    const QString stored = c->scalar(QStringLiteral("SELECT Token FROM TEL_CALENDARIO LIMIT 1")).toString();
    return sameSecret(stored, token);
}

std::optional<QString> recall(const db::ConnectionPtr& c, const QString& requestId)
{
    const auto rows = c->rows(QStringLiteral("SELECT Resposta FROM TEL_PEDIDOS WHERE IdPedido = ?"), {requestId});
    if (rows.empty())
        return std::nullopt;
    return rows.front().value(0).toString();
}

void remember(const db::ConnectionPtr& c, const QString& requestId, qint64 device, const QString& answer,
              const QDateTime& now)
{
    c->execute(QStringLiteral("INSERT INTO TEL_PEDIDOS (IdPedido, Dispositivo, Quando, Resposta) VALUES (?, ?, ?, ?)"),
               {requestId, device, writeTime(now), answer});
}

bool isRequestId(const QString& requestId)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9-]{16,64}$"));
    return shape.match(requestId).hasMatch();
}

} // namespace PhoneAccess
