#pragma once

#include "core/data/ConnectionInfo.h"
#include "reports/data/CardLayout.h"
#include "reports/data/ReportData.h"
#include "reports/data/ReportDocument.h"
#include "reports/data/ReportTemplate.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace report {

// The most values one run can be given to choose from (the engine binds each,
// and SQLite binds at most 999 in one statement).
constexpr int kMaxSelection = 900;

struct RunOptions {
    // The database to read; without it, the "Nidoteca" data source entry.
    // Either way the report reads through a read-only connection.
    std::optional<db::ConnectionInfo> source;
    // The date printed in the header; today when not given.
    QDate printDate;
    // Row limit, memory budget and the flag that cancels a running report.
    QueryLimits limits;
    // What the user chose to print (birds, a clutch): the query reads it as
    // the table Selecao, one row per value with its place in Ordem.
    QStringList selection;
    // Cards per sheet for templates of cards.
    CardSheet cards;
};

// Opens report templates and turns them into laid-out documents. Every
// failure is a db::Error whose description names the template and the cause.
class Engine {
public:
    explicit Engine(RunOptions options = {}) : m_options(std::move(options)) {}

    // The full path of a template name: the breeder's own Listagens folder
    // first when installed, then the shipped one.
    static QString templatePath(const QString& name);
    // Reads and checks a template file.
    static Template load(const QString& path);

    // Runs the template's query and lays the report out.
    std::shared_ptr<const Document> render(const Template& tpl) const;
    // load() and render() in one.
    std::shared_ptr<const Document> open(const QString& path) const;

private:
    RunOptions m_options;
};

} // namespace report
