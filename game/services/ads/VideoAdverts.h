// Opens the in-house video advert for one of the game's promotions (a row of the VideoConfig table, read
// from the built-in tables the first time it is needed).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/datatables/DRVideoConfig.h"

namespace Quindle
{

class VideoAdverts
{
public:
    // The promotion of that id, or null (logged) when the table or the row cannot be had.
    static std::shared_ptr<const DRVideoConfig> Promotion(int id);
    // Opens the advert of that promotion; false when it cannot be had. The callbacks may be empty.
    static bool Open(int id, std::function<void(const std::string&, int)> failed = {},
                     std::function<void(const std::string&)> closed = {});
};

} // namespace Quindle
