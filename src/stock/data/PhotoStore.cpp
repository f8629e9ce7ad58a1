#include "stock/data/PhotoStore.h"

#include "core/data/AppPaths.h"
#include "stock/data/PhotoFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PhotoStore {

namespace {

QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}

bool sameContents(const QString& a, const QString& b)
{
    const QFileInfo ia(a), ib(b);
    if (ia.size() != ib.size())
        return false;
    const QByteArray da = digest(a);
    return !da.isEmpty() && da == digest(b);
}

// "IMG_0001.jpg", then "IMG_0001_2.jpg", "IMG_0001_3.jpg"...
QString candidate(const QDir& folder, const QFileInfo& chosen, int n)
{
    if (n == 1)
        return folder.filePath(chosen.fileName());
    const QString suffix = chosen.completeSuffix();
    const QString name = chosen.completeBaseName() + QStringLiteral("_%1").arg(n);
    return folder.filePath(suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix);
}

} // namespace

bool ensureFolder(QString& folder, QString& error)
{
    folder = AppPaths::imagesFolder();
    if (QDir(folder).exists() || QDir().mkpath(folder))
        return true;
    error = QCoreApplication::translate("PhotoStore", "Não foi possível criar a pasta das imagens \"%1\".").arg(QDir::toNativeSeparators(folder));
    return false;
}

bool take(const QString& chosen, QString& stored, QString& error)
{
    const QString shown = QDir::toNativeSeparators(chosen);
    const QFileInfo source(chosen);
    if (!source.exists()) {
        error = QCoreApplication::translate("PhotoStore", "O ficheiro \"%1\" não existe.").arg(shown);
        return false;
    }
    // Decoded whole before it is taken: what cannot be shown is never stored.
    const PhotoFile::Picture picture = PhotoFile::read(chosen);
    if (picture.image.isNull()) {
        if (!picture.known)
            error = QCoreApplication::translate("PhotoStore", "O ficheiro \"%1\" não é uma imagem que o programa consiga mostrar%2.")
                        .arg(shown, picture.error.startsWith(QLatin1String("não é uma imagem"))
                                        ? QString()
                                        : QStringLiteral(" (%1)").arg(picture.error));
        else
            error = QCoreApplication::translate("PhotoStore", "A imagem \"%1\" não pode ser usada: %2.").arg(shown, picture.error);
        return false;
    }
    QString folderPath;
    if (!ensureFolder(folderPath, error))
        return false;
    const QDir folder(folderPath);
    const QString sourcePath = source.canonicalFilePath();
    for (int n = 1;; ++n) {
        const QString target = candidate(folder, source, n);
        const QFileInfo existing(target);
        if (existing.exists()) {
            if (existing.canonicalFilePath() == sourcePath || sameContents(sourcePath, target)) {
                stored = QDir::cleanPath(target);
                return true;
            }
            continue;
        }
        QFile file(sourcePath);
        if (!file.copy(target)) {
            error = QCoreApplication::translate("PhotoStore", "Não foi possível copiar \"%1\" para \"%2\": %3")
                        .arg(QDir::toNativeSeparators(chosen), QDir::toNativeSeparators(target), file.errorString());
            return false;
        }
        stored = QDir::cleanPath(target);
        return true;
    }
}

}
