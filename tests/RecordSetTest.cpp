// The record set behind every grid: what it knows of its fields, how it writes
// a row back to the one table the query updates (by rowid, in a unit of work),
// what it refuses, and how it reads large results on demand.
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/Money.h"
#include "core/data/RecordSet.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using db::RecordSet;
using TestSupport::AppFixture;

namespace {

// Tests address these fields by position: 2 is Identificação, 6 the computed IDADE and 7 Valor
// Estimado, so a change in the column order breaks them. Estado exists in both tables and is
// therefore qualified. Each LIKE takes a parameter, and "%" lets any non-null text through.
const QString kStockQuery = QStringLiteral(
    "SELECT Espécie, Raça, Identificação, Anilha, Passaros.Estado AS Estado, Sexo, "
    "Concat(Int(DateDiff('y', Nascimento, Now()) / 365), ' Anos ') AS IDADE, Passaros.[Valor Estimado] "
    "FROM Passaros INNER JOIN Passaros_Estado ON Passaros.Estado = Passaros_Estado.CodEstado "
    "WHERE Espécie LIKE ? AND Raça LIKE ? ORDER BY Identificação");

// The state 'N' has to exist in Passaros_Estado, or the inner join of kStockQuery would drop the
// bird. The amount 1250 is in cents and reads back as 12.50. Anilha is not given and stays NULL.
// Identifications must differ by more than case, because the table refuses duplicates such as "A1"
// and "a1".
void addBird(const db::ConnectionPtr& c, const QString& id, const QString& sex = QStringLiteral("M"))
{
    c->execute(QStringLiteral("INSERT INTO Passaros (Espécie, Raça, Identificação, Sexo, Estado, Nascimento, [Valor Estimado]) "
                              "VALUES ('Canário', 'Cria', ?, ?, 'N', '2024-01-10', 1250)"),
               {id, sex});
}

} // namespace

class RecordSetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fieldsOfATable();
    void fieldsOfAJoinedQuery();
    void readOnlyQueries_data();
    void readOnlyQueries();
    void aliasedBaseTable();
    void tableWithoutKeyWritesTheRightRow();
    void editAddCancelDelete();
    void positionsAndCount();
    void refusedWriteLeavesEverythingAsItWas();
    void conversions_data();
    void conversions();
    void readsEachStoredFormAsAStatementDoes_data();
    void readsEachStoredFormAsAStatementDoes();
    void computedColumnsAreReadOnly();
    void writeHookSharesTheUnitOfWork();
    void transactRollsBackRowsAndDatabase();
    void readsOnDemand();
    void writesWhileAnotherConnectionWrote();
    void sharedConnectionReadsEverything();
};

void RecordSetTest::fieldsOfATable()
{
    AppFixture app;
    RecordSet rs;
    rs.open(DbConnection::info(), QStringLiteral("SELECT * FROM Especies"));
    QCOMPARE(rs.baseTable(), QStringLiteral("Especies"));
    QVERIFY(rs.canUpdate());
    QCOMPARE(rs.fieldCount(), 9); // with the agenda's three days
    QCOMPARE(rs.field(1).name, QStringLiteral("Nome"));
    QCOMPARE(rs.field(1).definedSize(), 50);
    QCOMPARE(rs.field(1).kind(), db::ValueKind::Text);
    QCOMPARE(rs.field(3).kind(), db::ValueKind::Integer);
    QCOMPARE(rs.fieldIndex(QStringLiteral("periodo de INCUBAÇÃO")), 4);
    for (const auto& f : rs.fields())
        QVERIFY2(f.writable, qPrintable(f.name));
    QCOMPARE(rs.recordCount(), 6);
}

void RecordSetTest::fieldsOfAJoinedQuery()
{
    AppFixture app;
    addBird(app.db(), QStringLiteral("A1"));
    RecordSet rs;
    rs.open(DbConnection::info(), kStockQuery, {QStringLiteral("%"), QStringLiteral("%")});
    QCOMPARE(rs.baseTable(), QStringLiteral("Passaros"));
    QStringList writable, readOnly;
    // The conditional yields a reference to one of the two lists, so each name lands in exactly
    // one of them, in field order.
    for (const auto& f : rs.fields())
        (f.writable ? writable : readOnly) << f.name;
    QCOMPARE(writable, (QStringList{"Espécie", "Raça", "Identificação", "Anilha", "Estado", "Sexo", "Valor Estimado"}));
    QCOMPARE(readOnly, QStringList{"IDADE"});
    QCOMPARE(rs.field(7).kind(), db::ValueKind::Money);
    QCOMPARE(rs.value(7).value<Money>(), Money::fromCents(1250));

    // Both tables have a column called Estado. The change must reach the bird in Passaros and
    // leave the code 'N' in Passaros_Estado alone, which the count below confirms.
    rs.setValue(QStringLiteral("Estado"), QStringLiteral("R"));
    rs.update();
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Estado FROM Passaros")).toString(), QStringLiteral("R"));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM Passaros_Estado WHERE CodEstado = 'N'")).toInt(), 1);
}

// None of these results has rows that stand for one row of one table: the first three merge rows,
// the last reads no table. There is no rowid to write back to.
void RecordSetTest::readOnlyQueries_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("distinct") << "SELECT DISTINCT Espécie FROM Raca";
    QTest::newRow("group by") << "SELECT Espécie, COUNT(*) AS N FROM Raca GROUP BY Espécie";
    QTest::newRow("union") << "SELECT Nome FROM Especies UNION SELECT Espécie FROM Raca";
    QTest::newRow("only computed") << "SELECT 1 + 1 AS Dois";
}

void RecordSetTest::readOnlyQueries()
{
    QFETCH(QString, sql);
    AppFixture app;
    RecordSet rs;
    rs.open(DbConnection::info(), sql);
    QVERIFY(!rs.canUpdate());
    // Refusing to write doesn't stop reading: the rows are there, but both an edit and a new row
    // throw.
    QVERIFY(!rs.isEmpty());
    QVERIFY_THROWS_EXCEPTION(db::Error, rs.setValue(0, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(db::Error, rs.addNew());
}

void RecordSetTest::aliasedBaseTable()
{
    AppFixture app;
    addBird(app.db(), QStringLiteral("A1"));
    RecordSet rs;
    // The options name the base table by its real name although the query calls it P. The third
    // option is how many rows are read at a time.
    rs.open(DbConnection::info(), QStringLiteral("SELECT P.Identificação, E.Estado AS Nome FROM Passaros AS P "
                                                 "INNER JOIN Passaros_Estado E ON P.Estado = E.CodEstado"),
            {}, {QStringLiteral("Passaros"), false, 256});
    QVERIFY(rs.canUpdate());
    QVERIFY(rs.field(0).writable);
    // This column is called Nome in the result but comes from the joined table, so it can't be
    // written. What counts is the table a column comes from.
    QVERIFY(!rs.field(1).writable);
    rs.setValue(0, QStringLiteral("A2"));
    rs.update();
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Identificação FROM Passaros")).toString(), QStringLiteral("A2"));
}

void RecordSetTest::tableWithoutKeyWritesTheRightRow()
{
    AppFixture app;
    // Two identical rows: an UPDATE that searched by their values would change both, so only the
    // rowid can tell them apart.
    app.db()->execute(QStringLiteral("INSERT INTO Raca VALUES ('Canário', 'Gloster'), ('Canário', 'Gloster')"));
    RecordSet rs;
    rs.open(DbConnection::info(), QStringLiteral("SELECT * FROM Raca WHERE Espécie = ? ORDER BY Raça"),
            {QStringLiteral("Canário")});
    QCOMPARE(rs.recordCount(), 3);
    // The order is Cria at 0 and the two Glosters at 1 and 2; this edits the second of them.
    rs.move(2);
    rs.setValue(1, QStringLiteral("Gloster Corona"));
    rs.update();
    // Exactly one of each name must remain. A count of 0 here would mean that both rows had been
    // changed.
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM Raca WHERE Raça = 'Gloster'")).toInt(), 1);
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM Raca WHERE Raça = 'Gloster Corona'")).toInt(), 1);
    // Removes the Gloster that was not edited. Three rows become two, and "Gloster Corona" moves
    // up from index 2 to 1.
    rs.move(1);
    rs.remove();
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM Raca WHERE Espécie = 'Canário'")).toInt(), 2);
    QCOMPARE(rs.recordCount(), 2);
    QCOMPARE(rs.storedValue(1, 1).toString(), QStringLiteral("Gloster Corona"));
}

void RecordSetTest::editAddCancelDelete()
{
    AppFixture app;
    RecordSet rs;
    rs.open(DbConnection::info(), QStringLiteral("SELECT * FROM Especies ORDER BY CodEspecie"));
    QSignalSpy inserted(&rs, &RecordSet::rowsInserted);

    // Setting a value starts the edit by itself. Until update or cancelUpdate, value gives the
    // pending text and storedValue the text last read or written.
    rs.setValue(QStringLiteral("Prefixo"), QStringLiteral("XX"));
    QCOMPARE(rs.editMode(), RecordSet::EditMode::Edit);
    QCOMPARE(rs.value(QStringLiteral("Prefixo")).toString(), QStringLiteral("XX"));
    QCOMPARE(rs.storedValue(rs.position(), 2).toString(), QStringLiteral("CAN"));
    // Cancelling brings back "CAN", and the database never saw "XX".
    rs.cancelUpdate();
    QCOMPARE(rs.value(2).toString(), QStringLiteral("CAN"));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Prefixo FROM Especies WHERE CodEspecie = 1")).toString(),
             QStringLiteral("CAN"));

    rs.addNew();
    // The six species occupy positions 0 to 5, so the new row stands at 6.
    QCOMPARE(rs.position(), 6);
    rs.setValue(1, QStringLiteral("Pintassilgo"));
    rs.update();
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(rs.loadedCount(), 7);
    QCOMPARE(rs.position(), 6);
    // CodEspecie was left unset; its value is known only once the row has been inserted.
    QVERIFY(rs.value(0).toLongLong() > 6); // the key the table gave it, read back
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM Especies WHERE Nome = 'Pintassilgo'")).toInt(), 1);

    // The position is still on the row just added, so this deletes Pintassilgo and returns the
    // table to six species.
    rs.remove();
    QCOMPARE(rs.loadedCount(), 6);
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM Especies")).toInt(), 6);
}

void RecordSetTest::positionsAndCount()
{
    AppFixture app;
    RecordSet rs;
    rs.open(DbConnection::info(), QStringLiteral("SELECT * FROM Raca WHERE Espécie = ?"), {QStringLiteral("nenhuma")});
    // An empty result is at its beginning and its end at once, which is how a caller can tell that
    // there is no current row.
    QVERIFY(rs.bof());
    QVERIFY(rs.eof());
    QCOMPARE(rs.recordCount(), 0);

    // Runs the same query with a new parameter; the record set doesn't have to be opened again.
    rs.requery({QStringLiteral("Canário")});
    QVERIFY(!rs.bof());
    QVERIFY(!rs.eof());
    QCOMPARE(rs.recordCount(), 1);
    rs.moveNext();
    QVERIFY(rs.eof());
    // The first call comes back from past the end to row 0, the second goes before it. With one
    // row, that takes two steps.
    rs.movePrevious();
    rs.movePrevious();
    QVERIFY(rs.bof());
    const db::Bookmark first = rs.bookmark(0);
    // Without arguments the last parameters are used again. The position returns to 0 although it
    // stood before the first row, and bookmarks are renewed, so one kept from before the requery
    // must not be used afterwards.
    rs.requery();
    QCOMPARE(rs.position(), 0);
    QVERIFY(rs.bookmark(0) != first);
}

void RecordSetTest::refusedWriteLeavesEverythingAsItWas()
{
    AppFixture app;
    addBird(app.db(), QStringLiteral("A1"));
    addBird(app.db(), QStringLiteral("A2"));
    RecordSet rs;
    rs.open(DbConnection::info(), QStringLiteral("SELECT * FROM Passaros ORDER BY Identificação"));
    rs.move(1);
    // A valid change travels in the same update as the one that will be refused. Anilha must still
    // be NULL in the table afterwards, which shows that the row isn't written in part.
    rs.setValue(QStringLiteral("Anilha"), QStringLiteral("PT-1"));
    // Differs from the other bird's "A1" in case alone, yet the unique rule counts it as the same.
    rs.setValue(QStringLiteral("Identificação"), QStringLiteral("a1"));
    try {
        rs.update();
        QFAIL("a duplicate identification was written");
    } catch (const db::Error& e) {
        QVERIFY2(e.description().contains(QStringLiteral("UNIQUE")), qPrintable(e.description()));
    }
    // The failed update leaves the edit open: value still gives "a1" for correction, while
    // storedValue keeps "A2". In this query Identificação is field 1, not 2 as in kStockQuery.
    QCOMPARE(rs.editMode(), RecordSet::EditMode::Edit);
    QCOMPARE(rs.storedValue(1, 1).toString(), QStringLiteral("A2"));
    QCOMPARE(rs.value(1).toString(), QStringLiteral("a1"));
    QVERIFY(app.db()->scalar(QStringLiteral("SELECT Anilha FROM Passaros WHERE Identificação = 'A2'")).isNull());
    QVERIFY(!app.db()->inTransaction());
}

// Each row gives a field, the value as typed, whether it is accepted and what is held after the
// update. The last column isn't looked at for a refused value.
void RecordSetTest::conversions_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("in");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("date typed") << "Nascimento" << QVariant("2024/3/5") << true << QVariant(QDate(2024, 3, 5));
    QTest::newRow("date iso") << "Nascimento" << QVariant("2024-03-05") << true << QVariant(QDate(2024, 3, 5));
    QTest::newRow("not a date") << "Nascimento" << QVariant("ontem") << false << QVariant();
    // Well formed, but 2023 is no leap year, so February ends on the 28th.
    QTest::newRow("impossible date") << "Nascimento" << QVariant("2023/02/29") << false << QVariant();
    // Blank text in a date field isn't an error: it clears the field to null.
    QTest::newRow("blank date") << "Nascimento" << QVariant(" ") << true << QVariant();
    QTest::newRow("number") << "Peso_1Mes" << QVariant("12.5") << true << QVariant(12.5);
    QTest::newRow("number with text") << "Peso_1Mes" << QVariant("doze") << false << QVariant();
    // The space separates thousands: "1 234.50" becomes 123450 cents.
    QTest::newRow("money") << "Valor Estimado" << QVariant("1 234.50") << true
                           << QVariant::fromValue(Money::fromCents(123450));
    QTest::newRow("money text") << "Valor Estimado" << QVariant("caro") << false << QVariant();
    QTest::newRow("text at size") << "Sexo" << QVariant("M") << true << QVariant("M");
    // Sexo holds one character. Longer text is refused rather than cut short.
    QTest::newRow("text too long") << "Sexo" << QVariant("MF") << false << QVariant();
}

void RecordSetTest::conversions()
{
    QFETCH(QString, field);
    QFETCH(QVariant, in);
    QFETCH(bool, accepted);
    QFETCH(QVariant, stored);
    AppFixture app;
    addBird(app.db(), QStringLiteral("A1"));
    RecordSet rs;
    rs.open(DbConnection::info(), QStringLiteral("SELECT * FROM Passaros"));
    const int f = rs.fieldIndex(field);
    const QVariant before = rs.value(f);
    // A bad value is refused by setValue itself, before any update. The message has to name the
    // field, and the old value must remain.
    if (!accepted) {
        try {
            rs.setValue(f, in);
            QFAIL("the value was accepted");
        } catch (const db::Error& e) {
            QVERIFY2(e.description().contains(field), qPrintable(e.description()));
        }
        QCOMPARE(rs.value(f), before);
        return;
    }
    rs.setValue(f, in);
    rs.update();
    // What was typed as text now reads back in the field's own type, such as "2024/3/5" as a date.
    QCOMPARE(rs.value(f), stored);
}

// Rows are held packed, not as the values a statement gives: each stored
// form must come back the same value of the same type, also at the edges of
// the packed sizes.
void RecordSetTest::readsEachStoredFormAsAStatementDoes_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("literal");
    const QString longText = QStringLiteral("'%1'").arg(QString(300, QChar(u'ç')));
    const struct {
        const char* name;
        const char* column;
        QString literal;
    } cases[] = {
        {"null", "i", QStringLiteral("NULL")},
        {"int 127", "i", QStringLiteral("127")},
        {"int -129", "i", QStringLiteral("-129")},
        {"int 32768", "i", QStringLiteral("32768")},
        {"int -2147483648", "i", QStringLiteral("-2147483648")},
        {"int 2147483648", "i", QStringLiteral("2147483648")},
        {"int 2^40", "i", QStringLiteral("1099511627776")},
        {"real", "r", QStringLiteral("12.75")},
        {"text in an integer column", "i", QStringLiteral("'doze'")},
        {"empty text", "t", QStringLiteral("''")},
        {"accented text", "t", QStringLiteral("'Pintassilgo Ágata'")},
        {"text of 255 bytes", "t", QStringLiteral("'%1'").arg(QString(255, QChar(u'x')))},
        {"text of 600 bytes", "t", longText},
        {"date", "d", QStringLiteral("'2024-03-05'")},
        {"date with slashes", "d", QStringLiteral("'2024/03/05'")},
        {"date and time", "d", QStringLiteral("'2024-03-05 14:30:09'")},
        {"midnight", "d", QStringLiteral("'2024-03-05 00:00:00'")},
        {"not a date", "d", QStringLiteral("'ontem'")},
        {"number in a date column", "d", QStringLiteral("45000")},
        {"yes", "yn", QStringLiteral("-1")},
        {"no", "yn", QStringLiteral("0")},
        {"text in a yes/no column", "yn", QStringLiteral("'talvez'")},
        {"amount in cents", "m", QStringLiteral("123450")},
        {"amount as a real", "m", QStringLiteral("1234.5")},
        {"blob", "b", QStringLiteral("x'00ff10'")},
        {"empty blob", "b", QStringLiteral("x''")},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromLatin1(c.column) << c.literal;
}

void RecordSetTest::readsEachStoredFormAsAStatementDoes()
{
    QFETCH(QString, column);
    QFETCH(QString, literal);
    AppFixture app;
    app.db()->execute(QStringLiteral("CREATE TABLE Formas (i INTEGER, r REAL, t VARCHAR(255), d DATETIME, "
                                     "yn YESNO, m CURRENCY, b BLOB)"));
    app.db()->execute(QStringLiteral("INSERT INTO Formas (%1) VALUES (%2)").arg(column, literal));
    app.db()->execute(QStringLiteral("INSERT INTO Formas (t) VALUES ('depois')"));
    db::Statement s = app.db()->prepare(QStringLiteral("SELECT * FROM Formas"));
    QVERIFY(s.next());
    const QVariantList expected = s.row();
    RecordSet rs;
    rs.open(DbConnection::info(), QStringLiteral("SELECT * FROM Formas"));
    QCOMPARE(rs.recordCount(), 2);
    for (int f = 0; f < rs.fieldCount(); ++f) {
        QCOMPARE(rs.value(0, f).metaType(), expected.at(f).metaType());
        QCOMPARE(rs.value(0, f), expected.at(f));
    }
    // The value after it is found past it, whatever its size.
    QCOMPARE(rs.value(1, rs.fieldIndex(QStringLiteral("t"))).toString(), QStringLiteral("depois"));
    // A row written back is packed anew from what the table holds.
    rs.moveFirst();
    rs.setValue(QStringLiteral("t"), QStringLiteral("escrito"));
    rs.update();
    for (int f = 0; f < rs.fieldCount(); ++f)
        if (rs.field(f).name != QLatin1String("t"))
            QCOMPARE(rs.value(0, f), expected.at(f));
    QCOMPARE(rs.value(0, rs.fieldIndex(QStringLiteral("t"))).toString(), QStringLiteral("escrito"));
}

void RecordSetTest::computedColumnsAreReadOnly()
{
    AppFixture app;
    addBird(app.db(), QStringLiteral("A1"));
    RecordSet rs;
    rs.open(DbConnection::info(), kStockQuery, {QStringLiteral("%"), QStringLiteral("%")});
    try {
        rs.setValue(QStringLiteral("IDADE"), QStringLiteral("3 Anos"));
        QFAIL("a computed column was changed");
    } catch (const db::Error& e) {
        QVERIFY(e.description().contains(QStringLiteral("IDADE")));
    }
    // The refused change must not leave the row in edit mode, or a later update would find an edit
    // that nobody made.
    QCOMPARE(rs.editMode(), RecordSet::EditMode::None);
}

void RecordSetTest::writeHookSharesTheUnitOfWork()
{
    AppFixture app;
    addBird(app.db(), QStringLiteral("M1"));
    // This record refers to the bird by its identification, so renaming the bird has to change
    // both tables or neither.
    app.db()->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho) VALUES ('CAN_2024_0001', 'Canário', '2024', 'M1')"));
    RecordSet rs;
    rs.open(DbConnection::info(), kStockQuery, {QStringLiteral("%"), QStringLiteral("%")});
    bool refuse = true;
    // The hook runs during update, inside its transaction. Its statements must go through
    // w.connection to share that transaction. The lists values and original hold the row after and
    // before the change, indexed by field. Since refuse is captured by reference, the test can
    // change the answer later.
    rs.setWriteHook([&](const db::RowWrite& w) {
        QVERIFY(w.connection->inTransaction());
        const int id = rs.fieldIndex(QStringLiteral("Identificação"));
        w.connection->execute(QStringLiteral("UPDATE Criações SET Macho = ? WHERE Macho = ?"),
                              {w.values.at(id), w.original.at(id)});
        // Thrown after the hook's own UPDATE has run, so the rollback has that statement to undo
        // as well as the bird's.
        if (refuse)
            throw db::Error(QStringLiteral("recusado"));
    });
    rs.setValue(QStringLiteral("Identificação"), QStringLiteral("M2"));
    QVERIFY_THROWS_EXCEPTION(db::Error, rs.update());
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Macho FROM Criações")).toString(), QStringLiteral("M1"));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Identificação FROM Passaros")).toString(), QStringLiteral("M1"));

    refuse = false;
    // No value is set again: the refused edit is still pending, and a second update is enough to
    // write it.
    rs.update();
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Macho FROM Criações")).toString(), QStringLiteral("M2"));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Identificação FROM Passaros")).toString(), QStringLiteral("M2"));
}

void RecordSetTest::transactRollsBackRowsAndDatabase()
{
    AppFixture app;
    for (const char* id : {"A1", "A2", "A3"})
        addBird(app.db(), QString::fromLatin1(id));
    RecordSet rs;
    rs.open(DbConnection::info(), kStockQuery, {QStringLiteral("%"), QStringLiteral("%")});
    // Bookmarks of A1 and A3. Row numbers would shift as rows are removed; a bookmark stays with
    // its row.
    const QList<db::Bookmark> moving{rs.bookmark(0), rs.bookmark(2)};
    // Archives and removes the chosen birds as one unit. The value returned by the callback
    // decides: true commits, false rolls back.
    const auto move = [&](bool keep) {
        return rs.transact([&](const db::ConnectionPtr& c) {
            // The copy must come before the removal, because it selects from the rows that remove
            // deletes. It runs on c so that it belongs to the same transaction.
            for (db::Bookmark bm : moving)
                c->execute(QStringLiteral("INSERT INTO Arquivo_Passaros SELECT * FROM Passaros WHERE Identificação = ?"),
                           {rs.storedValue(rs.rowOf(bm), 2)});
            rs.remove(moving);
            return keep;
        });
    };
    // The rollback has to restore the rows in memory too: three are loaded and A3 is at index 2
    // again. The same bookmarks then serve for the second attempt.
    QVERIFY(!move(false));
    QCOMPARE(rs.loadedCount(), 3);
    QCOMPARE(rs.storedValue(2, 2).toString(), QStringLiteral("A3"));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM Arquivo_Passaros")).toInt(), 0);
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt(), 3);

    QVERIFY(move(true));
    // A1 and A3 are now archived, and A2 is the one bird left.
    QCOMPARE(rs.loadedCount(), 1);
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM Arquivo_Passaros")).toInt(), 2);
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Identificação FROM Passaros")).toString(), QStringLiteral("A2"));
}

void RecordSetTest::readsOnDemand()
{
    AppFixture app;
    // The recursive query counts from 1 to 1000 and inserts birds X1 to X1000 in one statement.
    app.db()->executeScript(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO Passaros (Espécie, Raça, Identificação, Estado) SELECT 'Canário', 'Cria', 'X' || i, 'N' FROM n;"));
    RecordSet rs;
    rs.open(DbConnection::info(), QStringLiteral("SELECT * FROM Passaros"), {}, {QString(), false, 100});
    QCOMPARE(rs.loadedCount(), 100);
    QVERIFY(rs.canFetchMore());
    // Returns the number of rows added, here a second block of 100.
    QCOMPARE(rs.fetchMore(), 100);
    // Moving beyond the loaded rows reads as far as needed. Positions start at 0, so position 450
    // needs at least 451 rows.
    rs.move(450);
    QVERIFY(rs.loadedCount() > 450);
    // The count covers the whole result, not just the loaded part, and after it nothing is left to
    // fetch.
    QCOMPARE(rs.recordCount(), 1000);
    QVERIFY(!rs.canFetchMore());
}

void RecordSetTest::writesWhileAnotherConnectionWrote()
{
    AppFixture app;
    app.db()->executeScript(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
        "INSERT INTO Passaros (Espécie, Raça, Identificação, Estado) SELECT 'Canário', 'Cria', 'X' || i, 'N' FROM n;"));
    RecordSet rs;
    // Blocks of 50 out of 500 rows leave the query unfinished, which is the state this test needs.
    rs.open(DbConnection::info(), QStringLiteral("SELECT * FROM Passaros"), {}, {QString(), false, 50});
    QVERIFY(rs.canFetchMore()); // a read stays open on the record set's connection

    // Nobody else wrote: the write goes through and the rest is still read on demand.
    rs.setValue(QStringLiteral("Anilha"), QStringLiteral("R-1"));
    rs.update();
    QVERIFY(rs.canFetchMore());

    // Another connection wrote meanwhile: the record set's view of the file is old.
    app.db()->execute(QStringLiteral("INSERT INTO Raca VALUES ('Canário', 'Gloster')"));
    // SQLite refuses a write from a connection whose open read began before another connection's
    // commit. The record set has to get past that without the caller noticing, for an update here
    // and for a removal next.
    rs.move(1);
    rs.setValue(QStringLiteral("Anilha"), QStringLiteral("R-2"));
    rs.update();
    rs.move(2);
    rs.remove();
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Anilha FROM Passaros WHERE Identificação = 'X1'")).toString(),
             QStringLiteral("R-1"));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Anilha FROM Passaros WHERE Identificação = 'X2'")).toString(),
             QStringLiteral("R-2"));
    // 500 birds less the one removed at position 2. The record set must reach the same 499, with
    // no row lost or read twice after its reading was disturbed.
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM Passaros")).toInt(), 499);
    QCOMPARE(rs.recordCount(), 499);
}

void RecordSetTest::sharedConnectionReadsEverything()
{
    AppFixture app;
    RecordSet rs;
    // Given a connection instead of its details, the record set uses that very one. Despite the
    // block size of 2 it loads all six rows at once, so no unfinished read stays open on a
    // connection that others also use.
    rs.open(app.db(), QStringLiteral("SELECT * FROM Especies"), {}, {QString(), false, 2});
    QVERIFY(!rs.canFetchMore());
    QCOMPARE(rs.loadedCount(), 6);
    QCOMPARE(rs.connection(), app.db());
}

// Runs with a QCoreApplication and no GUI, so tests in this class can't create widgets.
QTEST_GUILESS_MAIN(RecordSetTest)
#include "RecordSetTest.moc"
