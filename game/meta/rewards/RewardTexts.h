// The text ids of the reward dialogs.
#pragma once

#include "game/core/TextId.h"

namespace Quindle::RewardTexts
{

// Gives the dialogs' localized texts names fixed at compile time, so that layouts pass YouGot or
// Claim instead of bare numbers; the ids come from separate ranges and follow no order, so a new
// one can't be derived from its neighbour.
inline constexpr TextId AwardBoxTitle{58701};
inline constexpr TextId Open{58702};
inline constexpr TextId Congratulations{58703};
inline constexpr TextId YouGot{58704};
inline constexpr TextId Vip{52033};
inline constexpr TextId VipAbout{52044};
inline constexpr TextId NoMoreAds{52041};
inline constexpr TextId MegaOverseer{52030};
inline constexpr TextId VipDiamonds{58710};
inline constexpr TextId VipLook{58711};
inline constexpr TextId PriceWheel{58720};
inline constexpr TextId Spin{58721};
inline constexpr TextId NewPrice{58722};
inline constexpr TextId StartProduction{58723};
inline constexpr TextId SpinAgain{58724};
inline constexpr TextId Collect{56012};
inline constexpr TextId Claim{56301};

} // namespace Quindle::RewardTexts
