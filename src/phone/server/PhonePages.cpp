#include "phone/server/PhonePages.h"

#include "core/data/AppPaths.h"
#include "core/data/Clock.h"
#include "core/data/RegionalFormats.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

namespace PhonePages {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PhonePages", text);
}

QString resource(const char* name)
{
    QFile f(QStringLiteral(":/phone/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Fills {{name}} markers left to right; what is put in is never read again for markers.
QString fill(const QString& layout, const QList<std::pair<QString, QString>>& values)
{
    QString out;
    qsizetype at = 0;
    while (true) {
        const qsizetype open = layout.indexOf(QLatin1String("{{"), at);
        if (open < 0)
            break;
        const qsizetype close = layout.indexOf(QLatin1String("}}"), open);
        if (close < 0)
            break;
        out += layout.mid(at, open - at);
        const QString name = layout.mid(open + 2, close - open - 2);
        for (const auto& [key, value] : values) {
            if (key == name)
                out += value;
        }
        at = close + 2;
    }
    return out + layout.mid(at);
}

QString date(const QDate& d)
{
    return d.isValid() ? Regional::date(d) : QString();
}

QString row(const QString& term, const QString& value)
{
    return QStringLiteral("<dt>%1</dt><dd>%2</dd>").arg(escape(term), escape(value));
}

QString isoDate(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString awaitingList(const std::vector<EggLineEdits::Awaiting>& awaiting)
{
    if (awaiting.empty())
        return QStringLiteral("<p>%1</p>").arg(escape(tr("Não há ovos por saber.")));
    QString out = QStringLiteral("<ul class=\"lista\" id=\"pendentes\">");
    for (const auto& a : awaiting) {
        QStringList details{a.species};
        if (!a.cage.isEmpty())
            details << tr("gaiola %1").arg(a.cage);
        details << (a.eggs == 1 ? tr("1 ovo por saber") : tr("%1 ovos por saber").arg(a.eggs));
        if (a.firstExpected.isValid())
            details << tr("previsto %1").arg(date(a.firstExpected));
        out += QStringLiteral("<li><a href=\"%1\">%2<small>%3</small></a></li>")
                   .arg(escape(clutchPath(a.clutch)), escape(a.clutch), escape(details.join(QStringLiteral(" · "))));
    }
    return out + QStringLiteral("</ul>");
}

QString searchForm(const QString& text)
{
    return QStringLiteral("<form method=\"get\" action=\"/procurar\" id=\"procura\"><label for=\"q\">%1</label>"
                          "<div class=\"linha\"><input id=\"q\" name=\"q\" value=\"%2\" autocomplete=\"off\">"
                          "</div><button type=\"submit\">%3</button></form>")
        .arg(escape(tr("Gaiola, ninhada ou identificação")), escape(text), escape(tr("Procurar")));
}

} // namespace

QString escape(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

QString clutchPath(const QString& clutch)
{
    return QStringLiteral("/ninhada/") + QString::fromLatin1(QUrl::toPercentEncoding(clutch));
}

QString birdPath(const QString& identification)
{
    return QStringLiteral("/ave/") + QString::fromLatin1(QUrl::toPercentEncoding(identification));
}

QByteArray page(const QString& title, const QString& body)
{
    static const QString layout = resource("pagina.html");
    static const QString style = resource("estilo.css");
    static const QString script = resource("telemovel.js");
    const QString menu = QStringLiteral("<a href=\"/\">%1</a><a href=\"/pendentes\">%2</a><a href=\"/procurar\">%3</a>")
                             .arg(escape(tr("Hoje")), escape(tr("Ovos por saber")), escape(tr("Procurar")));
    // The page says which language it is in: the interface's, as the manual's folder names it.
    const QString folder = AppPaths::languageFolder();
    const QString lang = folder.isEmpty() ? QStringLiteral("pt") : folder;
    return fill(layout, {{QStringLiteral("lingua"), lang},
                         {QStringLiteral("titulo"), escape(title)},
                         {QStringLiteral("estilo"), style},
                         {QStringLiteral("menu"), menu},
                         {QStringLiteral("corpo"), body},
                         {QStringLiteral("script"), script}})
        .toUtf8();
}

QString writeFields(const QString& antiForgery)
{
    return QStringLiteral("<input type=\"hidden\" name=\"csrf\" value=\"%1\"><input type=\"hidden\" name=\"pedido\" value=\"\">")
        .arg(escape(antiForgery));
}

namespace {

QString agendaList(const std::vector<AgendaTask>& tasks, const QDate& today, bool overdue, const QString& antiForgery)
{
    // A large aviary can have thousands of tasks overdue: the phone shows the
    // first ones, and says how many more the desktop's agenda holds.
    constexpr int Shown = 100;
    QString out;
    int listed = 0;
    int more = 0;
    for (const AgendaTask& t : tasks) {
        if (t.isOverdue(today) != overdue || t.date > today)
            continue;
        if (++listed > Shown) {
            ++more;
            continue;
        }
        QString link;
        if (!t.clutch.isEmpty())
            link = clutchPath(t.clutch);
        else if (!t.bird.isEmpty())
            link = birdPath(t.bird);
        QString details = t.detail;
        if (overdue)
            details = tr("desde %1").arg(date(t.date)) + (details.isEmpty() ? QString() : QStringLiteral(" · ") + details);
        const QString text = QStringLiteral("%1: %2<small>%3</small>")
                                 .arg(escape(AgendaKinds::title(t.kind)), escape(t.subject), escape(details));
        out += QStringLiteral("<li data-tarefa=\"%1\">").arg(escape(t.uid));
        out += link.isEmpty() ? QStringLiteral("<a>%1</a>").arg(text)
                              : QStringLiteral("<a href=\"%1\">%2</a>").arg(escape(link), text);
        if (t.kind == AgendaTask::Kind::Tratamento && t.plan > 0) {
            out += QStringLiteral("<form method=\"post\" action=\"/dose/%1\" id=\"dose-%1-%2\" class=\"tarefa\">")
                       .arg(t.plan)
                       .arg(t.dose);
            out += writeFields(antiForgery);
            out += QStringLiteral("<input type=\"hidden\" name=\"dose\" value=\"%1\">").arg(t.dose);
            out += QStringLiteral("<button type=\"submit\">%1</button></form>").arg(escape(tr("Dose dada hoje")));
        }
        out += QStringLiteral("</li>");
    }
    if (more > 0)
        out += QStringLiteral("<li class=\"mais\"><a>%1</a></li>")
                   .arg(escape(more == 1 ? tr("e mais 1 tarefa (veja a agenda no computador)")
                                         : tr("e mais %1 tarefas (veja a agenda no computador)").arg(more)));
    return out;
}

} // namespace

QByteArray home(const std::vector<AgendaTask>& tasks, const QStringList& notes,
                const std::vector<EggLineEdits::Awaiting>& awaiting, const QString& antiForgery)
{
    const QDate today = Clock::today();
    QString body = QStringLiteral("<h1>%1</h1>").arg(escape(tr("Hoje, %1").arg(date(today))));
    const QString due = agendaList(tasks, today, false, antiForgery);
    const QString late = agendaList(tasks, today, true, antiForgery);
    body += due.isEmpty() ? QStringLiteral("<p id=\"hoje-vazio\">%1</p>").arg(escape(tr("Nada para fazer hoje.")))
                          : QStringLiteral("<ul class=\"lista\" id=\"hoje\">%1</ul>").arg(due);
    if (!late.isEmpty())
        body += QStringLiteral("<h2>%1</h2><ul class=\"lista\" id=\"atrasadas\">%2</ul>")
                    .arg(escape(tr("Em atraso")), late);
    for (const QString& note : notes)
        body += QStringLiteral("<p class=\"aviso\">%1</p>").arg(escape(note));
    body += searchForm(QString());
    body += QStringLiteral("<h2>%1</h2>").arg(escape(tr("Ninhadas com ovos por saber")));
    body += awaitingList(awaiting);
    return page(tr("Hoje"), body);
}

QByteArray awaiting(const std::vector<EggLineEdits::Awaiting>& list)
{
    return page(tr("Ovos por saber"),
                QStringLiteral("<h1>%1</h1>").arg(escape(tr("Ninhadas com ovos por saber"))) + awaitingList(list));
}

QByteArray search(const QString& text, const std::vector<BirdSheet::Found>& found)
{
    QString body = QStringLiteral("<h1>%1</h1>").arg(escape(tr("Procurar"))) + searchForm(text);
    if (!text.trimmed().isEmpty()) {
        if (found.empty())
            body += QStringLiteral("<p id=\"nada\">%1</p>").arg(escape(tr("Nada encontrado.")));
        body += QStringLiteral("<ul class=\"lista\" id=\"resultados\">");
        for (const auto& f : found) {
            const bool isBird = f.kind == BirdSheet::Found::Kind::Bird;
            body += QStringLiteral("<li><a href=\"%1\">%2 %3<small>%4</small></a></li>")
                        .arg(escape(isBird ? birdPath(f.key) : clutchPath(f.key)),
                             escape(isBird ? tr("Ave") : tr("Ninhada")), escape(f.key), escape(f.label));
        }
        body += QStringLiteral("</ul>");
    }
    return page(tr("Procurar"), body);
}

QByteArray clutch(const EggLineEdits::Clutch& c, const std::vector<EggLineEdits::State>& states,
                  const QString& antiForgery)
{
    QString body = QStringLiteral("<h1>%1</h1><section><dl>").arg(escape(tr("Ninhada %1").arg(c.number)));
    body += row(tr("Espécie"), c.species);
    body += row(tr("Macho"), c.male);
    body += row(tr("Fêmea"), c.female);
    body += row(tr("Gaiola"), c.cageName.isEmpty() ? c.cage : c.cage + QStringLiteral(" – ") + c.cageName);
    body += row(tr("Data"), date(c.date));
    body += QStringLiteral("</dl></section>");
    const QString base = clutchPath(c.number);

    body += QStringLiteral("<h2>%1</h2>").arg(escape(tr("Ovos")));
    if (c.eggs.empty())
        body += QStringLiteral("<p>%1</p>").arg(escape(tr("Ainda não tem ovos.")));
    for (const auto& e : c.eggs) {
        const QString id = QString::number(e.number);
        body += QStringLiteral("<section id=\"ovo-%1\"><h2>%2</h2><dl>").arg(id, escape(tr("Ovo %1").arg(e.number)));
        body += row(tr("Postura"), date(e.laid));
        body += row(tr("Nascimento previsto"), date(e.expected));
        body += row(tr("Estado"), e.stateName.isEmpty() ? tr("por saber") : e.stateName);
        if (e.hatched.isValid())
            body += row(tr("Eclosão"), date(e.hatched));
        if (!e.ring.isEmpty())
            body += row(tr("Anilha"), e.ring);
        if (!e.identification.isEmpty())
            body += row(tr("Identificação"), e.identification);
        body += QStringLiteral("</dl>");
        body += QStringLiteral("<form method=\"post\" action=\"%1/ovo/%2\" id=\"alterar-%2\">").arg(escape(base), id);
        body += writeFields(antiForgery);
        body += QStringLiteral("<input type=\"hidden\" name=\"versao\" value=\"%1\">").arg(escape(e.version));
        body += QStringLiteral("<label for=\"estado-%1\">%2</label><select id=\"estado-%1\" name=\"estado\">")
                    .arg(id, escape(tr("Estado")));
        body += QStringLiteral("<option value=\"\">%1</option>").arg(escape(tr("por saber")));
        for (const auto& s : states)
            body += QStringLiteral("<option value=\"%1\"%2>%3</option>")
                        .arg(escape(s.code), s.code == e.state ? QStringLiteral(" selected") : QString(), escape(s.name));
        body += QStringLiteral("</select>");
        body += QStringLiteral("<label for=\"eclosao-%1\">%2</label><input type=\"date\" id=\"eclosao-%1\" "
                               "name=\"eclosao\" value=\"%3\">")
                    .arg(id, escape(tr("Data de eclosão")), isoDate(e.hatched));
        body += QStringLiteral("<div class=\"linha\"><div><label for=\"anilha-%1\">%2</label><input id=\"anilha-%1\" "
                               "name=\"anilha\" maxlength=\"30\" value=\"%3\"></div>")
                    .arg(id, escape(tr("Anilha")), escape(e.ring));
        body += QStringLiteral("<div><label for=\"identificacao-%1\">%2</label><input id=\"identificacao-%1\" "
                               "name=\"identificacao\" maxlength=\"50\" value=\"%3\"></div></div>")
                    .arg(id, escape(tr("Identificação")), escape(e.identification));
        body += QStringLiteral("<button type=\"submit\">%1</button></form>").arg(escape(tr("Gravar o ovo %1").arg(e.number)));
        if (e.place == QLatin1String("P")) {
            body += QStringLiteral("<p class=\"feito\">%1 <a href=\"%2\">%3</a></p>")
                        .arg(escape(tr("No plantel:")), escape(birdPath(e.identification)), escape(e.identification));
        } else if (!e.identification.trimmed().isEmpty()) {
            bool hatched = false;
            for (const auto& s : states)
                hatched = hatched || (s.code == e.state && s.hatched);
            if (hatched) {
                body += QStringLiteral("<form method=\"post\" action=\"%1/ovo/%2/copiar\" id=\"copiar-%2\" "
                                       "data-pergunta=\"%3\">")
                            .arg(escape(base), id, escape(QStringLiteral("Copiar Registo para Plantel ?")));
                body += writeFields(antiForgery);
                body += QStringLiteral("<button type=\"submit\" class=\"segundo\">%1</button></form>")
                            .arg(escape(tr("Copiar a cria para o plantel")));
            }
        }
        body += QStringLiteral("</section>");
    }

    body += QStringLiteral("<section><h2>%1</h2><form method=\"post\" action=\"%2/ovo\" id=\"novo-ovo\">")
                .arg(escape(tr("Acrescentar um ovo")), escape(base));
    body += writeFields(antiForgery);
    body += QStringLiteral("<label for=\"postura\">%1</label><input type=\"date\" id=\"postura\" name=\"postura\" "
                           "value=\"%2\" required>")
                .arg(escape(tr("Data de postura")), isoDate(Clock::today()));
    body += QStringLiteral("<button type=\"submit\">%1</button></form></section>").arg(escape(tr("Acrescentar ovo")));
    return page(tr("Ninhada %1").arg(c.number), body);
}

QByteArray bird(const BirdSheet::Bird& b, const QString& antiForgery)
{
    QString body = QStringLiteral("<h1>%1</h1><section><dl>").arg(escape(tr("Ave %1").arg(b.identification)));
    body += row(tr("Espécie"), b.species);
    body += row(tr("Raça"), b.breed);
    body += row(tr("Anilha"), b.ring);
    body += row(tr("Sexo"), b.sex);
    body += row(tr("Estado"), b.state);
    body += row(tr("Nascimento"), date(b.born));
    body += row(tr("Gaiola"), b.cage);
    body += row(tr("Pai"), b.father);
    body += row(tr("Mãe"), b.mother);
    body += QStringLiteral("</dl>");
    if (!b.clutch.isEmpty())
        body += QStringLiteral("<p><a href=\"%1\">%2</a></p>")
                    .arg(escape(clutchPath(b.clutch)), escape(tr("Ninhada %1").arg(b.clutch)));
    body += QStringLiteral("</section>");
    body += QStringLiteral("<section><h2>%1</h2><form method=\"post\" action=\"%2\" id=\"ave\">")
                .arg(escape(tr("Pesos (g) e saúde")), escape(birdPath(b.identification)));
    body += writeFields(antiForgery);
    body += QStringLiteral("<input type=\"hidden\" name=\"versao\" value=\"%1\"><div class=\"pesos\">").arg(escape(b.version));
    const auto& columns = BirdSheet::weightColumns();
    for (size_t i = 0; i < columns.size(); ++i) {
        const QVariant& w = b.weights[i];
        body += QStringLiteral("<div><label for=\"peso-%1\">%2</label><input id=\"peso-%1\" name=\"peso%1\" "
                               "inputmode=\"decimal\" value=\"%3\"></div>")
                    .arg(QString::number(i + 1), escape(QCoreApplication::translate("BirdSheet", columns[i].label)),
                         w.isNull() ? QString() : escape(Regional::number(w.toDouble(), 1)));
    }
    body += QStringLiteral("</div><label for=\"saude\">%1</label><textarea id=\"saude\" name=\"saude\" maxlength=\"4000\">%2"
                           "</textarea><button type=\"submit\">%3</button></form></section>")
                .arg(escape(tr("Nota de saúde")), escape(b.healthNote), escape(tr("Gravar")));
    return page(tr("Ave %1").arg(b.identification), body);
}

QByteArray refusal(const QString& title, const QString& message, const QString& back)
{
    QString body = QStringLiteral("<h1>%1</h1><p class=\"aviso\" id=\"recusa\">%2</p>").arg(escape(title), escape(message));
    if (!back.isEmpty())
        body += QStringLiteral("<p><a href=\"%1\" id=\"voltar\">%2</a></p>").arg(escape(back), escape(tr("Voltar")));
    return page(title, body);
}

QByteArray notPaired()
{
    // No style, no script, no menu: nothing of the aviary reaches a stranger.
    return QStringLiteral("<!DOCTYPE html><html lang=\"pt\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<title>Nidoteca</title></head><body><p>%1</p></body></html>")
        .arg(escape(tr("Este telemóvel não está emparelhado. Leia o código QR da janela \"Telemóvel no aviário\".")))
        .toUtf8();
}

QByteArray paired()
{
    return page(tr("Emparelhado"), QStringLiteral("<h1>%1</h1><p>%2</p><p><a href=\"/\" id=\"continuar\">%3</a></p>")
                                       .arg(escape(tr("Telemóvel emparelhado")),
                                            escape(tr("Este telemóvel pode agora registar no aviário.")),
                                            escape(tr("Continuar"))));
}

} // namespace PhonePages
