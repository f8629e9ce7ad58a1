#include "reports/ReportView.h"

#include "core/data/OutputFiles.h"
#include "core/data/DbConnection.h"

#include "core/data/DbError.h"
#include "core/Dialogs.h"
#include "core/Notice.h"
#include "core/StopAndShow.h"
#include "reports/PageCanvas.h"
#include "reports/data/PagePainter.h"
#include "reports/ViewerDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Must stay in ascending order: zoomStep stops at the first larger value going up and keeps the
// last smaller one going down.
const double kZooms[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0};
constexpr int kFixedEntries = 2; // "Largura da página" and "Página inteira" come first in the box

QAction* addTool(QToolBar* bar, const QString& name, const QIcon& icon, const QString& text)
{
    QAction* a = bar->addAction(icon, text);
    a->setObjectName(name);
    a->setToolTip(text);
    return a;
}

} // namespace

QString ReportView::caption() const
{
    const QString title = parentWidget() ? parentWidget()->windowTitle() : QString();
    return title.isEmpty() ? Dialogs::AppTitle : title;
}

ReportView::ReportView(QWidget* parent)
    : QWidget(parent), m_toolbar(new QToolBar(this)), m_split(new QSplitter(this)), m_tree(new QTreeWidget(m_split)),
      m_scroll(new QScrollArea(m_split)), m_canvas(new PageCanvas)
{
    m_toolbar->setObjectName(QStringLiteral("CRToolbar"));
    m_tree->setObjectName(QStringLiteral("GroupTree"));
    m_scroll->setObjectName(QStringLiteral("PageView"));
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumWidth(140);
    // The canvas is created without a parent; the scroll area takes ownership of it here.
    m_scroll->setWidget(m_canvas);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_split->addWidget(m_tree);
    m_split->addWidget(m_scroll);
    m_split->setStretchFactor(1, 1);
    m_split->setSizes({200, 800});
    buildToolbar();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_split, 1);

    // The viewport is watched rather than this widget, because dragging the splitter changes the
    // room for the page without resizing the view.
    m_scroll->viewport()->installEventFilter(this);
    // Clicking and activating with the keyboard both lead to showGroup. Running it twice for one
    // item does no harm, as it ends at the same page and scroll position.
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { showGroup(item); });
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { showGroup(item); });
    updateControls();
}

void ReportView::buildToolbar()
{
    QStyle* s = style();
    m_first = addTool(m_toolbar, QStringLiteral("actFirstPage"), s->standardIcon(QStyle::SP_MediaSkipBackward),
                      tr("Primeira página"));
    m_previous = addTool(m_toolbar, QStringLiteral("actPreviousPage"), s->standardIcon(QStyle::SP_ArrowLeft),
                         tr("Página anterior"));
    m_pageBox = new QSpinBox(m_toolbar);
    m_pageBox->setObjectName(QStringLiteral("spnPage"));
    m_pageBox->setToolTip(tr("Página"));
    m_pageBox->setKeyboardTracking(false);
    m_toolbar->addWidget(m_pageBox);
    m_pageTotal = new QLabel(m_toolbar);
    m_pageTotal->setObjectName(QStringLiteral("lblPages"));
    m_pageTotal->setContentsMargins(4, 0, 6, 0);
    m_toolbar->addWidget(m_pageTotal);
    m_next = addTool(m_toolbar, QStringLiteral("actNextPage"), s->standardIcon(QStyle::SP_ArrowRight),
                     tr("Página seguinte"));
    m_last = addTool(m_toolbar, QStringLiteral("actLastPage"), s->standardIcon(QStyle::SP_MediaSkipForward),
                     tr("Última página"));
    m_toolbar->addSeparator();
    m_zoomOut = m_toolbar->addAction(QStringLiteral("−"));
    m_zoomOut->setObjectName(QStringLiteral("actZoomOut"));
    m_zoomOut->setToolTip(tr("Reduzir"));
    m_zoomBox = new QComboBox(m_toolbar);
    m_zoomBox->setObjectName(QStringLiteral("cmbZoom"));
    m_zoomBox->setToolTip(tr("Zoom"));
    m_zoomBox->addItem(tr("Largura da página"));
    m_zoomBox->addItem(tr("Página inteira"));
    for (double z : kZooms)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(qRound(z * 100)), z);
    m_toolbar->addWidget(m_zoomBox);
    m_zoomIn = m_toolbar->addAction(QStringLiteral("+"));
    m_zoomIn->setObjectName(QStringLiteral("actZoomIn"));
    m_zoomIn->setToolTip(tr("Ampliar"));
    m_toolbar->addSeparator();
    m_print = addTool(m_toolbar, QStringLiteral("actPrint"), QIcon::fromTheme(QStringLiteral("document-print")),
                      tr("Imprimir"));
    m_export = addTool(m_toolbar, QStringLiteral("actExportPdf"), s->standardIcon(QStyle::SP_DialogSaveButton),
                       tr("Exportar para PDF"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QAction* a : {m_first, m_previous, m_next, m_last})
        if (QWidget* w = m_toolbar->widgetForAction(a))
            static_cast<QToolButton*>(w)->setToolButtonStyle(Qt::ToolButtonIconOnly);

    connect(m_first, &QAction::triggered, this, [this] { showPage(0); });
    connect(m_previous, &QAction::triggered, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QAction::triggered, this, [this] { showPage(m_page + 1); });
    connect(m_last, &QAction::triggered, this, [this] { showPage(pageCount() - 1); });
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int value) { showPage(value - 1); });
    connect(m_zoomBox, &QComboBox::activated, this, &ReportView::zoomChosen);
    connect(m_zoomOut, &QAction::triggered, this, [this] { zoomStep(-1); });
    connect(m_zoomIn, &QAction::triggered, this, [this] { zoomStep(+1); });
    connect(m_print, &QAction::triggered, this, &ReportView::printReport);
    connect(m_export, &QAction::triggered, this, &ReportView::exportPdf);
}

// Accepts null, which empties the view. The canvas must get the document before applyFit, which
// asks it for the paper size. The fit or zoom in force carries over to the new document, and
// pageChanged is emitted even if page 0 was already showing.
void ReportView::setDocument(std::shared_ptr<const report::Document> document)
{
    m_document = std::move(document);
    m_page = 0;
    m_canvas->setDocument(m_document);
    fillGroupTree();
    applyFit();
    updateControls();
    m_scroll->verticalScrollBar()->setValue(0);
    emit pageChanged(m_page);
}

void ReportView::clear()
{
    setDocument(nullptr);
}

int ReportView::pageCount() const
{
    return m_document ? int(m_document->pages.size()) : 0;
}

void ReportView::showPage(int page)
{
    if (!m_document)
        return;
    // The Previous and Next actions rely on this clamp: with 5 pages, a request for index 5 gives
    // 4 and one for -1 gives 0.
    page = std::clamp(page, 0, pageCount() - 1);
    if (page == m_page)
        return;
    m_page = page;
    m_canvas->setPage(page);
    m_scroll->verticalScrollBar()->setValue(0);
    updateControls();
    emit pageChanged(page);
}

void ReportView::fillGroupTree()
{
    m_tree->clear();
    if (!m_document)
        return;
    // Holds the path from the top of the tree to the latest item. Cutting it to the entry's level
    // leaves that entry's parent last. Levels 0, 1, 1, 0 give a root with two children, then a
    // second root. A skipped level, such as 3 straight after 0, is cut to the depth available and
    // becomes a child of the latest item.
    std::vector<QTreeWidgetItem*> parents;
    for (const report::OutlineEntry& e : m_document->outline) {
        parents.resize(size_t(std::min<int>(e.level, int(parents.size()))));
        auto* item = parents.empty() ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(parents.back());
        item->setText(0, e.text);
        item->setData(0, Qt::UserRole, e.page);
        // The height is stored in page units, so it stays valid at whatever zoom is in force when
        // the item is clicked.
        item->setData(0, Qt::UserRole + 1, e.y);
        parents.push_back(item);
    }
}

void ReportView::showGroup(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Must come before the scrolling below, since a change of page returns the scroll bar to the
    // top.
    showPage(item->data(0, Qt::UserRole).toInt());
    const QPoint at = m_canvas->toCanvas(QPointF(0, item->data(0, Qt::UserRole + 1).toDouble()));
    // toCanvas includes the margin; taking it off leaves that much space above the group, and a
    // group at height 0 scrolls to the very top.
    m_scroll->verticalScrollBar()->setValue(at.y() - PageCanvas::Margin);
}

void ReportView::setZoom(double zoom)
{
    // A chosen factor ends the fit; otherwise the next resize would replace it.
    m_fit = Fit::None;
    m_canvas->setZoom(zoom);
    updateControls();
}

void ReportView::setFit(Fit fit)
{
    m_fit = fit;
    applyFit();
    updateControls();
}

double ReportView::zoom() const
{
    return m_canvas->zoom();
}

void ReportView::zoomChosen(int index)
{
    if (index == 0)
        setFit(Fit::Width);
    else if (index == 1)
        setFit(Fit::Page);
    else
        setZoom(m_zoomBox->itemData(index).toDouble());
}

// Moves to the neighbouring value of kZooms, even from a fitted zoom that is not in the list: from
// 0.83, up gives 1.0 and down gives 0.75. The 0.001 tolerance keeps a value equal to the current
// zoom from counting as a step. Past either end the zoom stays as it is, but the fit is still
// switched off.
void ReportView::zoomStep(int direction)
{
    const double now = zoom();
    double chosen = now;
    if (direction > 0) {
        for (double z : kZooms)
            if (z > now + 0.001) {
                chosen = z;
                break;
            }
    } else {
        for (double z : kZooms)
            if (z < now - 0.001)
                chosen = z;
    }
    setZoom(chosen);
}

void ReportView::applyFit()
{
    if (!m_document || m_fit == Fit::None)
        return;
    // The paper's size at zoom 1.0, so that room divided by size is directly the zoom factor.
    const QSize unit = m_canvas->paperSize(1.0);
    if (unit.isEmpty())
        return;
    // Measured as if there were no scroll bars, so that one appearing cannot change the fit again.
    const QSize room = m_scroll->maximumViewportSize() - QSize(2 * PageCanvas::Margin, 2 * PageCanvas::Margin);
    // The width of a vertical scroll bar is set aside whether or not one shows. With 1016 pixels
    // of room, a bar of 16 and paper 800 wide, the factor is 1.25; 880 pixels of height for paper
    // 1100 high give 0.8. Fitting the width then uses 1.25, fitting the page the smaller 0.8.
    const double byWidth = double(room.width() - m_scroll->verticalScrollBar()->sizeHint().width()) / unit.width();
    const double byHeight = double(room.height()) / unit.height();
    // Goes straight to the canvas because this class's own setZoom would clear m_fit. The floor
    // covers a window so small that the room comes out zero or negative.
    m_canvas->setZoom(std::max(0.1, m_fit == Fit::Width ? byWidth : std::min(byWidth, byHeight)));
}

bool ReportView::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and still passes on below. The controls need no update, because
    // the zoom box shows the name of the fit, not its factor.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        applyFit();
    return QWidget::eventFilter(watched, event);
}

void ReportView::updateControls()
{
    const int pages = pageCount();
    const bool any = pages > 0;
    m_first->setEnabled(any && m_page > 0);
    m_previous->setEnabled(any && m_page > 0);
    m_next->setEnabled(any && m_page < pages - 1);
    m_last->setEnabled(any && m_page < pages - 1);
    m_pageBox->blockSignals(true);
    m_pageBox->setRange(any ? 1 : 0, std::max(pages, 0));
    m_pageBox->setValue(any ? m_page + 1 : 0);
    m_pageBox->setEnabled(any);
    m_pageBox->blockSignals(false);
    m_pageTotal->setText(tr("de %1").arg(pages));
    for (QAction* a : {m_zoomIn, m_zoomOut, m_print, m_export})
        a->setEnabled(any);
    m_zoomBox->setEnabled(any);
    m_zoomBox->blockSignals(true);
    if (m_fit == Fit::Width || m_fit == Fit::Page) {
        m_zoomBox->setCurrentIndex(m_fit == Fit::Width ? 0 : 1);
    } else {
        const int at = m_zoomBox->findData(zoom());
        m_zoomBox->setCurrentIndex(at);
    }
    m_zoomBox->blockSignals(false);
}

void ReportView::setToolbarVisible(bool visible)
{
    m_toolbar->setVisible(visible);
}

bool ReportView::isToolbarVisible() const
{
    // Asks whether the toolbar itself was hidden; isVisible would also be false while the window
    // around it is not yet shown.
    return !m_toolbar->isHidden();
}

void ReportView::setGroupTreeVisible(bool visible)
{
    m_tree->setVisible(visible);
}

bool ReportView::isGroupTreeVisible() const
{
    return !m_tree->isHidden();
}

bool ReportView::printReport()
{
    if (!m_document)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_document->pageLayout());
    printer.setFullPage(true);
    printer.setDocName(m_document->title);
    printer.setFromTo(1, pageCount());
    if (!ViewerDialogs::print(this, printer))
        return false;
    int first = 0, last = pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage() - 1, 0, last);
        last = std::clamp(printer.toPage() - 1, first, last);
    }
    if (!report::paintPages(printer, *m_document, first, last)) {
        Dialogs::critical(this, tr("Não foi possível imprimir: a impressora recusou o trabalho."),
                          caption());
        return false;
    }
    Notice::printed(printer);
    return true;
}

bool ReportView::exportPdf()
{
    if (!m_document)
        return false;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Suggests the template's name with its last extension replaced, so "list.v2.rpt" becomes
    // "list.v2.pdf", in the documents folder or, if the system reports none, the home folder.
    const QString suggested =
        QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(QFileInfo(m_document->templateName).completeBaseName()
                                                                    + QStringLiteral(".pdf"));
    QString path = ViewerDialogs::pdfFileName(this, suggested);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // The target is checked, with the database's path at hand, before anything is written; an
    // exception there skips writePdf. The result decides whether the notice appears and is what
    // the caller gets.
    const bool written = StopAndShow::run(this, FailureMessage::titled(caption()), [&] {
        OutputFiles::checkTarget(path, {DbConnection::info().path, {}});
        report::writePdf(*m_document, path);
    });
    if (written)
        Notice::written(path);
    return written;
}
