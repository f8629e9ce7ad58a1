#pragma once

#include <QString>
#include <QStringList>

// The stock's fields as a breeder reads them on the record card ("Data de
// Nascimento", "Entrada: Preço"), not as the database names them
// ("Nascimento", "ValorCompra"): the names the import offers, and more names
// a spreadsheet's heading is matched by.
namespace FieldCaptions {

// The card's caption of a field of Passaros; the field's own name when the card has none.
QString caption(const QString& field);

// The one field of `fields` a heading names, by the field's name, its caption
// or the caption without its panel ("Causa de Morte" for "Saúde: Causa de
// Morte"), compared as HeadingMatch compares; empty when none or several do.
QString fieldFor(const QString& heading, const QStringList& fields);

} // namespace FieldCaptions
