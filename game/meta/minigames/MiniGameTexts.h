// The text ids of the mini games (the words sit with the developer panel's, which opens them too).
#pragma once

#include "game/core/TextId.h"

namespace Quindle::MiniGameTexts
{

inline constexpr TextId ScratchCard{58773};

} // namespace Quindle::MiniGameTexts
