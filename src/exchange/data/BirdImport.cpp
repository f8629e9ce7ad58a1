#include "exchange/data/BirdImport.h"

#include "core/data/DbError.h"
#include "core/data/Identity.h"
#include "core/data/Money.h"
#include "core/data/NumberText.h"
#include "core/data/Statement.h"
#include "core/data/UnitOfWork.h"
#include "exchange/data/HeadingMatch.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace exchange {

namespace {

// These names are compared with the column names the database reports, accents included, and also
// end up in the SQL. CriaBreed is different: it is a breed stored as a value.
const QString IdField = QStringLiteral("Identificação");
const QString SpeciesField = QStringLiteral("Espécie");
const QString BreedField = QStringLiteral("Raça");
const QString CriaBreed = QStringLiteral("Cria");
const QString RingField = QStringLiteral("Anilha");


// The stock's coded fields and the tables whose codes and names they take.
struct CodeTable {
    const char* field;
    const char* sql;
};
// Each query must give the code first and the name second, as the constructor reads them by
// position. The field name must equal the stock column's name, or no column gets linked to the
// lookup.
const CodeTable CodeTables[] = {
    {"Sexo", "SELECT CodSexo, Sexo FROM Sexo"},
    {"Estado", "SELECT CodEstado, Estado FROM Passaros_Estado"},
    {"Método de Aquisição", "SELECT [CodAquisição], [Método de Aquisição] FROM [Aquisição]"},
    {"Tipo de Saída", "SELECT CodSaida, [Tipo de Saída] FROM Saida_Tipo"},
    {"Criação", "SELECT CodCriacao, [Criação] FROM Criacao_Tipo"},
    {"Gaiola", "SELECT CodGaiola, [Identificação] FROM Gaiolas"},
};

// Identifications from the database and from the sheet both pass through here, so they are
// compared under one rule and outer spaces do not make two birds different.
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
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads as "0.3", and a numeric
        // identification 12345 reads as "12345" without decimals. The C locale keeps the point
        // whatever the machine's settings.
        return QLocale::c().toString(cell.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return cell.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    case QMetaType::Bool:
        return cell.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    default: {
        // A byte-order mark left inside a field by a careless join of files.
        QString text = cell.toString();
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    }
}

// The first character nobody sees or types on purpose (a control, a
// zero-width or direction mark, a private or unassigned one), or 0.
char32_t invisibleIn(const QString& text)
{
    // Going through UCS-4 judges a character stored as a surrogate pair as one character. Tabs and
    // line breaks are controls, so they count too.
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return c;
        default:
            break;
        }
    }
    return 0;
}

QString invisibleReason(const QString& what, char32_t c)
{
    return QCoreApplication::translate("exchange", "%1 tem um carácter invisível ou de controlo (U+%2)")
        .arg(what)
        .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

QDate parseDate(const QString& text)
{
    // Slashed dates are read year first or day first, never month first: 03/04/2024 is 3 April,
    // and 12/31/2024 fits no format and gives an invalid date.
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
    // In each row of table_info, position 1 is the column's name and position 2 its declared type.
    // The order of these rows becomes the order of the fields in check and write.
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
        // Names and codes go in by separate loops because a later insert replaces an equal key: in
        // a single loop, the name of a later row could displace the code of an earlier one.
        const auto rows = connection->rows(QString::fromUtf8(table.sql));
        for (const QVariantList& r : rows)
            lookup.codes.insert(HeadingMatch::normalized(r.value(1).toString()), r.value(0).toString());
        // A code is taken before a name that reads the same.
        for (const QVariantList& r : rows)
            lookup.codes.insert(HeadingMatch::normalized(r.value(0).toString()), r.value(0).toString());
        // Cages are looked up in entries by matchExactly, which can report an ambiguous text; the
        // normalized map keeps just one code per key and could not.
        lookup.exact = lookup.field == QLatin1String("Gaiola");
        for (const QVariantList& r : rows)
            lookup.entries.emplace_back(r.value(0).toString(), r.value(1).toString());
        // The lookup is appended after this loop, so the present size is the index it will have.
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
    // The key is the normalized name and the value the stored spelling, which check puts in the
    // row in place of the sheet's spelling. Breeds are kept per species, since the same breed name
    // may occur under several.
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
        // A heading without a match gives an empty string, so the result keeps one entry per
        // heading. Two headings may get the same field here; check reports that as a problem.
        for (const QString& field : m_fieldNames)
            if (!key.isEmpty() && HeadingMatch::normalized(field) == key)
                match = field;
        out << match;
    }
    return out;
}

namespace {

// The code a text names: a code as written, a name as written, then the same
// without regard to case; two at one step are ambiguous.
bool matchExactly(const std::vector<std::pair<QString, QString>>& entries, const QString& text, QString& code,
                  QStringList& candidates)
{
    // The steps run in this order: code as written, name as written, code ignoring case, name
    // ignoring case. With names "Ab" (code 1) and "aB" (code 2), "aB" gives 2 at the second step,
    // while "ab" reaches the fourth, finds both and is ambiguous.
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const bool byName : {false, true}) {
            candidates.clear();
            for (const auto& [c, name] : entries) {
                const QString& key = byName ? name : c;
                const bool same = cs == Qt::CaseSensitive ? key == text : key.toCaseFolded() == text.toCaseFolded();
                // Candidates are codes, so a code listed twice still counts as one match.
                if (same && !candidates.contains(c))
                    candidates << c;
            }
            if (candidates.size() == 1) {
                code = candidates.front();
                return true;
            }
            if (candidates.size() > 1)
                return false;
        }
    }
    // The candidates are empty at this point, which convert takes as unknown rather than
    // ambiguous.
    return false;
}

} // namespace

bool BirdImport::convert(const FieldInfo& field, const QVariant& cell, QVariant& value, QString& reason) const
{
    const QString written = cellText(cell);
    const QString text = written.trimmed();
    if (text.isEmpty()) {
        value = QVariant();
        return true;
    }
    if (field.lookup >= 0) {
        const Lookup& lookup = m_lookups[size_t(field.lookup)];
        if (const char32_t c = invisibleIn(written)) {
            reason = invisibleReason(field.name, c);
            return false;
        }
        if (lookup.exact) {
            QString code;
            QStringList candidates;
            if (matchExactly(lookup.entries, text, code, candidates)) {
                value = code;
                return true;
            }
            reason = candidates.isEmpty()
                         ? QCoreApplication::translate("BirdImport", "%1 desconhecido: \"%2\"").arg(field.name, shortText(text))
                         : QCoreApplication::translate("exchange", "%1 ambíguo: \"%2\" pode ser %3")
                               .arg(field.name, shortText(text), candidates.join(QCoreApplication::translate("BirdImport", " ou ")));
            return false;
        }
        const auto it = lookup.codes.constFind(HeadingMatch::normalized(text));
        if (it == lookup.codes.constEnd()) {
            reason = QCoreApplication::translate("BirdImport", "%1 desconhecido: \"%2\"").arg(field.name, shortText(text));
            return false;
        }
        value = *it;
        return true;
    }
    switch (field.type.kind) {
    case db::ValueKind::Date: {
        const QDate d = cell.typeId() == QMetaType::QDate ? cell.toDate() : parseDate(text);
        if (!d.isValid()) {
            reason = QCoreApplication::translate("BirdImport", "data inválida em %1: \"%2\" (escreva aaaa/mm/dd, dd/mm/aaaa ou aaaa-mm-dd)")
                         .arg(field.name, shortText(text));
            return false;
        }
        value = d;
        return true;
    }
    case db::ValueKind::Money: {
        const std::optional<Money> m = Money::fromVariant(cell.typeId() == QMetaType::Double ? cell : QVariant(text));
        if (!m) {
            reason = QCoreApplication::translate("exchange", "valor inválido em %1: \"%2\" (escreva um valor em euros, por exemplo 12.50 ou "
                                    "1234,50; \"1,234\" e \"1.234\" podem ler-se de duas maneiras)")
                         .arg(field.name, shortText(text));
            return false;
        }
        value = QVariant::fromValue(*m);
        return true;
    }
    case db::ValueKind::Real:
    case db::ValueKind::Integer: {
        const std::optional<double> number =
            cell.typeId() == QMetaType::Double ? std::optional(cell.toDouble()) : NumberText::toDouble(text);
        // A whole number beyond 2^53 is no longer exact as a double.
        const double limit = field.type.kind == db::ValueKind::Integer ? 9007199254740992.0 : 1e300;
        if (!number || !std::isfinite(*number) || std::abs(*number) > limit) {
            reason = QCoreApplication::translate("exchange", "número inválido em %1: \"%2\" (\"1,234\" e \"1.234\" podem ler-se de duas maneiras)")
                         .arg(field.name, shortText(text));
            return false;
        }
        value = field.type.kind == db::ValueKind::Integer ? QVariant(qint64(qRound64(*number))) : QVariant(*number);
        return true;
    }
    default:
        if (field.name == RingField) {
            if (const char32_t c = invisibleIn(written)) {
                reason = invisibleReason(field.name, c);
                return false;
            }
        }
        if (field.type.size > 0 && written.size() > field.type.size) {
            reason = QCoreApplication::translate("BirdImport", "%1 tem %2 caracteres e o campo só aceita %3")
                         .arg(field.name)
                         .arg(written.size())
                         .arg(field.type.size);
            return false;
        }
        value = written;
        return true;
    }
}

ImportCheck BirdImport::check(const Sheet& sheet, const QStringList& mapping, bool createMissing,
                              const std::function<bool(size_t)>& goOn) const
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
            out.problems << QCoreApplication::translate("BirdImport", "A coluna \"%1\" não pode preencher o campo \"%2\".").arg(shortText(sheet.headings.at(i)), field);
        } else if (columnOf.contains(field)) {
            out.problems << QCoreApplication::translate("BirdImport", "As colunas \"%1\" e \"%2\" preenchem ambas o campo \"%3\".")
                                .arg(shortText(sheet.headings.at(columnOf.value(field))), shortText(sheet.headings.at(i)), field);
        } else {
            columnOf.insert(field, int(i));
        }
    }
    if (!columnOf.contains(IdField))
        out.problems << QCoreApplication::translate("BirdImport", "Nenhuma coluna tem a identificação das aves (campo \"Identificação\").");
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
        if (goOn && r % 4096 == 0 && !goOn(r)) {
            out.cancelled = true;
            return out;
        }
        const SheetRow& cells = sheet.rows[r];
        const int line = r < sheet.lines.size() ? sheet.lines[r] : int(r) + 2;
        const auto cellOf = [&](const QString& field) {
            const int c = columnOf.value(field, -1);
            return c >= 0 ? cells.value(c) : QVariant();
        };
        RefusedRow refusal;
        refusal.line = line;
        refusal.row = r;
        QVariantList values;
        values.reserve(qsizetype(written.size()));

        const QString id = cellText(cellOf(IdField));
        refusal.identification = shortText(id);
        if (id.trimmed().isEmpty()) {
            refusal.reasons << QCoreApplication::translate("BirdImport", "falta a identificação");
        } else if (const char32_t c = invisibleIn(id)) {
            refusal.reasons << invisibleReason(QCoreApplication::translate("exchange", "a identificação"), c);
        } else {
            const QString key = fold(id);
            if (m_stock.contains(key))
                refusal.reasons << QCoreApplication::translate("BirdImport", "já existe uma ave com esta identificação no Plantel");
            else if (m_archive.contains(key))
                refusal.reasons << QCoreApplication::translate("BirdImport", "já existe uma ave com esta identificação no Arquivo");
            if (seen.contains(key))
                refusal.reasons << QStringLiteral("identificação repetida no ficheiro (linha %1)").arg(seen.value(key));
            else
                seen.insert(key, line);
        }

        QString species = cellText(cellOf(SpeciesField)).trimmed();
        QString breed = cellText(cellOf(BreedField)).trimmed();
        for (const auto& [name, text] : {std::pair{SpeciesField, species}, std::pair{BreedField, breed}})
            if (const char32_t c = invisibleIn(text))
                refusal.reasons << invisibleReason(name, c);
        const QString speciesKey = HeadingMatch::normalized(species);
        const QString breedKey = HeadingMatch::normalized(breed);
        bool speciesKnown = false;
        if (species.isEmpty()) {
            refusal.reasons << QCoreApplication::translate("BirdImport", "falta a espécie");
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
            refusal.reasons << QCoreApplication::translate("BirdImport", "espécie desconhecida: \"%1\"").arg(shortText(species));
        }
        if (breed.isEmpty()) {
            refusal.reasons << QCoreApplication::translate("BirdImport", "falta a raça");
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
                refusal.reasons << QCoreApplication::translate("BirdImport", "raça desconhecida na espécie %1: \"%2\"").arg(species, shortText(breed));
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
                refusal.reasons << QCoreApplication::translate("BirdImport", "a identificação tem %1 caracteres e o campo só aceita %2")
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
        throw db::Error(QCoreApplication::translate("BirdImport", "há linhas recusadas: nada foi importado"));
    db::UnitOfWork work(m_connection);
    // Whatever the database refuses is said with what it was refusing.
    const auto naming = [](const QString& what, const auto& write) {
        try {
            write();
        } catch (const db::Error& e) {
            throw db::Error(QCoreApplication::translate("exchange", "%1: %2").arg(what, e.description()));
        }
    };
    for (const QString& species : checked.newSpecies) {
        naming(QCoreApplication::translate("exchange", "a espécie \"%1\"").arg(shortText(species)), [&] {
            m_connection->execute(QStringLiteral("INSERT INTO Especies (Nome, Prefixo) VALUES (?, ?)"),
                                  {species, prefixFor(species)});
            m_connection->execute(QStringLiteral("INSERT INTO Raca ([Espécie], [Raça]) VALUES (?, ?)"),
                                  {species, CriaBreed});
        });
    }
    for (const auto& [species, breed] : checked.newBreeds)
        naming(QCoreApplication::translate("exchange", "a raça \"%1\" da espécie %2").arg(shortText(breed), shortText(species)), [&] {
            m_connection->execute(QStringLiteral("INSERT INTO Raca ([Espécie], [Raça]) VALUES (?, ?)"), {species, breed});
        });
    QStringList columns, marks;
    for (const QString& f : checked.fields) {
        columns << quoted(f);
        marks << QStringLiteral("?");
    }
    db::Statement insert = m_connection->prepare(QStringLiteral("INSERT INTO Passaros (%1) VALUES (%2)")
                                                     .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    const qsizetype idColumn = checked.fields.indexOf(IdField);
    for (size_t b = 0; b < checked.birds.size(); ++b) {
        const QVariantList& bird = checked.birds[b];
        const int line = b < checked.birdLines.size() ? checked.birdLines[b] : int(b) + 2;
        naming(QCoreApplication::translate("exchange", "linha %1 (%2)").arg(line).arg(shortText(bird.value(idColumn).toString())), [&] {
            insert.reset();
            insert.bindAll(bird);
            insert.exec();
        });
    }
    work.commit();
    return int(checked.birds.size());
}

} // namespace exchange
