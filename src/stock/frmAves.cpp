#include "stock/frmAves.h"

#include "core/Dialogs.h"
#include "core/Navigation.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/grid/DataGrid.h"
#include "stock/StockRequests.h"
#include "stock/data/BirdColumns.h"

#include <QCoreApplication>

namespace {
// Read when shown, after the translation is in place.
QString Caption()
{
    return QCoreApplication::translate("frmAves", "Plantel");
}
}

frmAves::frmAves(QWidget* parent)
    : BirdListScreen(Settings{.table = BirdListQueries::Stock(),
                              .className = QStringLiteral("frmAves"),
                              .caption = Caption(),
                              .moveItemText = tr("&Adicionar registos ao arquivo"),
                              .deleteQuestion = tr("Tem a certeza que deseja eliminar esta ave do Plantel, S/N?"),
                              .report = QStringLiteral("Plantel.rpt"),
                              .failure = FailureMessage::titled(Caption()),
                              .moveFailure = FailureMessage::errorPrefixed(),
                              .filterBarFullWidth = false,
                              .bottomMargin = 8},
                     parent)
{
    grid()->setBeforeColumnUpdate([this](int column, const QVariant&) { return CheckIdentificationChange(column); });
    records().setWriteHook([this](const db::RowWrite& write) { renameWithRow(write); });
    // Escape, or a reload, drops the row's edits and the rename that went with them.
    connect(&records(), &db::RecordSet::editModeChanged, this, [this](db::RecordSet::EditMode mode) {
        if (mode == db::RecordSet::EditMode::None)
            m_renameColumn.clear();
    });
}

bool frmAves::CheckIdentificationChange(int column)
{
    if (grid()->isAddRow() || column != records().fieldIndex(BirdColumns::Identificacao))
        return true;
    const QString sex = grid()->column(BirdColumns::Sexo).text().toUpper();
    QString parentColumn;
    if (sex == QStringLiteral("MACHO")) {
        parentColumn = QStringLiteral("Macho");
    } else if (sex == QStringLiteral("FÊMEA")) {
        parentColumn = QStringLiteral("Fêmea");
    } else {
        Dialogs::inform(this, tr("SEXO Indefinido; Defina o sexo da ave!"));
        return false;
    }
    const QString identification = grid()->column(column).text();
    // A clutch would lose its parent if the identification were emptied.
    if (identification.trimmed().isEmpty()) {
        Dialogs::inform(this, tr("A identificação da ave não pode ficar em branco."));
        return false;
    }
    bool taken = false;
    if (!StopAndShow::run(this, FailureMessage::errorPrefixed(), [&] {
            taken = BirdListQueries::IdentificationExists(DbConnection::get(), identification) != 0;
        }))
        return false;
    if (taken) {
        Dialogs::inform(this, tr("Já existe uma ave com esta identificação no Plantel"));
        return false;
    }
    // A second change of the same row keeps the first one's parent column;
    // the old and new values are taken from the row when it is written.
    if (m_renameColumn.isEmpty())
        m_renameColumn = parentColumn;
    return true;
}

// Runs inside the row's own unit of work: the rename and the row take effect
// together, and a refused rename refuses the row.
void frmAves::renameWithRow(const db::RowWrite& write)
{
    if (write.kind != db::RowWrite::Kind::Update || m_renameColumn.isEmpty())
        return;
    const int field = records().fieldIndex(BirdColumns::Identificacao);
    const QVariant oldId = write.original.value(field);
    const QVariant newId = write.values.value(field);
    if (oldId == newId)
        return;
    try {
        BirdListQueries::RenameBreedingRecords(write.connection, m_renameColumn, oldId, newId);
    } catch (const db::Error& e) {
        throw db::Error(FailureMessage::errorPrefixed().prefix + e.description(), e.code(), e.sql());
    }
}

// A list that cannot be read is shown as a failure, and the grid keeps what it showed.
bool frmAves::readList(const std::function<void()>& read)
{
    return StopAndShow::run(this, settings().failure, read);
}

void frmAves::rowWritten()
{
    LoadGrid();
}

void frmAves::openCard(const QString& identification)
{
    Navigation::send(ShowBird{identification, false});
}
