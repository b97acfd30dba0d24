// The text ids of the reward dialogs.
#pragma once

#include "game/core/TextId.h"

namespace Quindle::RewardTexts
{

inline constexpr TextId AwardBoxTitle{58001};
inline constexpr TextId Open{58002};
inline constexpr TextId Congratulations{58003};
inline constexpr TextId YouGot{58004};
inline constexpr TextId Collect{56012};
inline constexpr TextId Claim{56301};

} // namespace Quindle::RewardTexts
