// The player-facing texts of the services by their text-table ids, and the global toast with one of them.
#pragma once

#include <string>

#include "game/core/TextId.h"

namespace Quindle
{

class ServiceText
{
public:
    // The current language's text of the id; the bare id while no text table is loaded.
    static std::string Get(int id);
    static void Toast(TextId id);
};

} // namespace Quindle
