#include "reports/frmCartoes.h"

#include "core/Dialogs.h"
#include "core/Navigation.h"
#include "reports/data/ReportEngine.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The layout chosen last, for the next cards of the same run.
int g_lastCards = 8;
}

const QString frmCartoes::BirdTemplate = QStringLiteral("CartaoAve.rpt");
const QString frmCartoes::CoupleTemplate = QStringLiteral("CartaoCasal.rpt");

frmCartoes::frmCartoes(Kind kind, const QStringList& values, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_values(values)
{
    setObjectName(QStringLiteral("frmCartoes"));
    setWindowTitle(tr("Cartões de Gaiola"));
    auto* layout = new QVBoxLayout(this);

    auto* what = new QLabel(this);
    what->setObjectName(QStringLiteral("lblCartoes"));
    if (kind == Kind::Couple)
        what->setText(tr("Cartão do casal da ninhada %1.").arg(values.value(0)));
    else if (values.size() == 1)
        what->setText(tr("Cartão da ave %1.").arg(values.first()));
    else
        what->setText(tr("Cartões de %1 aves.").arg(values.size()));
    layout->addWidget(what);

    auto* box = new QGroupBox(tr("Papel"), this);
    box->setObjectName(QStringLiteral("fraPapel"));
    auto* options = new QVBoxLayout(box);
    const auto option = [&](const char* name, const QString& text) {
        auto* b = new QRadioButton(text, box);
        b->setObjectName(QLatin1String(name));
        options->addWidget(b);
        return b;
    };
    m_sheet8 = option("optFolha8", tr("Folha A4 com &8 cartões"));
    m_sheet6 = option("optFolha6", tr("Folha A4 com &6 cartões"));
    m_sheet4 = option("optFolha4", tr("Folha A4 com &4 cartões"));
    m_single = option("optAvulso", tr("Cartões &avulsos de 100 × 70 mm"));
    layout->addWidget(box);
    (g_lastCards == 1 ? m_single : g_lastCards == 4 ? m_sheet4 : g_lastCards == 6 ? m_sheet6 : m_sheet8)->setChecked(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* show = buttons->addButton(tr("&Mostrar"), QDialogButtonBox::AcceptRole);
    show->setObjectName(QStringLiteral("cmdMostrar"));
    show->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("&Cancelar"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &frmCartoes::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmCartoes::reject);
    layout->addWidget(buttons);
}

int frmCartoes::cardsPerSheet() const
{
    if (m_single->isChecked())
        return 1;
    if (m_sheet4->isChecked())
        return 4;
    if (m_sheet6->isChecked())
        return 6;
    return 8;
}

void frmCartoes::accept()
{
    g_lastCards = cardsPerSheet();
    QDialog::accept();
    Navigation::send(ShowReport{m_kind == Kind::Couple ? CoupleTemplate : BirdTemplate, m_values, g_lastCards});
}

void frmCartoes::printBirds(QWidget* parent, const QStringList& identifications)
{
    if (identifications.isEmpty()) {
        Dialogs::inform(parent, tr("Escolha primeiro as aves para os cartões."));
        return;
    }
    // Said now, not after the layout is chosen and the report fails.
    if (identifications.size() > report::kMaxSelection) {
        Dialogs::inform(parent, tr("Foram escolhidas %1 aves, e os cartões de gaiola fazem-se no máximo para %2 de "
                                   "cada vez: escolha menos aves (por exemplo, filtre a lista por espécie ou raça).")
                                    .arg(identifications.size())
                                    .arg(report::kMaxSelection));
        return;
    }
    frmCartoes dialog(Kind::Birds, identifications, parent);
    dialog.exec();
}

void frmCartoes::printCouple(QWidget* parent, const QString& clutch)
{
    if (clutch.trimmed().isEmpty()) {
        Dialogs::inform(parent, tr("Escolha primeiro a ninhada do casal."));
        return;
    }
    frmCartoes dialog(Kind::Couple, {clutch}, parent);
    dialog.exec();
}
