#pragma once

#include "reports/data/ReportData.h"
#include "reports/data/ReportTemplate.h"
#include "reports/data/TextPattern.h"
#include "reports/data/Typesetter.h"

#include <QDate>

namespace report {

// The parts every page shares: the header with the title, the print date and
// the breeder's name and contacts, and the footer with "Página N de M". The
// header has the same height on every page, so forms can place their boxes
// in millimetres from the top of the body.
class PageFrame {
public:
    PageFrame(const Template& tpl, const Breeder& breeder, const QDate& printDate, Typesetter& type, Document& doc);

    // The room between header and footer, in page units.
    QRectF body() const { return m_body; }
    // Adds a page with its header; the body is empty.
    Page& newPage();
    // Writes the footers once the number of pages is known.
    void finish();

    // Values every text of the report may use: {Titulo}, {DataImpressao}, and in the footer {Pagina}, {Paginas}.
    QString special(const QString& field, int page = -1) const;
    static bool isSpecial(const QString& field);

private:
    void measureHeader();
    void drawHeader(Page& page) const;

    const Template& m_tpl;
    Breeder m_breeder;
    QDate m_printDate;
    Typesetter& m_type;
    Document& m_doc;
    QRectF m_content; // the paper less the margins
    QRectF m_body;
    int m_titleFont, m_subtitleFont, m_smallFont, m_nameFont;
    QStringList m_titleLines;
    double m_headerBottom = 0;
    double m_footerTop = 0;
    TextPattern m_footer;
};

} // namespace report
