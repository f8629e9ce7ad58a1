// The breeder's personal data and prizes: the change, save and cancel states,
// a save the database refuses, the question on closing (also when the main
// window closes), and the prizes grid.
#include "ScreenDriver.h"
#include "core/data/SettingsStore.h"
#include "TestSupport.h"
#include "reports/frmInfPessoal.h"
#include "app/frmMDI.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolButton>

using namespace ScreenDriver;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

// The doubled backslash in the source is a single one in the text, so the question ends in "S\N?".
// The closing tests compare the whole text, not a part of it.
const QString Question = QStringLiteral("Deseja sair sem gravar as alterações S\\N?");

// Reaches the widgets by object name, looking them up again on each call. It does not own the
// window, which must outlive it. A name that is not found gives a null pointer, and the callers
// use the result without checking it.
struct Screen {
    explicit Screen(frmInfPessoal* w)
        : window(w)
    {
    }
    frmInfPessoal* window;
    // Fields 0 to 4 follow the column order of table InfPessoal: name, address, postal code,
    // telephone, mobile. The tests rely on this when they compare field i with column i.
    QLineEdit* text(int i) const { return window->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i)); }
    QToolButton* button(const char* name) const { return window->findChild<QToolButton*>(QLatin1String(name)); }
    DataGrid* grid() const { return window->findChild<DataGrid*>(QStringLiteral("Grid")); }
    // The state is read from the save button alone. The cancel button has to agree with it, but a
    // mismatch only writes a warning to the test log and does not fail the test.
    bool editing() const
    {
        const bool save = button("CmdSave")->isEnabled();
        if (save != button("cmdCancel")->isEnabled())
            qWarning("save and cancel out of step");
        return save;
    }
    // Replaces the whole content of a field by keyboard, so that the screen sees an edit by the
    // user. With everything selected, the first key typed overwrites the old text. An empty text
    // has no key to type, so Delete removes the selection instead.
    void type(int field, const QString& typed) const
    {
        QLineEdit* line = text(field);
        line->setFocus();
        line->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(line, Qt::Key_Delete);
        else
            typeText(line, typed);
    }
};

// The values go in by position, so they must keep the table's column order. Other tests repeat
// these texts as the expected old values: change one here and change it there too. It needs the
// open database, so it comes after AppFixture.
void storeBreeder()
{
    DbConnection::get()->execute(QStringLiteral("INSERT INTO InfPessoal VALUES ('Rui Lopes', 'Rua das Aves, 7', "
                                                "'4700-001 Braga', '253000000', '910000000')"));
}

// Gives the columns of the one row there should be. With any other number of rows it gives a
// single text such as "0 rows", so a failed comparison shows the count. That also makes an empty
// table comparable before and after a refused save.
QVariantList storedBreeder()
{
    const auto rows = DbConnection::get()->rows(QStringLiteral("SELECT * FROM InfPessoal"));
    return rows.size() == 1 ? rows.front() : QVariantList{QStringLiteral("%1 rows").arg(rows.size())};
}

} // namespace

class InfPessoalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheStoredData();
    void changeThenCancel();
    void changeThenSave();
    void firstSaveAddsTheRow();
    void refusedSaveIsReported_data();
    // Qt Test calls the function ending in _data first, then runs this one once for each row, so
    // every row gets its own AppFixture and window.
    void refusedSaveIsReported();
    void closingAsksOnlyWithChanges_data();
    void closingAsksOnlyWithChanges();
    void mainWindowCloseAsksToo_data();
    void mainWindowCloseAsksToo();
    void prizesGrid();
};

void InfPessoalTest::showsTheStoredData()
{
    AppFixture app;
    storeBreeder();
    frmInfPessoal w;
    Screen s(&w);
    showActive(&w);
    QCOMPARE(w.windowTitle(), QStringLiteral("Informação Pessoal"));
    QVERIFY(!w.opensMaximized());
    const QStringList labels{" Nome", " Morada", " Cód. Postal", " Telefone", " Telemóvel"};
    // Read back from the database instead of written out again, so the loop checks each field
    // against the column in the same position.
    const QVariantList stored = storedBreeder();
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(s.text(i)->text(), stored[i].toString());
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i))->text(), labels[i]);
    }
    QVERIFY(!s.editing());
    QCOMPARE(s.button("CmdSave")->toolTip(), QStringLiteral("Gravar"));
    QCOMPARE(s.button("cmdCancel")->toolTip(), QStringLiteral("Cancelar"));
    QCOMPARE(s.button("cmdPremios")->toolTip(), QStringLiteral("Prémios"));
    QVERIFY(s.button("cmdPremios")->isEnabled());
    // The prizes stay hidden until their button is pressed.
    QVERIFY(!s.grid()->isVisible());
    QVERIFY(w.close()); // nothing changed: no question
}

void InfPessoalTest::changeThenCancel()
{
    AppFixture app;
    storeBreeder();
    frmInfPessoal w;
    Screen s(&w);
    showActive(&w);
    s.type(1, QStringLiteral("Largo do Pombal, 3"));
    // Typing is enough to enter the change state; the field has not been left yet.
    QVERIFY(s.editing());
    QTest::mouseClick(s.button("cmdCancel"), Qt::LeftButton);
    QCOMPARE(s.text(1)->text(), QStringLiteral("Rua das Aves, 7"));
    QVERIFY(!s.editing());
    // The field's text could be restored on the screen alone, so the table is read as well.
    QCOMPARE(storedBreeder().value(1).toString(), QStringLiteral("Rua das Aves, 7"));
}

void InfPessoalTest::changeThenSave()
{
    AppFixture app;
    storeBreeder();
    frmInfPessoal w;
    Screen s(&w);
    showActive(&w);
    s.type(1, QStringLiteral("Largo do Pombal, 3"));
    // An emptied field is expected back from the database as a null value, the QVariant() in the
    // comparison below, not as an empty text.
    s.type(4, QString());
    QTest::mouseClick(s.button("CmdSave"), Qt::LeftButton);
    QVERIFY(!s.editing());
    QCOMPARE(storedBreeder(), (QVariantList{"Rui Lopes", "Largo do Pombal, 3", "4700-001 Braga", "253000000", QVariant()}));
    // The length limits are checked for the name (100) and the postal code (30).
    QCOMPARE(s.text(0)->maxLength(), 100);
    QCOMPARE(s.text(2)->maxLength(), 30);
}

// With an empty table the screen opens on empty fields and the save has to insert. The fields
// never typed in are expected as nulls.
void InfPessoalTest::firstSaveAddsTheRow()
{
    AppFixture app;
    frmInfPessoal w;
    Screen s(&w);
    showActive(&w);
    for (int i = 0; i < 5; ++i)
        QVERIFY(s.text(i)->text().isEmpty());
    s.type(0, QStringLiteral("Ana Sá"));
    s.type(3, QStringLiteral("253111222"));
    QTest::mouseClick(s.button("CmdSave"), Qt::LeftButton);
    QVERIFY(!s.editing());
    QCOMPARE(storedBreeder(), (QVariantList{"Ana Sá", QVariant(), QVariant(), "253111222", QVariant()}));
    // A second save changes that row; it adds no other.
    s.type(1, QStringLiteral("Rua Nova"));
    QTest::mouseClick(s.button("CmdSave"), Qt::LeftButton);
    // This catches a second row too: storedBreeder() would then give only the text "2 rows", whose
    // value(1) is an invalid QVariant and not the new address.
    QCOMPARE(storedBreeder().value(1).toString(), QStringLiteral("Rua Nova"));
}

void InfPessoalTest::refusedSaveIsReported_data()
{
    QTest::addColumn<bool>("hasRow");
    QTest::newRow("changing the row") << true;
    QTest::newRow("adding the first row") << false;
}

void InfPessoalTest::refusedSaveIsReported()
{
    QFETCH(bool, hasRow);
    AppFixture app;
    if (hasRow)
        storeBreeder();
    // A save over an existing row goes through UPDATE and the first save through INSERT. The
    // trigger must sit on the statement the save will use, or the save would succeed and no
    // message would appear.
    const QString when = hasRow ? QStringLiteral("UPDATE") : QStringLiteral("INSERT");
    DbConnection::get()->execute(QStringLiteral("CREATE TRIGGER Recusa BEFORE %1 ON InfPessoal "
                                                "BEGIN SELECT RAISE(ABORT, 'dados pessoais bloqueados'); END").arg(when));
    // Without a row this holds the text "0 rows", so the comparison after the refusal also proves
    // that nothing was inserted.
    const QVariantList before = storedBreeder();
    MessageRecorder messages;
    frmInfPessoal w;
    Screen s(&w);
    showActive(&w);
    s.type(0, QStringLiteral("Rui Lopes Maia"));
    QTest::mouseClick(s.button("CmdSave"), Qt::LeftButton);
    // The count is checked before first() is used, which needs a list that is not empty.
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages.first().title, QStringLiteral("Informação Pessoal"));
    QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
    // The trigger's own text must reach the breeder inside the message; the words around it are
    // left open.
    QVERIFY2(messages.lastText().contains(QStringLiteral("dados pessoais bloqueados")), qPrintable(messages.lastText()));
    // A refused save keeps the change state and the typed text, so the breeder can try again
    // without typing it all anew.
    QVERIFY(s.editing());
    QCOMPARE(s.text(0)->text(), QStringLiteral("Rui Lopes Maia"));
    QCOMPARE(storedBreeder(), before);

    // Once the database accepts it, the same changes are saved.
    DbConnection::get()->execute(QStringLiteral("DROP TRIGGER Recusa"));
    QTest::mouseClick(s.button("CmdSave"), Qt::LeftButton);
    QVERIFY(!s.editing());
    QCOMPARE(storedBreeder().value(0).toString(), QStringLiteral("Rui Lopes Maia"));
}

void InfPessoalTest::closingAsksOnlyWithChanges_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::newRow("changed, No") << true << QMessageBox::No << true << false;
    QTest::newRow("changed, Yes") << true << QMessageBox::Yes << true << true;
    // The No is queued but should never be used. If a question did come up, it would keep the
    // window open and the test would fail on close().
    QTest::newRow("unchanged") << false << QMessageBox::No << false << true;
}

void InfPessoalTest::closingAsksOnlyWithChanges()
{
    QFETCH(bool, change);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    AppFixture app;
    storeBreeder();
    MessageRecorder messages;
    messages.answerNext(answer);
    frmInfPessoal w;
    Screen s(&w);
    showActive(&w);
    if (change)
        s.type(2, QStringLiteral("4700-999 Braga"));
    // close() returns false when the window refuses to close, so its result tells whether the
    // answer was obeyed.
    QCOMPARE(w.close(), closed);
    QCOMPARE(messages.texts(), asked ? QStringList{Question} : QStringList{});
    if (asked)
        QCOMPARE(messages.messages.first().buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(w.isVisible(), !closed);
    if (!closed) {
        QCOMPARE(s.text(2)->text(), QStringLiteral("4700-999 Braga"));
        QVERIFY(s.editing());
    }
    // Holds for every row: Yes means leaving without saving, so even then the postal code stays
    // 4700-001 and never becomes 4700-999.
    QCOMPARE(storedBreeder().value(2).toString(), QStringLiteral("4700-001 Braga"));
}

void InfPessoalTest::mainWindowCloseAsksToo_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("No keeps everything open") << QMessageBox::No;
    QTest::newRow("Yes closes") << QMessageBox::Yes;
}

void InfPessoalTest::mainWindowCloseAsksToo()
{
    QFETCH(QMessageBox::StandardButton, answer);
    AppFixture app;
    storeBreeder();
    MessageRecorder messages;
    messages.answerNext(answer);
    auto* main = new frmMDI;
    main->show();
    main->findChild<QAction*>(QStringLiteral("mnuInfPessoal"))->trigger();
    QPointer<frmInfPessoal> w = main->findChild<frmInfPessoal*>();
    QVERIFY(w);
    QVERIFY(!qobject_cast<QMdiSubWindow*>(w->parentWidget())->isMaximized());
    Screen s(w);
    s.type(0, QStringLiteral("Outro nome"));
    const bool closed = main->close();
    QCOMPARE(messages.texts(), QStringList{Question}); // asked once only
    QCOMPARE(closed, answer == QMessageBox::Yes);
    if (!closed) {
        QVERIFY(main->isVisible());
        QVERIFY(w && w->isVisible());
        QCOMPARE(main->mdiArea()->subWindowList().size(), 1);
        QVERIFY(DbConnection::IsOpen());
        messages.answerNext(QMessageBox::Yes);
        QVERIFY(main->close());
    }
    QVERIFY(!DbConnection::IsOpen());
    delete main;
    DbConnection::Open(db::ConnectionInfo{app.databasePath(), SettingsStore::DatabasePassword(), false});
    QCOMPARE(storedBreeder().value(0).toString(), QStringLiteral("Rui Lopes"));
}

void InfPessoalTest::prizesGrid()
{
    AppFixture app;
    const auto addPrize = [](int id, const QString& show, const QString& bird, double points) {
        DbConnection::get()->execute(QStringLiteral("INSERT INTO Premios VALUES (?, ?, ?, '1.º', ?)"), {id, show, bird, points});
    };
    addPrize(7, QStringLiteral("Braga 2024"), QStringLiteral("C-12"), 90);
    addPrize(3, QStringLiteral("Porto 2023"), QStringLiteral("C-03"), 94);
    addPrize(5, QStringLiteral("Aveiro 2024"), QStringLiteral("C-07"), 88.5);
    MessageRecorder messages;
    frmInfPessoal w;
    Screen s(&w);
    showActive(&w);
    DataGrid* g = s.grid();
    QTest::mouseClick(s.button("cmdPremios"), Qt::LeftButton);
    QVERIFY(g->isVisible());
    QCOMPARE(g->findChild<QLabel*>(QStringLiteral("GridCaption"))->text(), QStringLiteral("Prémios"));
    QStringList names;
    for (int i = 0; i < g->columnCount(); ++i)
        names << g->column(i).name();
    QCOMPARE(names, (QStringList{"Exposição", "Ave", "Classificação", "Pontuação"}));
    QCOMPARE(columnTexts(g, 0), (QStringList{"Porto 2023", "Aveiro 2024", "Braga 2024"}));

    // Enter moves on to the next cell of the same row.
    typeInto(g, 3, 0, QStringLiteral("Lisboa 2025"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QTRY_COMPARE(g->currentColumn(), 1);
    QCOMPARE(g->currentRow(), 3);
    typeAndTab(g, 3, 1, QStringLiteral("C-21"));
    typeInto(g, 3, 3, QStringLiteral("92.5"));
    leaveRow(Qt::Key_Up);
    QCOMPARE(dbValue(QStringLiteral("SELECT Pontuação FROM Premios WHERE Exposição = 'Lisboa 2025'")).toDouble(), 92.5);
    QVERIFY(dbValue(QStringLiteral("SELECT ID FROM Premios WHERE Exposição = 'Lisboa 2025'")).toInt() > 7);

    QVERIFY(g->setCurrentCell(0, 0));
    QTest::keyClick(g->view(), Qt::Key_Delete);
    QCOMPARE(messages.messages.size(), 1); // the grid's question
    QCOMPARE(dbColumn(QStringLiteral("SELECT Exposição FROM Premios ORDER BY ID")),
             (QStringList{"Aveiro 2024", "Braga 2024", "Lisboa 2025"}));
    QVERIFY(!s.editing()); // the prizes have nothing to do with the personal data's state

    QTest::mouseClick(s.button("cmdPremios"), Qt::LeftButton);
    QVERIFY(!g->isVisible());
}

QTEST_MAIN(InfPessoalTest)
#include "InfPessoalTest.moc"
