// The level screens' texts with a "{number}" placeholder, as the offer and goal texts write it.
#pragma once

#include <string>

#include "game/localization/GameText.h"

namespace Pombrel::Game::Common
{

class LevelText
{
public:
    // The text with every "{number}" replaced by `n`.
    static std::string WithNumber(Quindle::TextId id, int n)
    {
        const std::string text = Quindle::GameText::Get(id);
        const std::string mark = "{number}", value = std::to_string(n);
        std::string out;
        out.reserve(text.size());
        for (std::size_t i = 0; i < text.size();)
        {
            if (text.compare(i, mark.size(), mark) == 0)
            {
                out += value;
                i += mark.size();
            }
            else
                out += text[i++];
        }
        return out;
    }
};

} // namespace Pombrel::Game::Common
