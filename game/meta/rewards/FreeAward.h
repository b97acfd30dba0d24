// The free award that the award box and the main screen's treasure box give: cash and diamonds by turns
// (starting with cash at every start of the game), shown and paid by the result dialog (10036).
#pragma once

#include <cstdint>
#include <functional>

#include "game/meta/rewards/CongtatulationsData.h"

namespace Quindle
{

struct FreeAward
{
    static constexpr int MinCash = 50;
    static constexpr int MinDiamonds = 5;
    static constexpr int MaxDiamonds = 20;
    static constexpr const char* AdTag = "success_free_box_F";

    // Twice the income of all the levels reached, and never below 50.
    static std::int64_t CashAmount(std::int64_t totalEfficiency);
    // 5 to 20, each as likely.
    static int DiamondAmount();

    // The award of the current kind (none while the kind is none): each flips the kind for the next one and
    // opens the result dialog with its amount; `collect` runs once it is paid. The data it opened with.
    static CongtatulationsData Give(std::function<void()> collect);
    static CongtatulationsData GiveCoin(std::function<void()> collect);
    static CongtatulationsData GiveDiamond(std::function<void()> collect);
};

} // namespace Quindle
