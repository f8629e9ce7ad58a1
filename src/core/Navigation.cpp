#include "core/Navigation.h"

#include "core/data/Log.h"

namespace Navigation::detail {

void unanswered(const char* request)
{
    qCWarning(lcNidoteca, "nothing answers the request %s: not shown", request);
}

}
