#pragma once

#include "reports/data/ReportDocument.h"

#include <QImage>
#include <QWidget>

#include <memory>

// One page of a report as it will print: white paper with a soft shadow,
// drawn at the chosen zoom (1.0 = the paper's real size on the screen).
class PageCanvas : public QWidget {
    Q_OBJECT

public:
    explicit PageCanvas(QWidget* parent = nullptr);

    void setDocument(std::shared_ptr<const report::Document> document);
    void setPage(int page);
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // Screen pixels for one page unit at this zoom.
    double scale() const;
    // Where a page position lies on the canvas.
    QPoint toCanvas(const QPointF& pagePos) const;
    QSize paperSize(double zoom) const;

    static constexpr int Margin = 12;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateSize();

    std::shared_ptr<const report::Document> m_document;
    int m_page = 0;
    double m_zoom = 1.0;
    QImage m_cache;
    int m_cachedPage = -1;
};
