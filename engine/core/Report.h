// Hands an error text to the caller that asked for it, or to the log when nobody did.
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <utility>

namespace engine
{

// Loaders take an optional `std::string* error`: callers that handle failures themselves get the
// text, everyone else still sees it in the log instead of losing it.
inline void ReportError(std::string* out, std::string message)
{
    if (out)
        *out = std::move(message);
    else
        Log::Error(message);
}

} // namespace engine
