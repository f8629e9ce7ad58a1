// The bird record card: where it opens and what it shows, loading from the
// stock and from the archive, the clutch and look-ups, and what closing it
// writes (only what was changed on it, to the row it was read from), also when
// the input is wrong or the database refuses the write.
#include "CardDriver.h"
#include "ReportFixture.h"
#include "TestSupport.h"
#include "core/data/Money.h"
#include "app/frmMDI.h"
#include "core/MdiChild.h"
#include "core/grid/DataGrid.h"
#include "stock/frmBI.h"

#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>

using namespace CardDriver;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

// The two tables a card can be read from. They are passed by name to addBird and stored, and
// loadedTable answers with one of them.
const QString Stock = QStringLiteral("Passaros");
const QString Archive = QStringLiteral("Arquivo_Passaros");

// A bird with something in most parts of the card. Its clutch number and its contact code "1" only
// refer to other tables, so the parents and the supplier show up only if addClutch has added those
// rows. Money is given in cents: 123450 is 1 234.50 €.
QVariantMap fullBird()
{
    return {{"Anilha", "PT 2024 0001"},
            {"Raça", "Mosaico"},
            {"Sexo", "M"},
            {"Estado", "R"},
            {"Gaiola", "G02"},
            {"Criação", "A"},
            {"Nascimento", QDate(2024, 3, 15)},
            {"Aquisição", QDate(2024, 6, 1)},
            {"Método de Aquisição", "P"},
            {"Valor Estimado", QVariant::fromValue(Money::fromCents(123450))},
            {"ValorCompra", QVariant::fromValue(Money::fromCents(8000))},
            {"Cod Comprado", "1"},
            {"CITES", "CITES-77"},
            {"Ninhada", "CAN_2024_0003"},
            {"Saude_Obs", "Bico torto"},
            {"Peso_1Semana", 4.5}};
}

// Adds the rows that fullBird refers to: the clutch CAN_2024_0003 with its two parents, and
// contact "1". The breeds belong to two species, so that a breed list which is not limited to the
// bird's own species can be noticed.
void addClutch()
{
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea) "
                                                "VALUES ('CAN_2024_0003', 'Canário', '2024', 'PAI-1', 'MAE-1')"));
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Contactos ([Cod Contacto], Nome, [Nome Estabelecimento], "
                                                "Morada, [Código Postal], Telefone) VALUES ('1', 'Rui Sá', "
                                                "'Aviário Sá', 'Rua A, 1', '4700-001', '253000111')"));
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Raca VALUES ('Canário', 'Mosaico')"));
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Raca VALUES ('Canário', 'Gloster')"));
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Raca VALUES ('Caturra', 'Arlequim')"));
}

// Finds the label through its buddy, the link that also makes a label's shortcut key lead to its
// field. A label that merely stands beside the field does not count. The text returned when there
// is none differs from every expected label, so the comparison fails with a readable reason.
QString labelOf(const Card& c, QWidget* editor)
{
    for (QLabel* l : c.w->findChildren<QLabel*>())
        if (l->buddy() == editor)
            return l->text();
    return QStringLiteral("<no label>");
}

} // namespace

// Each test builds its own AppFixture and so starts with a fresh database. Where a Card is used it
// is declared after the fixture, because C++ destroys locals in reverse order and the card has to
// go while its database is still there.
class BirdCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowFieldsAndToolBar();
    void opensInsideTheMainWindow();
    void showsTheBirdAndItsClutch();
    void loadsFromAndWritesToItsTable_data();
    void loadsFromAndWritesToItsTable();
    void clutchNotInTheRegister();
    void codesMatchingNothing();
    void reloadCarriesNothingOver();
    void typedBreedIsStored();
    void datesOnlyWhenSet();
    void moneyAndWeights();
    void badInputIsRefused_data();
    void badInputIsRefused();
    void refusedWriteKeepsTheEdits();
    void changeInTheListSurvives();
    void rowGoneIsReported();
    void unknownBird();
    void enterMovesToTheNextField();
    void panels();
    void supplierAndBuyerFromContacts();
    void pedigreeWithTheRingAsTyped();
    void closesWithTheMainWindow();
};

void BirdCardTest::windowFieldsAndToolBar()
{
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"));
    // existing() only looks and gives null while there is no card; it does not make one. Once the
    // helper has its card, existing() and instance() both lead to that same one.
    QVERIFY(!frmBI::existing());
    Card c;
    QCOMPARE(frmBI::existing(), c.w);
    QCOMPARE(frmBI::instance(), c.w);
    c.open(QStringLiteral("C-1"));
    QCOMPARE(c.w->windowTitle(), QStringLiteral("Vivizoza DE"));
    QVERIFY(c.w->isWindow());
    QVERIFY(!c.w->parentWidget());
    const Qt::WindowFlags flags = c.w->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes make the card a window of fixed size.
    QCOMPARE(c.w->minimumSize(), c.w->maximumSize());
    // The available geometry leaves out panels and task bars. The comparisons below are retried
    // because the window system may place a window some time after it is shown.
    const QRect room = c.w->screen()->availableGeometry();
    // Against the right edge; on a screen narrower than the card, its left part stays in view.
    if (c.w->frameGeometry().width() <= room.width())
        QTRY_COMPARE(c.w->frameGeometry().right(), room.right());
    else
        QTRY_COMPARE(c.w->frameGeometry().left(), room.left());

    // Pairs of object name and label text. The object names matter as much as the labels, since
    // the tests reach every control through them.
    const QList<QPair<QString, QString>> labels{
        {"txtFields_6", "Identificação:"}, {"cmbRaca", "Raça:"},          {"txtFields_1", "Sexo:"},
        {"cmbEstado", "Estado:"},          {"cmbGaiola", "Gaiola:"},      {"DTDataNascimento", "Data de Nascimento:"},
        {"DTDataMorte", "Data da Morte:"}, {"txtFields_0", "Anilha:"},    {"txtFields_7", "Valor Estimado:"},
        {"txtFields_4", "Ninhada:"},       {"cmbCriacao", "Criação:"},    {"txtFields_2", "Pai:"},
        {"txtFields_3", "Mãe"},            {"txtFields_5", "CITES"},      {"Foto", "Foto:"},
        {"txtConsanguinidade", "Consanguinidade:"}};
    for (const auto& [name, label] : labels) {
        QWidget* editor = c.find(name);
        QVERIFY2(editor, qPrintable(name));
        QCOMPARE(labelOf(c, editor), label);
    }
    QCOMPARE(c.field(5)->toolTip(), QStringLiteral("Nrº de Identificação CITES"));
    // Only the death date has a check box, because most of the time there is none to give. The
    // birth date says "not known" by being empty.
    QVERIFY(!c.date("DTDataNascimento")->isCheckable());
    QVERIFY(c.date("DTDataMorte")->isCheckable());
    // These are shown but not typed: identification, sex and clutch number, and the father and
    // mother, which are read from the clutch.
    for (int i : {6, 1, 4, 2, 3})
        QVERIFY2(c.field(i)->isReadOnly(), qPrintable(QString::number(i)));
    for (int i : {0, 5, 7})
        QVERIFY(!c.field(i)->isReadOnly());

    // The tool bar, top to bottom.
    QStringList order, tips;
    // Only direct children are taken, so buttons nested inside another control of the bar do not
    // get into the list.
    QList<QToolButton*> buttons = c.find(QStringLiteral("Toolbar1"))->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    // findChildren gives no order on the screen, so the buttons are sorted by their height in the
    // bar.
    std::sort(buttons.begin(), buttons.end(), [](QToolButton* a, QToolButton* b) { return a->y() < b->y(); });
    for (QToolButton* b : buttons) {
        // Buttons without a name or not visible are left out: the list is meant to be what the
        // user sees.
        if (b->objectName().isEmpty() || !b->isVisible())
            continue;
        order << b->objectName();
        tips << b->toolTip();
        // An icon whose image cannot be found gives a null pixmap, and the button would be blank.
        QVERIFY2(!b->icon().pixmap(32).isNull(), qPrintable(b->objectName()));
    }
    QCOMPARE(order, (QStringList{"btImg", "btRecVenda", "cmdSaude", "cmd_Fornecedor", "Cmd_Cliente", "cmdTree",
                                 "cmdGenetica", "cmdCartao"}));
    QCOMPARE(tips, (QStringList{"Carregar Imagem", "Recepção Venda", "Saúde", "Importar Fornecedor de Contactos",
                                "Importar Cliente de Contactos", "Àrvore Genealógica", "Genética", "Cartão de gaiola"}));
    QVERIFY(c.w->close());
    // Closing only hides the card. The object lives on and is still used here, and other tests
    // open the same card again after closing it.
    QVERIFY(!c.w->isVisible());
}

// Aves › Plantel › a species › "…" in the first identification cell: the card
// opens over the main window's working area, its title bar in reach and the
// main window's own title bar and menu uncovered, and stays where it is moved.
// (The card closes by its close button; it has no key of its own for that.)
void BirdCardTest::opensInsideTheMainWindow()
{
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"), {{"Raça", "Cria"}});
    addBird(Stock, QStringLiteral("C-2"), {{"Raça", "Cria"}});
    MessageRecorder messages;
    frmMDI mdi;
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    mdi.setGeometry(desktop);
    ScreenDriver::showActive(&mdi);
    mdi.findChild<QAction*>(QStringLiteral("mnuAvPlantel"))->trigger();
    MdiChild* stock = mdi.FindChild(QStringLiteral("frmAves"));
    QVERIFY(stock);
    const QList<QPair<QString, QString>> choices{{"cmbSpecies", "Canário"}, {"cmbRaca", "Cria"}};
    for (const auto& [combo, text] : choices) {
        QLineEdit* line = stock->findChild<QComboBox*>(combo)->lineEdit();
        line->setFocus();
        line->selectAll();
        ScreenDriver::typeText(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    }
    DataGrid* grid = stock->findChild<DataGrid*>(QStringLiteral("Grid"));
    const int idColumn = grid->column(QStringLiteral("Identificação")).index();
    const auto pressCardButton = [&](int row) {
        QVERIFY(grid->setCurrentCell(row, idColumn));
        QTableView* v = grid->view();
        const QRect cell = v->visualRect(v->model()->index(row, idColumn));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 4, cell.center().y()));
    };
    pressCardButton(0);
    frmBI* card = frmBI::existing();
    QVERIFY(card && card->isVisible());
    QCOMPARE(card->findChild<QLineEdit*>(QStringLiteral("txtFields_6"))->text(), QStringLiteral("C-1"));

    const QRect area(mdi.centralWidget()->mapToGlobal(QPoint(0, 0)), mdi.centralWidget()->size());
    QRect frame = card->frameGeometry();
    QVERIFY2(frame.top() >= area.top(), qPrintable(QStringLiteral("card top %1, working area top %2").arg(frame.top()).arg(area.top())));
    QVERIFY(frame.left() >= area.left());
    if (frame.width() <= area.width())
        QCOMPARE(frame.right(), area.right());
    if (frame.height() <= area.height())
        QVERIFY(frame.bottom() <= area.bottom());
    QVERIFY(card->windowFlags() & Qt::WindowCloseButtonHint);

    // Moved aside by the breeder, it stays there, also while it loads another bird.
    const QPoint aside = area.topLeft() + QPoint(12, 8);
    card->move(aside);
    QTest::qWait(50);
    QCOMPARE(card->frameGeometry().topLeft(), aside);
    card->ReLoad();
    QTest::qWait(50);
    QCOMPARE(card->frameGeometry().topLeft(), aside);
    // Closed and opened again from the list, it opens in its place again.
    QVERIFY(card->close());
    pressCardButton(1);
    QVERIFY(card->isVisible());
    QCOMPARE(card->findChild<QLineEdit*>(QStringLiteral("txtFields_6"))->text(), QStringLiteral("C-2"));
    QCOMPARE(card->frameGeometry(), frame);
    QVERIFY(messages.messages.isEmpty());
    delete frmBI::existing();
}

void BirdCardTest::showsTheBirdAndItsClutch()
{
    AppFixture app;
    addClutch();
    addBird(Stock, QStringLiteral("C-1"), fullBird());
    Card c;
    c.open(QStringLiteral("C-1"));
    QCOMPARE(c.field(6)->text(), QStringLiteral("C-1"));
    QCOMPARE(c.field(0)->text(), QStringLiteral("PT 2024 0001"));
    // The bird holds the code M; the card shows the word for it.
    QCOMPARE(c.field(1)->text(), QStringLiteral("Macho"));
    QCOMPARE(c.field(4)->text(), QStringLiteral("CAN_2024_0003"));
    // The parents are not columns of the bird given here. They come from the clutch row that
    // carries the bird's clutch number.
    QCOMPARE(c.field(2)->text(), QStringLiteral("PAI-1"));
    QCOMPARE(c.field(3)->text(), QStringLiteral("MAE-1"));
    QCOMPARE(c.field(5)->text(), QStringLiteral("CITES-77"));
    QCOMPARE(c.field(7)->text(), QStringLiteral("1 234.50 €"));
    // The alignment also holds a vertical part, so it is masked to compare the horizontal one
    // alone.
    QCOMPARE(c.field(7)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(c.breed()->currentText(), QStringLiteral("Mosaico"));
    QStringList breeds;
    for (int i = 0; i < c.breed()->count(); ++i)
        breeds << c.breed()->itemText(i);
    QCOMPARE(breeds, (QStringList{"Cria", "Gloster", "Mosaico"})); // this species' only
    QCOMPARE(c.combo("cmbEstado")->currentText(), QStringLiteral("Reprodutor"));
    // The box shows the name, while code() gives what is stored in the bird's row.
    QCOMPARE(c.combo("cmbEstado")->code().toString(), QStringLiteral("R"));
    QCOMPARE(c.combo("cmbGaiola")->currentText(), QStringLiteral("Gaiola de criação 50"));
    QCOMPARE(c.combo("cmbCriacao")->currentText(), QStringLiteral("Com amas"));
    QCOMPARE(c.combo("cmbAquisição")->currentText(), QStringLiteral("Compra"));
    // The bird has no way of leaving the stock yet, and no entry may be chosen in its place.
    QCOMPARE(c.combo("cmbSaida")->currentIndex(), -1);
    // Names only: the codes are not listed.
    QCOMPARE(c.combo("cmbEstado")->findText(QStringLiteral("R")), -1);
    QCOMPARE(c.date("DTDataNascimento")->text(), QStringLiteral("2024/03/15"));
    QVERIFY(!c.date("DTDataMorte")->isChecked());
    QCOMPARE(c.date("DTPicker1")->text(), QStringLiteral("2024/06/01"));
    QCOMPARE(c.text("Text6")->text(), QStringLiteral("80.00 €"));
    // The supplier's details are looked up in the contacts by the bird's code "1"; the bird itself
    // holds only that code.
    QCOMPARE(c.text("Nome")->text(), QStringLiteral("Rui Sá"));
    QCOMPARE(c.text("Telefone")->text(), QStringLiteral("253000111"));
    QCOMPARE(c.find<QPlainTextEdit>(QStringLiteral("Text8"))->toPlainText(), QStringLiteral("Bico torto"));
    QCOMPARE(c.text("Text14")->text(), QStringLiteral("4.5"));
    // Closing without a change writes nothing.
    DbConnection::get()->execute(QStringLiteral("CREATE TRIGGER NoWrite BEFORE UPDATE ON Passaros "
                                                "BEGIN SELECT RAISE(ABORT, 'nada devia ser gravado'); END"));
    MessageRecorder messages;
    QVERIFY(c.w->close());
    QCOMPARE(messages.texts(), QStringList{});
}

void BirdCardTest::loadsFromAndWritesToItsTable_data()
{
    QTest::addColumn<bool>("archive");
    QTest::newRow("from the stock") << false;
    QTest::newRow("from the archive") << true;
}

void BirdCardTest::loadsFromAndWritesToItsTable()
{
    QFETCH(bool, archive);
    AppFixture app;
    // The same identification in both tables, with different rings.
    addBird(Stock, QStringLiteral("C-1"), {{"Anilha", "STOCK"}, {"Estado", "N"}});
    addBird(Archive, QStringLiteral("C-1"), {{"Anilha", "ARCHIVE"}, {"Estado", "M"}});
    const QString mine = archive ? Archive : Stock;
    const QString other = archive ? Stock : Archive;
    Card c;
    c.open(QStringLiteral("C-1"), archive);
    // The ring says which table the card read.
    QCOMPARE(c.field(0)->text(), archive ? QStringLiteral("ARCHIVE") : QStringLiteral("STOCK"));
    Card::type(c.field(0), QStringLiteral("NOVA"));
    c.combo("cmbEstado")->setCurrentIndex(c.combo("cmbEstado")->findText(QStringLiteral("Doente")));
    QVERIFY(c.w->close());
    QCOMPARE(stored(mine, "C-1", "Anilha").toString(), QStringLiteral("NOVA"));
    QCOMPARE(stored(mine, "C-1", "Estado").toString(), QStringLiteral("D"));
    QCOMPARE(stored(other, "C-1", "Anilha").toString(), archive ? QStringLiteral("STOCK") : QStringLiteral("ARCHIVE"));
    QCOMPARE(stored(other, "C-1", "Estado").toString(), archive ? QStringLiteral("N") : QStringLiteral("M"));
}

void BirdCardTest::clutchNotInTheRegister()
{
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"), {{"Ninhada", "CAN_2020_0099"}});
    Card c;
    c.open(QStringLiteral("C-1"));
    // The clutch box shows what was found in the register, not the bird's own number, so all three
    // boxes stay empty when there is no such clutch. Closing must not store that emptiness.
    for (int i : {4, 2, 3})
        QCOMPARE(c.field(i)->text(), QString());
    QVERIFY(c.w->close());
    // The bird keeps its own clutch number.
    QCOMPARE(stored(Stock, "C-1", "Ninhada").toString(), QStringLiteral("CAN_2020_0099"));
}

void BirdCardTest::codesMatchingNothing()
{
    AppFixture app;
    // None of these codes has an entry in its list.
    addBird(Stock, QStringLiteral("C-1"), {{"Gaiola", "ZZ9"}, {"Estado", "Q"}, {"Método de Aquisição", "?"}});
    Card c;
    c.open(QStringLiteral("C-1"));
    for (const char* name : {"cmbGaiola", "cmbEstado", "cmbAquisição"}) {
        QCOMPARE(c.combo(name)->currentIndex(), -1);
        QCOMPARE(c.combo(name)->currentText(), QString());
    }
    // A change in another field makes the closing write the row. The boxes that show nothing were
    // not changed, so their columns must be left out of that write.
    Card::type(c.field(5), QStringLiteral("CITES-1"));
    QVERIFY(c.w->close());
    QCOMPARE(stored(Stock, "C-1", "Gaiola").toString(), QStringLiteral("ZZ9"));
    QCOMPARE(stored(Stock, "C-1", "Estado").toString(), QStringLiteral("Q"));
    QCOMPARE(stored(Stock, "C-1", "Método de Aquisição").toString(), QStringLiteral("?"));
    QCOMPARE(stored(Stock, "C-1", "CITES").toString(), QStringLiteral("CITES-1"));

    // Choosing a cage then stores its code.
    c.open(QStringLiteral("C-1"));
    // Once the user picks an entry the box counts as changed, and its code replaces the unmatched
    // ZZ9.
    c.combo("cmbGaiola")->setCurrentIndex(c.combo("cmbGaiola")->findText(QStringLiteral("Voadeira")));
    QVERIFY(c.w->close());
    QCOMPARE(stored(Stock, "C-1", "Gaiola").toString(), QStringLiteral("V01"));
}

void BirdCardTest::reloadCarriesNothingOver()
{
    AppFixture app;
    addClutch();
    QVariantMap full = fullBird();
    full.insert(QStringLiteral("Morte"), QDate(2025, 1, 2));
    full.insert(QStringLiteral("Cod Vendido"), QStringLiteral("1"));
    addBird(Archive, QStringLiteral("C-1"), full);
    addBird(Archive, QStringLiteral("C-2"), {{"Espécie", "Caturra"}});
    Card c;
    c.open(QStringLiteral("C-1"), true);
    QCOMPARE(c.field(1)->text(), QStringLiteral("Macho"));
    c.click(QStringLiteral("cmdSaude"));
    c.w->SetNome(QStringLiteral("C-2"));
    c.w->ReLoad();
    QCOMPARE(c.field(6)->text(), QStringLiteral("C-2"));
    for (int i : {0, 1, 2, 3, 4, 5, 7})
        QCOMPARE(c.field(i)->text(), QString());
    QCOMPARE(c.breed()->currentText(), QString());
    QCOMPARE(c.breed()->count(), 2); // Cria, Arlequim: the other species' breeds
    for (const char* name : {"cmbEstado", "cmbGaiola", "cmbCriacao", "cmbAquisição", "cmbSaida"})
        QCOMPARE(c.combo(name)->currentIndex(), -1);
    for (const char* name : {"DTDataNascimento", "DTDataMorte", "DTPicker1", "DTPicker2"})
        QVERIFY2(ScreenDriver::holdsNoDate(c.date(name)), name);
    for (const char* name : {"Nome", "Text3", "Text6", "Text7", "Text14"})
        QCOMPARE(c.text(name)->text(), QString());
    QCOMPARE(c.find<QPlainTextEdit>(QStringLiteral("Text8"))->toPlainText(), QString());
    QVERIFY(c.find<QLabel>(QStringLiteral("Foto"))->pixmap().isNull());
    QVERIFY(c.find(QStringLiteral("fraCompVenda"))->isVisible());
    QVERIFY(c.w->close());
    // Neither bird was changed by merely being shown.
    QVERIFY(stored(Archive, "C-2", "Raça").isNull());
    QVERIFY(stored(Archive, "C-2", "Nascimento").isNull());
    QCOMPARE(stored(Archive, "C-1", "Raça").toString(), QStringLiteral("Mosaico"));
}

void BirdCardTest::typedBreedIsStored()
{
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"), {{"Raça", "Cria"}});
    Card c;
    c.open(QStringLiteral("C-1"));
    QComboBox* breed = c.breed();
    breed->lineEdit()->selectAll();
    breed->setFocus();
    // The breed is typed freely and is not in the list. The focus is still in the box when the
    // card closes, so the closing has to take the text as it stands.
    ScreenDriver::typeText(breed->lineEdit(), QStringLiteral("Lipocromo amarelo"));
    QVERIFY(c.w->close());
    QCOMPARE(stored(Stock, "C-1", "Raça").toString(), QStringLiteral("Lipocromo amarelo"));
    // The list is not changed by it.
    QCOMPARE(ScreenDriver::dbValue(QStringLiteral("SELECT COUNT(*) FROM Raca WHERE Raça = 'Lipocromo amarelo'")).toInt(), 0);
}

// The birth and acquisition dates have no check box: an empty one stays empty.
void BirdCardTest::datesOnlyWhenSet()
{
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"), {{"Anilha", "A"}});
    Card c;
    c.open(QStringLiteral("C-1"));
    Card::type(c.field(0), QStringLiteral("B"));
    QVERIFY(c.w->close());
    for (const char* column : {"Nascimento", "Morte", "Aquisição", "Venda"})
        QVERIFY2(stored(Stock, "C-1", column).isNull(), column);

    c.open(QStringLiteral("C-1"));
    Card::type(c.date("DTDataNascimento")->lineEdit(), QStringLiteral("2024/05/06"));
    ScreenDriver::tick(c.date("DTDataMorte"), true);
    Card::type(c.date("DTDataMorte")->lineEdit(), QStringLiteral("2025/02/03"));
    Card::type(c.date("DTPicker1")->lineEdit(), QStringLiteral("2024/07/08"));
    QVERIFY(c.w->close());
    QCOMPARE(stored(Stock, "C-1", "Nascimento").toDate(), QDate(2024, 5, 6));
    QCOMPARE(stored(Stock, "C-1", "Morte").toDate(), QDate(2025, 2, 3));
    QCOMPARE(stored(Stock, "C-1", "Aquisição").toDate(), QDate(2024, 7, 8));
    QVERIFY(stored(Stock, "C-1", "Venda").isNull());

    // Unticking the death date takes it away.
    c.open(QStringLiteral("C-1"));
    QVERIFY(c.date("DTDataMorte")->isChecked());
    ScreenDriver::tick(c.date("DTDataMorte"), false);
    QVERIFY(c.w->close());
    QVERIFY(stored(Stock, "C-1", "Morte").isNull());
    QCOMPARE(stored(Stock, "C-1", "Nascimento").toDate(), QDate(2024, 5, 6));
}

void BirdCardTest::moneyAndWeights()
{
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"));
    Card c;
    c.open(QStringLiteral("C-1"));
    Card::type(c.field(7), QStringLiteral("2500"));
    // The typed number is put into the display form at once, with grouping and two decimals.
    QCOMPARE(c.field(7)->text(), QStringLiteral("2 500.00 €"));
    // 0.1 has no exact binary form, so this shows that the amount arrives as exactly 10 cents.
    Card::type(c.text("Text6"), QStringLiteral("0.1"));
    // The grouping blanks the card itself displays are accepted as input too; the text stands for
    // 123456789 cents.
    Card::type(c.text("Text7"), QStringLiteral("1 234 567.89"));
    Card::type(c.text("Text19"), QStringLiteral("31.25"));
    for (const char* w : {"Text14", "Text15", "Text16", "Text17", "Text18", "Text19"})
        QCOMPARE(c.text(w)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(c.w->close());
    // The amounts are compared in whole cents, so no rounding can hide a difference.
    QCOMPARE(Money::fromVariant(stored(Stock, "C-1", "Valor Estimado"))->cents(), 250000);
    QCOMPARE(Money::fromVariant(stored(Stock, "C-1", "ValorCompra"))->cents(), 10);
    QCOMPARE(Money::fromVariant(stored(Stock, "C-1", "ValorVenda"))->cents(), 123456789);
    QCOMPARE(stored(Stock, "C-1", "Peso_1Ano").toDouble(), 31.25);
    // Loading the card again shows that the stored amount comes back in the same form it was typed
    // in, with the sign added.
    c.open(QStringLiteral("C-1"));
    QCOMPARE(c.text("Text7")->text(), QStringLiteral("1 234 567.89 €"));
}

void BirdCardTest::badInputIsRefused_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("fixed");
    // "explains" is a word the message has to contain, so that it tells the user what is expected:
    // an amount in euros, a number or the form of a date.
    QTest::addColumn<QString>("explains");
    QTest::newRow("money") << "txtFields_7" << "12,3x" << "Valor Estimado" << "12.30" << "euros";
    QTest::newRow("purchase price") << "Text6" << "muito" << "ValorCompra" << "7" << "euros";
    QTest::newRow("weight") << "Text17" << "abc" << "Peso_1Mes" << "12.5" << "número";
    // Shaped like a date, but there is no month 13 and no day 45.
    QTest::newRow("birth date") << "DTDataNascimento" << "2024/13/45" << "Nascimento" << "2024/12/31" << "aaaa/mm/dd";
    QTest::newRow("acquisition date") << "DTPicker1" << "ontem" << "Aquisição" << "2024/01/02" << "aaaa/mm/dd";
}

void BirdCardTest::badInputIsRefused()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, column);
    QFETCH(QString, fixed);
    QFETCH(QString, explains);
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"), {{"Anilha", "A"}});
    Card c;
    c.open(QStringLiteral("C-1"));
    // The controls are of two kinds. When the name is not that of a plain text box, the inner line
    // edit of the date control is used, so the rest of the test is the same for both.
    QLineEdit* box = c.text(control);
    if (!box)
        box = c.date(control)->lineEdit();
    // A good change beside the bad one: one field that cannot be read has to hold back the whole
    // write, not just its own column.
    Card::type(c.field(0), QStringLiteral("B"));
    Card::type(box, typed);
    MessageRecorder messages;
    // The answers are used in the order they are queued: Ok for the message about the input, then
    // No for the question whether to close all the same.
    messages.answerNext(QMessageBox::Ok);
    messages.answerNext(QMessageBox::No); // keep the card and the edits
    QVERIFY(!c.w->close());
    QCOMPARE(messages.messages.size(), 2);
    // The message repeats the typed text, so the user can tell which field is meant.
    QVERIFY2(messages.messages[0].text.contains(typed) && messages.messages[0].text.contains(explains),
             qPrintable(messages.messages[0].text));
    QCOMPARE(messages.messages[1].buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(c.w->isVisible());
    // The wrong text stays in the box to be corrected; it is neither cleared nor put back to the
    // old value.
    QCOMPARE(box->text(), typed);
    QCOMPARE(c.field(0)->text(), QStringLiteral("B"));
    QCOMPARE(stored(Stock, "C-1", "Anilha").toString(), QStringLiteral("A")); // nothing written

    // Correcting the one field is enough. The ring typed before the refusal is still pending and
    // is written together with it.
    Card::type(box, fixed);
    QVERIFY(c.w->close());
    QCOMPARE(stored(Stock, "C-1", "Anilha").toString(), QStringLiteral("B"));
    QVERIFY(!stored(Stock, "C-1", column).isNull());

    // Answering Yes drops the edits and closes.
    c.open(QStringLiteral("C-1"));
    Card::type(c.field(0), QStringLiteral("C"));
    // The pointer is still good, because closing hides the card and opening it again uses the same
    // controls.
    Card::type(box, typed);
    // No answer is queued this time. The question is then answered by the recorder's own default,
    // which lets the card close.
    messages.clear();
    QVERIFY(c.w->close());
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(stored(Stock, "C-1", "Anilha").toString(), QStringLiteral("B"));
}

void BirdCardTest::refusedWriteKeepsTheEdits()
{
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"), {{"Anilha", "A"}});
    // Stands for a database that refuses the write: each update of the table is aborted with a
    // text that can be recognised in the message.
    DbConnection::get()->execute(QStringLiteral("CREATE TRIGGER Refuse BEFORE UPDATE ON Passaros "
                                                "BEGIN SELECT RAISE(ABORT, 'anilha bloqueada'); END"));
    Card c;
    c.open(QStringLiteral("C-1"));
    Card::type(c.field(0), QStringLiteral("B"));
    MessageRecorder messages;
    messages.answerNext(QMessageBox::Ok);
    messages.answerNext(QMessageBox::No);
    QVERIFY(!c.w->close());
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(messages.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(messages.messages[0].title, QStringLiteral("Vivizoza DE"));
    QVERIFY(messages.messages[0].text.contains(QStringLiteral("anilha bloqueada")));
    // The question names the bird whose changes would be lost.
    QVERIFY(messages.messages[1].text.contains(QStringLiteral("C-1")));
    QVERIFY(c.w->isVisible());
    QCOMPARE(c.field(0)->text(), QStringLiteral("B"));

    // ReLoad keeps the card on the same bird too.
    addBird(Stock, QStringLiteral("C-2"));
    messages.clear();
    messages.answerNext(QMessageBox::Ok);
    messages.answerNext(QMessageBox::No);
    // Loading another bird has to write the pending changes first. That is refused again and the
    // question answered with No, so the card must stay on C-1 although C-2 is already named.
    c.w->SetNome(QStringLiteral("C-2"));
    c.w->ReLoad();
    QCOMPARE(c.field(6)->text(), QStringLiteral("C-1"));
    QCOMPARE(c.field(0)->text(), QStringLiteral("B"));

    // Once the database takes it, the same edits are written.
    DbConnection::get()->execute(QStringLiteral("DROP TRIGGER Refuse"));
    messages.clear();
    // The name set before was C-2, but the write goes to the row the card was read from, C-1.
    QVERIFY(c.w->close());
    QCOMPARE(messages.texts(), QStringList{});
    QCOMPARE(stored(Stock, "C-1", "Anilha").toString(), QStringLiteral("B"));
}

void BirdCardTest::changeInTheListSurvives()
{
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"), {{"Anilha", "A"}, {"Estado", "N"}, {"Gaiola", "G01"}});
    Card c;
    c.open(QStringLiteral("C-1"));
    // Meanwhile the stock list, on a connection of its own, records the death.
    app.openSecond()->execute(QStringLiteral("UPDATE Passaros SET Estado = 'M', Gaiola = NULL WHERE Identificação = 'C-1'"));
    // The card still shows the state N and the cage G01 from when it was loaded. Writing all
    // fields would bring the dead bird back to life; only the ring may be written.
    Card::type(c.field(0), QStringLiteral("B"));
    QVERIFY(c.w->close());
    QCOMPARE(stored(Stock, "C-1", "Anilha").toString(), QStringLiteral("B"));
    QCOMPARE(stored(Stock, "C-1", "Estado").toString(), QStringLiteral("M"));
    QVERIFY(stored(Stock, "C-1", "Gaiola").isNull());
}

void BirdCardTest::rowGoneIsReported()
{
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"), {{"Anilha", "A"}});
    Card c;
    c.open(QStringLiteral("C-1"));
    // Moved to the archive meanwhile.
    auto other = app.openSecond();
    // Copy first, then delete, as a move to the archive. The card knows nothing of it, because
    // this happens on another connection.
    other->execute(QStringLiteral("INSERT INTO Arquivo_Passaros SELECT * FROM Passaros WHERE Identificação = 'C-1'"));
    other->execute(QStringLiteral("DELETE FROM Passaros WHERE Identificação = 'C-1'"));
    // and another bird took the freed place.
    addBird(Stock, QStringLiteral("C-9"), {{"Anilha", "Z"}});
    // The table was empty when C-9 came in, so SQLite can give it the number the deleted row had.
    // A write that went by the row number alone would put ring B on the wrong bird.
    Card::type(c.field(0), QStringLiteral("B"));
    MessageRecorder messages;
    messages.answerNext(QMessageBox::Ok);
    // Yes gives up the edits, so the card can close although its row is gone.
    messages.answerNext(QMessageBox::Yes);
    QVERIFY(c.w->close());
    QCOMPARE(messages.messages.size(), 2);
    // The message names the table in which the row was no longer found.
    QVERIFY2(messages.messages[0].text.contains(QStringLiteral("Passaros")), qPrintable(messages.messages[0].text));
    QCOMPARE(stored(Stock, "C-9", "Anilha").toString(), QStringLiteral("Z"));
    // The change does not follow the bird into the archive either: the card writes to the table it
    // loaded from or not at all.
    QCOMPARE(stored(Archive, "C-1", "Anilha").toString(), QStringLiteral("A"));
}

void BirdCardTest::unknownBird()
{
    AppFixture app;
    Card c;
    MessageRecorder messages;
    c.open(QStringLiteral("NINGUEM"));
    // A bird that is not found is no error: there is no message, the card stays empty and its
    // fields are disabled.
    QCOMPARE(messages.texts(), QStringList{});
    QCOMPARE(c.field(6)->text(), QString());
    QVERIFY(!c.find(QStringLiteral("fraFields"))->isEnabled());
    QVERIFY(c.w->close());
    // Closing the empty card must not add a row for the name it was asked for.
    QCOMPARE(ScreenDriver::dbValue(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt(), 0);

    // A load that fails says so, with the database's words.
    addBird(Stock, QStringLiteral("C-1"));
    // The list of cages is read from this table, so loading the card fails although the bird's own
    // row can be read.
    DbConnection::get()->execute(QStringLiteral("DROP TABLE Gaiolas"));
    c.open(QStringLiteral("C-1"));
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].title, QStringLiteral("Erro!"));
    QCOMPARE(messages.messages[0].icon, QMessageBox::Critical);
    QVERIFY2(messages.lastText().contains(QStringLiteral("Gaiolas")), qPrintable(messages.lastText()));
}

void BirdCardTest::enterMovesToTheNextField()
{
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"));
    Card c;
    c.open(QStringLiteral("C-1"));
    c.field(0)->setFocus();
    // The focus may arrive a little after setFocus. It has to be in the ring box before the key is
    // sent, or the step to the next field would prove nothing.
    QTRY_COMPARE(QApplication::focusWidget(), c.field(0));
    QTest::keyClick(c.field(0), Qt::Key_Return);
    // Return leads from the ring to the estimated value, past the fields that cannot be edited.
    QTRY_COMPARE(QApplication::focusWidget(), c.field(7));
    // Key_Enter is the key of the number pad, a different key from Return, and it has to move on
    // as well.
    QTest::keyClick(c.field(7), Qt::Key_Enter);
    QTRY_VERIFY(QApplication::focusWidget() != c.field(7));
}

void BirdCardTest::panels()
{
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"));
    Card c;
    c.open(QStringLiteral("C-1"));
    // Both pointers are used over a closing and a second opening, which keep the same panels.
    QWidget* purchase = c.find(QStringLiteral("fraCompVenda"));
    QWidget* health = c.find(QStringLiteral("fraSaude"));
    // Exactly one of the two panels is visible at a time, and a card just opened shows the
    // purchase.
    QVERIFY(purchase->isVisible() && !health->isVisible());
    c.click(QStringLiteral("cmdSaude"));
    QVERIFY(!purchase->isVisible() && health->isVisible());
    QCOMPARE(purchase->parentWidget(), health->parentWidget()); // one area
    c.click(QStringLiteral("btRecVenda"));
    QVERIFY(purchase->isVisible() && !health->isVisible());
    c.click(QStringLiteral("cmdSaude"));
    QVERIFY(c.w->close());
    // The card was closed with the health panel in front. Opening it again must start from the
    // purchase panel, not from where it was left.
    c.open(QStringLiteral("C-1"));
    QVERIFY(purchase->isVisible() && !health->isVisible());

    // The three groups are the entry, the exit and the health notes with the weights. Labels such
    // as "Nome:" and "Data:" come up twice, so only the buddy link tells which field each belongs
    // to.
    const QList<QPair<QString, QString>> labels{
        {"DTPicker1", "Data:"},   {"cmbAquisição", "Método de Aquisição:"}, {"Text6", "Preço:"},
        {"Nome", "Nome:"},        {"NomeEstabelecimento", "Nome Estabelecimento:"}, {"Morada", "Morada:"},
        {"CPostal", "Código Postal:"}, {"Telefone", "Telefone:"},
        {"DTPicker2", "Data:"},   {"cmbSaida", "Tipo de Saída:"}, {"Text7", "Preço:"},
        {"Text3", "Nome:"},       {"Text4", "Nome Estabelecimento:"}, {"Text2", "Morada:"},
        {"Text1", "Código Postal:"}, {"Text5", "Telefone:"},
        {"Text11", "Problemas no Nascimento:"}, {"Text12", "Problemas de Crescimento:"},
        {"Text10", "Tratamentos:"}, {"Text13", "Criação:"}, {"Text8", "Comentários:"}, {"Text9", "Causa de Morte:"},
        {"Text14", "1ª Semana"}, {"Text15", "2ª Semana"}, {"Text16", "3ª Semana"},
        {"Text17", "1º Mês"}, {"Text18", "6º Mês"}, {"Text19", "1º Ano"}};
    for (const auto& [name, label] : labels) {
        QWidget* editor = c.find(name);
        QVERIFY2(editor, qPrintable(name));
        QCOMPARE(labelOf(c, editor), label);
    }
    QCOMPARE(c.find<QGroupBox>(QStringLiteral("fraCompVenda"))->title(), QStringLiteral("Entrada"));
    QCOMPARE(c.find<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("Saída"));
    QCOMPARE(c.find<QGroupBox>(QStringLiteral("fraSaude"))->title(), QStringLiteral("Saúde"));
    QCOMPARE(c.find<QGroupBox>(QStringLiteral("fraPeso"))->title(), QStringLiteral("Peso:"));
    // As with birth and death: the entry date has no check box, and the exit date, which may not
    // apply, has one.
    QVERIFY(!c.date("DTPicker1")->isCheckable());
    QVERIFY(c.date("DTPicker2")->isCheckable());
    // The details of supplier and buyer belong to the contacts and are only shown here. What the
    // bird stores is the contact's code.
    for (const char* box : {"Nome", "NomeEstabelecimento", "Morada", "CPostal", "Telefone", "Text3", "Text4", "Text2",
                            "Text1", "Text5"})
        QVERIFY2(c.text(box)->isReadOnly(), box);
    // The two codes are kept in boxes that are not shown to the user.
    QVERIFY(!c.text("txtCodContacto")->isVisible());
    QVERIFY(!c.text("txtCodContactoCli")->isVisible());

    // Health notes: at most 250 characters about the birth, the others unlimited.
    c.click(QStringLiteral("cmdSaude"));
    auto* birth = c.find<QPlainTextEdit>(QStringLiteral("Text11"));
    // Ten characters more than the limit: the box keeps the first 250 and drops the rest.
    Card::type(birth, QString(260, QLatin1Char('x')));
    QCOMPARE(birth->toPlainText().size(), 250);
    auto* treatments = c.find<QPlainTextEdit>(QStringLiteral("Text10"));
    Card::type(treatments, QString(300, QLatin1Char('y')));
    Card::type(c.find<QPlainTextEdit>(QStringLiteral("Text9")), QStringLiteral("Velhice"));
    QVERIFY(c.w->close());
    // The stored lengths show that the text cut to 250 is what is written, and that the 300
    // characters of the treatments pass whole.
    QCOMPARE(stored(Stock, "C-1", "Saude_Nascimento").toString().size(), 250);
    QCOMPARE(stored(Stock, "C-1", "Saude_Tratamentos").toString().size(), 300);
    QCOMPARE(stored(Stock, "C-1", "Saude_CauseDeMorte").toString(), QStringLiteral("Velhice"));
}

void BirdCardTest::supplierAndBuyerFromContacts()
{
    AppFixture app;
    addClutch(); // contact "1", Rui Sá
    // By name Ana Lima comes before Rui Sá although her code is the higher one, so choosing the
    // second entry shows that the window goes by name.
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Contactos ([Cod Contacto], Nome, Morada) "
                                                "VALUES ('7', 'Ana Lima', 'Rua B, 2')"));
    // No contact has the code 99, so the buyer's boxes stay empty while the bird keeps the code.
    addBird(Stock, QStringLiteral("C-1"), {{"Cod Vendido", "99"}}); // a deleted contact
    Card c;
    c.open(QStringLiteral("C-1"));
    QCOMPARE(c.text("Text3")->text(), QString());

    // No supplier yet: the contacts window lists everyone; the user goes to
    // the second (by name: Rui Sá), chooses it and leaves.
    int listed = -1;
    // The timer has to be set before the click. The contacts window is modal and the click does
    // not return until it closes, so these steps run from the event loop of that window.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("frmContactos"));
        // The last word of the position text is the total, from which the number of listed
        // contacts is read.
        listed = dialog->findChild<QLabel*>(QStringLiteral("lblPosition"))->text().section(' ', -1).toInt();
        QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("cmdNext")), Qt::LeftButton);
        // cmdUpdate takes the contact shown over to the card, and cmdClose then leaves the window,
        // which ends the click that opened it.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdUpdate")), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    });
    c.click(QStringLiteral("cmd_Fornecedor"));
    // The value would still be -1 if the window had not come up and the steps had stopped early.
    QCOMPARE(listed, 2);
    QCOMPARE(c.text("Nome")->text(), QStringLiteral("Rui Sá"));
    QCOMPARE(c.text("NomeEstabelecimento")->text(), QStringLiteral("Aviário Sá"));
    QCOMPARE(c.text("Morada")->text(), QStringLiteral("Rua A, 1"));
    QCOMPARE(c.text("CPostal")->text(), QStringLiteral("4700-001"));
    QCOMPARE(c.text("Telefone")->text(), QStringLiteral("253000111"));

    // The buyer: the window closed without a choice changes nothing.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Closed without pressing cmdUpdate, so no contact is handed over.
        dialog->close();
    });
    c.click(QStringLiteral("Cmd_Cliente"));
    QCOMPARE(c.text("Text3")->text(), QString());
    QVERIFY(c.w->close());
    // The chosen supplier is written when the card closes. The buyer's code, which matches no
    // contact, is still 99 since nothing was chosen for it.
    QCOMPARE(stored(Stock, "C-1", "Cod Comprado").toString(), QStringLiteral("1"));
    QCOMPARE(stored(Stock, "C-1", "Cod Vendido").toString(), QStringLiteral("99"));
}

void BirdCardTest::pedigreeWithTheRingAsTyped()
{
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"), {{"Anilha", "OLD"}});
    // The report needs its templates in the program's folder and a data source that leads to this
    // test's database, both before the button is pressed.
    ReportFixture::installTemplates(app.folder());
    ReportFixture::registerDataSource(app.databasePath());
    // The report viewer opens as a child of the main window, so there has to be one.
    frmMDI mdi;
    mdi.show();
    MessageRecorder messages;
    Card c;
    c.open(QStringLiteral("C-1"));
    Card::type(c.field(0), QStringLiteral("PT-NOVA"));
    c.click(QStringLiteral("cmdTree"));
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
    QVERIFY(mdi.FindChild(QStringLiteral("frmViewer")));
    // The table the report is made from. Its row carries the ring as typed on the card, though the
    // bird's own row still has the old one.
    const auto rows = DbConnection::get()->rows(QStringLiteral("SELECT Ave, Ave_Anilha FROM ArvoreGeneologica"));
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(rows[0], (QVariantList{"C-1", "PT-NOVA"}));
    QCOMPARE(stored(Stock, "C-1", "Anilha").toString(), QStringLiteral("OLD")); // written when the card closes
    QVERIFY(c.w->close());
    QCOMPARE(stored(Stock, "C-1", "Anilha").toString(), QStringLiteral("PT-NOVA"));
}

// The card is a window of its own: closing the main window closes it too,
// writing it first; a card the user keeps open keeps the program open.
void BirdCardTest::closesWithTheMainWindow()
{
    AppFixture app;
    addBird(Stock, QStringLiteral("C-1"), {{"Anilha", "A"}});
    // The trigger refuses only this one ring, so the same card can first be held back and later be
    // written without touching the database in between.
    DbConnection::get()->execute(QStringLiteral("CREATE TRIGGER Refuse BEFORE UPDATE ON Passaros "
                                                "WHEN NEW.Anilha = 'RECUSADA' BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    // Made with new so that the main window can be deleted before the last check, while the
    // fixture and the card are still there.
    auto* mdi = new frmMDI;
    mdi->show();
    MessageRecorder messages;
    Card c;
    c.open(QStringLiteral("C-1"));
    Card::type(c.field(0), QStringLiteral("RECUSADA"));
    messages.answerNext(QMessageBox::Ok);
    messages.answerNext(QMessageBox::No);
    // The refused write and the answer No stop the closing as a whole: main window and card stay
    // visible and the connection stays open, so nothing typed is lost.
    QVERIFY(!mdi->close());
    QVERIFY(mdi->isVisible());
    QVERIFY(c.w->isVisible());
    QVERIFY(DbConnection::IsOpen());

    Card::type(c.field(0), QStringLiteral("B"));
    // With a ring the database accepts, the same closing writes the card, hides it and goes
    // through without a question.
    QVERIFY(mdi->close());
    QVERIFY(!c.w->isVisible());
    delete mdi;
    // Read over a separate connection, which sees only what has really been committed.
    QCOMPARE(app.openSecond()->scalar(QStringLiteral("SELECT Anilha FROM Passaros")).toString(), QStringLiteral("B"));
}

QTEST_MAIN(BirdCardTest)
#include "BirdCardTest.moc"
