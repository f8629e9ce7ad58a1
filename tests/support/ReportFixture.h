#pragma once

// A small aviary whose reports can be checked by eye and by text, shared by
// the report tests. "Today" is 2024-06-15 (NIDOTECA_TODAY).

#include "core/data/Connection.h"
#include "core/data/DataSources.h"
#include "core/data/Money.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

namespace ReportFixture {

inline constexpr const char* kToday = "2024-06-15";

inline QVariant money(qint64 cents)
{
    return QVariant::fromValue(Money::fromCents(cents));
}

inline void addBird(const db::ConnectionPtr& c, const QString& table, const QVariantList& v)
{
    c->execute(QStringLiteral("INSERT INTO %1 (Espécie, Identificação, Anilha, Raça, Sexo, Estado, Nascimento, Morte, "
                              "Venda, [Tipo de Saída], Gaiola, [Valor Estimado]) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)")
                   .arg(table),
               v);
}

// Stock: four canaries (two breeds, one bird without birth date or value and
// with a state code that has no row, one chick of this year), one mandarin. Archive: a canary that
// died at 400 days, a mandarin sold at 364 days. Breeding: a clutch of this
// year with two eggs waiting, one live chick and one infertile egg; a clutch
// of last year with a chick and an egg still waiting. A pedigree row.
inline void fill(const db::ConnectionPtr& c)
{
    const QVariant none;
    c->execute(QStringLiteral("INSERT INTO InfPessoal VALUES ('Maria Teste', 'Rua das Aves, 1', '1000-001 Lisboa', "
                              "'210 000 000', '910 000 000')"));
    addBird(c, "Passaros", {"Canário", "CAN-1", "R-1", "Cria", "M", "N", QDate(2023, 5, 12), none, none, none, "G01", money(123450)});
    addBird(c, "Passaros", {"Canário", "CAN-2", "R-2", "Cria", "F", "R", QDate(2022, 6, 16), none, none, none, "G02", money(10000)});
    addBird(c, "Passaros", {"Canário", "CAN-3", "R-3", "Gloster", "M", "Z", none, none, none, none, "V01", none});
    addBird(c, "Passaros", {"Canário", "CAN-CHICK", "R-CH", "Cria", "F", "N", QDate(2024, 6, 5), none, none, none, "G01", none});
    addBird(c, "Passaros", {"Mandarim", "MAN-1", "R-4", "Cria", "F", "N", QDate(2024, 6, 15), none, none, none, "G03", money(5000)});
    addBird(c, "Arquivo_Passaros", {"Canário", "CAN-OLD", "R-5", "Cria", "M", "M", QDate(2020, 1, 1), QDate(2021, 2, 4), none, "M", "G01", money(2000)});
    addBird(c, "Arquivo_Passaros", {"Mandarim", "MAN-SOLD", "R-6", "Cria", "F", "V", QDate(2023, 1, 1), none, QDate(2023, 12, 31), "V", "G01", money(3000)});

    c->execute(QStringLiteral("INSERT INTO Criações (Ninhada, Espécie, Ano, Macho, Fêmea, Data) VALUES "
                              "('CAN_2024_0001', 'Canário', '2024', 'CAN-1', 'CAN-2', '2024-06-01'), "
                              "('CAN_2023_0001', 'Canário', '2023', 'CAN-1', 'CAN-2', '2023-04-10')"));
    const QString egg = QStringLiteral(
        "INSERT INTO Criações_Lin (Ninhada, Ovo, [Data de Postura], [Nascimento Previsto], Estado, [Data de Eclosão], "
        "Identificação, Anilha, Sexo) VALUES (?,?,?,?,?,?,?,?,?)");
    c->execute(egg, {"CAN_2024_0001", 1, QDate(2024, 5, 20), QDate(2024, 6, 2), "1", QDate(2024, 6, 5), "CAN-CHICK", "R-CH", "F"});
    c->execute(egg, {"CAN_2024_0001", 2, QDate(2024, 5, 21), QDate(2024, 6, 3), "2", none, none, none, "D"});
    c->execute(egg, {"CAN_2024_0001", 3, QDate(2024, 6, 1), QDate(2024, 6, 14), none, none, none, none, none});
    c->execute(egg, {"CAN_2024_0001", 4, QDate(2024, 6, 2), QDate(2024, 6, 20), none, none, none, none, none});
    c->execute(egg, {"CAN_2023_0001", 1, QDate(2023, 4, 10), QDate(2023, 4, 23), "1", QDate(2023, 5, 1), "CAN-2023", "R-23", "M"});
    c->execute(egg, {"CAN_2023_0001", 2, QDate(2023, 4, 11), QDate(2023, 4, 24), none, none, none, none, none});

    QVariantList tree(30, QString());
    tree[0] = "CAN-CHICK";
    tree[1] = "R-CH";
    tree[2] = "CAN-1";
    tree[3] = "R-1";
    tree[4] = "CAN-2";
    tree[5] = "R-2";
    tree[6] = "GF-1";
    tree[7] = "R-GF1";
    tree[14] = "GGF-1";
    c->execute(QStringLiteral("INSERT INTO ArvoreGeneologica VALUES (%1)").arg(QStringLiteral("?,").repeated(29) + "?"), tree);
}

// The shipped templates, with their translations, in the fixture's Listagens folder.
inline void installTemplates(const QString& appFolder, const QString& sub = {})
{
    const QDir source(QStringLiteral(NIDOTECA_SOURCE_DIR "/resources/reports/") + sub);
    const QDir target(QDir(appFolder).filePath(QStringLiteral("Listagens/") + sub));
    QDir().mkpath(target.path());
    for (const QString& name : source.entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
        QFile::remove(target.filePath(name));
        QFile::copy(source.filePath(name), target.filePath(name));
    }
    if (sub.isEmpty())
        for (const QString& language : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            installTemplates(appFolder, language);
}

// What start-up records for the report templates.
inline bool registerDataSource(const QString& databasePath)
{
    return DataSources::add({DataSources::kName, DataSources::kDriver, QStringLiteral("Admin"), databasePath});
}

// The text of a PDF as pdftotext lays it out; empty when it cannot be read.
inline QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

} // namespace ReportFixture
