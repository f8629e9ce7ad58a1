#pragma once

#include "core/data/BreedingSelection.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>
#include <typeinfo>

class MdiChild;
class QWidget;

// How one screen opens another, or asks another part of the program for
// something, without including it: it sends a request, a plain struct saying
// what it wants, and the one handler the application registered for that
// struct answers it (app/RequestHandlers.cpp):
//     Navigation::send(ShowReport{QStringLiteral("Plantel.rpt")});
//     MdiChild* window = Navigation::send(OpenScreen{QStringLiteral("frmEstat")});
// A request with a result says so with `using Answer = ...;` (none: void).
// A request that nobody answers (no main window, a program without screens)
// does nothing and answers a null or empty value; the log says which one.
//
// A request lives beside the screens that send it (stock/StockRequests.h,
// breeding/BreedingRequests.h); only those that several folders send are here.
namespace Navigation {

template <class Request, class = void>
struct AnswerOf {
    using type = void;
};
template <class Request>
struct AnswerOf<Request, std::void_t<typename Request::Answer>> {
    using type = typename Request::Answer;
};
template <class Request>
using Answer = typename AnswerOf<Request>::type;

template <class Request>
using Handler = std::function<Answer<Request>(const Request&)>;

namespace detail {
template <class Request>
Handler<Request>& handler()
{
    static Handler<Request> registered;
    return registered;
}
void unanswered(const char* request);
}

// The application registers the one handler of a request (again: replaces it;
// an empty one: none).
template <class Request>
void answer(Handler<Request> handler)
{
    detail::handler<Request>() = std::move(handler);
}

// Whether anything answers a request: a screen offers what it could not do otherwise.
template <class Request>
bool answered()
{
    return bool(detail::handler<Request>());
}

template <class Request>
Answer<Request> send(const Request& request)
{
    if (const Handler<Request>& handler = detail::handler<Request>())
        return handler(request);
    detail::unanswered(typeid(Request).name());
    return Answer<Request>();
}

}

// The requests several folders send.

// The one window of a screen of the main window, by its class name
// ("frmEstat"): made on first use, else brought to the front; a screen that
// shows one species' rows opens on `species` when one is given. Null when no
// screen has that name or there is no main window.
struct OpenScreen {
    using Answer = MdiChild*;
    QString className;
    QString species = {};
};

// The main window, parent of the shared pop-ups; null when there is none.
struct FindMainWindow {
    using Answer = QWidget*;
};

// The report viewer on a template of the Listagens folder ("Plantel.rpt");
// for a template that prints what the user chose (cage cards), the values of
// the query's table Selecao and the cards per sheet.
struct ShowReport {
    QString name;
    QStringList selection = {};
    int cardsPerSheet = 0;
};

// The breeding register on a species, year and couple (either bird may be
// blank): asked by the seasons compared, answered by the register.
struct ShowRegister {
    BreedingSelection selection;
};

// The record card on a bird of the stock or of the archive.
struct ShowBird {
    QString identification;
    bool archive = false;
};

