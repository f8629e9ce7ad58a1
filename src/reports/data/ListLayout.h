#pragma once

#include "reports/data/FieldFormat.h"
#include "reports/data/PageFrame.h"
#include "reports/data/ReportData.h"
#include "reports/data/TextPattern.h"

namespace report {

// Lays out a list report: column headings on every page, group headers and
// footers with counts and sums, detail lines that wrap instead of being cut,
// and the report's total. A group header never stays alone at the foot of a
// page, and a group that runs over a page break is announced again as
// "(continuação)".
class ListLayout {
public:
    ListLayout(const Template& tpl, const ResultSet& data, PageFrame& frame, Typesetter& type, Document& doc);
    void run();

private:
    struct Cell {
        int field = -1;
        double x = 0, width = 0;
        Align align = Align::Left;
        Format format = Format::Auto;
        int decimals = 2;
        QString heading;
    };
    struct Level {
        int field = -1;
        TextPattern header, footer;
        std::vector<int> sumCells;
        std::vector<Sum> sums;
        bool hasFooter = false;
        QString key, text;
        int first = 0, count = 0;
    };

    void setUpCells();
    void setUpLevels();
    Align defaultAlign(const Column& c, int field) const;

    QString fieldText(int row, const QString& field) const;
    QString key(int row, int level) const;
    int groupEnd(int row, int level) const;
    QString expand(const TextPattern& p, int row, int count) const;

    Page& page() { return m_doc.pages.back(); }
    bool fits(double height) const { return m_y + height <= m_frame.body().bottom() + 0.5; }
    void newPage();
    void headings();
    void openGroup(int level, int row);
    void groupBand(int level, const QString& text);
    double bandHeight(int level) const;
    void closeGroup(int level);
    double detailHeight(int row, std::vector<QStringList>* lines) const;
    void detail(int row);
    void sumLine(const QString& text, const std::vector<int>& cells, const std::vector<Sum>& sums, bool total);
    void totals();
    void text(const QString& s, int font, QRgb color, double x, double width, Align align, double top);

    const Template& m_tpl;
    const ResultSet& m_data;
    PageFrame& m_frame;
    Typesetter& m_type;
    Document& m_doc;
    std::vector<Cell> m_cells;
    std::vector<Level> m_levels;
    int m_open = 0;         // groups currently open, outermost first
    double m_y = 0;
    bool m_fresh = true;    // nothing but headings on this page yet
    int m_zebra = 0;
    std::vector<int> m_totalCells;
    std::vector<Sum> m_totalSums;
    int m_detailFont, m_headingFont, m_groupFont, m_subgroupFont, m_sumFont, m_totalFont, m_noteFont;
};

} // namespace report
