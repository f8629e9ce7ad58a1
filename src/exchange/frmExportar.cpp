#include "exchange/frmExportar.h"

#include "core/Dialogs.h"
#include "core/Notice.h"
#include "core/StopAndShow.h"
#include "core/WaitCursor.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "exchange/data/ExportCatalogue.h"
#include "exchange/data/ModelSource.h"
#include "exchange/data/QuerySource.h"
#include "exchange/data/RowExport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Read when shown, after the translation is in place.
QString Title()
{
    return QCoreApplication::translate("frmExportar", "Exportar");
}

// Where the last export went, for the next one of the run.
QString g_lastFolder;
exchange::Format g_lastFormat = exchange::Format::Xlsx;

QString safeFileName(const QString& name)
{
    QString out;
    for (QChar c : name)
        out += (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_'))
            ? c
            : QLatin1Char('_');
    out = out.trimmed();
    return out.isEmpty() ? QStringLiteral("Nidoteca") : out;
}

} // namespace

frmExportar::frmExportar(const ExportGrid& request, QWidget* parent)
    : QDialog(parent), m_request(request)
{
    setObjectName(QStringLiteral("frmExportar"));
    setWindowTitle(Title());
    auto* layout = new QVBoxLayout(this);

    auto* what = new QLabel(this);
    what->setObjectName(QStringLiteral("lblTabela"));
    what->setText(request.table.model ? tr("%1: %2 linhas, %3 colunas, como a lista as mostra.")
                                            .arg(request.name)
                                            .arg(request.table.rows)
                                            .arg(request.table.columns.size())
                                      : tr("%1: a tabela inteira.").arg(request.name));
    layout->addWidget(what);

    auto* formats = new QGroupBox(tr("Formato"), this);
    formats->setObjectName(QStringLiteral("fraFormato"));
    auto* options = new QVBoxLayout(formats);
    const auto option = [&](const char* name, const QString& text) {
        auto* b = new QRadioButton(text, formats);
        b->setObjectName(QLatin1String(name));
        options->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                formatChosen();
        });
        return b;
    };
    m_xlsx = option("optXlsx", tr("Livro do &Excel (.xlsx)"));
    m_csv = option("optCsv", tr("&CSV (UTF-8, separado por vírgulas)"));
    m_csvExcel = option("optCsvExcel", tr("CSV para Excel em &português (separado por ponto e vírgula)"));
    layout->addWidget(formats);

    auto* fileRow = new QHBoxLayout;
    auto* fileLabel = new QLabel(tr("&Ficheiro:"), this);
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("txtFicheiro"));
    m_file->setMinimumWidth(360);
    fileLabel->setBuddy(m_file);
    auto* browse = new QPushButton(tr("Escolher…"), this);
    browse->setObjectName(QStringLiteral("cmdEscolher"));
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    layout->addLayout(fileRow);
    connect(browse, &QPushButton::clicked, this, &frmExportar::chooseFile);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("E&xportar"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdExportar"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("&Cancelar"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &frmExportar::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmExportar::reject);
    layout->addWidget(buttons);

    const QString folder = g_lastFolder.isEmpty() ? QDir::homePath() : g_lastFolder;
    m_file->setText(QDir(folder).filePath(safeFileName(request.name) + QLatin1Char('.')
                                          + exchange::extensionOf(g_lastFormat)));
    (g_lastFormat == exchange::Format::Csv ? m_csv : g_lastFormat == exchange::Format::CsvExcel ? m_csvExcel : m_xlsx)
        ->setChecked(true);
}

// The file's extension follows the format chosen.
void frmExportar::formatChosen()
{
    const QString path = m_file->text().trimmed();
    if (path.isEmpty())
        return;
    const QString extension = m_xlsx->isChecked() ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("xlsx") || suffix == QLatin1String("csv"))
        m_file->setText(path.left(path.size() - suffix.size() - 1) + extension);
}

void frmExportar::chooseFile()
{
    const QString filter = m_xlsx->isChecked() ? tr("Livro do Excel (*.xlsx)") : tr("CSV (*.csv)");
    const QString chosen = Dialogs::saveFileName(this, Title(), m_file->text(), filter);
    if (!chosen.isEmpty())
        m_file->setText(chosen);
}

QString frmExportar::chosenPath() const
{
    QString path = m_file->text().trimmed();
    if (path.isEmpty())
        return path;
    const QString extension = m_xlsx->isChecked() ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
    if (!path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    return path;
}

void frmExportar::accept()
{
    const QString path = chosenPath();
    if (path.isEmpty()) {
        Dialogs::inform(this, tr("Escreva o nome do ficheiro a exportar."), Title());
        m_file->setFocus();
        return;
    }
    const exchange::Format format = m_xlsx->isChecked() ? exchange::Format::Xlsx
        : m_csvExcel->isChecked()                       ? exchange::Format::CsvExcel
                                                        : exchange::Format::Csv;
    if (QFileInfo::exists(path)
        && !Dialogs::ask(this, tr("O ficheiro \"%1\" já existe. Quer substituí-lo?").arg(path), Title()))
        return;
    qint64 rows = 0;
    const bool exported =
        StopAndShow::run(this, {Title(), tr("Não foi possível exportar: "), QMessageBox::Critical}, [&] {
            WaitCursor wait;
            std::unique_ptr<exchange::RowSource> source;
            if (m_request.table.model) {
                source = std::make_unique<exchange::ModelSource>(m_request.table);
            } else {
                ExportCatalogue::Entry entry;
                if (!ExportCatalogue::find(m_request.stored, entry))
                    throw db::Error(tr("não há nada chamado \"%1\" para exportar").arg(m_request.stored));
                source = std::make_unique<exchange::QuerySource>(DbConnection::get(), entry.sql);
            }
            rows = exchange::exportRows(*source, path, format, m_request.name, DbConnection::info().path);
        });
    if (!exported)
        return;
    g_lastFolder = QFileInfo(path).absolutePath();
    g_lastFormat = format;
    QDialog::accept();
    Notice::show(tr("Exportadas %1 linhas para %2").arg(rows).arg(QFileInfo(path).fileName()));
}

void frmExportar::run(const ExportGrid& request)
{
    frmExportar dialog(request, request.parent);
    dialog.exec();
}
