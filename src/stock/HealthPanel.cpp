#include "stock/HealthPanel.h"

#include "core/grid/FormBinder.h"
#include "core/grid/MemoEdit.h"
#include "stock/data/BirdColumns.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

struct Field {
    const char* control;
    const char* label;
    const QString& column;
};

const Field Notes[] = {
    {"Text11", QT_TRANSLATE_NOOP("HealthPanel", "Problemas no Nascimento:"), BirdColumns::SaudeNascimento},
    {"Text12", QT_TRANSLATE_NOOP("HealthPanel", "Problemas de Crescimento:"), BirdColumns::SaudeCrescimento},
    {"Text10", QT_TRANSLATE_NOOP("HealthPanel", "Tratamentos:"), BirdColumns::SaudeTratamentos},
    {"Text13", QT_TRANSLATE_NOOP("HealthPanel", "Criação:"), BirdColumns::SaudeCriacao},
    {"Text8", QT_TRANSLATE_NOOP("HealthPanel", "Comentários:"), BirdColumns::SaudeObs},
    {"Text9", QT_TRANSLATE_NOOP("HealthPanel", "Causa de Morte:"), BirdColumns::SaudeCausaDeMorte},
};

const Field Weights[] = {
    {"Text14", QT_TRANSLATE_NOOP("HealthPanel", "1ª Semana"), BirdColumns::Peso1Semana}, {"Text15", QT_TRANSLATE_NOOP("HealthPanel", "2ª Semana"), BirdColumns::Peso2Semanas},
    {"Text16", QT_TRANSLATE_NOOP("HealthPanel", "3ª Semana"), BirdColumns::Peso3Semanas}, {"Text17", QT_TRANSLATE_NOOP("HealthPanel", "1º Mês"), BirdColumns::Peso1Mes},
    {"Text18", QT_TRANSLATE_NOOP("HealthPanel", "6º Mês"), BirdColumns::Peso6Meses},     {"Text19", QT_TRANSLATE_NOOP("HealthPanel", "1º Ano"), BirdColumns::Peso1Ano},
};

// The screen has always let the breeder type this much about the birth.
constexpr int BirthNotesLength = 250;

QLabel* labelFor(QWidget* editor, const char* text)
{
    auto* label = new QLabel(QCoreApplication::translate("HealthPanel", text), editor->parentWidget());
    label->setObjectName(QStringLiteral("lbl") + editor->objectName());
    label->setBuddy(editor);
    return label;
}

} // namespace

HealthPanel::HealthPanel(QWidget* parent)
    : QGroupBox(tr("Saúde"), parent)
{
    setObjectName(QStringLiteral("fraSaude"));
    auto* layout = new QVBoxLayout(this);
    auto* notes = new QGridLayout;
    notes->setVerticalSpacing(2);
    for (int i = 0; i < 6; ++i) {
        auto* memo = new MemoEdit(this);
        memo->setObjectName(QLatin1String(Notes[i].control));
        memo->setTabChangesFocus(true);
        // Four lines show; longer notes scroll, so the card stays its size.
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 4 + 2 * memo->frameWidth() + 8);
        memo->setMinimumWidth(200);
        const int row = (i / 3) * 2, column = i % 3;
        notes->addWidget(labelFor(memo, Notes[i].label), row, column);
        notes->addWidget(memo, row + 1, column);
    }
    layout->addLayout(notes, 1);

    auto* weights = new QGroupBox(tr("Peso:"), this);
    weights->setObjectName(QStringLiteral("fraPeso"));
    auto* grid = new QGridLayout(weights);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 6; ++i) {
        auto* box = new QLineEdit(weights);
        box->setObjectName(QLatin1String(Weights[i].control));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(labelFor(box, Weights[i].label), 0, i);
        grid->addWidget(box, 1, i);
    }
    layout->addWidget(weights);
}

void HealthPanel::bindTo(FormBinder* binder)
{
    for (const Field& f : Notes) {
        auto* memo = findChild<MemoEdit*>(QLatin1String(f.control));
        binder->bind(memo, f.column);
    }
    for (const Field& f : Weights)
        binder->bind(findChild<QLineEdit*>(QLatin1String(f.control)), f.column);
    binder->setMaxLength(BirdColumns::SaudeNascimento, BirthNotesLength);
}
