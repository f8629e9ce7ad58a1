#include "breeding/ClutchHeader.h"

#include "breeding/RegisterState.h"

#include "breeding/DateDropBox.h"
#include "breeding/data/ClutchColumns.h"
#include "core/data/DbConnection.h"
#include "core/data/ReferenceLists.h"
#include "core/data/DbError.h"
#include "core/data/Steps.h"
#include "core/Dialogs.h"
#include "core/StopAndShow.h"
#include "core/grid/CodeCombo.h"
#include "core/grid/FormBinder.h"
#include "core/grid/GridDropDown.h"
#include "core/grid/MemoEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int NotesLength = 255;
}

ClutchHeader::ClutchHeader(RegisterState* state, QWidget* parent)
    : QFrame(parent),
      m_state(state),
      m_cageList(new GridDropDown(this)),
      m_statusList(new GridDropDown(this)),
      m_cmbDataCri(new DateDropBox(this)),
      m_cmbGaiola(new CodeCombo(this)),
      m_cmbStatus(new CodeCombo(this)),
      m_text1(new MemoEdit(this)),
      m_binder(new FormBinder(this))
{
    setObjectName(QStringLiteral("fraCab"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    m_criacoes.setObjectName(QStringLiteral("ado_Criacoes"));
    m_gaiolas.setObjectName(QStringLiteral("ado_Gaiola"));
    m_status.setObjectName(QStringLiteral("ado_Status"));
    m_cmbDataCri->setObjectName(QStringLiteral("cmbDataCri"));
    m_cmbGaiola->setObjectName(QStringLiteral("cmbGaiola"));
    m_cmbStatus->setObjectName(QStringLiteral("cmbStatus"));
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setMaxLength(NotesLength);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text1->setFixedHeight(m_text1->fontMetrics().lineSpacing() * 3 + 12);
    m_cmbGaiola->setMinimumContentsLength(18);
    m_cmbStatus->setMinimumContentsLength(12);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setHorizontalSpacing(8);
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    layout->addWidget(label(tr("Data:"), m_cmbDataCri), 0, 0);
    layout->addWidget(m_cmbDataCri, 0, 1);
    layout->addWidget(label(tr("Gaiola:"), m_cmbGaiola), 0, 2);
    layout->addWidget(m_cmbGaiola, 0, 3);
    layout->addWidget(label(tr("Status:"), m_cmbStatus), 0, 4);
    layout->addWidget(m_cmbStatus, 0, 5);
    layout->setColumnStretch(6, 1);
    layout->addWidget(label(tr("Observações:"), m_text1), 1, 0, Qt::AlignTop);
    layout->addWidget(m_text1, 1, 1, 1, 6);

    m_binder->setRecordSet(&m_criacoes);
    m_binder->setMessageTitle(tr("Criações"));
    m_binder->bind(m_cmbDataCri->lineEdit(), ClutchColumns::Data);
    m_binder->bind(m_cmbGaiola, ClutchColumns::CodGaiola);
    m_binder->bind(m_cmbStatus, ClutchColumns::Status);
    m_binder->bind(m_text1, ClutchColumns::Observacoes);
}

ClutchHeader::~ClutchHeader() = default;

void ClutchHeader::prepareLists()
{
    Steps::run([this] {
        m_gaiolas.open(DbConnection::get(), ReferenceLists::cages());
        m_cageList->setRecordSet(&m_gaiolas);
        m_cmbGaiola->setList(m_cageList);
    });
    Steps::run([this] {
        m_status.open(DbConnection::get(), ReferenceLists::clutchStatuses());
        m_statusList->setRecordSet(&m_status);
        m_cmbStatus->setList(m_statusList);
    });
}

int ClutchHeader::LoadHeader()
{
    const RegisterQuery q = RegisterQueries::headers(m_state->selection());
    // Reset first, so that a failed read returns 0 and not the count of the previous selection.
    m_count = 0;
    Steps::run([&] {
        // When only the parameters differ, the open set is queried again; a different statement
        // needs a new open.
        if (m_criacoes.isOpen() && m_criacoes.sql() == q.sql)
            m_criacoes.requery(q.params);
        else
            m_criacoes.open(DbConnection::info(), q.sql, q.params, db::RecordSetOptions{QStringLiteral("Criações")});
        m_count = m_criacoes.recordCount();
        if (m_count > 0)
            m_criacoes.moveFirst();
    });
    // The state gets a clutch number only when the selection leads to exactly one row. With none,
    // or with three, it gets an empty text, since no single clutch is meant.
    m_state->setHeaderClutch(m_count == 1 ? currentClutch() : QString());
    return m_count;
}

void ClutchHeader::setDate(const QString& date)
{
    m_cmbDataCri->setText(date);
}

void ClutchHeader::ShowHeader()
{
    m_binder->load();
    if (!m_criacoes.isOpen() || m_criacoes.bof() || m_criacoes.position() >= m_criacoes.loadedCount())
        return;
    const auto text = [this](const QString& column) { return m_criacoes.value(column).toString(); };
    using namespace ClutchColumns;
    m_state->showClutch({text(Ano), text(Macho), text(Femea), text(Ninhada)});
}

QString ClutchHeader::currentClutch() const
{
    if (!m_criacoes.isOpen() || m_criacoes.editMode() == db::RecordSet::EditMode::Add)
        return {};
    const int row = m_criacoes.position();
    if (row < 0 || row >= m_criacoes.loadedCount())
        return {};
    return m_criacoes.storedValue(row, m_criacoes.fieldIndex(ClutchColumns::Ninhada)).toString();
}

bool ClutchHeader::AddClutch(const NewClutch& c)
{
    return StopAndShow::run(
        this, FailureMessage::titled(tr("Criações")),
        [&] {
            if (!m_criacoes.isOpen())
                throw db::Error(tr("As ninhadas não puderam ser lidas."));
            m_criacoes.addNew();
            m_criacoes.setValue(ClutchColumns::Ninhada, c.clutch);
            m_criacoes.setValue(ClutchColumns::Data, c.date);
            m_criacoes.setValue(ClutchColumns::Ano, c.year);
            m_criacoes.setValue(ClutchColumns::Macho, c.male);
            m_criacoes.setValue(ClutchColumns::Femea, c.female);
            m_criacoes.setValue(ClutchColumns::Especie, c.species);
            m_criacoes.update();
        },
        [this] { Steps::ignoreFailure([this] { m_criacoes.cancelUpdate(); }); });
}

bool ClutchHeader::save(const QString& year, const QString& male, const QString& female, const QString& species)
{
    const bool set = StopAndShow::run(
        this, FailureMessage::titled(tr("Criações")),
        [&] {
            m_criacoes.setValue(ClutchColumns::Ano, year);
            m_criacoes.setValue(ClutchColumns::Macho, male);
            m_criacoes.setValue(ClutchColumns::Femea, female);
            m_criacoes.setValue(ClutchColumns::Especie, species);
        },
        [this] { Steps::ignoreFailure([this] { m_criacoes.cancelUpdate(); }); });
    if (!set)
        return false;
    if (!m_binder->write()) {
        // A value the binder refused wrote nothing; the selection's texts wait for the next save.
        Steps::ignoreFailure([this] { m_criacoes.cancelUpdate(); });
        return false;
    }
    return true;
}
