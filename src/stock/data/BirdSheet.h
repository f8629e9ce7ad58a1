#pragma once

#include "core/data/Connection.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// One bird of the stock as a page outside the record card shows it: the
// card's main fields to read, the weights and the health note to write.
namespace BirdSheet {

// The weight columns, in the card's order, with their labels.
struct WeightColumn {
    const char* column;
    const char* label;
};
const std::array<WeightColumn, 6>& weightColumns();

struct Bird {
    QString identification;
    QString species;
    QString breed;
    QString ring;
    QString sex;      // its name
    QString state;    // its name
    QDate born;
    QString cage;
    QString clutch;
    QString father;
    QString mother;
    std::array<QVariant, 6> weights; // grams, or null
    QString healthNote;              // Saude_Obs
    QString version;                 // what the written columns held when read
};

std::optional<Bird> read(const db::ConnectionPtr& c, const QString& identification);

// The columns the page writes (the weights, then the health note), and the
// version of a bird's values in them: as given, and as stored now (empty when
// the bird is not in the stock).
const QStringList& writtenColumns();
QString version(const QVariantList& values);
QString storedVersion(const db::ConnectionPtr& c, const QString& identification);

// Writes the weights (null: none recorded) and the health note, unless the
// bird changed since it was read; returns the refusal, or empty when written.
QString write(const db::ConnectionPtr& c, const QString& identification, const QString& version,
              const std::array<QVariant, 6>& weights, const QString& healthNote);

struct Found {
    enum class Kind { Bird, Clutch } kind;
    QString key;   // identification or clutch number
    QString label; // what else the list shows of it
};

// Birds of the stock whose identification starts with the text (in any
// case), or whose ring or cage is the text; clutches whose number starts
// with it, or whose cage it is; at most `limit` of each.
std::vector<Found> search(const db::ConnectionPtr& c, const QString& text, int limit);

}
