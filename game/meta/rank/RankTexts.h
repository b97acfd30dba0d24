// The rank ladder's texts (content/texts/rank); the titles' own texts are keys of their table rows.
#pragma once

#include "game/core/TextId.h"

namespace Quindle::RankTexts
{
inline constexpr TextId Title{54017};
inline constexpr TextId First{58300};
inline constexpr TextId Second{58301};
inline constexpr TextId Third{58302};
inline constexpr TextId Me{58303};
inline constexpr TextId Titles{58304};
inline constexpr TextId About{58305};
} // namespace Quindle::RankTexts
