// The turn engine's flags, written out for logs.
#include "game/match3/model/TurnFlags.h"

namespace Pombrel::Game::Scenes
{

std::string TurnFlags::Describe() const
{
    std::string text;
    for (int i = 0; i < FlagCount; ++i)
    {
        const int count = m_counts[static_cast<std::size_t>(i)];
        if (count <= 0) continue;
        text.append(" ").append(FlagName(static_cast<Flag>(i))).append("=").append(std::to_string(count));
    }
    return text;
}

} // namespace Pombrel::Game::Scenes
