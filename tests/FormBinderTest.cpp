// The form binder: a record's fields shown in editors, changes tracked,
// written as one row, refused writes and bad input keeping the edits, cancel.
#include "ScreenDriver.h"
#include "TestSupport.h"
#include "core/data/Clock.h"
#include "core/data/Money.h"
#include "core/grid/CodeCombo.h"
#include "core/grid/DateBox.h"
#include "core/grid/FormBinder.h"
#include "core/grid/GridDropDown.h"
#include "core/grid/MemoEdit.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalSpy>

using namespace ScreenDriver;
using TestSupport::AppFixture;
using TestSupport::MessageRecorder;

namespace {

// The left join keeps the row of Ficha when its cage code matches nothing, as codeMatchingNothing
// needs. Cor belongs to the other table, which makes it the column that can be shown but not
// edited.
const QString Query = QStringLiteral(
    "SELECT Ficha.*, Cores.Nome AS Cor FROM Ficha LEFT JOIN Cores ON Cores.Cod = Ficha.Gaiola");

// The declared sizes and types are what the tests measure: 10 characters for Nome, 20 for Notas,
// and Valor held in cents.
void createTables()
{
    const auto db = DbConnection::get();
    db->execute(QStringLiteral("CREATE TABLE Ficha (Nome VARCHAR(10), Notas VARCHAR(20), Ovos INTEGER, Peso REAL, "
                               "Valor CURRENCY, Nascido DATE, Morte DATE, Ativo YESNO, Gaiola VARCHAR(5), "
                               "Raca VARCHAR(12))"));
    db->execute(QStringLiteral("CREATE TABLE Cores (Cod VARCHAR(5), Nome VARCHAR(20))"));
    db->execute(QStringLiteral("INSERT INTO Cores VALUES ('G1', 'Gaiola grande'), ('G2', 'Gaiola pequena')"));
}

// The values follow the order of the columns in createTables: four eggs, 123450 cents, a birth
// date, no date of death, ticked. The cage can be changed to a code that Cores does not have.
void storeRow(const QString& cage = QStringLiteral("G2"))
{
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Ficha VALUES ('Rubi', 'Bico torto', 4, 3.5, 123450, "
                                                "'2024-03-15', NULL, 1, ?, 'Gloster')"),
                                 {cage});
}

// Takes any SQL expression, so a test can ask for a count, for IS NULL or for the raw form of a
// value. There is no WHERE, as the tests keep one row at most.
QVariant stored(const QString& expression)
{
    return dbValue(QStringLiteral("SELECT %1 FROM Ficha").arg(expression));
}

// A form with one editor of every kind, bound to the row of Ficha.
struct Form {
    // Builds the editors, opens both record sets and binds before load, so that the cage list is
    // there when the code of the row has to be shown as a name. The tables must exist by then.
    Form()
    {
        window.setWindowTitle(QStringLiteral("Ficha de teste"));
        auto* layout = new QFormLayout(&window);
        nome = line(layout, "Nome");
        ovos = line(layout, "Ovos");
        peso = line(layout, "Peso");
        valor = line(layout, "Valor");
        cor = line(layout, "Cor");
        notas = new MemoEdit(&window);
        layout->addRow(QStringLiteral("Notas"), notas);
        nascido = new DateBox(&window);
        layout->addRow(QStringLiteral("Nascido"), nascido);
        morte = new DateBox(&window);
        // One date box with a tick for "no date" and one without, since the two are emptied in
        // different ways.
        morte->setCheckable(true);
        layout->addRow(QStringLiteral("Morte"), morte);
        ativo = new QCheckBox(&window);
        layout->addRow(QStringLiteral("Ativo"), ativo);
        gaiola = new CodeCombo(&window);
        layout->addRow(QStringLiteral("Gaiola"), gaiola);
        // Not made editable here, though otherEditorsAreWritten types into its line edit; that has
        // to come from the binding.
        raca = new QComboBox(&window);
        raca->addItems({QStringLiteral("Gloster"), QStringLiteral("Fife")});
        layout->addRow(QStringLiteral("Raça"), raca);

        // Sorted by name, so entry 0 is "Gaiola grande" and entry 1 "Gaiola pequena".
        cages.open(DbConnection::info(), QStringLiteral("SELECT Cod, Nome FROM Cores ORDER BY Nome"));
        list.setRecordSet(&cages);
        gaiola->setList(&list);
        // The options name Ficha as the table that is written, which the joined query alone leaves
        // open.
        records.open(DbConnection::info(), Query, {}, db::RecordSetOptions{QStringLiteral("Ficha")});

        binder.setRecordSet(&records);
        binder.bind(nome, QStringLiteral("Nome"));
        binder.bind(ovos, QStringLiteral("Ovos"));
        binder.bind(peso, QStringLiteral("Peso"));
        binder.bind(valor, QStringLiteral("Valor"));
        binder.bind(cor, QStringLiteral("Cor"));
        binder.bind(notas, QStringLiteral("Notas"));
        binder.bind(nascido, QStringLiteral("Nascido"));
        binder.bind(morte, QStringLiteral("Morte"));
        binder.bind(ativo, QStringLiteral("Ativo"));
        binder.bind(gaiola, QStringLiteral("Gaiola"));
        binder.bind(raca, QStringLiteral("Raca"));
        binder.load();
    }
    // The object name is the column name, which lets a data row name a column and find its editor
    // with findChild.
    QLineEdit* line(QFormLayout* layout, const char* name)
    {
        auto* edit = new QLineEdit(&window);
        edit->setObjectName(QLatin1String(name));
        layout->addRow(QLatin1String(name), edit);
        return edit;
    }
    // Types over what a box holds, as a user does.
    static void type(QLineEdit* edit, const QString& text)
    {
        // The old text is selected so that typing replaces it. With an empty text there is nothing
        // to type, and Delete removes the selection.
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            typeText(edit, text);
    }

    // Members are destroyed in reverse order: the binder goes first, then the record sets and the
    // list, and the window with its editors last. Moving them around would leave the binder with
    // editors or records that are gone.
    QWidget window;
    QLineEdit* nome;
    QLineEdit* ovos;
    QLineEdit* peso;
    QLineEdit* valor;
    QLineEdit* cor;
    MemoEdit* notas;
    DateBox* nascido;
    DateBox* morte;
    QCheckBox* ativo;
    CodeCombo* gaiola;
    QComboBox* raca;
    db::RecordSet cages;
    GridDropDown list;
    db::RecordSet records;
    FormBinder binder{&window};
};

} // namespace

// Each test makes its AppFixture, then the tables and, where needed, the row, and the Form after
// that, because the Form opens its record sets while it is constructed. Messages are caught by a
// MessageRecorder in the tests that expect one.
class FormBinderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadShowsEveryKind();
    void noRowShowsEmptyEditors();
    void typedValuesAreWritten_data();
    void typedValuesAreWritten();
    void otherEditorsAreWritten();
    void onlyChangedColumnsAreWritten();
    void datesAreNeverInvented();
    void codeMatchingNothing();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void textLongerThanTheField();
    void screenLimitAndAlignment();
    void refusedWriteKeepsTheEdits();
    void rowGoneIsReported();
    void cancelBringsBackTheStoredValues();
    void firstWriteAddsTheRow();
};

void FormBinderTest::loadShowsEveryKind()
{
    AppFixture app;
    createTables();
    storeRow();
    Form f;
    QCOMPARE(f.nome->text(), QStringLiteral("Rubi"));
    QCOMPARE(f.nome->maxLength(), 10);
    QCOMPARE(f.ovos->text(), QStringLiteral("4"));
    QCOMPARE(f.peso->text(), QStringLiteral("3.5"));
    QCOMPARE(f.valor->text(), QStringLiteral("1 234.50 €"));
    for (QLineEdit* numeric : {f.ovos, f.peso, f.valor})
        QVERIFY(numeric->alignment() & Qt::AlignRight);
    QVERIFY(f.nome->alignment() & Qt::AlignLeft);
    QCOMPARE(f.cor->text(), QStringLiteral("Gaiola pequena")); // a joined column
    QVERIFY(f.cor->isReadOnly());
    QVERIFY(!f.nome->isReadOnly());
    QCOMPARE(f.notas->toPlainText(), QStringLiteral("Bico torto"));
    QCOMPARE(f.notas->maxLength(), 20);
    QCOMPARE(f.nascido->text(), QStringLiteral("2024/03/15"));
    QVERIFY(!f.morte->isChecked());
    QVERIFY(ScreenDriver::holdsNoDate(f.morte));
    QVERIFY(f.ativo->isChecked());
    QCOMPARE(f.gaiola->currentText(), QStringLiteral("Gaiola pequena"));
    QCOMPARE(f.gaiola->code().toString(), QStringLiteral("G2"));
    QCOMPARE(f.raca->currentText(), QStringLiteral("Gloster"));
    QVERIFY(!f.binder.isDirty());

    // setReadOnly locks a column of the base table too.
    f.binder.setReadOnly(QStringLiteral("Nome"));
    QVERIFY(f.nome->isReadOnly());
    f.nome->setText(QStringLiteral("Outro"));
    QVERIFY(!f.binder.isDirty());
}

// With an empty Ficha the form opens all the same, with empty editors and no changes.
void FormBinderTest::noRowShowsEmptyEditors()
{
    AppFixture app;
    createTables();
    Form f;
    for (QLineEdit* edit : {f.nome, f.ovos, f.valor, f.cor})
        QVERIFY(edit->text().isEmpty());
    QVERIFY(f.nascido->text().isEmpty());
    QVERIFY(!f.ativo->isChecked());
    // No entry is chosen, as falling back to the first one would suggest a cage the record does
    // not have.
    QCOMPARE(f.gaiola->currentIndex(), -1);
    QVERIFY(!f.binder.isDirty());
    QVERIFY(f.binder.write()); // nothing to write is no failure
    QCOMPARE(stored(QStringLiteral("COUNT(*)")).toInt(), 0);
}

// "expression" is what is read back from the row and "stored" its expected result; "shownAfter" is
// the text of the editor once the write is done.
void FormBinderTest::typedValuesAreWritten_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("text") << "Nome" << "Safira" << "Nome" << QVariant("Safira") << "Safira";
    // An emptied box is written as NULL, not as an empty text.
    QTest::newRow("text emptied") << "Nome" << "" << "Nome IS NULL" << QVariant(1) << "";
    // The space between thousands is accepted when typed; the stored number is shown without it.
    QTest::newRow("integer") << "Ovos" << "1 200" << "Ovos" << QVariant(1200) << "1200";
    QTest::newRow("real") << "Peso" << "12.25" << "Peso" << QVariant(12.25) << "12.25";
    // In binary floating point 0.29 times 100 comes to slightly less than 29, and cutting that off
    // would store 28 cents.
    QTest::newRow("money, exact") << "Valor" << "0.29" << "CAST(Valor AS INTEGER)" << QVariant(29) << "0.29 €";
    // The comma counts as the decimal sign: 1234,5 gives 123450 cents and is shown with two
    // decimals.
    QTest::newRow("money with a comma") << "Valor" << "1234,5" << "CAST(Valor AS INTEGER)" << QVariant(123450)
                                        << "1 234.50 €";
}

void FormBinderTest::typedValuesAreWritten()
{
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(QString, expression);
    QFETCH(QVariant, stored);
    QFETCH(QString, shownAfter);
    AppFixture app;
    createTables();
    storeRow();
    Form f;
    showActive(&f.window);
    QSignalSpy dirty(&f.binder, &FormBinder::dirtyChanged);
    QSignalSpy edited(&f.binder, &FormBinder::edited);
    auto* edit = f.window.findChild<QLineEdit*>(editor);
    Form::type(edit, typed);
    QVERIFY(f.binder.isDirty());
    QCOMPARE(dirty.size(), 1);
    QCOMPARE(dirty.first().first().toBool(), true);
    QVERIFY(!edited.isEmpty());
    QCOMPARE(edited.last().first().toString(), editor);
    QVERIFY(f.binder.write());
    QCOMPARE(::stored(expression), stored);
    QCOMPARE(edit->text(), shownAfter);
    QVERIFY(!f.binder.isDirty());
    QCOMPARE(dirty.last().first().toBool(), false);
}

void FormBinderTest::otherEditorsAreWritten()
{
    AppFixture app;
    createTables();
    storeRow();
    Form f;
    showActive(&f.window);
    f.notas->setFocus();
    QTest::keyClick(f.notas, Qt::Key_End);
    typeText(f.notas, QStringLiteral(", olho"));
    f.ativo->click();
    f.gaiola->setCurrentIndex(f.gaiola->findText(QStringLiteral("Gaiola grande")));
    f.raca->setFocus();
    f.raca->lineEdit()->selectAll();
    typeText(f.raca->lineEdit(), QStringLiteral("Lizard")); // not in the list: the text is the value
    f.nascido->showCalendar();
    QCalendarWidget* calendar = f.nascido->calendar();
    QVERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 15));
    Q_EMIT calendar->clicked(QDate(2024, 3, 20));
    QVERIFY(!calendar->isVisible());
    QCOMPARE(f.nascido->text(), QStringLiteral("2024/03/20"));
    QVERIFY(f.binder.isDirty());
    QVERIFY(f.binder.write());
    QCOMPARE(DbConnection::get()->rows(QStringLiteral("SELECT Notas, Nascido || '', Ativo + 0, Gaiola, Raca FROM Ficha")),
             (std::vector<QVariantList>{{"Bico torto, olho", "2024-03-20", 0, "G1", "Lizard"}}));
}

void FormBinderTest::onlyChangedColumnsAreWritten()
{
    AppFixture app;
    createTables();
    storeRow();
    Form f;
    showActive(&f.window);
    // Someone else changes the weight after the form was loaded.
    app.openSecond()->execute(QStringLiteral("UPDATE Ficha SET Peso = 9.75, Notas = 'outra nota'"));
    Form::type(f.nome, QStringLiteral("Rubi II"));
    // A change undone by the user is no change.
    Form::type(f.ovos, QStringLiteral("5"));
    Form::type(f.ovos, QStringLiteral("4"));
    QVERIFY(f.binder.isDirty());
    QVERIFY(f.binder.write());
    QCOMPARE(DbConnection::get()->rows(QStringLiteral("SELECT Nome, Ovos, Peso, Notas FROM Ficha")),
             (std::vector<QVariantList>{{"Rubi II", 4, 9.75, "outra nota"}}));
}

// A date is written only when the user set one: a blank birth date stays
// blank whatever else changes, and the "no date" box writes no date unticked.
void FormBinderTest::datesAreNeverInvented()
{
    AppFixture app;
    createTables();
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Ficha (Nome, Morte) VALUES ('Opala', '2023-11-02')"));
    Form f;
    showActive(&f.window);
    QVERIFY(f.nascido->text().isEmpty());
    QVERIFY(f.morte->isChecked());
    QCOMPARE(f.morte->text(), QStringLiteral("2023/11/02"));
    Form::type(f.nome, QStringLiteral("Opala B"));
    QVERIFY(f.binder.write());
    QVERIFY(stored(QStringLiteral("Nascido IS NULL")).toBool());

    ScreenDriver::tick(f.morte, false);
    QVERIFY(f.binder.isDirty());
    QVERIFY(f.binder.write());
    QVERIFY(stored(QStringLiteral("Morte IS NULL")).toBool());
    QVERIFY(!f.morte->isChecked());

    // Ticking an empty box starts it at today; a typed date replaces that.
    ScreenDriver::tick(f.morte, true);
    QCOMPARE(f.morte->text(), Regional::date(Clock::today()));
    Form::type(f.morte->lineEdit(), QStringLiteral("2025/1/9"));
    Form::type(f.nascido->lineEdit(), QStringLiteral("2024-12-31"));
    QVERIFY(f.binder.write());
    QCOMPARE(stored(QStringLiteral("Morte || ''")).toString(), QStringLiteral("2025-01-09"));
    QCOMPARE(stored(QStringLiteral("Nascido || ''")).toString(), QStringLiteral("2024-12-31"));
    QCOMPARE(f.nascido->text(), QStringLiteral("2024/12/31"));

    // Emptying a date box without a check box clears the date.
    Form::type(f.nascido->lineEdit(), QString());
    QVERIFY(f.binder.write());
    QVERIFY(stored(QStringLiteral("Nascido IS NULL")).toBool());
}

void FormBinderTest::codeMatchingNothing()
{
    AppFixture app;
    createTables();
    storeRow(QStringLiteral("ZZ"));
    Form f;
    showActive(&f.window);
    QCOMPARE(f.gaiola->currentIndex(), -1);
    QVERIFY(f.gaiola->currentText().isEmpty());
    QVERIFY(f.gaiola->code().isNull());
    // Writing other changes keeps the unknown code.
    Form::type(f.nome, QStringLiteral("Rubi B"));
    QVERIFY(f.binder.write());
    QCOMPARE(stored(QStringLiteral("Gaiola")).toString(), QStringLiteral("ZZ"));
    QCOMPARE(f.gaiola->currentIndex(), -1);
    // Choosing an entry stores its code.
    f.gaiola->setCurrentIndex(f.gaiola->findText(QStringLiteral("Gaiola pequena")));
    QVERIFY(f.binder.isDirty());
    QVERIFY(f.binder.write());
    QCOMPARE(stored(QStringLiteral("Gaiola")).toString(), QStringLiteral("G2"));
    // The list read again keeps the choice.
    DbConnection::get()->execute(QStringLiteral("INSERT INTO Cores VALUES ('G0', 'Alpendre')"));
    f.cages.requery();
    QCOMPARE(f.gaiola->count(), 3);
    QCOMPARE(f.gaiola->currentText(), QStringLiteral("Gaiola pequena"));
    QVERIFY(!f.binder.isDirty());
}

// Each case names the editor, the text typed and a piece of the message that tells the user what
// is expected.
void FormBinderTest::badInputWritesNothing_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("says");
    QTest::newRow("integer") << "Ovos" << "quatro" << "número inteiro";
    // A number with decimals is refused, not rounded or cut to 4.
    QTest::newRow("integer with decimals") << "Ovos" << "4.5" << "número inteiro";
    QTest::newRow("real") << "Peso" << "3,5kg" << "número";
    QTest::newRow("money") << "Valor" << "doze" << "euros";
    // The day does not exist, so the text must stay as typed and not turn into a nearby date.
    QTest::newRow("date") << "Nascido" << "2024/02/30" << "aaaa/mm/dd";
}

void FormBinderTest::badInputWritesNothing()
{
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(QString, says);
    AppFixture app;
    createTables();
    storeRow();
    Form f;
    f.binder.setMessageTitle(QStringLiteral("Erro!"));
    showActive(&f.window);
    MessageRecorder messages;
    Form::type(f.nome, QStringLiteral("Jade")); // a good value goes nowhere either
    // The box that takes the keys is inside the DateBox and is asked for; the other editors are
    // found by name.
    QLineEdit* edit = editor == QLatin1String("Nascido") ? f.nascido->lineEdit()
                                                          : f.window.findChild<QLineEdit*>(editor);
    Form::type(edit, typed);
    // The focus is moved away on purpose, so that finding it back in the bad editor afterwards is
    // the work of write.
    f.nome->setFocus();
    QVERIFY(!f.binder.write());
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages.first().title, QStringLiteral("Erro!"));
    QVERIFY2(messages.lastText().contains(says), qPrintable(messages.lastText()));
    // The message repeats the text that was refused, so the user can tell which entry it is about.
    QVERIFY2(messages.lastText().contains(typed), qPrintable(messages.lastText()));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), typed);
    QCOMPARE(f.nome->text(), QStringLiteral("Jade"));
    QVERIFY(f.binder.isDirty());
    // The good name is held back with the bad value, as the row is written as a whole or not at
    // all.
    QCOMPARE(stored(QStringLiteral("Nome")).toString(), QStringLiteral("Rubi"));
    // The refusal must not leave the record set in the middle of an edit, or the next write would
    // start from a half filled row.
    QCOMPARE(f.records.editMode(), db::RecordSet::EditMode::None);
}

void FormBinderTest::textLongerThanTheField()
{
    AppFixture app;
    createTables();
    storeRow();
    Form f;
    showActive(&f.window);
    MessageRecorder messages;
    // Typing stops at the field's size, in one line and in a memo.
    Form::type(f.nome, QStringLiteral("Rubi de Ouro Velho"));
    // Ten characters, the size of Nome.
    QCOMPARE(f.nome->text(), QStringLiteral("Rubi de Ou"));
    f.notas->setFocus();
    QTest::keyClick(f.notas, Qt::Key_End);
    typeText(f.notas, QStringLiteral(" e asa caída"));
    // The stored note has 10 characters, so 10 more fit before the 20 of the column are reached.
    QCOMPARE(f.notas->toPlainText(), QStringLiteral("Bico torto e asa caí"));
    // A longer text that reaches the form anyway is refused, not cut.
    f.nome->setMaxLength(50);
    // Raising the limit of the editor and setting the text by code brings 18 characters to the
    // binder, whose own check has to stop them.
    f.nome->setText(QStringLiteral("Rubi de Ouro Velho"));
    QVERIFY(!f.binder.write());
    QVERIFY2(messages.lastText().contains(QStringLiteral("só aceita 10")), qPrintable(messages.lastText()));
    // Two columns in one look: neither the long name nor the note, which did fit, was written.
    QCOMPARE(stored(QStringLiteral("Nome || Notas")).toString(), QStringLiteral("RubiBico torto"));
}

// A screen may allow less than the field holds, and align a text column to
// the right; both outlast later loads.
void FormBinderTest::screenLimitAndAlignment()
{
    AppFixture app;
    createTables();
    storeRow();
    Form f;
    f.binder.setMaxLength(QStringLiteral("Notas"), 5);
    f.binder.setMaxLength(QStringLiteral("Nome"), 50); // more than the field: the field's size stands
    f.binder.setAlignment(QStringLiteral("Nome"), Qt::AlignRight | Qt::AlignVCenter);
    // Loading again is the point of the test: it sets lengths and alignment from the columns and
    // must keep what the screen asked for.
    f.binder.load();
    showActive(&f.window);
    QCOMPARE(f.notas->maxLength(), 5);
    QCOMPARE(f.nome->maxLength(), 10);
    QCOMPARE(f.nome->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Ovos is right aligned with no request, because it is a number.
    QCOMPARE(f.ovos->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    f.notas->selectAll();
    f.notas->setFocus();
    typeText(f.notas, QStringLiteral("Penas soltas"));
    // Typing stops at the 5 of the screen, although the column takes 20.
    QCOMPARE(f.notas->toPlainText(), QStringLiteral("Penas"));
    QVERIFY(f.binder.write());
    QCOMPARE(stored(QStringLiteral("Notas")).toString(), QStringLiteral("Penas"));
    // Looked at again after the write, which also refreshes the editors.
    QCOMPARE(f.nome->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(f.notas->maxLength(), 5);
}

void FormBinderTest::refusedWriteKeepsTheEdits()
{
    AppFixture app;
    createTables();
    storeRow();
    DbConnection::get()->execute(QStringLiteral("CREATE TRIGGER Recusa BEFORE UPDATE ON Ficha "
                                                "BEGIN SELECT RAISE(ABORT, 'ficha bloqueada'); END"));
    Form f;
    f.binder.setMessageTitle(QStringLiteral("Vivizoza DE"));
    showActive(&f.window);
    MessageRecorder messages;
    Form::type(f.nome, QStringLiteral("Jade"));
    Form::type(f.valor, QStringLiteral("10"));
    f.nome->setFocus(); // leaving the box shows the amount as it will be stored
    QVERIFY(!f.binder.write());
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(messages.messages.first().title, QStringLiteral("Vivizoza DE"));
    QVERIFY2(messages.lastText().contains(QStringLiteral("ficha bloqueada")), qPrintable(messages.lastText()));
    QCOMPARE(f.nome->text(), QStringLiteral("Jade"));
    QCOMPARE(f.valor->text(), QStringLiteral("10.00 €"));
    QVERIFY(f.binder.isDirty());
    QCOMPARE(stored(QStringLiteral("Nome")).toString(), QStringLiteral("Rubi"));
    QCOMPARE(f.records.editMode(), db::RecordSet::EditMode::None);

    DbConnection::get()->execute(QStringLiteral("DROP TRIGGER Recusa"));
    QVERIFY(f.binder.write());
    QCOMPARE(DbConnection::get()->rows(QStringLiteral("SELECT Nome, CAST(Valor AS INTEGER) FROM Ficha")),
             (std::vector<QVariantList>{{"Jade", 1000}}));
}

void FormBinderTest::rowGoneIsReported()
{
    AppFixture app;
    createTables();
    storeRow();
    Form f;
    showActive(&f.window);
    MessageRecorder messages;
    // The row disappears through another connection while the form still shows it.
    app.openSecond()->execute(QStringLiteral("DELETE FROM Ficha"));
    Form::type(f.nome, QStringLiteral("Jade"));
    QVERIFY(!f.binder.write());
    QVERIFY2(messages.lastText().contains(QStringLiteral("já não existe")), qPrintable(messages.lastText()));
    QCOMPARE(messages.messages.first().title, QStringLiteral("Ficha de teste")); // the window's caption by default
    QCOMPARE(f.nome->text(), QStringLiteral("Jade"));
    // The write must not bring the deleted record back as a new row.
    QCOMPARE(stored(QStringLiteral("COUNT(*)")).toInt(), 0);
}

void FormBinderTest::cancelBringsBackTheStoredValues()
{
    AppFixture app;
    createTables();
    storeRow();
    Form f;
    showActive(&f.window);
    Form::type(f.nome, QStringLiteral("Jade"));
    Form::type(f.valor, QStringLiteral("1"));
    f.ativo->click();
    f.gaiola->setCurrentIndex(0);
    ScreenDriver::tick(f.morte, true);
    f.records.setValue(QStringLiteral("Ovos"), 9); // the caller's own pending edit goes too
    QSignalSpy dirty(&f.binder, &FormBinder::dirtyChanged);
    f.binder.cancel();
    QCOMPARE(f.nome->text(), QStringLiteral("Rubi"));
    QCOMPARE(f.valor->text(), QStringLiteral("1 234.50 €"));
    QCOMPARE(f.ovos->text(), QStringLiteral("4"));
    QVERIFY(f.ativo->isChecked());
    QCOMPARE(f.gaiola->currentText(), QStringLiteral("Gaiola pequena"));
    QVERIFY(!f.morte->isChecked());
    QVERIFY(!f.binder.isDirty());
    QCOMPARE(dirty.size(), 1);
    QCOMPARE(f.records.editMode(), db::RecordSet::EditMode::None);
    QCOMPARE(stored(QStringLiteral("Nome")).toString(), QStringLiteral("Rubi"));
}

// With no row in Ficha, noRowShowsEmptyEditors sees write store nothing; here there are changes,
// and write adds the record.
void FormBinderTest::firstWriteAddsTheRow()
{
    AppFixture app;
    createTables();
    Form f;
    showActive(&f.window);
    Form::type(f.nome, QStringLiteral("Ónix"));
    f.gaiola->setCurrentIndex(f.gaiola->findText(QStringLiteral("Gaiola grande")));
    QVERIFY(f.binder.write());
    // Columns nobody touched are left NULL. That holds for the check box too: shown without a
    // tick, it is stored as no answer and not as 0.
    QCOMPARE(DbConnection::get()->rows(QStringLiteral("SELECT Nome, Gaiola, Nascido IS NULL, Ativo IS NULL FROM Ficha")),
             (std::vector<QVariantList>{{"Ónix", "G1", 1, 1}}));
    // The second write changes that row.
    Form::type(f.ovos, QStringLiteral("2"));
    // The form now stands on the row it added, so this write must update it and not add a second
    // one.
    QVERIFY(f.binder.write());
    // One row and two eggs in a single text; a second insert would give a count of 2.
    QCOMPARE(stored(QStringLiteral("COUNT(*) || '/' || Ovos")).toString(), QStringLiteral("1/2"));
}

// Starts the widget application that the editors need and runs the slots of the class.
QTEST_MAIN(FormBinderTest)
#include "FormBinderTest.moc"
