// The props screens' and draws' texts.
#pragma once

#include "game/core/TextId.h"

namespace Quindle::PropsTexts
{

// The names of ranks 1 to 5.
inline constexpr TextId Ranks[] = {TextId{57301}, TextId{57302}, TextId{57303}, TextId{57304}, TextId{57305}};
inline constexpr TextId TapToOpen{57306};
inline constexpr TextId TapToClose{57307};
inline constexpr TextId Title{57308};
inline constexpr TextId Skins{57309};
inline constexpr TextId Vehicles{57310};
inline constexpr TextId NotCollected{57311};
inline constexpr TextId Wear{57312};
inline constexpr TextId TakeOff{57313};
inline constexpr TextId Upgrade{57314};
inline constexpr TextId Draw{57315};
inline constexpr TextId GrandDraw{57316};
inline constexpr TextId Level{57317}; // "Lv.{0}"
inline constexpr TextId DrawNotReady{57318};
inline constexpr TextId Collected{57320};
inline constexpr TextId TreasureBox{57321};
inline constexpr TextId NewProps{57322};
inline constexpr TextId Porters{57323};
inline constexpr TextId Waiters{57324};
inline constexpr TextId Worn{57325};
inline constexpr TextId Cash{57326};
inline constexpr TextId Carry{57327};
inline constexpr TextId Speed{57328};
// The first-look choice: the toast of a confirm with nothing chosen, the title, the confirm button.
inline constexpr TextId ChooseLookFirst{57330};
inline constexpr TextId ChooseLook{57331};
inline constexpr TextId Confirm{57332};

} // namespace Quindle::PropsTexts
