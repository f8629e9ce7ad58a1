#pragma once

#include <QString>

class ParentLookup;
class QWidget;

// The pedigree button of the record card: the bird's four generations are
// written into the pedigree table and its certificate "rptArvoreGene.rpt" is
// shown in the report viewer. A failure of either is reported as "ERRO:-> "
// and the database's description, with the card's caption as title.
void PrintPedigree(QWidget* card, const QString& identificacao, const QString& anilhaAsTyped);
// The same with the parent queries the card prepared when it loaded.
void PrintPedigree(QWidget* card, ParentLookup& lookup, const QString& identificacao, const QString& anilhaAsTyped);
