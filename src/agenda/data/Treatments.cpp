#include "agenda/data/Treatments.h"

#include "core/data/DbError.h"
#include "core/data/UnitOfWork.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace Treatments {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Treatments", text);
}

[[noreturn]] void refuse(const QString& why)
{
    throw db::Error(why, SQLITE_CONSTRAINT);
}

QChar coverCode(Cover cover)
{
    switch (cover) {
    case Cover::All:
        return QLatin1Char('T');
    case Cover::Species:
        return QLatin1Char('E');
    case Cover::Cage:
        return QLatin1Char('G');
    case Cover::Chosen:
        return QLatin1Char('A');
    }
    return QLatin1Char('T');
}

Cover coverOf(const QString& code)
{
    if (code == QLatin1String("E"))
        return Cover::Species;
    if (code == QLatin1String("G"))
        return Cover::Cage;
    if (code == QLatin1String("A"))
        return Cover::Chosen;
    return Cover::All;
}

const QString kColumns = QStringLiteral(
    "SELECT CodTratamento, Nome, Produto, Dose, Abrange, Valor, [Início], Intervalo, Doses FROM Tratamentos");

Plan planOf(const db::ConnectionPtr& c, const QVariantList& row)
{
    Plan p;
    p.id = row.at(0).toLongLong();
    p.name = row.at(1).toString();
    p.product = row.at(2).toString();
    p.dose = row.at(3).toString();
    p.cover = coverOf(row.at(4).toString());
    p.value = row.at(5).toString();
    p.first = row.at(6).toDate();
    if (!p.first.isValid())
        p.first = QDate::fromString(row.at(6).toString().left(10), Qt::ISODate);
    p.interval = row.at(7).toInt();
    p.doses = row.at(8).toInt();
    if (p.cover == Cover::Chosen) {
        for (const auto& b : c->rows(QStringLiteral("SELECT Identificação FROM Tratamentos_Aves WHERE CodTratamento = ? "
                                                    "ORDER BY Identificação"),
                                     {p.id}))
            p.birds << b.at(0).toString();
    }
    return p;
}

QString dateText(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace

std::vector<Plan> list(const db::ConnectionPtr& c)
{
    std::vector<Plan> out;
    for (const auto& row : c->rows(kColumns + QStringLiteral(" ORDER BY Nome")))
        out.push_back(planOf(c, row));
    return out;
}

std::optional<Plan> find(const db::ConnectionPtr& c, const QString& nameOrNumber)
{
    auto rows = c->rows(kColumns + QStringLiteral(" WHERE Nome = ? COLLATE NOCASE"), {nameOrNumber});
    bool isNumber = false;
    const qint64 number = nameOrNumber.toLongLong(&isNumber);
    if (rows.empty() && isNumber)
        rows = c->rows(kColumns + QStringLiteral(" WHERE CodTratamento = ?"), {number});
    if (rows.empty())
        return std::nullopt;
    return planOf(c, rows.front());
}

std::vector<GivenDose> given(const db::ConnectionPtr& c, qint64 plan)
{
    std::vector<GivenDose> out;
    for (const auto& row : c->rows(QStringLiteral("SELECT Número, Data FROM Tratamentos_Doses WHERE CodTratamento = ? "
                                                  "ORDER BY Número"),
                                   {plan})) {
        QDate d = row.at(1).toDate();
        if (!d.isValid())
            d = QDate::fromString(row.at(1).toString().left(10), Qt::ISODate);
        out.push_back({row.at(0).toInt(), d});
    }
    return out;
}

namespace {

// The plan's birds in the stock, with the columns asked for.
std::vector<QVariantList> coveredRows(const db::ConnectionPtr& c, const Plan& plan, const QString& columns)
{
    QString sql = QStringLiteral("SELECT %1 FROM Passaros").arg(columns);
    QVariantList params;
    switch (plan.cover) {
    case Cover::All:
        break;
    case Cover::Species:
        sql += QStringLiteral(" WHERE Espécie = ? COLLATE NOCASE");
        params << plan.value;
        break;
    case Cover::Cage:
        sql += QStringLiteral(" WHERE Gaiola = ? COLLATE NOCASE");
        params << plan.value;
        break;
    case Cover::Chosen:
        // The plan's own rows when it is stored; the caller's list before it is.
        if (plan.id > 0) {
            sql += QStringLiteral(" WHERE Identificação IN (SELECT Identificação FROM Tratamentos_Aves WHERE "
                                  "CodTratamento = ?)");
            params << plan.id;
        } else {
            if (plan.birds.isEmpty())
                return {};
            QStringList marks;
            for (const QString& b : plan.birds) {
                marks << QStringLiteral("?");
                params << b;
            }
            sql += QStringLiteral(" WHERE Identificação IN (%1)").arg(marks.join(QLatin1Char(',')));
        }
        break;
    }
    sql += QStringLiteral(" ORDER BY Identificação");
    return c->rows(sql, params);
}

} // namespace

QStringList coveredBirds(const db::ConnectionPtr& c, const Plan& plan)
{
    QStringList out;
    for (const auto& row : coveredRows(c, plan, QStringLiteral("Identificação")))
        out << row.at(0).toString();
    return out;
}

QStringList choices(const db::ConnectionPtr& c, Cover cover)
{
    QString sql;
    if (cover == Cover::Species)
        sql = QStringLiteral("SELECT Nome FROM Especies WHERE Nome IS NOT NULL ORDER BY Nome COLLATE PT");
    else if (cover == Cover::Cage)
        sql = QStringLiteral("SELECT CodGaiola FROM Gaiolas ORDER BY CodGaiola COLLATE PT");
    else
        return {};
    QStringList out;
    for (const auto& row : c->rows(sql))
        out << row.at(0).toString();
    return out;
}

QString coverText(const Plan& plan)
{
    switch (plan.cover) {
    case Cover::All:
        return tr("Todo o plantel");
    case Cover::Species:
        return tr("Espécie %1").arg(plan.value);
    case Cover::Cage:
        return tr("Gaiola %1").arg(plan.value);
    case Cover::Chosen:
        return plan.birds.size() == 1 ? tr("1 ave escolhida") : tr("%1 aves escolhidas").arg(plan.birds.size());
    }
    return {};
}

qint64 save(const db::ConnectionPtr& c, const Plan& plan)
{
    if (plan.name.trimmed().isEmpty())
        refuse(tr("O tratamento não tem nome."));
    if (!plan.first.isValid())
        refuse(tr("O tratamento \"%1\" não tem uma data de início válida.").arg(plan.name));
    if (plan.interval <= 0)
        refuse(tr("O intervalo do tratamento \"%1\" tem de ser de pelo menos um dia.").arg(plan.name));
    if (plan.doses <= 0)
        refuse(tr("O tratamento \"%1\" tem de ter pelo menos uma dose.").arg(plan.name));
    if ((plan.cover == Cover::Species || plan.cover == Cover::Cage) && plan.value.trimmed().isEmpty())
        refuse(tr("O tratamento \"%1\" não diz que espécie ou gaiola abrange.").arg(plan.name));
    Plan probe = plan;
    probe.id = 0;
    if (coveredBirds(c, probe).isEmpty())
        refuse(tr("O tratamento \"%1\" não abrange nenhuma ave do plantel.").arg(plan.name));
    const QVariant sameName = c->scalar(
        QStringLiteral("SELECT CodTratamento FROM Tratamentos WHERE Nome = ? COLLATE NOCASE AND CodTratamento <> ?"),
        {plan.name, plan.id});
    if (!sameName.isNull())
        refuse(tr("Já há um tratamento chamado \"%1\".").arg(plan.name));

    db::UnitOfWork work(c);
    const QString value = plan.cover == Cover::Species || plan.cover == Cover::Cage ? plan.value : QString();
    const QVariantList fields{plan.name.trimmed(), plan.product, plan.dose, QString(coverCode(plan.cover)),
                              value.isEmpty() ? QVariant() : QVariant(value), plan.first, plan.interval, plan.doses};
    qint64 id = plan.id;
    if (id > 0) {
        QVariantList params = fields;
        params << id;
        c->execute(QStringLiteral("UPDATE Tratamentos SET Nome = ?, Produto = ?, Dose = ?, Abrange = ?, Valor = ?, "
                                  "[Início] = ?, Intervalo = ?, Doses = ? WHERE CodTratamento = ?"),
                   params);
        c->execute(QStringLiteral("DELETE FROM Tratamentos_Aves WHERE CodTratamento = ?"), {id});
    } else {
        c->execute(QStringLiteral("INSERT INTO Tratamentos (Nome, Produto, Dose, Abrange, Valor, [Início], Intervalo, "
                                  "Doses) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   fields);
        id = c->lastInsertRowId();
    }
    if (plan.cover == Cover::Chosen) {
        for (const QString& b : plan.birds)
            c->execute(QStringLiteral("INSERT OR IGNORE INTO Tratamentos_Aves (CodTratamento, Identificação) VALUES (?, ?)"),
                       {id, b});
    }
    work.commit();
    return id;
}

void remove(const db::ConnectionPtr& c, qint64 plan)
{
    db::UnitOfWork work(c);
    for (const char* table : {"Tratamentos_Linhas", "Tratamentos_Doses", "Tratamentos_Aves", "Tratamentos"})
        c->execute(QStringLiteral("DELETE FROM %1 WHERE CodTratamento = ?").arg(QLatin1String(table)), {plan});
    work.commit();
}

int giveDose(const db::ConnectionPtr& c, const Plan& plan, const QDate& date)
{
    if (!date.isValid())
        refuse(tr("A data da dose não é válida."));
    QList<int> numbers;
    for (const GivenDose& g : given(c, plan.id)) {
        if (g.date == date)
            refuse(tr("Já foi dada uma dose do tratamento \"%1\" em %2.").arg(plan.name, dateText(date)));
        numbers << g.number;
    }
    int number = 1;
    while (numbers.contains(number))
        ++number;
    if (number > plan.doses)
        refuse(tr("Já foram dadas todas as %1 doses do tratamento \"%2\".").arg(plan.doses).arg(plan.name));
    const auto birds = coveredRows(c, plan, QStringLiteral("Identificação, Saude_Tratamentos"));
    if (birds.empty())
        refuse(tr("O tratamento \"%1\" não abrange nenhuma ave do plantel.").arg(plan.name));

    QString line = dateText(date) + QStringLiteral(": ") + plan.product;
    if (!plan.dose.isEmpty())
        line += QStringLiteral(", ") + plan.dose;
    // Every memo is checked before any is written: a refusal names all the birds.
    std::vector<std::pair<QString, QString>> appended;
    QStringList tooLong;
    for (const auto& row : birds) {
        const QString memo = row.at(1).toString();
        const QString text = memo.isEmpty() ? line : QStringLiteral("\n") + line;
        if (memo.size() + text.size() > kMemoLimit)
            tooLong << row.at(0).toString();
        appended.emplace_back(row.at(0).toString(), text);
    }
    if (!tooLong.isEmpty())
        refuse(tr("A dose do tratamento \"%1\" não foi registada: o campo Tratamentos passaria de %2 caracteres "
                  "nas aves %3.")
                   .arg(plan.name)
                   .arg(kMemoLimit)
                   .arg(tooLong.join(QStringLiteral(", "))));

    db::UnitOfWork work(c);
    c->execute(QStringLiteral("INSERT INTO Tratamentos_Doses (CodTratamento, Número, Data) VALUES (?, ?, ?)"),
               {plan.id, number, date});
    db::Statement update = c->prepare(QStringLiteral(
        "UPDATE Passaros SET Saude_Tratamentos = COALESCE(Saude_Tratamentos, '') || ? WHERE Identificação = ?"));
    db::Statement record = c->prepare(QStringLiteral(
        "INSERT INTO Tratamentos_Linhas (CodTratamento, Número, Identificação, Texto) VALUES (?, ?, ?, ?)"));
    for (const auto& [bird, text] : appended) {
        update.reset();
        update.bindAll({text, bird}).exec();
        record.reset();
        record.bindAll({plan.id, number, bird, text}).exec();
    }
    work.commit();
    return number;
}

void undoDose(const db::ConnectionPtr& c, const Plan& plan, const QDate& date)
{
    const QVariant number = c->scalar(
        QStringLiteral("SELECT Número FROM Tratamentos_Doses WHERE CodTratamento = ? AND Data = ?"), {plan.id, date});
    if (number.isNull())
        refuse(tr("Não há nenhuma dose do tratamento \"%1\" em %2.").arg(plan.name, dateText(date)));
    db::UnitOfWork work(c);
    const auto lines = c->rows(QStringLiteral("SELECT L.Identificação, L.Texto, P.Saude_Tratamentos FROM "
                                              "Tratamentos_Linhas L JOIN Passaros P ON P.Identificação = L.Identificação "
                                              "WHERE L.CodTratamento = ? AND L.Número = ?"),
                               {plan.id, number});
    for (const auto& row : lines) {
        const QString text = row.at(1).toString();
        QString memo = row.at(2).toString();
        // The line is usually still the memo's end; if the breeder wrote after
        // it, the last copy of it goes and what was written after stays.
        const qsizetype at = memo.endsWith(text) ? memo.size() - text.size() : memo.lastIndexOf(text);
        if (at < 0)
            continue;
        memo.remove(at, text.size());
        const bool wasEmpty = memo.isEmpty() && !text.startsWith(QLatin1Char('\n'));
        c->execute(QStringLiteral("UPDATE Passaros SET Saude_Tratamentos = ? WHERE Identificação = ?"),
                   {wasEmpty ? QVariant() : QVariant(memo), row.at(0)});
    }
    c->execute(QStringLiteral("DELETE FROM Tratamentos_Linhas WHERE CodTratamento = ? AND Número = ?"),
               {plan.id, number});
    c->execute(QStringLiteral("DELETE FROM Tratamentos_Doses WHERE CodTratamento = ? AND Número = ?"),
               {plan.id, number});
    work.commit();
}

} // namespace Treatments
