#pragma once

#include "reports/data/ReportTemplate.h"
#include "reports/data/TemplateValues.h"

#include <QString>

namespace report {

// Reads a template's text. Sections in brackets ([Relatorio], [Consulta],
// [Coluna], [Grupo], [Total], [Caixa], [Linha]) hold "Chave = valor" lines;
// [Consulta] holds the query itself. Keys and words are read without regard to
// case or accents. Throws db::Error (TemplateInvalid) naming the template and
// the line at the first mistake.
Template parseTemplate(const QString& text, const QString& templateName);


} // namespace report
