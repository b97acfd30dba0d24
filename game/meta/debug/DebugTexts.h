// The text ids of the developer panel.
#pragma once

#include "game/core/TextId.h"
#include "game/meta/minigames/MiniGameTexts.h"

namespace Quindle::DebugTexts
{

// Gives names to the text ids used by the panel's labels, the answers of the commands and the note
// of the back door. The layout passes the ids to its widgets, while DebugHandler turns them into
// text through GameText.
inline constexpr TextId Title{58750};
inline constexpr TextId NeedsWorld{58751};
inline constexpr TextId Refused{58752};
// Formatted with the form's id, as NeedsData is, so both texts take one value.
inline constexpr TextId NotInTheGame{58753};
inline constexpr TextId NeedsData{58754};
inline constexpr TextId TokenNeverShown{58755};
inline constexpr TextId NoSuchProp{58756};
// Formatted with the description from the prop's table row.
inline constexpr TextId PropAdded{58757};
inline constexpr TextId SignDayRefused{58758};
inline constexpr TextId SkipOn{58759};
inline constexpr TextId SkipOff{58760};
inline constexpr TextId InterstitialCount{58761};
inline constexpr TextId SlapCount{58762};
inline constexpr TextId AddStar{58763};
inline constexpr TextId Sleep{58764};
inline constexpr TextId SetSignDay{58765};
inline constexpr TextId ABTests{58766};
inline constexpr TextId AwardBox{58767};
inline constexpr TextId GeneralReward{58768};
inline constexpr TextId PriceSpin{58769};
inline constexpr TextId VideoAdvert{58770};
inline constexpr TextId DeveloperMode{58771};
inline constexpr TextId NoSignIn{58772};
// Shares the mini games' id, so a change of that text shows on this button too.
inline constexpr TextId ScratchCard = MiniGameTexts::ScratchCard;
inline constexpr TextId QuitAfterUnlock{58804};
// The commands' buttons, in the order of DebugHandler::Cmds.
inline constexpr TextId Commands[] = {TextId{58780}, TextId{58781}, TextId{58782}, TextId{58783},
                                      TextId{58784}, TextId{58785}, TextId{58786}, TextId{58787},
                                      TextId{58788}, TextId{58789}, TextId{58790}};

} // namespace Quindle::DebugTexts
