#include "agenda/TreatmentPlans.h"

#include "agenda/data/Treatments.h"
#include "core/Dialogs.h"
#include "core/Notice.h"
#include "core/StopAndShow.h"
#include "core/data/Clock.h"
#include "core/data/DbConnection.h"
#include "core/data/Steps.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Read when shown, after the translation is in place.
QString Title()
{
    return QCoreApplication::translate("TreatmentPlans", "Tratamentos");
}
constexpr int PlanRole = Qt::UserRole + 1;

QString dateText(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace

TreatmentPlans::TreatmentPlans(QWidget* parent)
    : QWidget(parent)
    , m_list(new QTreeWidget(this))
    , m_doses(new QTreeWidget(this))
    , m_name(new QLineEdit(this))
    , m_product(new QLineEdit(this))
    , m_dose(new QLineEdit(this))
    , m_cover(new QComboBox(this))
    , m_value(new QComboBox(this))
    , m_birds(new QLineEdit(this))
    , m_first(new QDateEdit(this))
    , m_interval(new QSpinBox(this))
    , m_count(new QSpinBox(this))
{
    setObjectName(QStringLiteral("pagTratamentos"));
    m_list->setObjectName(QStringLiteral("tvwPlanos"));
    m_list->setHeaderLabels({tr("Tratamento"), tr("Produto"), tr("Dose"), tr("Abrange"), tr("Início"),
                             tr("Intervalo"), tr("Doses dadas")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(0, 170);
    m_list->setColumnWidth(1, 150);
    m_list->setColumnWidth(3, 170);
    m_doses->setObjectName(QStringLiteral("tvwDoses"));
    m_doses->setHeaderLabels({tr("Dose"), tr("Dada em")});
    m_doses->setRootIsDecorated(false);
    m_name->setObjectName(QStringLiteral("txtNome"));
    m_product->setObjectName(QStringLiteral("txtProduto"));
    m_dose->setObjectName(QStringLiteral("txtDose"));
    m_cover->setObjectName(QStringLiteral("cboAbrange"));
    m_cover->addItem(tr("Todo o plantel"), int(Treatments::Cover::All));
    m_cover->addItem(tr("Uma espécie"), int(Treatments::Cover::Species));
    m_cover->addItem(tr("Uma gaiola"), int(Treatments::Cover::Cage));
    m_cover->addItem(tr("Aves escolhidas"), int(Treatments::Cover::Chosen));
    m_value->setObjectName(QStringLiteral("cboValor"));
    m_value->setEditable(true);
    m_value->setMinimumContentsLength(16);
    m_birds->setObjectName(QStringLiteral("txtAves"));
    m_birds->setPlaceholderText(tr("identificações separadas por vírgulas"));
    m_first->setObjectName(QStringLiteral("dtpInicio"));
    m_first->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    m_first->setCalendarPopup(true);
    m_first->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    m_first->setDate(Clock::today());
    m_interval->setObjectName(QStringLiteral("spnIntervalo"));
    m_interval->setRange(0, 3650);
    m_interval->setValue(7);
    m_interval->setSuffix(tr(" dias"));
    m_count->setObjectName(QStringLiteral("spnDoses"));
    m_count->setRange(0, 1000);
    m_count->setValue(1);

    auto* form = new QFormLayout;
    form->addRow(tr("Nome"), m_name);
    form->addRow(tr("Produto"), m_product);
    form->addRow(tr("Dose"), m_dose);
    auto* cover = new QHBoxLayout;
    cover->addWidget(m_cover);
    cover->addWidget(m_value, 1);
    form->addRow(tr("Abrange"), cover);
    form->addRow(tr("Aves"), m_birds);
    form->addRow(tr("Primeira dose"), m_first);
    form->addRow(tr("Intervalo"), m_interval);
    form->addRow(tr("Número de doses"), m_count);
    auto* save = new QPushButton(tr("Gravar tratamento"), this);
    save->setObjectName(QStringLiteral("cmdGravarPlano"));
    auto* fresh = new QPushButton(tr("Novo"), this);
    fresh->setObjectName(QStringLiteral("cmdNovoPlano"));
    auto* remove = new QPushButton(tr("Apagar tratamento"), this);
    remove->setObjectName(QStringLiteral("cmdApagarPlano"));
    auto* undo = new QPushButton(tr("Anular dose"), this);
    undo->setObjectName(QStringLiteral("cmdAnularDose"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fresh);
    buttons->addWidget(save);
    buttons->addWidget(remove);
    buttons->addStretch();

    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addLayout(buttons);
    auto* dosesLabel = new QLabel(tr("Doses dadas"), this);
    dosesLabel->setObjectName(QStringLiteral("lblDoses"));
    right->addWidget(dosesLabel);
    right->addWidget(m_doses, 1);
    right->addWidget(undo, 0, Qt::AlignLeft);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 3);
    layout->addLayout(right, 2);

    connect(m_list, &QTreeWidget::currentItemChanged, this, &TreatmentPlans::planChosen);
    connect(m_cover, &QComboBox::currentIndexChanged, this, &TreatmentPlans::coverChosen);
    connect(save, &QPushButton::clicked, this, &TreatmentPlans::save);
    connect(fresh, &QPushButton::clicked, this, [this] { m_list->setCurrentItem(nullptr); planChosen(); });
    connect(remove, &QPushButton::clicked, this, &TreatmentPlans::removePlan);
    connect(undo, &QPushButton::clicked, this, &TreatmentPlans::undoDose);
    coverChosen();
}

qint64 TreatmentPlans::currentPlan() const
{
    const QTreeWidgetItem* item = m_list->currentItem();
    return item ? item->data(0, PlanRole).toLongLong() : 0;
}

void TreatmentPlans::reload()
{
    const qint64 chosen = currentPlan();
    const QSignalBlocker block(m_list);
    m_list->clear();
    Steps::run([&] {
        const auto c = DbConnection::get();
        for (const Treatments::Plan& p : Treatments::list(c)) {
            const auto given = Treatments::given(c, p.id);
            auto* item = new QTreeWidgetItem(
                m_list, {p.name, p.product, p.dose, Treatments::coverText(p), dateText(p.first),
                         p.interval == 1 ? tr("1 dia") : tr("%1 dias").arg(p.interval), tr("%1 de %2").arg(given.size()).arg(p.doses)});
            item->setData(0, PlanRole, p.id);
            if (p.id == chosen)
                m_list->setCurrentItem(item);
        }
    });
    planChosen();
}

void TreatmentPlans::showPlan(qint64 plan)
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->data(0, PlanRole).toLongLong() == plan)
            m_list->setCurrentItem(m_list->topLevelItem(i));
    }
}

void TreatmentPlans::coverChosen()
{
    const auto cover = Treatments::Cover(m_cover->currentData().toInt());
    const QString typed = m_value->currentText();
    m_value->clear();
    Steps::run([&] { m_value->addItems(Treatments::choices(DbConnection::get(), cover)); });
    m_value->setEditText(typed);
    m_value->setEnabled(cover == Treatments::Cover::Species || cover == Treatments::Cover::Cage);
    m_birds->setEnabled(cover == Treatments::Cover::Chosen);
}

void TreatmentPlans::planChosen()
{
    m_doses->clear();
    const qint64 id = currentPlan();
    std::optional<Treatments::Plan> plan;
    if (id > 0)
        Steps::run([&] { plan = Treatments::find(DbConnection::get(), QString::number(id)); });
    const Treatments::Plan p = plan.value_or(Treatments::Plan{});
    m_name->setText(p.name);
    m_product->setText(p.product);
    m_dose->setText(p.dose);
    m_cover->setCurrentIndex(m_cover->findData(int(p.cover)));
    coverChosen();
    m_value->setEditText(p.value);
    m_birds->setText(p.birds.join(QStringLiteral(", ")));
    m_first->setDate(p.first.isValid() ? p.first : Clock::today());
    m_interval->setValue(plan ? p.interval : 7);
    m_count->setValue(plan ? p.doses : 1);
    if (!plan)
        return;
    Steps::run([&] {
        for (const Treatments::GivenDose& g : Treatments::given(DbConnection::get(), id)) {
            auto* item = new QTreeWidgetItem(m_doses, {tr("%1 de %2").arg(g.number).arg(p.doses), dateText(g.date)});
            item->setData(0, PlanRole, g.date);
        }
    });
}

void TreatmentPlans::save()
{
    Treatments::Plan p;
    p.id = currentPlan();
    p.name = m_name->text().trimmed();
    p.product = m_product->text().trimmed();
    p.dose = m_dose->text().trimmed();
    p.cover = Treatments::Cover(m_cover->currentData().toInt());
    p.value = m_value->currentText().trimmed();
    for (const QString& b : m_birds->text().split(QLatin1Char(','), Qt::SkipEmptyParts))
        p.birds << b.trimmed();
    p.first = m_first->date();
    p.interval = m_interval->value();
    p.doses = m_count->value();
    qint64 saved = 0;
    if (!StopAndShow::run(this, FailureMessage::titled(Title()), [&] { saved = Treatments::save(DbConnection::get(), p); }))
        return;
    Notice::show(tr("Tratamento gravado: %1").arg(p.name));
    reload();
    showPlan(saved);
    emit changed();
}

void TreatmentPlans::removePlan()
{
    const qint64 id = currentPlan();
    if (id <= 0)
        return;
    if (!Dialogs::ask(this, tr("Apagar o tratamento \"%1\"? As linhas que as doses já escreveram nas aves ficam.")
                                .arg(m_list->currentItem()->text(0)),
                      Title()))
        return;
    if (StopAndShow::run(this, FailureMessage::titled(Title()), [&] { Treatments::remove(DbConnection::get(), id); })) {
        reload();
        emit changed();
    }
}

void TreatmentPlans::undoDose()
{
    const qint64 id = currentPlan();
    const QTreeWidgetItem* dose = m_doses->currentItem();
    if (id <= 0 || !dose) {
        Dialogs::inform(this, tr("Escolha a dose a anular."), Title());
        return;
    }
    const QDate date = dose->data(0, PlanRole).toDate();
    const bool undone = StopAndShow::run(this, FailureMessage::titled(Title()), [&] {
        if (const auto plan = Treatments::find(DbConnection::get(), QString::number(id)))
            Treatments::undoDose(DbConnection::get(), *plan, date);
    });
    if (undone) {
        reload();
        emit changed();
    }
}
