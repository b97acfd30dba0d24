// The text ids of the video tickets' introduction and the new-user gift.
#pragma once

#include "game/core/TextId.h"

namespace Quindle::TicketTexts
{

inline constexpr TextId Title{58800};
inline constexpr TextId About{58801};
inline constexpr TextId FirstTwo{58802};
inline constexpr TextId NewUserGift{58803};

} // namespace Quindle::TicketTexts
