#include "agenda/data/AgendaTask.h"

#include <QCoreApplication>

#include <array>

namespace AgendaKinds {

namespace {
constexpr std::array<const char*, count> kWords{"fertilidade", "eclosao", "anilhar", "separar", "pesar", "tratamento"};
}

QString word(AgendaTask::Kind kind)
{
    return QString::fromLatin1(kWords.at(std::size_t(kind)));
}

std::optional<AgendaTask::Kind> fromWord(const QString& word)
{
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        if (word.compare(QLatin1String(kWords[i]), Qt::CaseInsensitive) == 0)
            return AgendaTask::Kind(i);
    }
    return std::nullopt;
}

QString title(AgendaTask::Kind kind)
{
    switch (kind) {
    case AgendaTask::Kind::Fertilidade:
        return QCoreApplication::translate("AgendaKinds", "Verificar fertilidade");
    case AgendaTask::Kind::Eclosao:
        return QCoreApplication::translate("AgendaKinds", "Eclosão prevista");
    case AgendaTask::Kind::Anilhar:
        return QCoreApplication::translate("AgendaKinds", "Anilhar");
    case AgendaTask::Kind::Separar:
        return QCoreApplication::translate("AgendaKinds", "Separar");
    case AgendaTask::Kind::Pesar:
        return QCoreApplication::translate("AgendaKinds", "Pesar");
    case AgendaTask::Kind::Tratamento:
        return QCoreApplication::translate("AgendaKinds", "Tratamento");
    }
    return {};
}

} // namespace AgendaKinds
