#include "breeding/CoupleBar.h"

#include "breeding/BreedingRequests.h"
#include "breeding/RegisterState.h"

#include "core/Icons.h"
#include "core/Navigation.h"
#include "core/data/DbConnection.h"
#include "core/data/Steps.h"
#include "genetics/data/InbreedingBands.h"
#include "genetics/data/Kinship.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

QToolButton* button(const QString& name, const QString& text, const QString& tip, const QString& icon, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(tip);
    b->setIcon(Icons::get(icon));
    b->setIconSize(QSize(16, 16));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setEnabled(false);
    return b;
}

} // namespace

CoupleBar::CoupleBar(RegisterState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_lblConsanguinidade(new QLabel(this))
    , m_cmdDescendencia(button(QStringLiteral("cmdDescendencia"), tr("Descendência prevista"),
                               tr("A calculadora genética com este casal"),
                               QStringLiteral("applications-science"), this))
    , m_cmdCartao(button(QStringLiteral("cmdCartao"), tr("Cartão de gaiola"),
                         tr("Imprimir o cartão de gaiola desta ninhada"), QStringLiteral("cage-card"), this))
{
    setObjectName(QStringLiteral("fraCasal"));
    m_lblConsanguinidade->setObjectName(QStringLiteral("lblConsanguinidade"));
    m_lblConsanguinidade->setTextFormat(Qt::RichText);
    m_lblConsanguinidade->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lblConsanguinidade);
    layout->addSpacing(8);
    layout->addWidget(m_cmdDescendencia);
    layout->addWidget(m_cmdCartao);

    connect(m_cmdDescendencia, &QToolButton::clicked, this, &CoupleBar::showOffspring);
    connect(m_cmdCartao, &QToolButton::clicked, this, &CoupleBar::printCageCard);
    connect(m_state, &RegisterState::changed, this, &CoupleBar::refresh);
}

void CoupleBar::showOffspring()
{
    const BreedingSelection& chosen = m_state->selection();
    Navigation::send(ShowCouple{chosen.species.trimmed(), chosen.male.trimmed(), chosen.female.trimmed()});
}

void CoupleBar::printCageCard()
{
    Navigation::send(PrintCouple{window(), m_state->writtenClutch().trimmed()});
}

void CoupleBar::refresh()
{
    const BreedingSelection& chosen = m_state->selection();
    const QString male = chosen.male.trimmed();
    const QString female = chosen.female.trimmed();
    const bool couple = !male.isEmpty() && !female.isEmpty();
    m_cmdDescendencia->setEnabled(couple && !chosen.species.trimmed().isEmpty());
    m_cmdCartao->setEnabled(!m_state->writtenClutch().trimmed().isEmpty());
    m_lblConsanguinidade->hide();
    m_lblConsanguinidade->setToolTip(QString());
    if (!couple)
        return;
    Kinship::PairFigures figures;
    // Nothing here may interrupt the breeder: a figure the register cannot give goes to the log.
    if (!Steps::run([&] { figures = Kinship::pairOf(DbConnection::get(), male, female); }))
        return;
    const QColor colour = InbreedingBands::fromSettings().colorOf(figures.chicksF);
    m_lblConsanguinidade->setText(QStringLiteral("F das crias: <b><span style=\"color:%1\">%2</span></b>")
                                      .arg(colour.name(), InbreedingBands::percent(figures.chicksF).toHtmlEscaped()));
    QStringList tip{tr("Coeficiente de consanguinidade das crias deste casal, por todas as gerações")};
    tip << figures.problems;
    m_lblConsanguinidade->setToolTip(tip.join(QLatin1Char('\n')));
    m_lblConsanguinidade->show();
}
