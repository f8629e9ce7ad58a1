#pragma once

#include <QString>

// The columns of a bird's row, as the stock (Passaros) and the archive
// (Arquivo_Passaros) name them: both tables have the same columns in the same
// order. Screens name a bird's column by these, never by a literal of their own.
namespace BirdColumns {

inline const QString Especie = QStringLiteral("Espécie");
inline const QString Identificacao = QStringLiteral("Identificação");
inline const QString Anilha = QStringLiteral("Anilha");
inline const QString Raca = QStringLiteral("Raça");
inline const QString Sexo = QStringLiteral("Sexo");
inline const QString Estado = QStringLiteral("Estado");
inline const QString Nascimento = QStringLiteral("Nascimento");
inline const QString Morte = QStringLiteral("Morte");
inline const QString Aquisicao = QStringLiteral("Aquisição");
inline const QString MetodoAquisicao = QStringLiteral("Método de Aquisição");
inline const QString Venda = QStringLiteral("Venda");
inline const QString TipoSaida = QStringLiteral("Tipo de Saída");
inline const QString Criacao = QStringLiteral("Criação");
inline const QString Gaiola = QStringLiteral("Gaiola");
inline const QString Ninhada = QStringLiteral("Ninhada");
inline const QString ValorEstimado = QStringLiteral("Valor Estimado");
inline const QString ValorCompra = QStringLiteral("ValorCompra");
inline const QString ValorVenda = QStringLiteral("ValorVenda");
inline const QString CodComprado = QStringLiteral("Cod Comprado");
inline const QString CodVendido = QStringLiteral("Cod Vendido");
inline const QString Cites = QStringLiteral("CITES");
inline const QString Foto = QStringLiteral("Foto");
inline const QString Peso1Semana = QStringLiteral("Peso_1Semana");
inline const QString Peso2Semanas = QStringLiteral("Peso_2Semanas");
inline const QString Peso3Semanas = QStringLiteral("Peso_3Semanas");
inline const QString Peso1Mes = QStringLiteral("Peso_1Mes");
inline const QString Peso6Meses = QStringLiteral("Peso_6Meses");
inline const QString Peso1Ano = QStringLiteral("Peso_1Ano");
inline const QString SaudeNascimento = QStringLiteral("Saude_Nascimento");
inline const QString SaudeCrescimento = QStringLiteral("Saude_Crescimento");
inline const QString SaudeCriacao = QStringLiteral("Saude_Criacao");
inline const QString SaudeTratamentos = QStringLiteral("Saude_Tratamentos");
inline const QString SaudeCausaDeMorte = QStringLiteral("Saude_CauseDeMorte");
inline const QString SaudeObs = QStringLiteral("Saude_Obs");

} // namespace BirdColumns
