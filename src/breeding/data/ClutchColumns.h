#pragma once

#include <QString>

// The columns of a clutch (Criações) and of its egg lines (Criações_Lin), as
// the schema names them. Screens name them by these, never by a literal of
// their own.
namespace ClutchColumns {

inline const QString Ninhada = QStringLiteral("Ninhada");
inline const QString Especie = QStringLiteral("Espécie");
inline const QString Ano = QStringLiteral("Ano");
inline const QString Macho = QStringLiteral("Macho");
inline const QString Femea = QStringLiteral("Fêmea");
inline const QString Data = QStringLiteral("Data");
inline const QString CodGaiola = QStringLiteral("CodGaiola");
inline const QString Status = QStringLiteral("Status");
inline const QString Observacoes = QStringLiteral("Observações");

} // namespace ClutchColumns

namespace EggLineColumns {

inline const QString Ninhada = QStringLiteral("Ninhada");
inline const QString Ovo = QStringLiteral("Ovo");
inline const QString DataPostura = QStringLiteral("Data de Postura");
inline const QString NascimentoPrevisto = QStringLiteral("Nascimento Previsto");
inline const QString Estado = QStringLiteral("Estado");
inline const QString DataEclosao = QStringLiteral("Data de Eclosão");
inline const QString DataSeparacao = QStringLiteral("Data de Separação");
inline const QString Identificacao = QStringLiteral("Identificação");
inline const QString Anilha = QStringLiteral("Anilha");
inline const QString Sexo = QStringLiteral("Sexo");
inline const QString Observacoes = QStringLiteral("Observações");
inline const QString Loc = QStringLiteral("Loc");

} // namespace EggLineColumns
