// The window program's words for why something failed or stayed (a TFailure of the engine's),
// in the user's language; the system's own text is shown as the system gives it.
#pragma once

#include <QString>

struct TFailure;

class TFailureText {
public:
    // Why, without the path.
    static QString Why(const TFailure& failure);
    // The path and why, or why alone when there is no path.
    static QString Of(const TFailure& failure);
};
