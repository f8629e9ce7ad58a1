#include "AdminReport.h"

#include <QTextStream>

namespace AdminReport {

int run(const QStringList&)
{
    QTextStream(stderr) << "Erro: o motor de listagens ainda não está disponível.\n";
    return 1;
}

} // namespace AdminReport
