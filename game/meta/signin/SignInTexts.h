// The sign-in's texts (content/texts/signin).
#pragma once

#include "game/core/TextId.h"

namespace Quindle::SignInTexts
{
inline constexpr TextId Overseer{166};
inline constexpr TextId Minutes{168};
inline constexpr TextId ClaimDouble{189};
inline constexpr TextId SubTitle{205};
inline constexpr TextId Day{206};
inline constexpr TextId ClaimAll{222}; // day 7's one claim; also an overseer trial for good
inline constexpr TextId ComeTomorrow{223};
inline constexpr TextId OverseerLocked{227};
inline constexpr TextId PropMore{371};
inline constexpr TextId PropNew{372};
inline constexpr TextId Title{58200};
inline constexpr TextId Claim{58201};
inline constexpr TextId Claimed{58202};
inline constexpr TextId Bag{58203};
inline constexpr TextId Button{58204};
inline constexpr TextId PropComing{58205};
inline constexpr TextId NextIn{58206};
} // namespace Quindle::SignInTexts
