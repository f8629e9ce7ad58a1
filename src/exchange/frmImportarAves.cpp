#include "exchange/frmImportarAves.h"

#include "core/Dialogs.h"
#include "core/StopAndShow.h"
#include "core/WaitCursor.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "exchange/data/FieldCaptions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>

namespace {

// Read when shown, after the translation is in place.
QString Caption()
{
    return QCoreApplication::translate("frmImportarAves", "Importar Aves");
}
// Read when shown, after the translation is in place.
QString Ignored()
{
    return QCoreApplication::translate("frmImportarAves", "(não importar)");
}
const QColor Refused(255, 228, 225);
// A column of the file that goes nowhere.
const QColor LeftOut(255, 243, 205);
constexpr size_t kPageRows = 1000;
// A check of a few thousand rows ends before anyone would read a progress bar.
constexpr unsigned long kQuietWait = 300;

QString sampleText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    return value.toString();
}

QTableWidgetItem* item(const QString& text)
{
    auto* i = new QTableWidgetItem(text);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

} // namespace

frmImportarAves::frmImportarAves(QWidget* parent)
    : MdiChild(parent)
{
    setObjectName(QStringLiteral("frmImportarAves"));
    setWindowTitle(Caption());

    auto* fileRow = new QHBoxLayout;
    auto* fileLabel = new QLabel(tr("&Ficheiro:"), this);
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("txtFicheiro"));
    m_file->setPlaceholderText(tr("um ficheiro .csv ou .xlsx com uma linha de títulos"));
    fileLabel->setBuddy(m_file);
    auto* browse = new QPushButton(tr("Escolher…"), this);
    browse->setObjectName(QStringLiteral("cmdEscolher"));
    auto* read = new QPushButton(tr("&Ler"), this);
    read->setObjectName(QStringLiteral("cmdLer"));
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    fileRow->addWidget(read);

    m_fileInfo = new QLabel(this);
    m_fileInfo->setObjectName(QStringLiteral("lblFicheiro"));

    auto* columnsBox = new QGroupBox(tr("Colunas do ficheiro e campos do Plantel"), this);
    columnsBox->setObjectName(QStringLiteral("fraColunas"));
    m_columns = new QTableWidget(0, 3, columnsBox);
    m_columns->setObjectName(QStringLiteral("grdColunas"));
    m_columns->setHorizontalHeaderLabels({tr("Coluna do ficheiro"), tr("Campo do Plantel"),
                                          tr("Primeiro valor")});
    m_columns->horizontalHeader()->setStretchLastSection(true);
    m_columns->verticalHeader()->hide();
    m_columns->setColumnWidth(0, 200);
    m_columns->setColumnWidth(1, 200);
    // Rows of one line of text beside a list box: room for many columns.
    m_columns->verticalHeader()->setDefaultSectionSize(m_columns->fontMetrics().height() + 12);
    m_columns->setMinimumHeight(m_columns->horizontalHeader()->sizeHint().height()
                                + 6 * m_columns->verticalHeader()->defaultSectionSize() + 4);
    m_leftOut = new QLabel(columnsBox);
    m_leftOut->setObjectName(QStringLiteral("lblNaoImportadas"));
    m_leftOut->setWordWrap(true);
    m_leftOut->hide();
    m_create = new QCheckBox(tr("&Criar as espécies e raças que ainda não existam"), columnsBox);
    m_create->setObjectName(QStringLiteral("chkCriar"));
    m_verify = new QPushButton(tr("&Verificar"), columnsBox);
    m_verify->setObjectName(QStringLiteral("cmdVerificar"));
    m_verify->setEnabled(false);
    auto* columnsLayout = new QVBoxLayout(columnsBox);
    columnsLayout->addWidget(m_columns, 1);
    columnsLayout->addWidget(m_leftOut);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(m_create, 1);
    checkRow->addWidget(m_verify);
    columnsLayout->addLayout(checkRow);

    auto* previewBox = new QGroupBox(tr("Verificação"), this);
    previewBox->setObjectName(QStringLiteral("fraPrevia"));
    m_summary = new QLabel(previewBox);
    m_summary->setObjectName(QStringLiteral("lblResumo"));
    m_summary->setWordWrap(true);
    m_preview = new QTableWidget(0, 5, previewBox);
    m_preview->setObjectName(QStringLiteral("grdPrevia"));
    m_preview->setHorizontalHeaderLabels({tr("Linha"), tr("Identificação"),
                                          tr("Espécie"), tr("Raça"), tr("Resultado")});
    m_preview->horizontalHeader()->setStretchLastSection(true);
    m_preview->verticalHeader()->hide();
    m_preview->setColumnWidth(0, 60);
    m_preview->setColumnWidth(1, 150);
    m_preview->setColumnWidth(2, 140);
    m_preview->setColumnWidth(3, 120);
    m_import = new QPushButton(tr("&Importar"), previewBox);
    m_import->setObjectName(QStringLiteral("cmdImportar"));
    m_import->setEnabled(false);
    m_previous = new QPushButton(tr("◀ Anterior"), previewBox);
    m_previous->setObjectName(QStringLiteral("cmdAnterior"));
    m_next = new QPushButton(tr("Seguinte ▶"), previewBox);
    m_next->setObjectName(QStringLiteral("cmdSeguinte"));
    m_page = new QLabel(previewBox);
    m_page->setObjectName(QStringLiteral("lblPagina"));
    auto* previewLayout = new QVBoxLayout(previewBox);
    previewLayout->addWidget(m_summary);
    previewLayout->addWidget(m_preview, 1);
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(m_previous);
    importRow->addWidget(m_page);
    importRow->addWidget(m_next);
    importRow->addStretch(1);
    importRow->addWidget(m_import);
    previewLayout->addLayout(importRow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(fileRow);
    layout->addWidget(m_fileInfo);
    layout->addWidget(columnsBox, 3);
    layout->addWidget(previewBox, 2);

    connect(browse, &QPushButton::clicked, this, &frmImportarAves::chooseFile);
    connect(read, &QPushButton::clicked, this, &frmImportarAves::readFile);
    connect(m_file, &QLineEdit::returnPressed, this, &frmImportarAves::readFile);
    connect(m_create, &QCheckBox::toggled, this, &frmImportarAves::forgetCheck);
    connect(m_verify, &QPushButton::clicked, this, &frmImportarAves::check);
    connect(m_import, &QPushButton::clicked, this, &frmImportarAves::importBirds);
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_pageShown - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_pageShown + 1); });
    forgetCheck();
    resize(sizeHint());
}

void frmImportarAves::chooseFile()
{
    const QString chosen = Dialogs::openFileName(this, Caption(), QDir::homePath(),
                                                 tr("Folhas de cálculo (*.csv *.xlsx);;Todos (*)"));
    if (chosen.isEmpty())
        return;
    m_file->setText(chosen);
    readFile();
}

void frmImportarAves::readFile()
{
    m_sheet.reset();
    forgetCheck();
    m_columns->setRowCount(0);
    showLeftOut();
    m_verify->setEnabled(false);
    m_fileInfo->clear();
    const QString path = m_file->text().trimmed();
    if (path.isEmpty())
        return;
    const bool read = StopAndShow::run(
        this, {Caption(), tr("O ficheiro não pode ser importado: "), QMessageBox::Critical},
        [&] {
            WaitCursor wait;
            m_sheet = exchange::readSheet(path);
            m_importer = std::make_unique<exchange::BirdImport>(DbConnection::get());
        },
        [this] {
            m_sheet.reset();
            m_fileInfo->setText(tr("O ficheiro não pode ser importado."));
        });
    if (!read)
        return;
    QString info = tr("%1 linhas de aves, %2 colunas").arg(m_sheet->rows.size()).arg(m_sheet->headings.size());
    if (!m_sheet->encoding.isEmpty())
        info += tr("; texto em %1").arg(m_sheet->encoding);
    m_fileInfo->setText(info + QLatin1Char('.'));
    fillMapping();
    m_verify->setEnabled(true);
}

void frmImportarAves::fillMapping()
{
    const QStringList matched = m_importer->matchHeadings(m_sheet->headings);
    m_columns->setRowCount(int(m_sheet->headings.size()));
    for (int i = 0; i < m_sheet->headings.size(); ++i) {
        const QString heading = m_sheet->headings.at(i);
        m_columns->setItem(i, 0, item(heading));
        auto* field = new QComboBox(m_columns);
        field->setObjectName(QStringLiteral("cmbCampo_%1").arg(i));
        field->addItem(Ignored(), QString());
        // The fields as the record card names them; the database's names stay inside.
        for (const QString& f : m_importer->fields())
            field->addItem(FieldCaptions::caption(f), f);
        // "Data de Nascimento" is the card's name for the birth date, and a spreadsheet's.
        QString match = matched.value(i);
        if (match.isEmpty())
            match = FieldCaptions::fieldFor(heading, m_importer->fields());
        field->setCurrentIndex(std::max(0, field->findData(match)));
        connect(field, &QComboBox::currentIndexChanged, this, &frmImportarAves::forgetCheck);
        connect(field, &QComboBox::currentIndexChanged, this, &frmImportarAves::showLeftOut);
        m_columns->setCellWidget(i, 1, field);
        const QVariant first = m_sheet->rows.empty() ? QVariant() : m_sheet->rows.front().value(i);
        m_columns->setItem(i, 2, item(sampleText(first)));
    }
    showLeftOut();
}

QStringList frmImportarAves::mapping() const
{
    QStringList out;
    for (int i = 0; i < m_columns->rowCount(); ++i) {
        auto* field = qobject_cast<QComboBox*>(m_columns->cellWidget(i, 1));
        out << (field ? field->currentData().toString() : QString());
    }
    return out;
}

QStringList frmImportarAves::leftOut() const
{
    QStringList out;
    const QStringList fields = mapping();
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).isEmpty())
            out << QStringLiteral("\"%1\"").arg(m_columns->item(i, 0) ? m_columns->item(i, 0)->text() : QString());
    return out;
}

// No column is dropped without a word: each one left out is marked and named
// before anything is checked or written.
void frmImportarAves::showLeftOut()
{
    const QStringList fields = mapping();
    for (int i = 0; i < fields.size(); ++i)
        for (int column : {0, 2})
            if (QTableWidgetItem* cell = m_columns->item(i, column))
                cell->setBackground(fields.at(i).isEmpty() ? QBrush(LeftOut) : QBrush());
    const QStringList names = leftOut();
    m_leftOut->setText(names.isEmpty() ? QString()
                                       : tr("Colunas que não vão ser importadas: %1. Para importar uma delas, "
                                            "escolha o seu campo na lista acima.")
                                             .arg(names.join(QStringLiteral(", "))));
    m_leftOut->setVisible(!names.isEmpty());
}

void frmImportarAves::forgetCheck()
{
    m_check.reset();
    m_import->setEnabled(false);
    m_preview->setRowCount(0);
    m_summary->clear();
    m_pageShown = 0;
    m_page->clear();
    m_previous->setVisible(false);
    m_next->setVisible(false);
}

void frmImportarAves::check()
{
    if (!m_sheet || !m_importer)
        return;
    forgetCheck();
    // A million rows take a while: the check runs on a thread of its own and
    // the window shows how far it is, with a way to stop it.
    std::atomic<size_t> done{0};
    std::atomic_bool cancel{false};
    const QStringList columns = mapping();
    const bool create = m_create->isChecked();
    std::optional<exchange::ImportCheck> result;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        result = m_importer->check(*m_sheet, columns, create, [&](size_t rows) {
            done = rows;
            return !cancel;
        });
    }));
    WaitCursor wait;
    worker->start();
    if (!worker->wait(kQuietWait)) {
        wait.restore();
        const int total = int(m_sheet->rows.size());
        QProgressDialog progress(tr("A verificar %1 linhas...").arg(total), tr("Cancelar"), 0, total, this);
        progress.setObjectName(QStringLiteral("dlgProgresso"));
        progress.setWindowTitle(Caption());
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        QEventLoop loop;
        QTimer tick;
        connect(&tick, &QTimer::timeout, &progress, [&] { progress.setValue(int(done.load())); });
        connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        connect(&progress, &QProgressDialog::canceled, &loop, [&] {
            cancel = true;
            progress.setLabelText(tr("A cancelar..."));
            progress.setCancelButton(nullptr);
        });
        tick.start(100);
        progress.show();
        if (!worker->isFinished())
            loop.exec();
        worker->wait();
    }
    if (!result || result->cancelled) {
        m_summary->setText(tr("Verificação cancelada: nada foi verificado."));
        return;
    }
    m_check = std::move(result);
    showCheck();
}

void frmImportarAves::showCheck()
{
    const exchange::ImportCheck& c = *m_check;
    m_preview->setRowCount(0);
    if (!c.problems.isEmpty()) {
        m_summary->setText(c.problems.join(QLatin1Char(' ')));
        m_import->setEnabled(false);
        return;
    }
    QString summary = tr("%1 linhas: %2 aceites, %3 recusadas.")
                          .arg(c.rowsRead)
                          .arg(c.birds.size())
                          .arg(c.refused.size());
    if (!m_sheet->encoding.isEmpty())
        summary += QLatin1Char(' ') + tr("Texto lido em %1.").arg(m_sheet->encoding);
    if (!c.newSpecies.isEmpty())
        summary += tr(" Espécies a criar: %1.").arg(c.newSpecies.join(QStringLiteral(", ")));
    if (!c.newBreeds.empty()) {
        QStringList breeds;
        for (const auto& [species, breed] : c.newBreeds)
            breeds << species + QStringLiteral(" / ") + breed;
        summary += tr(" Raças a criar: %1.").arg(breeds.join(QStringLiteral(", ")));
    }
    if (const QStringList names = leftOut(); !names.isEmpty())
        summary += tr(" Colunas não importadas: %1.").arg(names.join(QStringLiteral(", ")));
    if (!c.refused.empty())
        summary += tr(" Corrija as linhas recusadas no ficheiro (ou a escolha das colunas) e verifique de novo: "
                                  "nada é importado enquanto houver linhas recusadas.");
    m_summary->setText(summary);
    m_import->setEnabled(c.canImport());
    showPage(0);
}

// Refused rows first, with their reasons; then the birds that would go in;
// a page at a time, which is all a person reads of a million.
void frmImportarAves::showPage(int page)
{
    if (!m_check || !m_check->problems.isEmpty())
        return;
    const exchange::ImportCheck& c = *m_check;
    const size_t total = c.refused.size() + c.birds.size();
    const int pages = int(std::max<size_t>(1, (total + kPageRows - 1) / kPageRows));
    m_pageShown = std::clamp(page, 0, pages - 1);
    const size_t first = size_t(m_pageShown) * kPageRows;
    const size_t last = std::min(total, first + kPageRows);
    m_preview->setRowCount(0);
    m_preview->setRowCount(int(last - first));
    const int idField = int(c.fields.indexOf(QStringLiteral("Identificação")));
    const int speciesField = int(c.fields.indexOf(QStringLiteral("Espécie")));
    const int breedField = int(c.fields.indexOf(QStringLiteral("Raça")));
    const int speciesColumn = int(c.mapping.indexOf(QStringLiteral("Espécie")));
    const int breedColumn = int(c.mapping.indexOf(QStringLiteral("Raça")));
    int row = 0;
    for (size_t i = first; i < last; ++i, ++row) {
        if (i < c.refused.size()) {
            const exchange::RefusedRow& r = c.refused[i];
            const auto cell = [&](int column) {
                return column >= 0 && r.row < m_sheet->rows.size()
                           ? exchange::shortText(sampleText(m_sheet->rows[r.row].value(column)))
                           : QString();
            };
            const QStringList texts{QString::number(r.line), r.identification, cell(speciesColumn), cell(breedColumn),
                                    tr("Recusada: ") + r.reasons.join(QStringLiteral("; "))};
            for (int col = 0; col < texts.size(); ++col) {
                QTableWidgetItem* text = item(texts.at(col));
                text->setBackground(Refused);
                m_preview->setItem(row, col, text);
            }
        } else {
            const size_t b = i - c.refused.size();
            const QVariantList& bird = c.birds[b];
            m_preview->setItem(row, 0, item(QString::number(c.birdLines[b])));
            m_preview->setItem(row, 1, item(bird.value(idField).toString()));
            m_preview->setItem(row, 2, item(bird.value(speciesField).toString()));
            m_preview->setItem(row, 3, item(bird.value(breedField).toString()));
            m_preview->setItem(row, 4, item(tr("Aceite")));
        }
    }
    const bool paged = pages > 1;
    m_previous->setVisible(paged);
    m_next->setVisible(paged);
    m_previous->setEnabled(m_pageShown > 0);
    m_next->setEnabled(m_pageShown + 1 < pages);
    m_page->setText(paged ? tr("Linhas %1 a %2 de %3 (página %4 de %5)")
                                .arg(first + 1)
                                .arg(last)
                                .arg(total)
                                .arg(m_pageShown + 1)
                                .arg(pages)
                          : QString());
}

void frmImportarAves::importBirds()
{
    if (!m_check || !m_check->canImport())
        return;
    int written = 0;
    if (!StopAndShow::run(this, {Caption(), tr("Nada foi importado: "), QMessageBox::Critical}, [&] {
            WaitCursor wait;
            written = m_importer->write(*m_check);
        }))
        return;
    forgetCheck();
    // What was just written is now in the stock: a second import of the same file is refused row by row.
    m_importer = std::make_unique<exchange::BirdImport>(DbConnection::get());
    m_summary->setText(tr("%1 aves importadas para o Plantel.").arg(written));
    Dialogs::inform(this, tr("%1 aves importadas para o Plantel.").arg(written), Caption());
}
