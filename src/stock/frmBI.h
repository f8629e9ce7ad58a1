#pragma once

#include "core/data/RecordSet.h"
#include "stock/data/BirdRecord.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <variant>
#include <vector>

class BirdPanel;
class BirdPhoto;
class CodeCombo;
class DateBox;
class FormBinder;
class GridDropDown;
class HealthPanel;
class InbreedingField;
class ParentLookup;
class PurchaseSalePanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;

// The record card of one bird, from the stock or from the archive: a window of
// its own against the right edge of the screen, on top of the others. Every
// field is bound to the bird's row; closing the card (or loading another bird
// with ReLoad) writes the columns changed on it, and only those, to the row it
// was read from. A write the database refuses keeps the card open with the
// edits unless the user chooses to drop them.
class frmBI : public QWidget {
    Q_OBJECT
    // The column the breeder is to fill in (the agenda's "Pesar" asks for a
    // weight): setting it shows the panel that holds it, with its field in focus.
    Q_PROPERTY(QString field READ shownField WRITE showField)

public:
    // The one card, created on first use; it lives as long as the application.
    static frmBI* instance();
    // The card if it was created, else null.
    static frmBI* existing();
    // The card on a bird of the stock or of the archive (asked for by the lists).
    static void showBird(const QString& identification, bool archive);
    ~frmBI() override;

    // The bird shown at the next load.
    void SetNome(const QString& identificacao);
    // Whether that bird is in the archive (Arquivo_Passaros) or the stock.
    void IsArchive(bool archive);
    // Writes the bird shown and loads the one now named.
    void ReLoad();
    // Shows the card again (the photo viewer calls it when it closes).
    void ShowForm();
    QString shownField() const;
    void showField(const QString& column);

    // The photograph chosen since the load and not yet written, or empty.
    QString PendingPhotoPath() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmBI();

    void buildFields(QWidget* area);
    void buildToolBar();
    void bindFields();
    void loadBird();
    void openLookups();
    void ShowSexName();
    void ShowLookups();
    void showPanel(QWidget* panel);
    // False when the write was refused and the user kept the card open.
    bool SaveRecord();
    void placeInMainWindow();
    void checkStillTheSameBird(const db::RowWrite& write) const;
    void refuseWhatThePhoneChanged() const;
    void showPedigree();
    void showGenes();
    void printCageCard();

    db::RecordSet m_datPrimaryRS;
    FormBinder* m_binder;
    // The pedigree's parent queries, prepared at each load.
    std::unique_ptr<ParentLookup> m_parents;
    // A look-up of the card with the rows of its list.
    struct LookupList {
        const BirdRecord::Lookup* lookup;
        std::unique_ptr<db::RecordSet> rows;
        GridDropDown* list;
    };
    std::vector<LookupList> m_lookups;

    // A field of the card: its editor, the label beside it, the column it shows
    // (none when not bound) and the column of the form it stands in.
    struct CardField {
        std::variant<QLineEdit*, QComboBox*, CodeCombo*, DateBox*, InbreedingField*> editor;
        const char* label;
        QString column;
        enum class Side { First, Second } side;
        QWidget* widget() const;
    };
    std::vector<CardField> m_cardFields;
    QLineEdit* m_txtIdentification = nullptr;
    QLineEdit* m_txtSex = nullptr;
    QLineEdit* m_txtRing = nullptr;
    QComboBox* m_cmbRaca = nullptr;
    CodeCombo* m_cmbEstado = nullptr;
    CodeCombo* m_cmbGaiola = nullptr;
    CodeCombo* m_cmbCriacao = nullptr;
    DateBox* m_DTDataNascimento = nullptr;
    DateBox* m_DTDataMorte = nullptr;
    QWidget* m_fields = nullptr;
    QStackedWidget* m_panelArea = nullptr;
    PurchaseSalePanel* m_purchaseSalePanel = nullptr;
    HealthPanel* m_healthPanel = nullptr;
    BirdPanel* m_genesPanel = nullptr;
    InbreedingField* m_txtConsanguinidade = nullptr;
    BirdPhoto* m_photo = nullptr;
    QWidget* m_toolBar = nullptr;

    QString m_nome;
    bool m_archive = false;
    bool m_loaded = false;
    // The phone wrote the bird's weights or health note while the card had edits.
    bool m_writtenElsewhere = false;
    QString m_loadedTable;
    QString m_loadedId;
};
