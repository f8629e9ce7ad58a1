#include "core/data/DerivedKey.h"

#include <QFile>
#include <QHash>
#include <QMutex>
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
};

Cache& cache()
{
    static Cache* const c = new Cache; // used by connections that close during exit
    return *c;
}

} // namespace

QByteArray DerivedKey::forFile(const QString& path, const QByteArray& password)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(SaltBytes);
    if (salt.size() != SaltBytes)
        return {};
    QByteArray id = password;
    id.append('\0').append(salt);

    Cache& c = cache();
    {
        QMutexLocker lock(&c.mutex);
        const auto known = c.keys.constFind(id);
        if (known != c.keys.constEnd())
            return *known;
    }
    unsigned char key[KeyBytes];
    if (PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                               reinterpret_cast<const unsigned char*>(salt.constData()), SaltBytes, Rounds, KeyBytes,
                               key)
        != 1)
        return {};
    const QByteArray raw = QByteArrayLiteral("x'")
        + QByteArray::fromRawData(reinterpret_cast<const char*>(key), KeyBytes).toHex() + QByteArrayLiteral("'");
    OPENSSL_cleanse(key, sizeof key);
    QMutexLocker lock(&c.mutex);
    if (c.keys.size() >= MostKept)
        c.keys.clear();
    c.keys.insert(id, raw);
    return raw;
}

} // namespace db
