#pragma once

#include "reports/data/ReportDocument.h"

#include <QWidget>

#include <memory>

class PageCanvas;
class QAction;
class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// The report viewer control: a toolbar (pages, zoom, print, export to PDF),
// the report's groups as a tree, and the current page. Toolbar and tree can
// be hidden by the window that holds the control.
class ReportView : public QWidget {
    Q_OBJECT

public:
    explicit ReportView(QWidget* parent = nullptr);

    void setDocument(std::shared_ptr<const report::Document> document);
    void clear();
    const report::Document* document() const { return m_document.get(); }

    int pageCount() const;
    void showPage(int page);

    enum class Fit { None, Width, Page };
    void setZoom(double zoom);
    void setFit(Fit fit);
    double zoom() const;

    void setToolbarVisible(bool visible);
    bool isToolbarVisible() const;
    void setGroupTreeVisible(bool visible);
    bool isGroupTreeVisible() const;

    // Through the print dialog; false when nothing was printed.
    bool printReport();
    // To a PDF file chosen by the user; false when nothing was written.
    bool exportPdf();

Q_SIGNALS:
    void pageChanged(int page);

protected:
    // The page follows the room it has: a hidden tree or toolbar gives it more.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void fillGroupTree();
    void showGroup(QTreeWidgetItem* item);
    void zoomChosen(int index);
    void zoomStep(int direction);
    void applyFit();
    void updateControls();
    // The title of the holding window, for messages.
    QString caption() const;

    std::shared_ptr<const report::Document> m_document;
    int m_page = 0;
    Fit m_fit = Fit::Width;
    QToolBar* m_toolbar;
    QSplitter* m_split;
    QTreeWidget* m_tree;
    QScrollArea* m_scroll;
    PageCanvas* m_canvas;
    QSpinBox* m_pageBox;
    QLabel* m_pageTotal;
    QComboBox* m_zoomBox;
    QAction *m_first, *m_previous, *m_next, *m_last, *m_zoomOut, *m_zoomIn, *m_print, *m_export;
};
