#include "reports/data/ReportEngine.h"

#include "core/data/AppPaths.h"
#include "core/data/Clock.h"
#include "core/data/Statement.h"
#include "reports/data/FormLayout.h"
#include "reports/data/ListLayout.h"
#include "reports/data/PageFrame.h"
#include "reports/data/ReportData.h"
#include "reports/data/ReportError.h"
#include "reports/data/TemplateParser.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace report {

namespace {

// Every field a template names must be a column of its query; said before the
// query runs, so a misspelt name does not wait for thousands of rows.
void checkFields(const Template& tpl, const ResultSet& columns)
{
    QStringList names;
    for (const db::ColumnInfo& c : columns.columns)
        names << c.name;
    const auto check = [&](const QString& field, int line, bool countAllowed) {
        const QString word = normalizedWord(field);
        // Page numbers are only known once the whole report is laid out.
        if (word == QLatin1String("pagina") || word == QLatin1String("paginas"))
            throw templateError(tpl.name,
                                QCoreApplication::translate("ReportEngine", "linha %1: {%2} só pode ser usado no Rodape de [Relatorio]").arg(line).arg(field),
                                TemplateInvalid);
        if (PageFrame::isSpecial(field) || columns.indexOf(field) >= 0)
            return;
        if (countAllowed && normalizedWord(field) == QLatin1String("contagem"))
            return;
        throw templateError(tpl.name,
                            QCoreApplication::translate("ReportEngine", "linha %1: o campo \"%2\" não é uma coluna da consulta (colunas: %3)")
                                .arg(line)
                                .arg(field, names.join(QStringLiteral(", "))),
                            TemplateInvalid);
    };
    const auto checkText = [&](const QString& text, int line, bool countAllowed) {
        for (const QString& f : TextPattern(text).fields())
            check(f, line, countAllowed);
    };
    for (const QString& f : TextPattern(tpl.footer).fields())
        if (!PageFrame::isSpecial(f))
            throw templateError(tpl.name,
                                QCoreApplication::translate("ReportEngine", "no Rodape de [Relatorio] só servem {Pagina}, {Paginas}, {Titulo} e "
                                               "{DataImpressao}, não {%1}")
                                    .arg(f),
                                TemplateInvalid);
    for (const Column& c : tpl.columns)
        check(c.field, c.line, false);
    for (const Group& g : tpl.groups) {
        check(g.field, g.line, false);
        checkText(g.header, g.line, true);
        checkText(g.footer, g.line, true);
    }
    checkText(tpl.totals.text, tpl.totals.line, true);
    for (const Box& b : tpl.boxes) {
        checkText(b.text, b.line, false);
        checkText(b.detail, b.line, false);
    }
    for (const QrCode& q : tpl.codes)
        checkText(q.text, q.line, false);
}

// The user's choice, where the query can read it: a table Selecao of bound
// values put before the query as a common table expression, so that the
// report's connection stays read-only and no value is written into the text.
QString withSelection(const QString& sql, const QStringList& selection, QVariantList& params, const QString& templateName)
{
    static const QRegularExpression named(QStringLiteral("\\bselecao\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!named.match(sql).hasMatch())
        return sql;
    if (selection.size() > kMaxSelection)
        throw templateError(templateName,
                            QCoreApplication::translate("ReportEngine", "foram escolhidos %1 valores; uma listagem leva no máximo %2 de cada vez")
                                .arg(selection.size())
                                .arg(kMaxSelection),
                            TemplateInvalid);
    QString rows;
    for (qsizetype i = 0; i < selection.size(); ++i) {
        rows += (i ? QStringLiteral(", (%1, ?)") : QStringLiteral("(%1, ?)")).arg(i + 1);
        params << selection.at(i);
    }
    const QString table = selection.isEmpty()
        ? QStringLiteral("Selecao(Ordem, Valor) AS (SELECT NULL, NULL WHERE 0)")
        : QStringLiteral("Selecao(Ordem, Valor) AS (VALUES %1)").arg(rows);
    // Past blanks and comments, the query may start a WITH of its own: the table joins it.
    qsizetype at = 0;
    for (;;) {
        while (at < sql.size() && sql.at(at).isSpace())
            ++at;
        if (sql.mid(at, 2) == QLatin1String("--")) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), at);
            at = end < 0 ? sql.size() : end + 1;
        } else if (sql.mid(at, 2) == QLatin1String("/*")) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), at + 2);
            at = end < 0 ? sql.size() : end + 2;
        } else {
            break;
        }
    }
    static const QRegularExpression with(QStringLiteral("^WITH(\\s+RECURSIVE)?\\s+"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = with.match(sql.mid(at));
    if (m.hasMatch()) {
        const qsizetype after = at + m.capturedLength();
        return sql.left(after) + table + QStringLiteral(", ") + sql.mid(after);
    }
    return sql.left(at) + QStringLiteral("WITH ") + table + QLatin1Char(' ') + sql.mid(at);
}

} // namespace

QString Engine::templatePath(const QString& name)
{
    return AppPaths::templatePath(name);
}

Template Engine::load(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.dir().exists())
        throw templateError(name, QCoreApplication::translate("Engine", "a pasta \"%1\" não existe").arg(QDir::toNativeSeparators(info.absolutePath())),
                            FolderNotFound);
    if (!info.exists())
        throw templateError(name, QCoreApplication::translate("Engine", "o ficheiro \"%1\" não existe").arg(QDir::toNativeSeparators(info.absoluteFilePath())),
                            TemplateNotFound);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        throw templateError(name,
                            QCoreApplication::translate("Engine", "não foi possível ler o ficheiro \"%1\": %2")
                                .arg(QDir::toNativeSeparators(info.absoluteFilePath()),
                                     info.isFile() ? file.errorString() : QCoreApplication::translate("Engine", "não é um ficheiro")),
                            TemplateUnreadable);
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Editors on Windows often save in their own code page rather than UTF-8.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return parseTemplate(text, name);
}

std::shared_ptr<const Document> Engine::render(const Template& tpl) const
{
    const db::ConnectionPtr connection = openSource(m_options.source, tpl.name);
    QVariantList params;
    const QString sql = withSelection(tpl.query, m_options.selection, params, tpl.name);
    ReportQuery query(connection, sql, tpl.name, m_options.limits, params);
    checkFields(tpl, ResultSet{query.columns(), {}});
    const ResultSet data = query.fetchAll();
    Breeder breeder;
    if (tpl.breeder) {
        try {
            breeder = readBreeder(connection);
        } catch (const db::Error& e) {
            throw templateError(tpl.name, QCoreApplication::translate("Engine", "não foi possível ler os dados do criador: %1").arg(e.description()),
                                e.code());
        }
    }

    auto doc = std::make_shared<Document>();
    doc->templateName = tpl.name;
    doc->title = tpl.title;
    doc->rowCount = int(data.rows.size());
    Typesetter type(*doc);
    const QDate printDate = m_options.printDate.isValid() ? m_options.printDate : Clock::today();
    if (tpl.kind == Kind::Cards) {
        if (!CardSheet::isValid(m_options.cards.cards))
            throw templateError(tpl.name, QCoreApplication::translate("Engine", "%1 cartões por folha não é uma das escolhas (1, 4, 6 ou 8)")
                                              .arg(m_options.cards.cards),
                                TemplateInvalid);
        CardLayout(tpl, data, m_options.cards, printDate, type, *doc).run();
        return doc;
    }
    PageFrame frame(tpl, breeder, printDate, type, *doc);
    if (tpl.kind == Kind::List)
        ListLayout(tpl, data, frame, type, *doc).run();
    else
        FormLayout(tpl, data, frame, type, *doc).run();
    frame.finish();
    return doc;
}

std::shared_ptr<const Document> Engine::open(const QString& path) const
{
    return render(load(path));
}

} // namespace report
