#pragma once

#include "core/data/Connection.h"

#include <QString>
#include <QVariant>

// The reference tables as their screens edit them: every column, in the order
// the screen lists the rows.
namespace ReferenceQueries {

const QString& species();
const QString& cages();
const QString& birdStates();
const QString& eggStates();
// One species' breeds; one parameter: the species.
const QString& breedsOfSpecies();
// One species' genes of a genetics table ("Genetica_Autossomas", ...); one parameter: the species.
QString genesOfSpecies(const QString& table);

// Gives a new species the breed "Cria" that its chicks are copied into the stock with.
void addCriaBreed(const db::ConnectionPtr& connection, const QVariant& species);

}
