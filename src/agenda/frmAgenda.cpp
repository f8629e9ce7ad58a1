#include "agenda/frmAgenda.h"

#include "agenda/TreatmentPlans.h"
#include "agenda/data/AgendaCalendar.h"
#include "agenda/data/AgendaSettings.h"
#include "agenda/data/AgendaTasks.h"
#include "agenda/data/Postponements.h"
#include "agenda/data/Treatments.h"
#include "core/Dialogs.h"
#include "core/Notice.h"
#include "core/Navigation.h"
#include "core/data/RegionalFormats.h"
#include "core/StopAndShow.h"
#include "core/WaitCursor.h"
#include "core/data/Clock.h"
#include "core/data/DbConnection.h"
#include "core/data/Steps.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Read when shown, after the translation is in place.
QString Title()
{
    return QCoreApplication::translate("frmAgenda", "Agenda");
}
constexpr int TaskRole = Qt::UserRole + 1;
const QColor OverdueColour(0xa4, 0x00, 0x00);

QDateEdit* dateEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    edit->setCalendarPopup(true);
    edit->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    return edit;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QString dayTitle(const QDate& d)
{
    return Regional::namesLocale().dayName(d.dayOfWeek()) + QStringLiteral(", ") +
           d.toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace

frmAgenda::frmAgenda(QWidget* parent)
    : MdiChild(parent)
    , m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmAgenda"));
    setWindowTitle(tr("Agenda"));
    m_tabs->setObjectName(QStringLiteral("tabAgenda"));
    auto* tasks = new QWidget(m_tabs);
    tasks->setObjectName(QStringLiteral("pagTarefas"));
    buildTasksTab(tasks);
    m_tabs->addTab(tasks, tr("Tarefas"));
    m_plans = new TreatmentPlans(m_tabs);
    m_tabs->addTab(m_plans, tr("Tratamentos"));
    connect(m_plans, &TreatmentPlans::changed, this, &frmAgenda::refresh);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);

    const QDate today = Clock::today();
    m_loading = true;
    m_from->setDate(today);
    m_to->setDate(today.addDays(6));
    m_postponeTo->setDate(today.addDays(1));
    m_openAtStart->setChecked(AgendaSettings::openAtStart());
    m_weighDays->setValue(AgendaSettings::weighDays());
    m_loading = false;
}

void frmAgenda::buildTasksTab(QWidget* tab)
{
    auto* layout = new QVBoxLayout(tab);
    auto* period = new QHBoxLayout;
    auto* today = button(tab, QStringLiteral("cmdHoje"), tr("Hoje"));
    auto* week = button(tab, QStringLiteral("cmdSemana"), tr("Esta semana"));
    m_from = dateEdit(tab, QStringLiteral("dtpDe"));
    m_to = dateEdit(tab, QStringLiteral("dtpAte"));
    auto* fromLabel = new QLabel(tr("De"), tab);
    fromLabel->setObjectName(QStringLiteral("lblDe"));
    fromLabel->setBuddy(m_from);
    auto* toLabel = new QLabel(tr("até"), tab);
    toLabel->setObjectName(QStringLiteral("lblAte"));
    toLabel->setBuddy(m_to);
    period->addWidget(today);
    period->addWidget(week);
    period->addSpacing(12);
    period->addWidget(fromLabel);
    period->addWidget(m_from);
    period->addWidget(toLabel);
    period->addWidget(m_to);
    period->addStretch();
    layout->addLayout(period);
    // The filters on a line of their own: the window fits a small screen.
    auto* filters = new QHBoxLayout;
    m_kind = new QComboBox(tab);
    m_kind->setObjectName(QStringLiteral("cboTipo"));
    m_kind->addItem(tr("Todas as tarefas"), QString());
    for (int k = 0; k < AgendaKinds::count; ++k)
        m_kind->addItem(AgendaKinds::title(AgendaTask::Kind(k)), AgendaKinds::word(AgendaTask::Kind(k)));
    m_species = new QComboBox(tab);
    m_species->setObjectName(QStringLiteral("cboEspecie"));
    m_cage = new QComboBox(tab);
    m_cage->setObjectName(QStringLiteral("cboGaiola"));
    m_species->setMinimumContentsLength(14);
    m_cage->setMinimumContentsLength(14);
    filters->addWidget(m_kind);
    filters->addWidget(m_species);
    filters->addWidget(m_cage);
    filters->addStretch();
    layout->addLayout(filters);

    m_view = new QTreeWidget(tab);
    m_view->setObjectName(QStringLiteral("tvwTarefas"));
    m_view->setHeaderLabels({tr("Dia"), tr("Tarefa"), tr("Assunto"), tr("Detalhe")});
    m_view->setRootIsDecorated(false);
    m_view->setAlternatingRowColors(true);
    m_view->setUniformRowHeights(true);
    m_view->header()->setStretchLastSection(true);
    m_view->setColumnWidth(0, 190);
    m_view->setColumnWidth(1, 160);
    m_view->setColumnWidth(2, 200);
    layout->addWidget(m_view, 1);

    m_notes = new QLabel(tab);
    m_notes->setObjectName(QStringLiteral("lblNotas"));
    m_notes->setWordWrap(true);
    layout->addWidget(m_notes);

    auto* actions = new QHBoxLayout;
    auto* done = button(tab, QStringLiteral("cmdFeito"), tr("Feito"));
    auto* postpone = button(tab, QStringLiteral("cmdAdiar"), tr("Adiar para"));
    m_postponeTo = dateEdit(tab, QStringLiteral("dtpAdiar"));
    auto* print = button(tab, QStringLiteral("cmdImprimir"), tr("Imprimir folha"));
    auto* exportIcs = button(tab, QStringLiteral("cmdExportar"), tr("Exportar calendário"));
    actions->addWidget(done);
    actions->addWidget(postpone);
    actions->addWidget(m_postponeTo);
    actions->addSpacing(12);
    actions->addWidget(print);
    actions->addWidget(exportIcs);
    actions->addStretch();
    layout->addLayout(actions);
    auto* settings = new QHBoxLayout;
    m_weighDays = new QSpinBox(tab);
    m_weighDays->setObjectName(QStringLiteral("spnDiasPesar"));
    m_weighDays->setRange(0, 365);
    auto* weighLabel = new QLabel(tr("Pesagens listadas durante (dias)"), tab);
    weighLabel->setObjectName(QStringLiteral("lblDiasPesar"));
    weighLabel->setBuddy(m_weighDays);
    m_openAtStart = new QCheckBox(tr("Abrir a agenda ao iniciar"), tab);
    m_openAtStart->setObjectName(QStringLiteral("chkAbrirAoIniciar"));
    settings->addWidget(weighLabel);
    settings->addWidget(m_weighDays);
    settings->addSpacing(12);
    settings->addWidget(m_openAtStart);
    settings->addStretch();
    layout->addLayout(settings);

    connect(today, &QPushButton::clicked, this, [this] { showPeriod(Clock::today(), Clock::today()); });
    connect(week, &QPushButton::clicked, this, [this] {
        const QDate d = Clock::today();
        showPeriod(d.addDays(1 - d.dayOfWeek()), d.addDays(7 - d.dayOfWeek()));
    });
    connect(m_from, &QDateEdit::dateChanged, this, [this] {
        if (m_to->date() < m_from->date())
            m_to->setDate(m_from->date());
        refresh();
    });
    connect(m_to, &QDateEdit::dateChanged, this, [this] {
        if (m_to->date() < m_from->date())
            m_from->setDate(m_to->date());
        refresh();
    });
    for (QComboBox* box : {m_kind, m_species, m_cage})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_loading)
                fill();
        });
    connect(m_view, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (const AgendaTask* t = taskOf(item))
            openPlace(*t);
    });
    connect(done, &QPushButton::clicked, this, &frmAgenda::markDone);
    connect(postpone, &QPushButton::clicked, this, &frmAgenda::postpone);
    connect(print, &QPushButton::clicked, this, &frmAgenda::print);
    connect(exportIcs, &QPushButton::clicked, this, &frmAgenda::exportCalendar);
    connect(m_openAtStart, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_loading)
            AgendaSettings::setOpenAtStart(on);
    });
    connect(m_weighDays, &QSpinBox::valueChanged, this, [this](int days) {
        if (m_loading)
            return;
        AgendaSettings::setWeighDays(days);
        refresh();
    });
}

void frmAgenda::showEvent(QShowEvent* event)
{
    MdiChild::showEvent(event);
    refresh();
}

void frmAgenda::showPeriod(const QDate& from, const QDate& to)
{
    m_loading = true;
    m_from->setDate(from);
    m_to->setDate(to);
    m_loading = false;
    refresh();
}

void frmAgenda::refresh()
{
    if (m_loading)
        return;
    WaitCursor wait;
    AgendaTasks::Request r;
    r.today = Clock::today();
    r.from = m_from->date();
    r.to = m_to->date();
    r.weighDays = m_weighDays->value();
    AgendaTasks::Result result;
    Steps::run([&] { result = AgendaTasks::compute(DbConnection::get(), r); });
    m_tasks = std::move(result.tasks);
    m_lacking = result.notes;
    QStringList species, cages;
    for (const AgendaTask& t : m_tasks) {
        if (!t.species.isEmpty() && !species.contains(t.species))
            species << t.species;
        if (!t.cage.isEmpty() && !cages.contains(t.cage))
            cages << t.cage;
    }
    species.sort();
    cages.sort();
    m_loading = true;
    fillFilter(m_species, species);
    m_species->setItemText(0, tr("Todas as espécies"));
    fillFilter(m_cage, cages);
    m_cage->setItemText(0, tr("Todas as gaiolas"));
    m_loading = false;
    fill();
    if (m_plans)
        m_plans->reload();
}

void frmAgenda::fillFilter(QComboBox* box, const QStringList& values)
{
    const QString chosen = box->currentData().toString();
    box->clear();
    box->addItem(QString(), QString());
    for (const QString& v : values)
        box->addItem(v, v);
    const int at = box->findData(chosen);
    box->setCurrentIndex(at < 0 ? 0 : at);
}

void frmAgenda::fill()
{
    const QString kind = m_kind->currentData().toString();
    const QString species = m_species->currentData().toString();
    const QString cage = m_cage->currentData().toString();
    const QDate today = Clock::today();
    m_view->clear();
    QTreeWidgetItem* overdue = nullptr;
    QTreeWidgetItem* day = nullptr;
    QDate dayShown;
    int shown = 0;
    int late = 0;
    QFont bold = m_view->font();
    bold.setBold(true);
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        const AgendaTask& t = m_tasks[i];
        if ((!kind.isEmpty() && AgendaKinds::word(t.kind) != kind) || (!species.isEmpty() && t.species != species)
            || (!cage.isEmpty() && t.cage != cage))
            continue;
        QTreeWidgetItem* group = nullptr;
        if (t.isOverdue(today)) {
            if (!overdue) {
                overdue = new QTreeWidgetItem(m_view, {tr("Em atraso")});
                overdue->setFont(0, bold);
                overdue->setForeground(0, OverdueColour);
                overdue->setFirstColumnSpanned(true);
            }
            group = overdue;
            ++late;
        } else {
            if (!day || dayShown != t.date) {
                day = new QTreeWidgetItem(m_view, {t.date == today ? tr("Hoje, %1").arg(dayTitle(t.date)) : dayTitle(t.date)});
                day->setFont(0, bold);
                day->setFirstColumnSpanned(true);
                dayShown = t.date;
            }
            group = day;
        }
        auto* item = new QTreeWidgetItem(group, {t.date.toString(QStringLiteral("yyyy/MM/dd")), AgendaKinds::title(t.kind),
                                                 t.subject, t.detail});
        item->setData(0, TaskRole, qint64(i));
        if (t.isOverdue(today)) {
            item->setText(0, tr("%1 (em atraso)").arg(item->text(0)));
            for (int c = 0; c < 4; ++c)
                item->setForeground(c, OverdueColour);
        }
        ++shown;
    }
    m_view->expandAll();
    QStringList notes;
    notes << (shown == 1 ? tr("1 tarefa") : tr("%1 tarefas").arg(shown)) +
                 (late ? tr(", %1 em atraso").arg(late) : QString());
    notes << m_lacking;
    m_notes->setText(notes.join(QLatin1Char('\n')));
}

const AgendaTask* frmAgenda::taskOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    const QVariant index = item->data(0, TaskRole);
    if (!index.isValid() || index.toLongLong() < 0 || index.toLongLong() >= qint64(m_tasks.size()))
        return nullptr;
    return &m_tasks[std::size_t(index.toLongLong())];
}

const AgendaTask* frmAgenda::currentTask() const
{
    return taskOf(m_view->currentItem());
}

void frmAgenda::openPlace(AgendaTask task)
{
    switch (task.kind) {
    case AgendaTask::Kind::Fertilidade:
    case AgendaTask::Kind::Eclosao:
    case AgendaTask::Kind::Anilhar:
    case AgendaTask::Kind::Separar:
        if (MdiChild* w = Navigation::send(OpenScreen{QStringLiteral("frmCriacoes")})) {
            w->setProperty("clutch", task.clutch);
            // The field the task asks for: the egg's state, its ring, its separation date.
            const char* field = task.kind == AgendaTask::Kind::Anilhar   ? "Anilha"
                                : task.kind == AgendaTask::Kind::Separar ? "Data de Separação"
                                : task.kind == AgendaTask::Kind::Eclosao ? "Data de Eclosão"
                                                                         : "Estado";
            w->setProperty("eggLine", QVariantMap{{QStringLiteral("egg"), task.egg},
                                                  {QStringLiteral("field"), QString::fromUtf8(field)}});
        }
        break;
    case AgendaTask::Kind::Pesar:
        Navigation::send(ShowBird{task.bird, false});
        // The card is a window of its own; it is told which field is wanted.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmBI") && w->isVisible())
                w->setProperty("field", task.weightColumn);
        }
        break;
    case AgendaTask::Kind::Tratamento:
        m_tabs->setCurrentWidget(m_plans);
        m_plans->showPlan(task.plan);
        break;
    }
}

void frmAgenda::markDone()
{
    const AgendaTask* task = currentTask();
    if (!task) {
        Dialogs::inform(this, tr("Escolha uma tarefa."), Title());
        return;
    }
    if (task->kind != AgendaTask::Kind::Tratamento) {
        openPlace(*task);
        return;
    }
    const AgendaTask t = *task;
    const QDate today = Clock::today();
    StopAndShow::run(this, FailureMessage::titled(Title()), [&] {
        const auto plan = Treatments::find(DbConnection::get(), QString::number(t.plan));
        if (!plan)
            return;
        Treatments::giveDose(DbConnection::get(), *plan, today);
        Notice::show(tr("Dose registada: %1, %2").arg(plan->name, today.toString(QStringLiteral("yyyy/MM/dd"))));
    });
    refresh();
}

void frmAgenda::postpone()
{
    const AgendaTask* task = currentTask();
    if (!task) {
        Dialogs::inform(this, tr("Escolha uma tarefa."), Title());
        return;
    }
    const AgendaTask t = *task;
    if (StopAndShow::run(this, FailureMessage::titled(Title()),
                         [&] { Postponements::postpone(DbConnection::get(), t, m_postponeTo->date()); })) {
        refresh();
        Notice::show(tr("Tarefa adiada para %1: %2").arg(m_postponeTo->date().toString(QStringLiteral("yyyy/MM/dd")),
                                                         t.subject));
    }
}

void frmAgenda::print()
{
    Navigation::send(ShowReport{QStringLiteral("Agenda.rpt"),
                                {m_from->date().toString(Qt::ISODate), m_to->date().toString(Qt::ISODate)}});
}

void frmAgenda::exportCalendar()
{
    const QString path = Dialogs::saveFileName(this, tr("Exportar calendário"), QStringLiteral("agenda.ics"),
                                               tr("Calendário (*.ics)"));
    if (path.isEmpty())
        return;
    std::vector<AgendaTask> shown;
    for (const AgendaTask& t : m_tasks)
        shown.push_back(t);
    if (StopAndShow::run(this, FailureMessage::titled(Title()),
                         [&] { AgendaCalendar::write(path, shown, DbConnection::info().path); }))
        Notice::show(tr("Calendário escrito: %1").arg(path));
}
