#pragma once

#include "core/MdiChild.h"
#include "exchange/data/BirdImport.h"
#include "exchange/data/SheetReader.h"

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Importar aves…": birds taken into the stock from a CSV file or an Excel
// workbook. The file's columns are matched to the stock's fields by their
// headings, and the user can change the match; "Verificar" checks every row
// (on a thread of its own, with its progress and "Cancelar") and lists each
// refused one with the reasons, a page at a time; "Importar" writes the birds,
// all in one unit of work, only when no row is refused.
class frmImportarAves : public MdiChild {
    Q_OBJECT

public:
    explicit frmImportarAves(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {900, 620}; }
    bool opensMaximized() const override { return false; }

private:
    void chooseFile();
    void readFile();
    void fillMapping();
    QStringList mapping() const;
    // The headings of the columns that are left out, as the file names them.
    QStringList leftOut() const;
    void showLeftOut();
    void check();
    void showCheck();
    void showPage(int page);
    void importBirds();
    void forgetCheck();

    QLineEdit* m_file;
    QLabel* m_fileInfo;
    QTableWidget* m_columns;
    QLabel* m_leftOut;
    QCheckBox* m_create;
    QPushButton* m_verify;
    QLabel* m_summary;
    QTableWidget* m_preview;
    QPushButton* m_import;
    QPushButton* m_previous;
    QPushButton* m_next;
    QLabel* m_page;
    int m_pageShown = 0;
    std::optional<exchange::Sheet> m_sheet;
    std::unique_ptr<exchange::BirdImport> m_importer;
    std::optional<exchange::ImportCheck> m_check;
};
