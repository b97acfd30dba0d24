// What the free box's result dialog (10036) shows and pays: cash or diamonds, how many, what runs once they
// are paid, and the interstitial's tag.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/world/kernel/RewardedPropsManager.h"

namespace Quindle
{

struct CongtatulationsData
{
    E_CongtatulationsType CongtatulationsType = E_CongtatulationsType::None;
    // Cash can grow past 32 bits on late levels; diamonds are always small.
    std::int64_t CongtatulationsCount = 0;
    std::function<void()> CollectAction;
    std::string Adtag;
};

} // namespace Quindle
