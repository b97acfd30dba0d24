// Helpers on match-3 item rows.
#include "game/datatables/DRExcelExtend.h"

namespace Quindle
{

namespace
{

// Built by appending: g++ 12 warns falsely on `"+" + std::to_string(n)` under -O2.
std::string Prefixed(char prefix, int amount)
{
    std::string text(1, prefix);
    text += std::to_string(amount);
    return text;
}

} // namespace

ThreeMatchItemCollectType DRExcelExtend::GetItemCollectType(const DRItemCollection& collection)
{
    // The id itself is the kind, so the ids in the table have to agree with the enumerator values:
    // id 3 becomes FS_Green. The cast does no range check, and an id such as 9 gives a value with
    // no enumerator.
    return static_cast<ThreeMatchItemCollectType>(collection.Id());
}

ItemWayType DRExcelExtend::GetItemWayType(const DRThreeMatchItem& item)
{
    return static_cast<ItemWayType>(item.Type());
}

ItemShowStype DRExcelExtend::GetItemShowStype(const DRThreeMatchItem& item)
{
    return static_cast<ItemShowStype>(item.Style());
}

bool DRExcelExtend::HasInfiniteTag(const DRThreeMatchItem& item)
{
    return item.Type() == static_cast<int>(ItemWayType::Time) && item.Id() != 101;
}

std::string DRExcelExtend::GetAmountText(const DRThreeMatchItem& item, int amount)
{
    switch (GetItemShowStype(item))
    {
    case ItemShowStype::Add:
        return Prefixed('+', amount);
    case ItemShowStype::Mult:
        return Prefixed('x', amount);
    case ItemShowStype::Step:
        // Only the two move boosters have a fixed count of moves.
        if (item.Id() == 13) return "3 moves";
        if (item.Id() == 14) return "5 moves";
        // The amount is ignored for this style, and other ids get no label.
        return {};
    case ItemShowStype::Time:
    {
        // The amount is in seconds. For 7265, hours is 2 and minutes is 121 - 120 = 1; the last 5
        // seconds are dropped.
        const int hours = amount / 3600;
        const int minutes = amount / 60 - 60 * hours;
        // Rounds down, so 59 gives 0min and 3599 gives 59min.
        if (amount < 3600) return std::to_string(amount / 60) + "min";
        // Leaves out a zero minutes part: 3600 to 3659 all give 1h.
        if (minutes == 0) return std::to_string(hours) + "h";
        return std::to_string(hours) + "h" + std::to_string(minutes) + "min";
    }
    case ItemShowStype::Empty:
        return std::to_string(amount);
    }
    // Reached when the style number matches no enumerator, for example 0.
    return {};
}

} // namespace Quindle
