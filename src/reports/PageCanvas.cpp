/*
 * Draws one page of a report document in a widget whose fixed size follows the paper and the zoom.
 * The setters change the state, drop the cached image and ask for a repaint; paintEvent renders
 * the page anew only when that image no longer fits. Painting and toCanvas share the same margin
 * and scale, so a page position maps to the spot where it is drawn.
 */
#include "reports/PageCanvas.h"

#include "reports/data/PagePainter.h"

#include <QPainter>

PageCanvas::PageCanvas(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageCanvas"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PageCanvas::setDocument(std::shared_ptr<const report::Document> document)
{
    m_document = std::move(document);
    m_page = 0;
    // No page has index -1, so the next paint must redraw even if the new document has the same
    // size.
    m_cachedPage = -1;
    updateSize();
    update();
}

void PageCanvas::setPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    m_cachedPage = -1;
    update();
}

void PageCanvas::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    m_cachedPage = -1;
    updateSize();
    update();
}

double PageCanvas::scale() const
{
    return m_zoom * logicalDpiX() / report::kUnitsPerInch;
}

QSize PageCanvas::paperSize(double zoom) const
{
    if (!m_document)
        return {};
    const double s = zoom * logicalDpiX() / report::kUnitsPerInch;
    return QSize(qRound(m_document->size.width() * s), qRound(m_document->size.height() * s));
}

QPoint PageCanvas::toCanvas(const QPointF& pagePos) const
{
    return QPoint(Margin, Margin) + (pagePos * scale()).toPoint();
}

void PageCanvas::updateSize()
{
    const QSize paper = paperSize(m_zoom);
    // Without a document the paper is empty and the widget shrinks to one pixel.
    setFixedSize(paper.isEmpty() ? QSize(1, 1) : paper + QSize(2 * Margin, 2 * Margin));
}

void PageCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_document || m_page < 0 || m_page >= int(m_document->pages.size()))
        return;
    const QSize paper = paperSize(m_zoom);
    const QRect sheet(QPoint(Margin, Margin), paper);
    p.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 60));
    // Drawing a page costs little, but scrolling repaints often: keep the last one.
    const qreal dpr = devicePixelRatioF();
    // The cache is measured in device pixels: 400 x 500 at ratio 2 needs 800 x 1000, so a changed
    // screen ratio also redraws.
    if (m_cachedPage != m_page || m_cache.size() != paper * dpr) {
        m_cache = QImage(paper * dpr, QImage::Format_ARGB32_Premultiplied);
        m_cache.setDevicePixelRatio(dpr);
        m_cache.fill(Qt::white);
        QPainter page(&m_cache);
        page.scale(scale(), scale());
        report::paintPage(page, *m_document, m_page);
        m_cachedPage = m_page;
    }
    p.drawImage(sheet.topLeft(), m_cache);
    p.setPen(QColor(0, 0, 0, 90));
    // The outline extends one pixel past its rectangle at the right and bottom, hence the
    // reduction.
    p.drawRect(sheet.adjusted(0, 0, -1, -1));
}
