// Photographs: the copy into the images folder (never over another picture of
// the same name), loading, cancelling, removing, and the viewer's zooms; what
// cannot be shown refused at the door, a very large picture shown scaled, and
// a stored path that names a pipe never holding the card.
#include "CardDriver.h"
#include "TestSupport.h"
#include "core/data/AppPaths.h"
#include "stock/data/PhotoStore.h"
#include "stock/frmImg.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace CardDriver;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

// A picture of a size and colour, so that copies can be told apart.
QString makePicture(const QString& folder, const QString& name, QSize size, Qt::GlobalColor colour)
{
    QDir().mkpath(folder);
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QDir(folder).filePath(name);
    image.save(path, "PNG");
    return path;
}

QColor colourOf(const QString& path)
{
    return QImage(path).pixelColor(0, 0);
}

QStringList imageFiles()
{
    return QDir(AppPaths::imagesFolder()).entryList(QDir::Files, QDir::Name);
}

struct FileChooser {
    QString answer;
    FileChooser()
    {
        Dialogs::setFileResponder([this](const QString&, const QString&) { return answer; });
    }
    ~FileChooser() { Dialogs::setFileResponder(nullptr); }
};

QLabel* photoBox(const Card& c)
{
    return c.find<QLabel>(QStringLiteral("Foto"));
}

// PNG files made byte by byte, for pictures no image library would write.
namespace Png {

quint32 crc(const QByteArray& bytes)
{
    quint32 c = 0xffffffffu;
    for (const char byte : bytes) {
        c ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    QByteArray out(4, '\0');
    qToBigEndian(quint32(data.size()), out.data());
    const QByteArray body = QByteArray(type) + data;
    QByteArray sum(4, '\0');
    qToBigEndian(crc(body), sum.data());
    return out + body + sum;
}

QByteArray header(quint32 width, quint32 height)
{
    QByteArray ihdr(13, '\0');
    qToBigEndian(width, ihdr.data());
    qToBigEndian(height, ihdr.data() + 4);
    ihdr[8] = 8; // bits per sample
    ihdr[9] = 2; // red, green, blue
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr);
}

// A black picture of any size in a small file: the rows' zero bytes as one
// deflate block of repeats.
QByteArray black(quint32 width, quint32 height)
{
    const quint64 bytes = quint64(height) * (1 + 3 * quint64(width));
    QByteArray z("\x78\x01", 2);
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](quint32 value, int n) { // least significant bit first
        for (int i = 0; i < n; ++i) {
            bits |= ((value >> i) & 1u) << count;
            if (++count == 8) {
                z.append(char(bits));
                bits = 0;
                count = 0;
            }
        }
    };
    const auto code = [&](quint32 value, int n) { // Huffman codes go most significant bit first
        for (int i = n - 1; i >= 0; --i)
            put((value >> i) & 1u, 1);
    };
    put(1, 1); // the last block
    put(1, 2); // fixed codes
    code(0x30, 8); // the literal 0
    const quint64 repeats = (bytes - 1) / 258;
    for (quint64 i = 0; i < repeats; ++i) {
        code(0xc5, 8); // length 258
        code(0, 5);    // distance 1
    }
    for (quint64 i = 0; i < (bytes - 1) % 258; ++i)
        code(0x30, 8);
    code(0, 7); // end of block
    if (count)
        z.append(char(bits));
    QByteArray adler(4, '\0');
    qToBigEndian(quint32(((bytes % 65521) << 16) | 1), adler.data());
    z += adler;
    return header(width, height) + chunk("IDAT", z) + chunk("IEND", {});
}

} // namespace Png

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qWarning("%s not written", qPrintable(path));
    return path;
}

// A picture of coloured noise, so that its file is not all alike.
QByteArray noisePng()
{
    QImage image(64, 48, QImage::Format_RGB32);
    quint32 x = 12345;
    for (int r = 0; r < image.height(); ++r)
        for (int c = 0; c < image.width(); ++c) {
            x = x * 1103515245u + 12345u;
            image.setPixel(c, r, x >> 8);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

frmImg* viewer()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frmImg*>(w); v && v->isVisible())
            return v;
    return nullptr;
}

} // namespace

class PhotoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameNameFromTwoFolders();
    void sameFileIsReused();
    void notAPicture();
    void folderMadeOnDemand();
    void loadCancelAndWrite();
    void removeKeepsTheFile();
    void missingFileShowsNothing();
    void viewerZoomsFromTheNaturalSize();
    void viewerOnlyForAStoredPhoto();
    void refusedAtTheDoor_data();
    void refusedAtTheDoor();
    void veryLargeShownScaled();
    void pipeDoesNotHoldTheCard();
};

void PhotoTest::sameNameFromTwoFolders()
{
    AppFixture app;
    QTemporaryDir cameras;
    const QString red = makePicture(cameras.filePath("a"), "IMG_0001.png", {40, 30}, Qt::red);
    const QString blue = makePicture(cameras.filePath("b"), "IMG_0001.png", {40, 30}, Qt::blue);
    const QString green = makePicture(cameras.filePath("c"), "IMG_0001.png", {40, 30}, Qt::green);
    QString first, second, third, error;
    QVERIFY(PhotoStore::take(red, first, error));
    QVERIFY(PhotoStore::take(blue, second, error));
    QVERIFY(PhotoStore::take(green, third, error));
    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("IMG_0001.png"));
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("IMG_0001_2.png"));
    QCOMPARE(QFileInfo(third).fileName(), QStringLiteral("IMG_0001_3.png"));
    QCOMPARE(colourOf(first), QColor(Qt::red));
    QCOMPARE(colourOf(second), QColor(Qt::blue));
    QCOMPARE(colourOf(third), QColor(Qt::green));
    QCOMPARE(QFileInfo(first).absolutePath(), QDir(AppPaths::imagesFolder()).absolutePath());
}

void PhotoTest::sameFileIsReused()
{
    AppFixture app;
    QTemporaryDir cameras;
    const QString red = makePicture(cameras.path(), "ave.png", {20, 20}, Qt::red);
    QString once, twice, inside, error;
    QVERIFY(PhotoStore::take(red, once, error));
    QVERIFY(PhotoStore::take(red, twice, error));
    QCOMPARE(twice, once);
    // The copy itself chosen from the images folder is taken as it is.
    QVERIFY(PhotoStore::take(once, inside, error));
    QCOMPARE(inside, once);
    QCOMPARE(imageFiles(), QStringList{"ave.png"});
    QCOMPARE(colourOf(once), QColor(Qt::red));
}

void PhotoTest::notAPicture()
{
    AppFixture app;
    QTemporaryDir cameras;
    const QString text = cameras.filePath("notas.jpg");
    QFile f(text);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("não é uma imagem");
    f.close();
    QString stored, error;
    QVERIFY(!PhotoStore::take(text, stored, error));
    QVERIFY2(error.contains(QStringLiteral("não é uma imagem")), qPrintable(error));
    QVERIFY(stored.isEmpty());
    QCOMPARE(imageFiles(), QStringList{});
}

void PhotoTest::folderMadeOnDemand()
{
    AppFixture app;
    QVERIFY(QDir(AppPaths::imagesFolder()).removeRecursively());
    addBird(QStringLiteral("Passaros"), QStringLiteral("C-1"));
    Card c;
    c.open(QStringLiteral("C-1"));
    FileChooser chooser; // cancelled
    c.click(QStringLiteral("btImg"));
    QVERIFY(QDir(AppPaths::imagesFolder()).exists());
}

void PhotoTest::loadCancelAndWrite()
{
    AppFixture app;
    QTemporaryDir cameras;
    const QString first = makePicture(cameras.path(), "um.png", {60, 40}, Qt::red);
    const QString second = makePicture(cameras.path(), "dois.png", {60, 40}, Qt::blue);
    addBird(QStringLiteral("Passaros"), QStringLiteral("C-1"));
    Card c;
    c.open(QStringLiteral("C-1"));
    QVERIFY(photoBox(c)->pixmap().isNull());
    FileChooser chooser;
    MessageRecorder messages;
    chooser.answer = first;
    c.click(QStringLiteral("btImg"));
    chooser.answer = second;
    c.click(QStringLiteral("btImg"));
    const QString kept = QDir(AppPaths::imagesFolder()).filePath("dois.png");
    QCOMPARE(c.w->PendingPhotoPath(), kept);
    QVERIFY(!photoBox(c)->pixmap().isNull());
    // Cancelling the dialog changes nothing.
    chooser.answer.clear();
    c.click(QStringLiteral("btImg"));
    QCOMPARE(c.w->PendingPhotoPath(), kept);
    QVERIFY(!photoBox(c)->pixmap().isNull());
    QCOMPARE(messages.texts(), QStringList{});
    QVERIFY(c.w->close());
    QCOMPARE(stored("Passaros", "C-1", "Foto").toString(), kept);
    QCOMPARE(imageFiles(), (QStringList{"dois.png", "um.png"}));

    // A file that is not a picture is reported; the photograph stays.
    c.open(QStringLiteral("C-1"));
    QVERIFY(c.w->PendingPhotoPath().isEmpty());
    QVERIFY(!photoBox(c)->pixmap().isNull());
    const QString notes = cameras.filePath("notas.txt");
    QFile f(notes);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("texto");
    f.close();
    chooser.answer = notes;
    c.click(QStringLiteral("btImg"));
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].title, QStringLiteral("Vivizoza DE"));
    QCOMPARE(messages.messages[0].icon, QMessageBox::Critical);
    QVERIFY(c.w->PendingPhotoPath().isEmpty());
    QVERIFY(c.w->close());
    QCOMPARE(stored("Passaros", "C-1", "Foto").toString(), kept);
}

void PhotoTest::removeKeepsTheFile()
{
    AppFixture app;
    const QString picture = makePicture(AppPaths::imagesFolder(), "ave.png", {30, 30}, Qt::red);
    addBird(QStringLiteral("Passaros"), QStringLiteral("C-1"), {{"Foto", picture}});
    Card c;
    c.open(QStringLiteral("C-1"));
    QVERIFY(!photoBox(c)->pixmap().isNull());
    auto* remove = c.w->findChild<QAction*>(QStringLiteral("mnuDeleteImg"));
    QCOMPARE(remove->text(), QStringLiteral("Apagar Imagem"));
    QTest::mousePress(photoBox(c), Qt::RightButton);
    QMenu* menu = qobject_cast<QMenu*>(remove->parent());
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
    remove->trigger();
    QVERIFY(photoBox(c)->pixmap().isNull());
    // With no picture shown the menu is not offered.
    QTest::mousePress(photoBox(c), Qt::RightButton);
    QTest::qWait(50);
    QVERIFY(!menu->isVisible());
    QVERIFY(c.w->close());
    QVERIFY(stored("Passaros", "C-1", "Foto").isNull());
    QVERIFY(QFile::exists(picture));
}

void PhotoTest::missingFileShowsNothing()
{
    AppFixture app;
    addBird(QStringLiteral("Passaros"), QStringLiteral("C-1"),
            {{"Foto", QDir(AppPaths::imagesFolder()).filePath("apagada.jpg")}});
    Card c;
    c.open(QStringLiteral("C-1"));
    QVERIFY(photoBox(c)->pixmap().isNull());
    QTest::mousePress(photoBox(c), Qt::RightButton);
    QTest::qWait(50);
    QVERIFY(!qobject_cast<QMenu*>(c.w->findChild<QAction*>(QStringLiteral("mnuDeleteImg"))->parent())->isVisible());
    QVERIFY(c.w->close());
    QVERIFY(!stored("Passaros", "C-1", "Foto").isNull()); // the path is kept as it was
}

void PhotoTest::viewerZoomsFromTheNaturalSize()
{
    AppFixture app;
    const QString picture = makePicture(AppPaths::imagesFolder(), "ave.png", {120, 80}, Qt::red);
    addBird(QStringLiteral("Passaros"), QStringLiteral("C-1"), {{"Foto", picture}});
    Card c;
    c.open(QStringLiteral("C-1"));
    Card::type(c.field(0), QStringLiteral("ANEL-1")); // pending while the viewer is open
    QTest::mouseDClick(photoBox(c), Qt::LeftButton);
    frmImg* v = viewer();
    QVERIFY(v);
    QVERIFY(!c.w->isVisible());
    QCOMPARE(v->windowTitle(), QStringLiteral("C-1"));
    QVERIFY(v->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(v->naturalSize(), QSize(120, 80));
    auto* foto = v->findChild<QLabel*>(QStringLiteral("Foto"));
    QCOMPARE(foto->size(), QSize(120, 80));
    QCOMPARE(v->size(), QSize(120, 80));
    const auto zoom = [&](const char* item) { v->findChild<QAction*>(QLatin1String(item))->trigger(); };
    zoom("mnu2X");
    QCOMPARE(foto->size(), QSize(240, 160));
    QCOMPARE(v->size(), QSize(240, 160));
    zoom("mnu05X");
    QCOMPARE(foto->size(), QSize(60, 40)); // half the natural size, not a quarter
    zoom("mnu3X");
    QCOMPARE(foto->size(), QSize(360, 240));
    zoom("mnu1X");
    QCOMPARE(foto->size(), QSize(120, 80));
    QCOMPARE(v->findChild<QAction*>(QStringLiteral("mnu05X"))->text(), QStringLiteral("50%"));
    // A double-click on the picture closes the viewer and brings the card back, edits and all.
    QTest::mouseDClick(foto, Qt::LeftButton);
    QTRY_VERIFY(!viewer());
    QVERIFY(c.w->isVisible());
    QCOMPARE(c.field(0)->text(), QStringLiteral("ANEL-1"));
    QVERIFY(c.w->close());
    QCOMPARE(stored("Passaros", "C-1", "Anilha").toString(), QStringLiteral("ANEL-1"));

    // Asked for another bird while hidden for the viewer, the card shows that bird.
    addBird(QStringLiteral("Arquivo_Passaros"), QStringLiteral("C-2"), {{"Anilha", "ARQ"}});
    c.open(QStringLiteral("C-1"));
    Card::type(c.field(0), QStringLiteral("ANEL-2"));
    QTest::mouseDClick(photoBox(c), Qt::LeftButton);
    QTRY_VERIFY(viewer());
    c.w->IsArchive(true);
    c.w->SetNome(QStringLiteral("C-2"));
    c.w->show();
    QCOMPARE(c.field(6)->text(), QStringLiteral("C-2"));
    QCOMPARE(c.field(0)->text(), QStringLiteral("ARQ"));
    QCOMPARE(stored("Passaros", "C-1", "Anilha").toString(), QStringLiteral("ANEL-2"));
    viewer()->close();
    QCOMPARE(c.field(6)->text(), QStringLiteral("C-2"));
}

void PhotoTest::viewerOnlyForAStoredPhoto()
{
    AppFixture app;
    QTemporaryDir cameras;
    addBird(QStringLiteral("Passaros"), QStringLiteral("C-1"));
    Card c;
    c.open(QStringLiteral("C-1"));
    FileChooser chooser;
    chooser.answer = makePicture(cameras.path(), "nova.png", {10, 10}, Qt::red);
    c.click(QStringLiteral("btImg"));
    QVERIFY(!photoBox(c)->pixmap().isNull());
    QTest::mouseDClick(photoBox(c), Qt::LeftButton);
    QVERIFY(!viewer());
    QVERIFY(c.w->isVisible());
}

void PhotoTest::refusedAtTheDoor_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    const QByteArray good = noisePng();
    QByteArray damaged = good;
    const qsizetype data = damaged.indexOf("IDAT") + 4;
    damaged[data + 10] = char(damaged[data + 10] ^ 0x5a); // the chunk no longer matches its CRC
    QTest::newRow("cut short") << good.left(good.size() * 2 / 3) << "está danificada ou incompleta";
    QTest::newRow("a damaged chunk") << damaged << "está danificada ou incompleta";
    QTest::newRow("16000 x 15000") << Png::header(16000, 15000) + Png::chunk("IDAT", QByteArray("\x78\x01\x03\x00\x00\x00\x00\x01", 8))
                                          + Png::chunk("IEND", {})
                                   << "é grande de mais: 16000 × 15000 pontos (o limite é 100 megapíxeis)";
    QTest::newRow("only a header") << Png::header(40, 30) << "está danificada ou incompleta";
}

// Loaded from the card: a message, and nothing taken into the images folder.
void PhotoTest::refusedAtTheDoor()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    AppFixture app;
    QTemporaryDir cameras;
    addBird(QStringLiteral("Passaros"), QStringLiteral("C-1"));
    Card c;
    c.open(QStringLiteral("C-1"));
    FileChooser chooser;
    MessageRecorder messages;
    chooser.answer = writeFile(cameras.filePath(QStringLiteral("ave.png")), bytes);
    c.click(QStringLiteral("btImg"));
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].icon, QMessageBox::Critical);
    QVERIFY2(messages.lastText().contains(said), qPrintable(messages.lastText()));
    QVERIFY(c.w->PendingPhotoPath().isEmpty());
    QCOMPARE(imageFiles(), QStringList{});
    QVERIFY(c.w->close());
    QVERIFY(stored("Passaros", "C-1", "Foto").isNull());
}

// 72 megapixels decode (too many for the image library's default room): the
// card shows the picture, and the viewer shows it scaled down.
void PhotoTest::veryLargeShownScaled()
{
    // Decoding 72 megapixels takes seconds on a loaded machine or under the
    // sanitizers; the card is still under its own ten-second limit.
    constexpr int DecodeWait = 10000;
    AppFixture app;
    QTemporaryDir cameras;
    addBird(QStringLiteral("Passaros"), QStringLiteral("C-1"));
    Card c;
    c.open(QStringLiteral("C-1"));
    FileChooser chooser;
    MessageRecorder messages;
    chooser.answer = writeFile(cameras.filePath(QStringLiteral("grande.png")), Png::black(9000, 8000));
    c.click(QStringLiteral("btImg"));
    QCOMPARE(messages.texts(), QStringList{});
    QTRY_VERIFY_WITH_TIMEOUT(!photoBox(c)->pixmap().isNull(), DecodeWait);
    QVERIFY(c.w->close());
    QCOMPARE(imageFiles(), QStringList{"grande.png"});

    c.open(QStringLiteral("C-1"));
    QTRY_VERIFY_WITH_TIMEOUT(!photoBox(c)->pixmap().isNull(), DecodeWait);
    QTest::mouseDClick(photoBox(c), Qt::LeftButton);
    frmImg* v = viewer();
    QVERIFY(v);
    QTRY_VERIFY_WITH_TIMEOUT(!v->naturalSize().isEmpty(), DecodeWait);
    const QSize shown = v->naturalSize();
    QVERIFY2(qint64(shown.width()) * shown.height() <= frmImg::MaxShownPixels, qPrintable(QString::number(shown.width())));
    QVERIFY(shown.width() > 4000);
    QCOMPARE(qRound(shown.width() * 8.0 / shown.height()), 9);
    // NIDOTECA_KEEP_PICTURES=folder keeps what the card and the viewer showed.
    const QString keep = qEnvironmentVariable("NIDOTECA_KEEP_PICTURES");
    if (!keep.isEmpty())
        v->grab().scaled(800, 800, Qt::KeepAspectRatio).save(QDir(keep).filePath(QStringLiteral("photo-viewer-large.png")));
    v->close();
    if (!keep.isEmpty())
        c.w->grab().save(QDir(keep).filePath(QStringLiteral("photo-card-large.png")));
}

// A stored path that names a pipe: the card and the viewer open at once with
// an empty picture, however long the pipe waits for a writer. Should the card
// wait, a helper opens the pipe's other end after a while and the test fails.
void PhotoTest::pipeDoesNotHoldTheCard()
{
    AppFixture app;
    const QString pipe = QDir(AppPaths::imagesFolder()).filePath(QStringLiteral("ave.png"));
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    addBird(QStringLiteral("Passaros"), QStringLiteral("C-1"), {{"Foto", pipe}});
    std::atomic_bool finished{false};
    std::atomic_bool released{false};
    std::thread helper([&] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        while (!finished) {
            // Opens only while a reader waits at the other end.
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                released = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    {
        Card c;
        c.open(QStringLiteral("C-1"));
        QTest::mouseDClick(photoBox(c), Qt::LeftButton);
        frmImg* v = viewer();
        QVERIFY(v);
        QVERIFY(v->naturalSize().isEmpty());
        v->close();
        QVERIFY(photoBox(c)->pixmap().isNull());
        QVERIFY(c.w->close());
    }
    finished = true;
    helper.join();
    QVERIFY2(!released, "the card waited for the pipe");
    QCOMPARE(stored("Passaros", "C-1", "Foto").toString(), pipe);
}

QTEST_MAIN(PhotoTest)
#include "PhotoTest.moc"
