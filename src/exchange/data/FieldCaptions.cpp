#include "exchange/data/FieldCaptions.h"

#include "exchange/data/HeadingMatch.h"

#include <QCoreApplication>

namespace FieldCaptions {

namespace {

struct Caption {
    const char* field;
    const char* caption;
};

// The card's own labels; the two panels' fields carry the panel's name, since
// "Data" and "Preço" are on both.
constexpr Caption Captions[] = {
    {"Espécie", QT_TRANSLATE_NOOP("FieldCaptions", "Espécie")},
    {"Identificação", QT_TRANSLATE_NOOP("FieldCaptions", "Identificação")},
    {"Anilha", QT_TRANSLATE_NOOP("FieldCaptions", "Anilha")},
    {"Raça", QT_TRANSLATE_NOOP("FieldCaptions", "Raça")},
    {"Sexo", QT_TRANSLATE_NOOP("FieldCaptions", "Sexo")},
    {"Estado", QT_TRANSLATE_NOOP("FieldCaptions", "Estado")},
    {"Nascimento", QT_TRANSLATE_NOOP("FieldCaptions", "Data de Nascimento")},
    {"Morte", QT_TRANSLATE_NOOP("FieldCaptions", "Data da Morte")},
    {"Aquisição", QT_TRANSLATE_NOOP("FieldCaptions", "Entrada: Data")},
    {"Método de Aquisição", QT_TRANSLATE_NOOP("FieldCaptions", "Entrada: Método de Aquisição")},
    {"ValorCompra", QT_TRANSLATE_NOOP("FieldCaptions", "Entrada: Preço")},
    {"Cod Comprado", QT_TRANSLATE_NOOP("FieldCaptions", "Entrada: Fornecedor (código do contacto)")},
    {"Venda", QT_TRANSLATE_NOOP("FieldCaptions", "Saída: Data")},
    {"Tipo de Saída", QT_TRANSLATE_NOOP("FieldCaptions", "Saída: Tipo de Saída")},
    {"ValorVenda", QT_TRANSLATE_NOOP("FieldCaptions", "Saída: Preço")},
    {"Cod Vendido", QT_TRANSLATE_NOOP("FieldCaptions", "Saída: Cliente (código do contacto)")},
    {"Criação", QT_TRANSLATE_NOOP("FieldCaptions", "Criação")},
    {"Gaiola", QT_TRANSLATE_NOOP("FieldCaptions", "Gaiola")},
    {"Ninhada", QT_TRANSLATE_NOOP("FieldCaptions", "Ninhada")},
    {"Valor Estimado", QT_TRANSLATE_NOOP("FieldCaptions", "Valor Estimado")},
    {"CITES", QT_TRANSLATE_NOOP("FieldCaptions", "CITES")},
    {"Peso_1Semana", QT_TRANSLATE_NOOP("FieldCaptions", "Peso: 1ª Semana")},
    {"Peso_2Semanas", QT_TRANSLATE_NOOP("FieldCaptions", "Peso: 2ª Semana")},
    {"Peso_3Semanas", QT_TRANSLATE_NOOP("FieldCaptions", "Peso: 3ª Semana")},
    {"Peso_1Mes", QT_TRANSLATE_NOOP("FieldCaptions", "Peso: 1º Mês")},
    {"Peso_6Meses", QT_TRANSLATE_NOOP("FieldCaptions", "Peso: 6º Mês")},
    {"Peso_1Ano", QT_TRANSLATE_NOOP("FieldCaptions", "Peso: 1º Ano")},
    {"Saude_Nascimento", QT_TRANSLATE_NOOP("FieldCaptions", "Saúde: Problemas no Nascimento")},
    {"Saude_Crescimento", QT_TRANSLATE_NOOP("FieldCaptions", "Saúde: Problemas de Crescimento")},
    {"Saude_Criacao", QT_TRANSLATE_NOOP("FieldCaptions", "Saúde: Criação")},
    {"Saude_Tratamentos", QT_TRANSLATE_NOOP("FieldCaptions", "Saúde: Tratamentos")},
    {"Saude_CauseDeMorte", QT_TRANSLATE_NOOP("FieldCaptions", "Saúde: Causa de Morte")},
    {"Saude_Obs", QT_TRANSLATE_NOOP("FieldCaptions", "Saúde: Comentários")},
};

// The names a heading may give for a field, as HeadingMatch compares them.
QStringList keysOf(const QString& field)
{
    QStringList keys{HeadingMatch::normalized(field)};
    const QString shown = caption(field);
    keys << HeadingMatch::normalized(shown);
    if (const qsizetype colon = shown.indexOf(QLatin1Char(':')); colon > 0)
        keys << HeadingMatch::normalized(shown.mid(colon + 1).section(QLatin1Char('('), 0, 0));
    return keys;
}

} // namespace

QString caption(const QString& field)
{
    for (const Caption& c : Captions)
        if (field == QString::fromUtf8(c.field))
            return QCoreApplication::translate("FieldCaptions", c.caption);
    return field;
}

QString fieldFor(const QString& heading, const QStringList& fields)
{
    const QString key = HeadingMatch::normalized(heading);
    if (key.isEmpty())
        return {};
    QString found;
    for (const QString& field : fields) {
        if (!keysOf(field).contains(key))
            continue;
        // "Criação" is a field and the health panel's "Saúde: Criação": the field of that name wins.
        if (HeadingMatch::normalized(field) == key)
            return field;
        if (!found.isEmpty())
            return {};
        found = field;
    }
    return found;
}

} // namespace FieldCaptions
