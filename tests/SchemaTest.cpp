// The database a new aviary starts with: every table and column the screens
// address by name or position, the codes the application writes itself, and
// the rules the schema keeps.
#include "core/data/Schema.h"
#include "TestSupport.h"

#include "core/data/DbError.h"

#include <QtTest>

namespace {

// The column names of a table, in the table's order, as the engine lists them.
QStringList columnsOf(const db::ConnectionPtr& c, const QString& table)
{
    QStringList out;
    for (const auto& row : c->rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
        out << row.at(1).toString();
    return out;
}

} // namespace

// Compares a newly created database with fixed expectations: the column lists, the rows of the
// code tables, the uniqueness and deletion rules, and the column types that a prepared statement
// reports. Qt Test runs the private slots in turn, and a slot with a _data twin runs once for each
// row the twin adds. Each test builds its own AppFixture and queries through app.db(), so the
// counts it checks start from the fixture's database and not from what another test inserted.
// Where a rule should reject a row, the test expects db::Error from execute().
class SchemaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tablesAndColumns_data();
    void tablesAndColumns();
    void birdTablesAreTwins();
    void columnPositions();
    void referenceCodes_data();
    void referenceCodes();
    void everySpeciesHasCria();
    void identificationUniqueIgnoringCase();
    void clutchUniqueAndEggsDieWithIt();
    void eggLocDefaultsToC();
    void textSizesAreDeclared();
};

// Each row pairs a table name with its complete column list, in table order. Accents, spaces and
// capitals are part of a name: InfPessoal has Telémovel where Contactos has Telemóvel, and both
// spellings are compared as written. Adding, renaming or moving a column in one of these tables
// means changing its row here as well.
void SchemaTest::tablesAndColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("Passaros") << "Passaros"
        << QStringList{"Espécie", "Identificação", "Anilha", "Raça", "Sexo", "Estado", "Nascimento", "Morte",
                       "Aquisição", "Método de Aquisição", "Venda", "Tipo de Saída", "Criação", "Gaiola", "Ninhada",
                       "Valor Estimado", "ValorCompra", "ValorVenda", "Cod Comprado", "Cod Vendido", "CITES", "Foto",
                       "Peso_1Semana", "Peso_2Semanas", "Peso_3Semanas", "Peso_1Mes", "Peso_6Meses", "Peso_1Ano",
                       "Saude_Nascimento", "Saude_Crescimento", "Saude_Criacao", "Saude_Tratamentos",
                       "Saude_CauseDeMorte", "Saude_Obs"};
    QTest::newRow("Criações") << "Criações"
        << QStringList{"Ninhada", "Espécie", "Ano", "Macho", "Fêmea", "Data", "CodGaiola", "Status", "Observações"};
    QTest::newRow("Criações_Lin") << "Criações_Lin"
        << QStringList{"Ninhada", "Ovo", "Data de Postura", "Nascimento Previsto", "Estado", "Data de Eclosão",
                       "Data de Separação", "Identificação", "Anilha", "Sexo", "Observações", "Loc"};
    QTest::newRow("Contactos") << "Contactos"
        << QStringList{"Cod Contacto", "Nome", "Nome Estabelecimento", "Morada", "Código Postal", "Telefone",
                       "Telemóvel", "Fax", "E-Mail", "Site"};
    QTest::newRow("InfPessoal") << "InfPessoal"
        << QStringList{"Nome", "Morada", "Código Postal", "Telefone", "Telémovel"};
    QTest::newRow("Premios") << "Premios" << QStringList{"ID", "Exposição", "Ave", "Classificação", "Pontuação"};
    QTest::newRow("ArvoreGeneologica") << "ArvoreGeneologica"
        << QStringList{"Ave", "Ave_Anilha", "Pai", "Pai_Anilha", "Mae", "Mae_Anilha", "AvuP", "AvuP_Anilha", "AvoP",
                       "AvoP_Anilha", "AvuM", "AvuM_Anilha", "AvoM", "AvoM_Anilha", "BisAvuPP", "BisAvuPP_Anilha",
                       "BisAvoPP", "BisAvoPP_Anilha", "BisAvuPM", "BisAvuPM_Anilha", "BisAvoPM", "BisAvoPM_Anilha",
                       "BisAvuMP", "BisAvuMP_Anilha", "BisAvoMP", "BisAvoMP_Anilha", "BisAvuMM", "BisAvuMM_Anilha",
                       "BisAvoMM", "BisAvoMM_Anilha"};
    QTest::newRow("Raca") << "Raca" << QStringList{"Espécie", "Raça"};
    QTest::newRow("Passaros_Estado") << "Passaros_Estado" << QStringList{"CodEstado", "Estado", "Fértil", "Presente"};
    QTest::newRow("Sexo") << "Sexo" << QStringList{"CodSexo", "Sexo"};
    QTest::newRow("Criacao_Tipo") << "Criacao_Tipo" << QStringList{"CodCriacao", "Criação"};
    QTest::newRow("Aquisição") << "Aquisição" << QStringList{"CodAquisição", "Método de Aquisição"};
    QTest::newRow("Saida_Tipo") << "Saida_Tipo" << QStringList{"CodSaida", "Tipo de Saída"};
    QTest::newRow("Criações_Status") << "Criações_Status" << QStringList{"CodStatusCri", "Status"};
    QTest::newRow("Ovo_Estado") << "Ovo_Estado"
        << QStringList{"CodEstado", "Estado", "Presente", "Infértil", "Morte Embrionária", "Morte Crescimento",
                       "Morte Negligente"};
}

void SchemaTest::tablesAndColumns()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    TestSupport::AppFixture app;
    QCOMPARE(columnsOf(app.db(), table), columns);
}

void SchemaTest::birdTablesAreTwins()
{
    TestSupport::AppFixture app;
    const auto describe = [&](const QString& t) {
        QStringList out;
        for (const auto& r : app.db()->rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(t)))
            out << r.at(1).toString() + QLatin1Char(' ') + r.at(2).toString();
        return out;
    };
    QCOMPARE(describe(QStringLiteral("Arquivo_Passaros")), describe(QStringLiteral("Passaros")));
}

void SchemaTest::columnPositions()
{
    TestSupport::AppFixture app;
    QCOMPARE(columnsOf(app.db(), QStringLiteral("Especies")).at(1), QStringLiteral("Nome"));
    const QStringList especies = columnsOf(app.db(), QStringLiteral("Especies"));
    for (const char* c : {"Prefixo", "Ovo de início de choco", "Periodo de incubação", "Intervalo de Postura"})
        QVERIFY2(especies.contains(QString::fromUtf8(c)), c);
    const QStringList gaiolas = columnsOf(app.db(), QStringLiteral("Gaiolas"));
    QCOMPARE(gaiolas.size(), 6);
    QCOMPARE(gaiolas.mid(0, 2), (QStringList{"CodGaiola", "Identificação"}));
    QCOMPARE(columnsOf(app.db(), QStringLiteral("GEN_AUTOSSOMAS")).mid(0, 2), (QStringList{"Espécie", "CodGene"}));
    QVERIFY(columnsOf(app.db(), QStringLiteral("GEN_AUTOSSOMAS")).contains(QStringLiteral("SemiDominante")));
    QCOMPARE(columnsOf(app.db(), QStringLiteral("GEN_LIGSEXO")).mid(0, 2), (QStringList{"Espécie", "CodGene"}));
}

// Each row is a query returning a single value, and the value it must give. The expected column is
// a QVariant because the answers differ in type: text for a name, a bool for Presente, a 64-bit
// integer for a count.
void SchemaTest::referenceCodes_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("male") << "SELECT Sexo FROM Sexo WHERE CodSexo = 'M'" << QVariant("Macho");
    QTest::newRow("female") << "SELECT Sexo FROM Sexo WHERE CodSexo = 'F'" << QVariant("Fêmea");
    QTest::newRow("undetermined") << "SELECT count(*) FROM Sexo WHERE CodSexo = 'D'" << QVariant(1LL);
    QTest::newRow("state N") << "SELECT count(*) FROM Passaros_Estado WHERE CodEstado = 'N'" << QVariant(1LL);
    QTest::newRow("acquisition C") << "SELECT count(*) FROM Aquisição WHERE CodAquisição = 'C'" << QVariant(1LL);
    QTest::newRow("hatched is present") << "SELECT Presente FROM Ovo_Estado WHERE Estado = 'Eclodido'" << QVariant(true);
    // Multiplying the four counts tests them together: with whole numbers from zero up, the
    // product is 1 only when every count is 1. Two states marked Infértil would give 2 * 1 * 1 * 1
    // = 2, and a flag that no state carries would give 0.
    QTest::newRow("one state per flag")
        << "SELECT (SELECT count(*) FROM Ovo_Estado WHERE Infértil = 1) * (SELECT count(*) FROM Ovo_Estado WHERE [Morte Embrionária] = 1)"
           " * (SELECT count(*) FROM Ovo_Estado WHERE [Morte Crescimento] = 1) * (SELECT count(*) FROM Ovo_Estado WHERE [Morte Negligente] = 1)"
        << QVariant(1LL);
    // Adds up the five flags of a state and counts the states whose sum exceeds 1. A state with no
    // flag set sums to 0 and is allowed.
    QTest::newRow("at most one flag per state")
        << "SELECT count(*) FROM Ovo_Estado WHERE Presente + Infértil + [Morte Embrionária] + [Morte Crescimento] + [Morte Negligente] > 1"
        << QVariant(0LL);
    QTest::newRow("species have incubation data")
        << "SELECT count(*) FROM Especies WHERE Prefixo IS NULL OR [Periodo de incubação] IS NULL OR [Intervalo de Postura] IS NULL"
        << QVariant(0LL);
    // In SQLite a comparison yields 1 or 0, so this row and the three after it ask only that the
    // table is not empty, leaving its contents free to change.
    QTest::newRow("cages") << "SELECT count(*) > 0 FROM Gaiolas" << QVariant(1LL);
    QTest::newRow("exit kinds") << "SELECT count(*) > 0 FROM Saida_Tipo" << QVariant(1LL);
    QTest::newRow("clutch statuses") << "SELECT count(*) > 0 FROM Criações_Status" << QVariant(1LL);
    QTest::newRow("breeding kinds") << "SELECT count(*) > 0 FROM Criacao_Tipo" << QVariant(1LL);
}

void SchemaTest::referenceCodes()
{
    QFETCH(QString, sql);
    QFETCH(QVariant, expected);
    TestSupport::AppFixture app;
    QCOMPARE(app.db()->scalar(sql), expected);
}

void SchemaTest::everySpeciesHasCria()
{
    TestSupport::AppFixture app;
    // Without a minimum number of species the next check would pass on an empty table, since no
    // species would then lack its row.
    QVERIFY(app.db()->scalar(QStringLiteral("SELECT count(*) FROM Especies")).toInt() >= 6);
    // Counts the species that have no 'Cria' row in Raca. The two tables are matched on the
    // species name, not on a code.
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT count(*) FROM Especies e WHERE NOT EXISTS "
                                             "(SELECT 1 FROM Raca r WHERE r.Espécie = e.Nome AND r.Raça = 'Cria')")),
             QVariant(0LL));
}

void SchemaTest::identificationUniqueIgnoringCase()
{
    TestSupport::AppFixture app;
    for (const QString& table : {QStringLiteral("Passaros"), QStringLiteral("Arquivo_Passaros")}) {
        app.db()->execute(QStringLiteral("INSERT INTO %1 (Espécie, Identificação) VALUES ('Canário', 'ÁB-1')").arg(table));
        // The last two spellings are the real test. SQLite's built-in NOCASE folds ASCII letters
        // only, so it would take Á and á for different letters and let áB-1 in beside ÁB-1.
        for (const QString& dup : {QStringLiteral("ÁB-1"), QStringLiteral("áb-1"), QStringLiteral("áB-1")}) {
            try {
                app.db()->execute(QStringLiteral("INSERT INTO %1 (Espécie, Identificação) VALUES ('Canário', ?)").arg(table), {dup});
                QFAIL(qPrintable(table + QStringLiteral(" accepted ") + dup));
            } catch (const db::Error& e) {
                // The text must mention UNIQUE, so that an insert rejected for another reason,
                // such as a misspelt column, does not count as a pass.
                QVERIFY2(e.description().contains(QStringLiteral("UNIQUE")), qPrintable(e.description()));
            }
        }
        app.db()->execute(QStringLiteral("INSERT INTO %1 (Espécie, Identificação) VALUES ('Canário', 'ÁB-2')").arg(table));
    }
    // Stock and archive are checked separately: a bird can be moved by copy then delete.
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT count(*) FROM Passaros")), QVariant(2LL));
}

void SchemaTest::clutchUniqueAndEggsDieWithIt()
{
    TestSupport::AppFixture app;
    auto c = app.db();
    c->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano) VALUES ('CAN_2026_0001', 'Canário', '2026')"));
    c->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano) VALUES ('CAN_2026_0002', 'Canário', '2026')"));
    QVERIFY_THROWS_EXCEPTION(db::Error, c->execute(QStringLiteral("INSERT INTO Criações (Ninhada) VALUES ('CAN_2026_0001')")));
    // Both clutches get eggs 1 to 3, which shows that an egg number may repeat between clutches.
    // The refused insert after the loop shows that it may not repeat within one.
    for (int egg = 1; egg <= 3; ++egg) {
        c->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo) VALUES ('CAN_2026_0001', ?)"), {egg});
        c->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo) VALUES ('CAN_2026_0002', ?)"), {egg});
    }
    QVERIFY_THROWS_EXCEPTION(db::Error, c->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo) VALUES ('CAN_2026_0001', 2)")));
    // Only the clutch row is deleted here. Its three eggs must go with it, and the three of the
    // other clutch must stay.
    c->execute(QStringLiteral("DELETE FROM Criações WHERE Ninhada = ?"), {QStringLiteral("CAN_2026_0001")});
    QCOMPARE(c->scalar(QStringLiteral("SELECT count(*) FROM Criações_Lin WHERE Ninhada = 'CAN_2026_0001'")), QVariant(0LL));
    QCOMPARE(c->scalar(QStringLiteral("SELECT count(*) FROM Criações_Lin WHERE Ninhada = 'CAN_2026_0002'")), QVariant(3LL));
}

void SchemaTest::eggLocDefaultsToC()
{
    TestSupport::AppFixture app;
    // No Criações row named X exists, so this insert also depends on an egg being accepted without
    // its clutch. Loc is left out of the column list so that the default applies.
    app.db()->execute(QStringLiteral("INSERT INTO Criações_Lin (Ninhada, Ovo) VALUES ('X', 1)"));
    QCOMPARE(app.db()->scalar(QStringLiteral("SELECT Loc FROM Criações_Lin")), QVariant("C"));
}

void SchemaTest::textSizesAreDeclared()
{
    TestSupport::AppFixture app;
    // The statement is prepared but never stepped, as the test needs only the column descriptions.
    // Passaros_Estado is joined in to supply Fértil, a yes/no column.
    auto s = app.db()->prepare(QStringLiteral("SELECT Raça, Espécie, Nascimento, [Valor Estimado], Fértil FROM Passaros, Passaros_Estado"));
    const auto& cols = s.columns();
    QCOMPARE(cols[0].type.size, 50);
    // Table and origin must name the stored column behind the result, which lets a caller trace a
    // value back to where it came from.
    QCOMPARE(cols[0].table, QStringLiteral("Passaros"));
    QCOMPARE(cols[0].origin, QStringLiteral("Raça"));
    QCOMPARE(cols[2].type.kind, db::ValueKind::Date);
    QCOMPARE(cols[3].type.kind, db::ValueKind::Money);
    QCOMPARE(cols[4].type.kind, db::ValueKind::YesNo);
}

QTEST_GUILESS_MAIN(SchemaTest)
#include "SchemaTest.moc"
