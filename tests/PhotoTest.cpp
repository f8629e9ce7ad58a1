// Photographs: the copy into the images folder (never over another picture of
// the same name), loading, cancelling, removing, and the viewer's zooms.
#include "CardDriver.h"
#include "TestSupport.h"
#include "core/data/AppPaths.h"
#include "stock/data/PhotoStore.h"
#include "stock/frmImg.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>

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

QTEST_MAIN(PhotoTest)
#include "PhotoTest.moc"
