#include "stock/data/PhotoFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PhotoFile {

namespace {

// The whole file, or an error; a name that is not a regular file is never
// read, and opening it does not wait for a writer.
QByteArray contents(const QString& path, QString& error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errno == ENOENT ? QCoreApplication::translate("PhotoFile", "o ficheiro não existe") : QString::fromLocal8Bit(::strerror(errno));
        return {};
    }
    QByteArray bytes;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = QString::fromLocal8Bit(::strerror(errno));
    } else if (!S_ISREG(st.st_mode)) {
        error = QCoreApplication::translate("PhotoFile", "não é um ficheiro comum");
    } else if (st.st_size > MaxBytes) {
        error = QCoreApplication::translate("PhotoFile", "o ficheiro tem mais de %1 MB").arg(MaxBytes / (1024 * 1024));
    } else {
        bytes.resize(qsizetype(st.st_size));
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        if (done != bytes.size()) {
            error = QCoreApplication::translate("PhotoFile", "o ficheiro não pôde ser lido");
            bytes.clear();
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace

Picture read(const QString& path, qint64 shownPixels)
{
    // Room for the largest picture taken, at the widest points there are.
    static const bool roomMade = [] {
        QImageReader::setAllocationLimit(int(MaxPixels * 8 / (1024 * 1024)) + 64);
        return true;
    }();
    Q_UNUSED(roomMade);

    Picture p;
    if (path.trimmed().isEmpty()) {
        p.error = QCoreApplication::translate("PhotoFile", "não há ficheiro");
        return p;
    }
    QByteArray bytes = contents(path, p.error);
    if (!p.error.isEmpty())
        return p;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        p.error = QCoreApplication::translate("PhotoFile", "não é uma imagem que o programa consiga mostrar");
        return p;
    }
    p.known = true;
    p.size = reader.size();
    const qint64 pixels = qint64(p.size.width()) * p.size.height();
    if (p.size.isValid() && pixels > MaxPixels) {
        p.error = QCoreApplication::translate("PhotoFile", "é grande de mais: %1 × %2 pontos (o limite é %3 megapíxeis)")
                      .arg(p.size.width())
                      .arg(p.size.height())
                      .arg(MaxPixels / 1'000'000);
        return p;
    }
    if (shownPixels > 0 && p.size.isValid() && pixels > shownPixels) {
        const double factor = std::sqrt(double(shownPixels) / double(pixels));
        reader.setScaledSize(QSize(std::max(1, int(p.size.width() * factor)), std::max(1, int(p.size.height() * factor))));
    }
    p.image = reader.read();
    if (p.image.isNull())
        p.error = QCoreApplication::translate("PhotoFile", "está danificada ou incompleta (%1)").arg(reader.errorString());
    return p;
}

} // namespace PhotoFile
