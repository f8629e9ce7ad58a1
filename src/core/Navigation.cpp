#include "core/Navigation.h"

#include "core/data/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Navigation::detail {

void unanswered(const char* request)
{
    // The struct's name as it is written ("OpenScreen"), not as the compiler keeps it.
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(request, nullptr, nullptr, &status), std::free);
    qCWarning(lcNidoteca, "nothing answers the request %s: not shown", status == 0 && name ? name.get() : request);
}

}
