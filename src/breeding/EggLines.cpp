#include "breeding/EggLines.h"

#include "breeding/RegisterState.h"

#include "breeding/data/ClutchRemoval.h"
#include "breeding/data/EggLineEdits.h"
#include "breeding/data/EggNumbers.h"
#include "breeding/data/HatchDate.h"
#include "breeding/data/ClutchColumns.h"
#include "core/data/DbConnection.h"
#include "core/data/RecordChanges.h"
#include "core/data/ReferenceLists.h"
#include "core/data/Steps.h"
#include "core/Dialogs.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridDropDown.h"
#include "core/grid/GridFunctions.h"
#include "core/grid/frmCalendar.h"
#include "core/WaitCursor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString& Ninhada = EggLineColumns::Ninhada;
const QString& Ovo = EggLineColumns::Ovo;
const QString& Postura = EggLineColumns::DataPostura;
const QString& Previsto = EggLineColumns::NascimentoPrevisto;
const QString& Estado = EggLineColumns::Estado;
const QString& Eclosao = EggLineColumns::DataEclosao;
const QString& Separacao = EggLineColumns::DataSeparacao;
const QString& Sexo = EggLineColumns::Sexo;
const QString& Loc = EggLineColumns::Loc;
const QString Hatched = QStringLiteral("Eclodido");
// Read when shown, after the translation is in place.
QString DeleteTitle()
{
    return QCoreApplication::translate("EggLines", "Apagar!");
}

bool isDateColumn(const QString& name)
{
    return name == Postura || name == Eclosao || name == Separacao;
}

} // namespace

EggLines::EggLines(RegisterState* state, std::function<QColor()> calendarTitleColour, QWidget* parent)
    : QFrame(parent),
      m_state(state),
      m_calendarTitleColour(std::move(calendarTitleColour)),
      m_ddSexo(new GridDropDown(this)),
      m_ddEstado(new GridDropDown(this)),
      m_grid(new DataGrid(this))
{
    setObjectName(QStringLiteral("fraCri"));
    m_lines.setObjectName(QStringLiteral("ado_NinhadaLin"));
    m_sexes.setObjectName(QStringLiteral("ado_Sexo"));
    m_eggStates.setObjectName(QStringLiteral("ado_EstadoOvo"));
    m_ddSexo->setObjectName(QStringLiteral("DD_Sexo"));
    m_ddEstado->setObjectName(QStringLiteral("DDEstado_Ovo"));
    m_grid->setObjectName(QStringLiteral("Grid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    m_grid->setAllowDelete(true);
    m_grid->setRowHeight(std::max(GridFunctions::Twips(260), fontMetrics().height() + 6));
    // How a hatched chick still only in the register shows on its egg number.
    m_grid->addStyleSet(QStringLiteral("C"), CellStyle{QColor(255, 214, 120), QColor(120, 40, 0), true});

    GridFunctions::UseGridKeyPress(m_grid);
    m_grid->setBeforeInsert([this] { return beforeInsert(); });
    m_grid->setBeforeColumnUpdate([this](int column, const QVariant&) { return beforeColumnUpdate(column); });
    m_grid->setBeforeDelete([this] { return beforeDelete(); });
    m_grid->setBeforeUpdate([this] { return beforeUpdate(); });
    connect(m_grid, &DataGrid::rowLoaded, this, &EggLines::rowLoaded);
    connect(m_grid, &DataGrid::comboDropDown, this, &EggLines::comboDropDown);
    connect(m_grid, &DataGrid::buttonClicked, this, &EggLines::buttonPressed);
    connect(m_grid, &DataGrid::clicked, this, &EggLines::gridClicked);
    connect(RecordChanges::instance(), &RecordChanges::clutchChanged, this, &EggLines::clutchWrittenElsewhere);
}

void EggLines::prepareDropDowns()
{
    Steps::run([this] {
        m_sexes.open(DbConnection::get(), ReferenceLists::sexes());
        m_ddSexo->setRecordSet(&m_sexes);
    });
    Steps::run([this] {
        m_eggStates.open(DbConnection::get(), ReferenceLists::eggStates());
        m_ddEstado->setRecordSet(&m_eggStates);
    });
}

void EggLines::LoadEggGrid(bool allowAdd, int clutchesShown)
{
    WaitCursor wait;
    const RegisterQuery q = RegisterQueries::eggLines(m_state->selection());
    m_grid->hide();
    Steps::run([&] {
        if (m_lines.isOpen() && m_lines.sql() == q.sql)
            m_lines.requery(q.params);
        else
            m_lines.open(DbConnection::info(), q.sql, q.params, db::RecordSetOptions{QStringLiteral("Criações_Lin")});
        if (m_grid->recordSet() != &m_lines)
            m_grid->setRecordSet(&m_lines);
    });
    Steps::run([this] { setUpColumns(); });
    // The rows first shown were read before the state column knew its names.
    for (int row = 0; m_lines.isOpen() && row < m_lines.loadedCount(); ++row)
        rowLoaded(m_lines.bookmark(row));
    setAllowAdd(clutchesShown == 1 || allowAdd);
    Steps::run([this] { GridFunctions::LoadColumnWidths(m_grid); });
    m_grid->show();
    show();
}

void EggLines::setUpColumns()
{
    m_grid->column(Loc).setVisible(false);
    m_grid->column(Ninhada).setLocked(true);
    m_grid->column(Previsto).setLocked(true);
    // The egg number is the clutch's own count: never typed.
    m_grid->column(Ovo).setLocked(true);
    m_grid->column(Ovo).setStyle(ColumnStyle::Button);
    for (const QString& date : {Postura, Eclosao, Separacao})
        m_grid->column(date).setStyle(ColumnStyle::ComboBox);
    m_grid->column(Sexo).setStyle(ColumnStyle::ComboBox);
    m_grid->column(Sexo).setDropDown(m_ddSexo);
    m_grid->column(Estado).setStyle(ColumnStyle::ComboBox);
    m_grid->column(Estado).setDropDown(m_ddEstado);
    for (const QString& date : {Postura, Previsto, Eclosao})
        m_grid->column(date).setWidth(GridFunctions::Twips(2300));
}

void EggLines::setAllowAdd(bool allow)
{
    // Eggs belong to a clutch that exists: never to none, never to one that failed to be written.
    m_grid->setAllowAddNew(allow && !m_state->writtenClutch().trimmed().isEmpty());
}

bool EggLines::writePending()
{
    if (!m_lines.isOpen() || !m_grid->isDirty())
        return true;
    return m_grid->update();
}

void EggLines::clear()
{
    m_grid->cancelUpdate();
    m_grid->setAllowAddNew(false);
    m_lines.close();
}

int EggLines::EggCount()
{
    const int n = m_lines.isOpen() ? m_lines.recordCount() : 0;
    return n > 0 ? n : 1;
}

bool EggLines::IsHatchedInBreeding(db::Bookmark line) const
{
    return m_grid->column(Loc).cellText(line).trimmed() == QLatin1String("C")
        && m_grid->column(Estado).cellText(line).trimmed().compare(Hatched, Qt::CaseInsensitive) == 0;
}

QString EggLines::ExpectedHatchDate(const QString& layDate, double eggNo)
{
    HatchDate::Incubation species;
    Steps::run([&] { species = HatchDate::read(DbConnection::get(), m_state->selection().species.trimmed()); });
    const HatchDate::Result r = HatchDate::expected(layDate, eggNo, species);
    if (r.status != HatchDate::Status::Ok)
        Dialogs::inform(this, HatchDate::message(r.status));
    return r.date;
}

int EggLines::nextEggNumber(const QString& clutch)
{
    // The grid may list only part of a clutch (its lines of another year stay
    // out), so the clutch's stored eggs are counted too.
    int stored = 0;
    Steps::run([&] { stored = EggNumbers::greatest(DbConnection::get(), clutch); });
    return std::max(EggCount(), stored + 1);
}

bool EggLines::beforeUpdate()
{
    const int row = m_lines.position();
    if (m_writtenElsewhere.isEmpty() || m_lines.editMode() != db::RecordSet::EditMode::Edit || row < 0
        || row >= m_lines.loadedCount())
        return true;
    const QString clutch = m_lines.storedValue(row, m_lines.fieldIndex(Ninhada)).toString().trimmed();
    if (!m_writtenElsewhere.contains(clutch))
        return true;
    // The line as this grid read it, against the line as stored now.
    QVariantList read;
    for (const QString& column : EggLineEdits::versionColumns())
        read << m_lines.storedValue(row, m_lines.fieldIndex(column));
    const int egg = m_lines.storedValue(row, m_lines.fieldIndex(Ovo)).toInt();
    QString stored;
    if (!Steps::run([&] { stored = EggLineEdits::storedVersion(DbConnection::get(), clutch, egg); }))
        return true;
    if (stored.isEmpty() || stored == EggLineEdits::fingerprint(read))
        return true;
    Dialogs::inform(this, tr("O ovo %1 da ninhada %2 foi alterado no telemóvel depois de ter sido lido aqui; nada foi "
                             "gravado. A grelha mostra agora o que o ovo tem: volte a fazer a alteração.")
                              .arg(egg)
                              .arg(clutch));
    // The edits go; the lines are read again once the write has given up.
    m_grid->cancelUpdate();
    QTimer::singleShot(0, this, [this, clutch] { clutchWrittenElsewhere(clutch); });
    return false;
}

bool EggLines::beforeInsert()
{
    return m_state->checkCouple() && !m_state->writtenClutch().trimmed().isEmpty();
}

bool EggLines::beforeColumnUpdate(int column)
{
    if (m_grid->column(Ninhada).text().trimmed().isEmpty()) {
        const QString clutch = m_state->writtenClutch().trimmed();
        if (clutch.isEmpty())
            return false;
        m_grid->column(Ninhada).setValue(clutch);
        m_grid->column(Ovo).setValue(nextEggNumber(clutch));
    }
    if (m_grid->column(column).name() == Postura) {
        const QString expected = ExpectedHatchDate(m_grid->column(column).text(), m_grid->column(Ovo).value().toDouble());
        if (expected.isEmpty()) {
            QTimer::singleShot(0, m_grid, [grid = m_grid, column] {
                grid->setCurrentColumn(column);
                grid->setFocus();
            });
            return false;
        }
        m_grid->column(Previsto).setValue(expected);
    }
    return true;
}

// Only the last egg of its clutch goes, so that the numbers stay without new
// gaps: the one with the clutch's greatest number, whatever else is listed.
GridDeleteAnswer EggLines::beforeDelete()
{
    const QList<db::Bookmark> selected = m_grid->selectedBookmarks();
    const double egg = m_grid->column(Ovo).value().toDouble();
    int last = 0;
    Steps::run([&] { last = EggNumbers::greatest(DbConnection::get(), m_grid->column(Ninhada).value().toString()); });
    if (selected.size() > 1 || egg != double(last)) {
        Dialogs::message(this, QMessageBox::Information, DeleteTitle(), tr("Tem que eliminar os últimos ovos!"));
        return GridDeleteAnswer::Refuse;
    }
    // A chick kept in the stock or the archive finds its parents through its line.
    QString refusal;
    if (!Steps::run([&] {
            refusal = ClutchRemoval::eggLineRefusal(DbConnection::get(), m_grid->column(Ninhada).value().toString(),
                                                    int(egg));
        }))
        return GridDeleteAnswer::Refuse;
    if (!refusal.isEmpty()) {
        Dialogs::message(this, QMessageBox::Information, DeleteTitle(), refusal);
        return GridDeleteAnswer::Refuse;
    }
    if (!Dialogs::ask(this, tr("Tem a certeza que deseja apagar o Ovo Nrº. ") + m_grid->column(Ovo).text(),
                      DeleteTitle()))
        return GridDeleteAnswer::Refuse;
    return GridDeleteAnswer::DeleteWithoutAsking;
}

void EggLines::rowLoaded(db::Bookmark bookmark)
{
    if (IsHatchedInBreeding(bookmark))
        m_grid->column(Ovo).setCellStyleSet(QStringLiteral("C"), bookmark);
}

void EggLines::comboDropDown()
{
    const int column = m_grid->currentColumn();
    if (column < 0 || !isDateColumn(m_grid->column(column).name()))
        return;
    const QRect cell = m_grid->cellRect(m_grid->currentRow(), column);
    const QString picked = frmCalendar::pick(m_calendarTitleColour(), palette().color(QPalette::Window),
                                               m_grid->mapToGlobal(cell.bottomLeft() + QPoint(0, 2)));
    if (!picked.trimmed().isEmpty())
        m_grid->column(column).setText(picked);
}

void EggLines::buttonPressed()
{
    if (m_grid->column(m_grid->currentColumn()).name() != Ovo)
        return;
    Q_EMIT copyRequested();
}

// A click that pressed the egg number's button is not said here (the grid
// gives it to buttonPressed alone), so one click starts one copy.
void EggLines::gridClicked()
{
    const GridColumn& current = m_grid->column(m_grid->currentColumn());
    if (current.name() == Ovo && IsHatchedInBreeding(m_grid->bookmark())) {
        Q_EMIT copyRequested();
        m_grid->setFocus();
        return;
    }
    m_grid->column(Ovo).setStyle(ColumnStyle::Edit);
    m_grid->view()->viewport()->update();
}

void EggLines::clutchWrittenElsewhere(const QString& clutch)
{
    if (!m_lines.isOpen())
        return;
    if (m_grid->isDirty()) {
        m_writtenElsewhere.insert(clutch);
        return;
    }
    bool listed = m_state->selection().clutch.trimmed() == clutch;
    for (int row = 0; !listed && row < m_lines.loadedCount(); ++row)
        listed = m_grid->column(Ninhada).cellText(m_lines.bookmark(row)).trimmed() == clutch;
    if (!listed)
        return;
    const int row = m_grid->currentRow();
    const int column = m_grid->currentColumn();
    m_writtenElsewhere.clear();
    Steps::run([this] { m_lines.requery(); });
    for (int r = 0; r < m_lines.loadedCount(); ++r)
        rowLoaded(m_lines.bookmark(r));
    if (row >= 0 && row < m_lines.loadedCount())
        m_grid->setCurrentCell(row, std::max(column, 0));
}

void EggLines::SaveColumnWidths()
{
    if (m_lines.isOpen())
        Steps::run([this] { GridFunctions::SaveColumnWidths(m_grid); });
}
