// Helpers on match-3 item rows: their kinds as enumerations, the infinite tag and how an amount is shown.
#pragma once

#include <string>

#include "game/datatables/DRItemCollection.h"
#include "game/datatables/DRThreeMatchItem.h"

namespace Quindle
{

// How a match-3 item is counted.
enum class ItemWayType
{
    None = 0,
    Amount = 1,
    Time = 2,
};

// How an amount of a match-3 item is shown.
enum class ItemShowStype
{
    Add = 1,
    Mult = 2,
    Step = 3,
    Time = 4,
    Empty = 5,
};

class DRExcelExtend
{
public:
    static ThreeMatchItemCollectType GetItemCollectType(const DRItemCollection& collection);
    static ItemWayType GetItemWayType(const DRThreeMatchItem& item);
    static ItemShowStype GetItemShowStype(const DRThreeMatchItem& item);
    // A timed item shows the infinite tag, except item 101.
    static bool HasInfiniteTag(const DRThreeMatchItem& item);
    // The label of an amount of the item by its style: "+5", "x2", "3 moves", "2h1min", "7"; "" for none.
    static std::string GetAmountText(const DRThreeMatchItem& item, int amount);
};

} // namespace Quindle
