#include "core/data/DerivedKey.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <future>
#include <sys/stat.h>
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
    QHash<QByteArray, QByteArray> keys;  // password and salt -> raw key text
    QHash<QByteArray, QByteArray> salts; // the file's device and inode -> its salt
    QHash<QByteArray, std::shared_future<QByteArray>> coming; // being worked out by prepare()
};

Cache& cache()
{
    static Cache* const c = new Cache; // used by connections that close during exit
    return *c;
}

// The salt is read once per file: closing any descriptor of a file drops
// every lock this process holds on it, the engine's included, and a
// connection that lost its lock lets another process take the file for
// unused and remove the write-ahead log the connection still writes to.
QByteArray saltOf(const QString& path)
{
    struct stat st {};
    const bool known = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    const QByteArray inode = QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
    Cache& c = cache();
    if (known) {
        QMutexLocker lock(&c.mutex);
        const auto salt = c.salts.constFind(inode);
        if (salt != c.salts.constEnd())
            return *salt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(SaltBytes);
    if (salt.size() != SaltBytes)
        return {};
    if (known) {
        QMutexLocker lock(&c.mutex);
        if (c.salts.size() >= MostKept)
            c.salts.clear();
        c.salts.insert(inode, salt);
    }
    return salt;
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
