#pragma once

#include "core/grid/GridExport.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QRadioButton;

// "Exportar…": the small dialog that asks for the format (an Excel workbook,
// CSV, or CSV for Excel in Portuguese) and the file, then writes what the
// list shows, or a whole table.
class frmExportar : public QDialog {
    Q_OBJECT

public:
    explicit frmExportar(const ExportGrid& request, QWidget* parent = nullptr);

    // The answer to the lists' "Exportar…" (an ExportGrid request): shows the dialog.
    static void run(const ExportGrid& request);

protected:
    void accept() override;

private:
    void chooseFile();
    void formatChosen();
    QString chosenPath() const;

    ExportGrid m_request;
    QRadioButton* m_xlsx;
    QRadioButton* m_csv;
    QRadioButton* m_csvExcel;
    QLineEdit* m_file;
};
