#include "genetics/PairPlanDocument.h"

#include "core/data/Clock.h"
#include "core/data/RegionalFormats.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <functional>

namespace {

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

std::unique_ptr<QTextDocument> PairPlanDocument::build() const
{
    QString html;
    html += QCoreApplication::translate("PairPlanDocument", "<h2>Planeador de casais</h2>");
    html += QCoreApplication::translate("PairPlanDocument", "<p>Espécie: <b>%1</b> &nbsp;&nbsp; Macho: <b>%2</b> &nbsp;&nbsp; Fêmea: <b>%3</b><br/>"
                           "Gerações: %4 &nbsp;&nbsp; %5</p>")
                .arg(escaped(species), escaped(figures.male), escaped(figures.female),
                     generations == Kinship::AllGenerations ? QCoreApplication::translate("PairPlanDocument", "todas") : QString::number(generations),
                     Regional::date(Clock::today()));
    html += QCoreApplication::translate("PairPlanDocument", "<p style=\"font-size:20pt\">F das crias: <b><span style=\"color:%1\">%2</span></b></p>")
                .arg(bands.colorOf(figures.chicksF).name(), InbreedingBands::percent(figures.chicksF));
    for (const QString& problem : figures.problems)
        html += QStringLiteral("<p style=\"color:#a40000\">%1</p>").arg(escaped(problem));

    if (figures.ancestors.empty()) {
        html += QCoreApplication::translate("PairPlanDocument", "<p>O macho e a fêmea não têm antepassados comuns conhecidos.</p>");
    } else {
        html += QCoreApplication::translate("PairPlanDocument", "<h3>Antepassados comuns</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                               "<tr><th>Antepassado comum</th><th>Gerações (macho)</th><th>Gerações (fêmea)</th>"
                               "<th>Contribuição</th></tr>");
        for (size_t i = 0; i < figures.ancestors.size(); ++i) {
            const Kinship::Ancestor& a = figures.ancestors[i];
            const QColor c = i < size_t(ancestorColors.size()) ? ancestorColors[int(i)] : QColor(Qt::white);
            html += QStringLiteral("<tr><td style=\"background-color:%1\">%2</td><td align=\"right\">%3</td>"
                                   "<td align=\"right\">%4</td><td align=\"right\">%5</td></tr>")
                        .arg(c.name(), escaped(a.identification))
                        .arg(a.maleSide)
                        .arg(a.femaleSide)
                        .arg(InbreedingBands::percent(a.contribution));
        }
        html += QStringLiteral("</table>");
    }

    // Each pedigree as an indented list, a level per generation.
    const auto line = [this](int bird, const QString& title) {
        QString out = QStringLiteral("<h3>%1</h3>").arg(title);
        const auto name = [this](int who, const QString& relation) {
            if (who == Parentage::Unknown)
                return relation + QStringLiteral(": <span style=\"color:#888888\">desconhecido</span>");
            QString text = escaped(parentage->identification(who));
            if (!parentage->isKept(who))
                text = QStringLiteral("<i>%1</i>").arg(text);
            if (highlight.contains(who))
                text = QStringLiteral("<span style=\"background-color:%1\">%2</span>").arg(highlight.value(who).name(), text);
            return relation.isEmpty() ? text : relation + QStringLiteral(": ") + text;
        };
        std::function<void(int, int)> walk = [&](int who, int level) {
            if (who == Parentage::Unknown || level >= levels
                || (parentage->father(who) == Parentage::Unknown && parentage->mother(who) == Parentage::Unknown))
                return;
            out += QStringLiteral("<ul>");
            for (const auto& [relation, parent] : {std::pair{QCoreApplication::translate("PairPlanDocument", "Pai"), parentage->father(who)},
                                                  std::pair{QCoreApplication::translate("PairPlanDocument", "Mãe"), parentage->mother(who)}}) {
                out += QStringLiteral("<li>") + name(parent, relation);
                walk(parent, level + 1);
                out += QStringLiteral("</li>");
            }
            out += QStringLiteral("</ul>");
        };
        out += QStringLiteral("<p>") + name(bird, QString()) + QStringLiteral("</p>");
        walk(bird, 1);
        return out;
    };
    if (parentage) {
        html += line(male, QCoreApplication::translate("PairPlanDocument", "Genealogia do macho"));
        html += line(female, QCoreApplication::translate("PairPlanDocument", "Genealogia da fêmea"));
    }

    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}
