#include "core/data/DerivedKey.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <future>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace db {

namespace {

// The engine's settings for a file it made with its defaults: PBKDF2 with
// HMAC-SHA1, 64 000 rounds, a 16-byte salt at the start of the file, a 256-bit key.
constexpr int SaltBytes = 16;
constexpr int Rounds = 64000;
constexpr int KeyBytes = 32;
// A run opens a handful of files; the cache is emptied rather than grown past this.
constexpr int MostKept = 32;

struct Cache {
    QMutex mutex;
    QHash<QByteArray, QByteArray> keys; // password and salt -> raw key text
    QHash<QByteArray, std::shared_future<QByteArray>> coming; // being worked out by prepare()
};

Cache& cache()
{
    static Cache* const c = new Cache; // used by connections that close during exit
    return *c;
}

// The salt of the file, empty when it has none to read.
QByteArray saltOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(SaltBytes);
    return salt.size() == SaltBytes ? salt : QByteArray();
}

QByteArray derive(const QByteArray& password, const QByteArray& salt)
{
    unsigned char key[KeyBytes];
    if (PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                               reinterpret_cast<const unsigned char*>(salt.constData()), SaltBytes, Rounds, KeyBytes,
                               key)
        != 1)
        return {};
    const QByteArray raw = QByteArrayLiteral("x'")
        + QByteArray::fromRawData(reinterpret_cast<const char*>(key), KeyBytes).toHex() + QByteArrayLiteral("'");
    OPENSSL_cleanse(key, sizeof key);
    return raw;
}

void keep(Cache& c, const QByteArray& id, const QByteArray& raw)
{
    if (c.keys.size() >= MostKept)
        c.keys.clear();
    c.keys.insert(id, raw);
}

} // namespace

QByteArray DerivedKey::forFile(const QString& path, const QByteArray& password)
{
    const QByteArray salt = saltOf(path);
    if (salt.isEmpty())
        return {};
    QByteArray id = password;
    id.append('\0').append(salt);

    Cache& c = cache();
    std::shared_future<QByteArray> coming;
    {
        QMutexLocker lock(&c.mutex);
        const auto known = c.keys.constFind(id);
        if (known != c.keys.constEnd())
            return *known;
        coming = c.coming.value(id);
    }
    const QByteArray raw = coming.valid() ? coming.get() : derive(password, salt);
    if (raw.isEmpty())
        return {};
    QMutexLocker lock(&c.mutex);
    keep(c, id, raw);
    c.coming.remove(id);
    return raw;
}

void DerivedKey::prepare(const QString& path, const QByteArray& password)
{
    const QByteArray salt = saltOf(path);
    if (salt.isEmpty())
        return;
    QByteArray id = password;
    id.append('\0').append(salt);
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    if (c.keys.contains(id) || c.coming.contains(id))
        return;
    c.coming.insert(id, std::async(std::launch::async, derive, password, salt).share());
}

} // namespace db
