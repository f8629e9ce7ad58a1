#include "exchange/data/BirdImport.h"

#include "core/data/DbError.h"
#include "core/data/Identity.h"
#include "core/data/Money.h"
#include "core/data/Statement.h"
#include "core/data/UnitOfWork.h"
#include "exchange/data/HeadingMatch.h"

#include <QLocale>

namespace exchange {

namespace {

const QString IdField = QStringLiteral("Identificação");
const QString SpeciesField = QStringLiteral("Espécie");
const QString BreedField = QStringLiteral("Raça");
const QString CriaBreed = QStringLiteral("Cria");

// The stock's coded fields and the tables whose codes and names they take.
struct CodeTable {
    const char* field;
    const char* sql;
};
const CodeTable CodeTables[] = {
    {"Sexo", "SELECT CodSexo, Sexo FROM Sexo"},
    {"Estado", "SELECT CodEstado, Estado FROM Passaros_Estado"},
    {"Método de Aquisição", "SELECT [CodAquisição], [Método de Aquisição] FROM [Aquisição]"},
    {"Tipo de Saída", "SELECT CodSaida, [Tipo de Saída] FROM Saida_Tipo"},
    {"Criação", "SELECT CodCriacao, [Criação] FROM Criacao_Tipo"},
    {"Gaiola", "SELECT CodGaiola, [Identificação] FROM Gaiolas"},
};

QString fold(const QString& identification)
{
    return db::identity::key(identification.trimmed());
}

QString cellText(const QVariant& cell)
{
    if (cell.isNull() || !cell.isValid())
        return {};
    switch (cell.typeId()) {
    case QMetaType::Double:
        return QLocale::c().toString(cell.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return cell.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    case QMetaType::Bool:
        return cell.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    default:
        return cell.toString().trimmed();
    }
}

QDate parseDate(const QString& text)
{
    for (const char* format : {"yyyy/MM/dd", "yyyy/M/d", "dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "yyyy-M-d"}) {
        const QDate d = QDate::fromString(text, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return {};
}

// A new species' clutch prefix: its first three letters.
QString prefixFor(const QString& species)
{
    return HeadingMatch::normalized(species).left(3).toUpper();
}

QString quoted(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

} // namespace

BirdImport::BirdImport(const db::ConnectionPtr& connection)
    : m_connection(connection)
{
    for (const QVariantList& row : connection->rows(QStringLiteral("PRAGMA table_info(Passaros)"))) {
        const QString name = row.value(1).toString();
        // A photograph is a copy in this machine's image folder: a path from elsewhere names nothing.
        if (name == QLatin1String("Foto"))
            continue;
        FieldInfo f;
        f.name = name;
        const QByteArray declared = row.value(2).toString().toUtf8();
        f.type = db::parseDeclaredType(declared.constData());
        m_fields.push_back(f);
        m_fieldNames << name;
    }
    for (const CodeTable& table : CodeTables) {
        Lookup lookup;
        lookup.field = QString::fromUtf8(table.field);
        const auto rows = connection->rows(QString::fromUtf8(table.sql));
        for (const QVariantList& r : rows)
            lookup.codes.insert(HeadingMatch::normalized(r.value(1).toString()), r.value(0).toString());
        // A code is taken before a name that reads the same.
        for (const QVariantList& r : rows)
            lookup.codes.insert(HeadingMatch::normalized(r.value(0).toString()), r.value(0).toString());
        for (FieldInfo& f : m_fields)
            if (f.name == lookup.field)
                f.lookup = int(m_lookups.size());
        m_lookups.push_back(std::move(lookup));
    }
    for (const auto& [table, set] : {std::pair{QStringLiteral("Passaros"), &m_stock},
                                     std::pair{QStringLiteral("Arquivo_Passaros"), &m_archive}}) {
        db::Statement s = connection->prepare(QStringLiteral("SELECT [Identificação] FROM [%1]").arg(table));
        while (s.next())
            set->insert(fold(s.value(0).toString()));
    }
    for (const QVariantList& r : connection->rows(QStringLiteral("SELECT Nome FROM Especies")))
        m_species.insert(HeadingMatch::normalized(r.value(0).toString()), r.value(0).toString());
    for (const QVariantList& r : connection->rows(QStringLiteral("SELECT [Espécie], [Raça] FROM Raca")))
        m_breeds[HeadingMatch::normalized(r.value(0).toString())].insert(HeadingMatch::normalized(r.value(1).toString()),
                                                                         r.value(1).toString());
}

QStringList BirdImport::matchHeadings(const QStringList& headings) const
{
    QStringList out;
    for (const QString& heading : headings) {
        const QString key = HeadingMatch::normalized(heading);
        QString match;
        for (const QString& field : m_fieldNames)
            if (!key.isEmpty() && HeadingMatch::normalized(field) == key)
                match = field;
        out << match;
    }
    return out;
}

bool BirdImport::convert(const FieldInfo& field, const QVariant& cell, QVariant& value, QString& reason) const
{
    const QString text = cellText(cell);
    if (text.isEmpty()) {
        value = QVariant();
        return true;
    }
    if (field.lookup >= 0) {
        const Lookup& lookup = m_lookups[size_t(field.lookup)];
        const auto it = lookup.codes.constFind(HeadingMatch::normalized(text));
        if (it == lookup.codes.constEnd()) {
            reason = QStringLiteral("%1 desconhecido: \"%2\"").arg(field.name, text);
            return false;
        }
        value = *it;
        return true;
    }
    switch (field.type.kind) {
    case db::ValueKind::Date: {
        const QDate d = cell.typeId() == QMetaType::QDate ? cell.toDate() : parseDate(text);
        if (!d.isValid()) {
            reason = QStringLiteral("data inválida em %1: \"%2\" (escreva aaaa/mm/dd, dd/mm/aaaa ou aaaa-mm-dd)")
                         .arg(field.name, text);
            return false;
        }
        value = d;
        return true;
    }
    case db::ValueKind::Money: {
        const std::optional<Money> m = cell.typeId() == QMetaType::Double ? std::optional(Money::fromDouble(cell.toDouble()))
                                                                          : Money::parse(text);
        if (!m) {
            reason = QStringLiteral("valor inválido em %1: \"%2\" (escreva um valor em euros, por exemplo 12.50)")
                         .arg(field.name, text);
            return false;
        }
        value = QVariant::fromValue(*m);
        return true;
    }
    case db::ValueKind::Real:
    case db::ValueKind::Integer: {
        bool ok = cell.typeId() == QMetaType::Double;
        double number = cell.toDouble();
        if (!ok) {
            QString t = text;
            t.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
            number = t.toDouble(&ok);
        }
        if (!ok) {
            reason = QStringLiteral("número inválido em %1: \"%2\"").arg(field.name, text);
            return false;
        }
        value = field.type.kind == db::ValueKind::Integer ? QVariant(qint64(qRound64(number))) : QVariant(number);
        return true;
    }
    default:
        if (field.type.size > 0 && text.size() > field.type.size) {
            reason = QStringLiteral("%1 tem %2 caracteres e o campo só aceita %3").arg(field.name).arg(text.size()).arg(field.type.size);
            return false;
        }
        value = text;
        return true;
    }
}

ImportCheck BirdImport::check(const Sheet& sheet, const QStringList& mapping, bool createMissing) const
{
    ImportCheck out;
    out.mapping = mapping;
    out.rowsRead = int(sheet.rows.size());

    // The column of each field, and what is wrong with the mapping as a whole.
    QHash<QString, int> columnOf;
    for (qsizetype i = 0; i < mapping.size() && i < sheet.headings.size(); ++i) {
        const QString& field = mapping.at(i);
        if (field.isEmpty())
            continue;
        if (!m_fieldNames.contains(field)) {
            out.problems << QStringLiteral("A coluna \"%1\" não pode preencher o campo \"%2\".").arg(sheet.headings.at(i), field);
        } else if (columnOf.contains(field)) {
            out.problems << QStringLiteral("As colunas \"%1\" e \"%2\" preenchem ambas o campo \"%3\".")
                                .arg(sheet.headings.at(columnOf.value(field)), sheet.headings.at(i), field);
        } else {
            columnOf.insert(field, int(i));
        }
    }
    if (!columnOf.contains(IdField))
        out.problems << QStringLiteral("Nenhuma coluna tem a identificação das aves (campo \"Identificação\").");
    if (!out.problems.isEmpty())
        return out;

    // The fields written: species and breed always, then the others in the table's order.
    std::vector<const FieldInfo*> written;
    for (const FieldInfo& f : m_fields)
        if (columnOf.contains(f.name) || f.name == SpeciesField || f.name == BreedField)
            written.push_back(&f);
    for (const FieldInfo* f : written)
        out.fields << f->name;

    QHash<QString, int> seen; // folded identification -> line
    QHash<QString, QString> speciesToCreate; // normalized -> as written
    QSet<QString> breedsToCreate;            // normalized species + '|' + normalized breed
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
        const QVariantList& cells = sheet.rows[r];
        const int line = r < sheet.lines.size() ? sheet.lines[r] : int(r) + 2;
        const auto cellOf = [&](const QString& field) {
            const int c = columnOf.value(field, -1);
            return c >= 0 && c < cells.size() ? cells.at(c) : QVariant();
        };
        RefusedRow refusal;
        refusal.line = line;
        QVariantList values;
        values.reserve(qsizetype(written.size()));

        const QString id = cellText(cellOf(IdField));
        refusal.identification = id;
        if (id.isEmpty()) {
            refusal.reasons << QStringLiteral("falta a identificação");
        } else {
            const QString key = fold(id);
            if (m_stock.contains(key))
                refusal.reasons << QStringLiteral("já existe uma ave com esta identificação no Plantel");
            else if (m_archive.contains(key))
                refusal.reasons << QStringLiteral("já existe uma ave com esta identificação no Arquivo");
            if (seen.contains(key))
                refusal.reasons << QStringLiteral("identificação repetida no ficheiro (linha %1)").arg(seen.value(key));
            else
                seen.insert(key, line);
        }

        QString species = cellText(cellOf(SpeciesField));
        QString breed = cellText(cellOf(BreedField));
        const QString speciesKey = HeadingMatch::normalized(species);
        const QString breedKey = HeadingMatch::normalized(breed);
        bool speciesKnown = false;
        if (species.isEmpty()) {
            refusal.reasons << QStringLiteral("falta a espécie");
        } else if (m_species.contains(speciesKey)) {
            species = m_species.value(speciesKey);
            speciesKnown = true;
        } else if (createMissing) {
            if (!speciesToCreate.contains(speciesKey)) {
                speciesToCreate.insert(speciesKey, species);
                out.newSpecies << species;
            }
            species = speciesToCreate.value(speciesKey);
        } else {
            refusal.reasons << QStringLiteral("espécie desconhecida: \"%1\"").arg(species);
        }
        if (breed.isEmpty()) {
            refusal.reasons << QStringLiteral("falta a raça");
        } else if (!species.isEmpty()) {
            const auto known = m_breeds.value(speciesKey);
            if (known.contains(breedKey)) {
                breed = known.value(breedKey);
            } else if (breedKey == HeadingMatch::normalized(CriaBreed) && !speciesKnown && createMissing) {
                breed = CriaBreed; // a new species gets its "Cria" breed with it
            } else if (createMissing) {
                const QString key = speciesKey + QLatin1Char('|') + breedKey;
                if (!breedsToCreate.contains(key)) {
                    breedsToCreate.insert(key);
                    out.newBreeds.emplace_back(species, breed);
                }
            } else if (speciesKnown) {
                refusal.reasons << QStringLiteral("raça desconhecida na espécie %1: \"%2\"").arg(species, breed);
            }
        }

        for (const FieldInfo* f : written) {
            if (f->name == SpeciesField) {
                values << species;
            } else if (f->name == BreedField) {
                values << breed;
            } else if (f->name == IdField) {
                values << id;
            } else {
                QVariant value;
                QString reason;
                if (!convert(*f, cellOf(f->name), value, reason))
                    refusal.reasons << reason;
                values << value;
            }
        }
        if (id.size() > 0) {
            const FieldInfo* idInfo = nullptr;
            for (const FieldInfo* f : written)
                if (f->name == IdField)
                    idInfo = f;
            if (idInfo && idInfo->type.size > 0 && id.size() > idInfo->type.size)
                refusal.reasons << QStringLiteral("a identificação tem %1 caracteres e o campo só aceita %2")
                                       .arg(id.size())
                                       .arg(idInfo->type.size);
        }
        if (refusal.reasons.isEmpty()) {
            out.birds.push_back(std::move(values));
            out.birdLines.push_back(line);
        } else {
            out.refused.push_back(std::move(refusal));
        }
    }
    return out;
}

int BirdImport::write(const ImportCheck& checked) const
{
    if (!checked.canImport())
        throw db::Error(QStringLiteral("há linhas recusadas: nada foi importado"));
    db::UnitOfWork work(m_connection);
    for (const QString& species : checked.newSpecies) {
        m_connection->execute(QStringLiteral("INSERT INTO Especies (Nome, Prefixo) VALUES (?, ?)"),
                              {species, prefixFor(species)});
        m_connection->execute(QStringLiteral("INSERT INTO Raca ([Espécie], [Raça]) VALUES (?, ?)"), {species, CriaBreed});
    }
    for (const auto& [species, breed] : checked.newBreeds)
        m_connection->execute(QStringLiteral("INSERT INTO Raca ([Espécie], [Raça]) VALUES (?, ?)"), {species, breed});
    QStringList columns, marks;
    for (const QString& f : checked.fields) {
        columns << quoted(f);
        marks << QStringLiteral("?");
    }
    db::Statement insert = m_connection->prepare(QStringLiteral("INSERT INTO Passaros (%1) VALUES (%2)")
                                                     .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    for (const QVariantList& bird : checked.birds) {
        insert.reset();
        insert.bindAll(bird);
        insert.exec();
    }
    work.commit();
    return int(checked.birds.size());
}

} // namespace exchange
