#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a report template (Listagens/*.rpt) describes, as read from its text.
// Measures are millimetres and font sizes points; the layout turns them into
// page units. Field names are the query's column names.
namespace report {

enum class Align { Left, Center, Right };
enum class Format { Auto, Text, Date, Money, YesNo, Number, Integer };
enum class Kind { List, Form, Cards };

struct Column {
    QString field;
    QString heading;
    double width = 10;           // a share of the line; the columns fill the page width together
    std::optional<Align> align;  // unset: numbers and money to the right, the rest to the left
    Format format = Format::Auto;
    int decimals = 2;
    int line = 0;                // where the section starts, for messages
};

struct Group {
    QString field;
    QString header;              // text with {Field} placeholders; "{field}" when not given
    QString footer;              // empty: no footer line unless there are sums
    QStringList sums;            // columns summed on the footer line
    bool newPage = false;
    int line = 0;
};

struct Totals {
    bool present = false;
    QString text;
    QStringList sums;
    int line = 0;
};

// A framed text at a fixed place on a form page.
struct Box {
    QPointF pos;                 // mm from the top left corner of the page body
    QSizeF size;                 // mm
    QString caption;             // small text in the top left corner
    QString text;                // main text; "\n" breaks lines
    QString detail;              // smaller lines under the main text
    QString ifEmpty;             // shown when text and detail come out empty
    Align align = Align::Center;
    double fontSize = 0;         // 0: the report's size
    bool bold = true;
    bool frame = true;
    QColor fill;                 // invalid: no fill
    QColor color = Qt::black;
    int line = 0;
};

struct Rule {
    QPointF from, to;            // mm from the top left corner of the page body
    double width = 0.3;          // mm
    QColor color = Qt::black;
    int line = 0;
};

// A QR code at a fixed place on a form page or a card, holding a text.
struct QrCode {
    QPointF pos;                 // mm from the top left corner of the page body (or the card)
    double size = 20;            // mm: the side of the square, its white border included
    QString text;                // with {Field} placeholders; "\n" breaks lines
    // The phone's page of what the card shows ("/ave/{Identificação}"): the
    // code holds its address instead of the text when the breeder chose so.
    QString page;
    int line = 0;
};

struct Template {
    QString name;                // the file name, for messages
    QString title;
    QString subtitle;
    Kind kind = Kind::List;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{15, 12, 15, 12}; // mm: left, top, right, bottom
    bool breeder = false;        // the breeder's name and contacts in the page header
    bool printDate = true;
    bool zebra = true;           // every other detail line lightly shaded
    QString footer = QCoreApplication::translate("ReportTemplate", "Página {Pagina} de {Paginas}");
    QString noData = QCoreApplication::translate("ReportTemplate", "Não há registos a listar.");
    double fontSize = 9;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    QString query;
    std::vector<Column> columns;
    std::vector<Group> groups;
    Totals totals;
    std::vector<Box> boxes;
    std::vector<Rule> rules;
    std::vector<QrCode> codes;
    QSizeF card{100, 70};        // mm: the size a card is drawn for (Tipo = Cartao)
};

} // namespace report
