#include "reports/data/TemplateParser.h"

#include "reports/data/ReportError.h"
#include "reports/data/TemplateValues.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace report {

namespace {

// None serves twice: it is the parser's state before the first header, and sectionNamed's answer
// for a name it does not know.
enum class Section { None, Report, Query, Column, Group, Totals, Box, Rule, Qr };

// Compares the normalized name, so "Código QR" arrives as "codigoqr" and matches. The literals
// must therefore stay in lower case, without accents, spaces or hyphens.
Section sectionNamed(const QString& name)
{
    const QString n = normalizedWord(name);
    if (n == QLatin1String("relatorio")) return Section::Report;
    if (n == QLatin1String("consulta")) return Section::Query;
    if (n == QLatin1String("coluna")) return Section::Column;
    if (n == QLatin1String("grupo")) return Section::Group;
    if (n == QLatin1String("total")) return Section::Totals;
    if (n == QLatin1String("caixa")) return Section::Box;
    if (n == QLatin1String("linha")) return Section::Rule;
    if (n == QLatin1String("qr") || n == QLatin1String("codigoqr")) return Section::Qr;
    return Section::None;
}

// Gives one fixed spelling for messages, whatever the template wrote: "[Código QR]" is reported as
// [QR]. The switch has no default label, which lets a compiler that checks enum switches point out
// a new Section without a title.
QString sectionTitle(Section s)
{
    switch (s) {
    case Section::Report: return QStringLiteral("[Relatorio]");
    case Section::Query: return QStringLiteral("[Consulta]");
    case Section::Column: return QStringLiteral("[Coluna]");
    case Section::Group: return QStringLiteral("[Grupo]");
    case Section::Totals: return QStringLiteral("[Total]");
    case Section::Box: return QStringLiteral("[Caixa]");
    case Section::Rule: return QStringLiteral("[Linha]");
    case Section::Qr: return QStringLiteral("[QR]");
    case Section::None: break;
    }
    return {};
}

// The caller trims first, so quotes are how a value keeps its outer spaces. The size test leaves a
// lone quote as it is, since that one character both starts and ends the text.
QString unquoted(const QString& value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

// Texts may break lines with "\n".
QString withBreaks(const QString& value)
{
    // The pattern is two characters, a backslash and an n. A real newline cannot occur in a value,
    // because run has already split the text there.
    QString v = value;
    return v.replace(QLatin1String("\\n"), QLatin1String("\n"));
}

class Parser {
public:
    explicit Parser(const QString& name) { m_t.name = name; }

    Template run(const QString& text)
    {
        QStringList lines = text.split(QLatin1Char('\n'));
        // U+FEFF is the byte order mark. trimmed does not count it as a space, so one left before
        // [Relatorio] would keep the header pattern from matching. Lines are numbered from 1,
        // which leaves 0 free to mean "no line".
        for (int i = 0; i < lines.size(); ++i)
            readLine(lines[i].remove(QLatin1Char('\r')).remove(QChar(0xFEFF)), i + 1);
        // No header follows the last section, so it is closed here. This must come before
        // validate, which reads m_t.query, and that is filled only when the query section closes.
        closeSection(int(lines.size()));
        validate();
        return m_t;
    }

private:
    [[noreturn]] void fail(int line, const QString& cause) const
    {
        throw templateError(m_t.name, line > 0 ? QCoreApplication::translate("TemplateParser", "linha %1: %2").arg(line).arg(cause) : cause,
                            TemplateInvalid);
    }

    template <typename T>
    T need(const std::optional<T>& value, int line, const QString& key, const QString& expected) const
    {
        if (!value)
            fail(line, QCoreApplication::translate("TemplateParser", "valor inválido para %1 (%2)").arg(key, expected));
        return *value;
    }

    void readLine(const QString& raw, int line)
    {
        const QString trimmed = raw.trimmed();
        if (trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1Char(';')))
            return;
        static const QRegularExpression header(QStringLiteral("^\\[([^\\]]+)\\]$"));
        const auto m = header.match(trimmed);
        // A bracketed name alone on a line is always a section, also right
        // after the query: a misspelt section must not pass for SQL.
        if (m.hasMatch()) {
            const Section s = sectionNamed(m.captured(1));
            if (s == Section::None)
                fail(line, QCoreApplication::translate("TemplateParser", "secção desconhecida %1").arg(trimmed));
            openSection(s, line);
            return;
        }
        if (m_section == Section::Query) {
            m_query << raw;
            return;
        }
        if (trimmed.isEmpty())
            return;
        if (m_section == Section::None)
            fail(line, QCoreApplication::translate("TemplateParser", "o texto tem de começar por uma secção, como [Relatorio]"));
        const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
        if (eq <= 0)
            fail(line, QCoreApplication::translate("TemplateParser", "esperava \"Chave = valor\" e encontrou \"%1\"").arg(trimmed));
        const QString key = trimmed.left(eq).trimmed();
        const QString value = unquoted(trimmed.mid(eq + 1).trimmed());
        const QString k = normalizedWord(key);
        if (m_keys.contains(k))
            fail(line, QCoreApplication::translate("TemplateParser", "a chave %1 aparece duas vezes em %2").arg(key, sectionTitle(m_section)));
        m_keys.insert(k);
        setKey(k, key, value, line);
    }

    void openSection(Section s, int line)
    {
        closeSection(line);
        if (s == Section::Report || s == Section::Query || s == Section::Totals) {
            int& seen = s == Section::Report ? m_reportLine : s == Section::Query ? m_queryLine : m_t.totals.line;
            if (seen)
                fail(line, QCoreApplication::translate("TemplateParser", "a secção %1 aparece duas vezes").arg(sectionTitle(s)));
            seen = line;
        }
        m_section = s;
        m_sectionLine = line;
        m_keys.clear();
        switch (s) {
        case Section::Column: m_t.columns.push_back(Column{}); m_t.columns.back().line = line; break;
        case Section::Group: m_t.groups.push_back(Group{}); m_t.groups.back().line = line; break;
        case Section::Totals: m_t.totals.present = true; break;
        case Section::Box: m_t.boxes.push_back(Box{}); m_t.boxes.back().line = line; break;
        case Section::Rule: m_t.rules.push_back(Rule{}); m_t.rules.back().line = line; break;
        case Section::Qr: m_t.codes.push_back(QrCode{}); m_t.codes.back().line = line; break;
        default: break;
        }
    }

    void require(const char* key, const QString& shown) const
    {
        if (!m_keys.contains(QLatin1String(key)))
            fail(m_sectionLine, QCoreApplication::translate("TemplateParser", "falta a chave %1 na secção %2").arg(shown, sectionTitle(m_section)));
    }

    void closeSection(int)
    {
        switch (m_section) {
        case Section::Report: require("titulo", QStringLiteral("Titulo")); break;
        case Section::Column: require("campo", QStringLiteral("Campo")); break;
        case Section::Group: require("campo", QStringLiteral("Campo")); break;
        case Section::Box:
            require("posicao", QStringLiteral("Posicao"));
            require("tamanho", QStringLiteral("Tamanho"));
            break;
        case Section::Rule:
            require("de", QStringLiteral("De"));
            require("ate", QStringLiteral("Ate"));
            break;
        case Section::Qr:
            require("posicao", QStringLiteral("Posicao"));
            require("tamanho", QStringLiteral("Tamanho"));
            require("texto", QStringLiteral("Texto"));
            break;
        case Section::Query:
            // Trimming the joined text lets validate treat a section of blank lines as having no
            // query.
            m_t.query = m_query.join(QLatin1Char('\n')).trimmed();
            break;
        default: break;
        }
    }

    void setKey(const QString& k, const QString& key, const QString& value, int line)
    {
        bool known = false;
        switch (m_section) {
        case Section::Report: known = reportKey(k, key, value, line); break;
        case Section::Column: known = columnKey(k, key, value, line); break;
        case Section::Group: known = groupKey(k, key, value, line); break;
        case Section::Totals: known = totalsKey(k, value); break;
        case Section::Box: known = boxKey(k, key, value, line); break;
        case Section::Rule: known = ruleKey(k, key, value, line); break;
        case Section::Qr: known = qrKey(k, key, value, line); break;
        default: break;
        }
        if (!known)
            fail(line, QCoreApplication::translate("TemplateParser", "chave desconhecida %1 na secção %2").arg(key, sectionTitle(m_section)));
    }

    bool reportKey(const QString& k, const QString& key, const QString& v, int line)
    {
        Template& t = m_t;
        if (k == QLatin1String("titulo")) t.title = v;
        else if (k == QLatin1String("subtitulo")) t.subtitle = v;
        else if (k == QLatin1String("tipo")) t.kind = need(values::kind(v), line, key, QCoreApplication::translate("TemplateParser", "Lista, Formulario ou Cartao"));
        else if (k == QLatin1String("cartao")) {
            const QPointF s = need(values::pair(v), line, key, QCoreApplication::translate("TemplateParser", "largura, altura em mm, de 20 a 300"));
            if (s.x() < 20 || s.y() < 20 || s.x() > 300 || s.y() > 300)
                fail(line, QCoreApplication::translate("TemplateParser", "valor inválido para %1 (largura, altura em mm, de 20 a 300)").arg(key));
            t.card = QSizeF(s.x(), s.y());
        }
        else if (k == QLatin1String("papel")) t.paper = need(values::paper(v), line, key, QCoreApplication::translate("TemplateParser", "A3, A4, A5, Carta ou Oficio"));
        else if (k == QLatin1String("orientacao")) t.orientation = need(values::orientation(v), line, key, QCoreApplication::translate("TemplateParser", "Retrato ou Paisagem"));
        else if (k == QLatin1String("margens")) t.margins = need(values::margins(v), line, key, QCoreApplication::translate("TemplateParser", "1, 2 ou 4 medidas em mm, de 0 a 80"));
        else if (k == QLatin1String("criador")) t.breeder = need(values::yesNo(v), line, key, QCoreApplication::translate("TemplateParser", "Sim ou Nao"));
        else if (k == QLatin1String("dataimpressao")) t.printDate = need(values::yesNo(v), line, key, QCoreApplication::translate("TemplateParser", "Sim ou Nao"));
        else if (k == QLatin1String("zebra")) t.zebra = need(values::yesNo(v), line, key, QCoreApplication::translate("TemplateParser", "Sim ou Nao"));
        else if (k == QLatin1String("rodape")) t.footer = v;
        else if (k == QLatin1String("semdados")) t.noData = v;
        else if (k == QLatin1String("letra")) t.fontFamily = v;
        else if (k == QLatin1String("tamanholetra")) t.fontSize = fontSize(v, line, key);
        else return false;
        return true;
    }

    double fontSize(const QString& v, int line, const QString& key) const
    {
        const double size = need(values::number(v), line, key, QCoreApplication::translate("TemplateParser", "um número de pontos, de 5 a 36"));
        if (size < 5 || size > 36)
            fail(line, QCoreApplication::translate("TemplateParser", "valor inválido para %1 (um número de pontos, de 5 a 36)").arg(key));
        return size;
    }

    bool columnKey(const QString& k, const QString& key, const QString& v, int line)
    {
        Column& c = m_t.columns.back();
        if (k == QLatin1String("campo")) c.field = values::fieldName(v);
        else if (k == QLatin1String("titulo")) c.heading = withBreaks(v);
        else if (k == QLatin1String("largura")) {
            c.width = need(values::number(v), line, key, QCoreApplication::translate("TemplateParser", "um número maior do que zero"));
            if (c.width <= 0)
                fail(line, QCoreApplication::translate("TemplateParser", "valor inválido para %1 (um número maior do que zero)").arg(key));
        }
        else if (k == QLatin1String("alinhamento")) c.align = need(values::align(v), line, key, QCoreApplication::translate("TemplateParser", "Esquerda, Centro ou Direita"));
        else if (k == QLatin1String("formato")) c.format = need(values::format(v), line, key, QCoreApplication::translate("TemplateParser", "Texto, Data, Moeda, SimNao, Numero ou Inteiro"));
        else if (k == QLatin1String("decimais")) {
            const double d = need(values::number(v), line, key, QCoreApplication::translate("TemplateParser", "de 0 a 6"));
            if (d < 0 || d > 6 || d != int(d))
                fail(line, QCoreApplication::translate("TemplateParser", "valor inválido para %1 (de 0 a 6)").arg(key));
            c.decimals = int(d);
        }
        else return false;
        return true;
    }

    bool groupKey(const QString& k, const QString& key, const QString& v, int line)
    {
        Group& g = m_t.groups.back();
        if (k == QLatin1String("campo")) g.field = values::fieldName(v);
        else if (k == QLatin1String("cabecalho")) g.header = v;
        else if (k == QLatin1String("rodape")) g.footer = v;
        else if (k == QLatin1String("somar")) g.sums = values::fieldList(v);
        else if (k == QLatin1String("novapagina")) g.newPage = need(values::yesNo(v), line, key, QCoreApplication::translate("TemplateParser", "Sim ou Nao"));
        else return false;
        return true;
    }

    // Takes no line, since neither key has a value that can be refused at this point.
    bool totalsKey(const QString& k, const QString& v)
    {
        if (k == QLatin1String("texto")) m_t.totals.text = v;
        else if (k == QLatin1String("somar")) m_t.totals.sums = values::fieldList(v);
        else return false;
        return true;
    }

    bool boxKey(const QString& k, const QString& key, const QString& v, int line)
    {
        Box& b = m_t.boxes.back();
        if (k == QLatin1String("posicao")) b.pos = need(values::pair(v), line, key, QCoreApplication::translate("TemplateParser", "x, y em mm"));
        else if (k == QLatin1String("tamanho")) {
            const QPointF s = need(values::pair(v), line, key, QCoreApplication::translate("TemplateParser", "largura, altura em mm"));
            if (s.x() <= 0 || s.y() <= 0)
                fail(line, QCoreApplication::translate("TemplateParser", "valor inválido para %1 (largura, altura em mm)").arg(key));
            b.size = QSizeF(s.x(), s.y());
        }
        else if (k == QLatin1String("legenda")) b.caption = v;
        else if (k == QLatin1String("texto")) b.text = withBreaks(v);
        else if (k == QLatin1String("detalhe")) b.detail = withBreaks(v);
        else if (k == QLatin1String("sevazio")) b.ifEmpty = v;
        else if (k == QLatin1String("alinhamento")) b.align = need(values::align(v), line, key, QCoreApplication::translate("TemplateParser", "Esquerda, Centro ou Direita"));
        else if (k == QLatin1String("tamanholetra")) b.fontSize = fontSize(v, line, key);
        else if (k == QLatin1String("negrito")) b.bold = need(values::yesNo(v), line, key, QCoreApplication::translate("TemplateParser", "Sim ou Nao"));
        else if (k == QLatin1String("moldura")) b.frame = need(values::yesNo(v), line, key, QCoreApplication::translate("TemplateParser", "Sim ou Nao"));
        else if (k == QLatin1String("fundo")) b.fill = need(values::color(v), line, key, QCoreApplication::translate("TemplateParser", "uma cor, como #f2f5ec"));
        else if (k == QLatin1String("cor")) b.color = need(values::color(v), line, key, QCoreApplication::translate("TemplateParser", "uma cor, como #303030"));
        else return false;
        return true;
    }

    bool ruleKey(const QString& k, const QString& key, const QString& v, int line)
    {
        Rule& r = m_t.rules.back();
        if (k == QLatin1String("de")) r.from = need(values::pair(v), line, key, QCoreApplication::translate("TemplateParser", "x, y em mm"));
        else if (k == QLatin1String("ate")) r.to = need(values::pair(v), line, key, QCoreApplication::translate("TemplateParser", "x, y em mm"));
        else if (k == QLatin1String("espessura")) {
            r.width = need(values::number(v), line, key, QCoreApplication::translate("TemplateParser", "mm, de 0.05 a 3"));
            if (r.width < 0.05 || r.width > 3)
                fail(line, QCoreApplication::translate("TemplateParser", "valor inválido para %1 (mm, de 0.05 a 3)").arg(key));
        }
        else if (k == QLatin1String("cor")) r.color = need(values::color(v), line, key, QCoreApplication::translate("TemplateParser", "uma cor, como #303030"));
        else return false;
        return true;
    }

    bool qrKey(const QString& k, const QString& key, const QString& v, int line)
    {
        QrCode& q = m_t.codes.back();
        if (k == QLatin1String("posicao")) q.pos = need(values::pair(v), line, key, QCoreApplication::translate("TemplateParser", "x, y em mm"));
        else if (k == QLatin1String("tamanho")) {
            q.size = need(values::number(v), line, key, QCoreApplication::translate("TemplateParser", "o lado em mm, de 8 a 200"));
            if (q.size < 8 || q.size > 200)
                fail(line, QCoreApplication::translate("TemplateParser", "valor inválido para %1 (o lado em mm, de 8 a 200)").arg(key));
        }
        else if (k == QLatin1String("texto")) q.text = withBreaks(v);
        else if (k == QLatin1String("pagina")) {
            if (!v.startsWith(QLatin1Char('/')) || v.contains(QLatin1Char('\\')) || v.contains(QStringLiteral("..")))
                fail(line, QStringLiteral("valor inválido para %1 (o caminho de uma página, como /ave/{Identificação})").arg(key));
            q.page = v;
        }
        else return false;
        return true;
    }

    void validate() const
    {
        if (!m_reportLine)
            fail(0, QCoreApplication::translate("TemplateParser", "falta a secção [Relatorio] com o título"));
        if (!m_queryLine || m_t.query.isEmpty())
            fail(m_queryLine, QCoreApplication::translate("TemplateParser", "falta a consulta: a secção [Consulta] com uma instrução SELECT"));
        if (m_t.kind == Kind::List) {
            if (m_t.columns.empty())
                fail(0, QCoreApplication::translate("TemplateParser", "uma listagem precisa de pelo menos uma secção [Coluna]"));
            if (!m_t.boxes.empty() || !m_t.rules.empty())
                fail(!m_t.boxes.empty() ? m_t.boxes.front().line : m_t.rules.front().line,
                     QCoreApplication::translate("TemplateParser", "[Caixa] e [Linha] só servem em relatórios com Tipo = Formulario ou Cartao"));
            if (!m_t.codes.empty())
                fail(m_t.codes.front().line, QCoreApplication::translate("TemplateParser", "[QR] só serve em relatórios com Tipo = Formulario ou Cartao"));
        } else {
            if (m_t.boxes.empty() && m_t.codes.empty())
                fail(0, QCoreApplication::translate("TemplateParser", "um formulário ou cartão precisa de pelo menos uma secção [Caixa] ou [QR]"));
            if (!m_t.columns.empty() || !m_t.groups.empty() || m_t.totals.present)
                fail(!m_t.columns.empty() ? m_t.columns.front().line
                                          : !m_t.groups.empty() ? m_t.groups.front().line : m_t.totals.line,
                     QCoreApplication::translate("TemplateParser", "[Coluna], [Grupo] e [Total] só servem em relatórios com Tipo = Lista"));
        }
        for (const Group& g : m_t.groups)
            checkSums(g.sums, g.line);
        checkSums(m_t.totals.sums, m_t.totals.line);
    }

    void checkSums(const QStringList& sums, int line) const
    {
        for (const QString& field : sums) {
            const bool shown = std::any_of(m_t.columns.begin(), m_t.columns.end(), [&](const Column& c) {
                return c.field.compare(field, Qt::CaseInsensitive) == 0;
            });
            if (!shown)
                fail(line, QCoreApplication::translate("TemplateParser", "Somar: %1 não é uma das colunas do relatório").arg(field));
        }
    }

    Template m_t;
    Section m_section = Section::None;
    int m_sectionLine = 0;
    int m_reportLine = 0;
    int m_queryLine = 0;
    // Normalized keys of the current section only, so the same key may appear again under another
    // header.
    QSet<QString> m_keys;
    QStringList m_query;
};

} // namespace

Template parseTemplate(const QString& text, const QString& templateName)
{
    return Parser(templateName).run(text);
}

} // namespace report
