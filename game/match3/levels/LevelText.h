// The texts of the level screens, read from the text tables by id in the player's language.
#pragma once

#include <string>

#include "framework/localization/LocalizationManager.h"
#include "game/core/GameEntry.h"
#include "game/ui/UIServices.h"

namespace Pombrel::Game::Common
{

class LevelText
{
public:
    // The text of `id` ("<NoKey>" and the id when the table lacks it, so a missing text is seen).
    static std::string Get(int id)
    {
        const framework::LocalizationManager* l = Manager();
        return l ? l->GetString(std::to_string(id)) : "<NoKey>" + std::to_string(id);
    }
    // With "{0}", "{1}"... filled in.
    template <typename... Args> static std::string Format(int id, const Args&... args)
    {
        const framework::LocalizationManager* l = Manager();
        return l ? l->GetString(std::to_string(id), args...) : "<NoKey>" + std::to_string(id);
    }
    // The text with every "{number}" replaced by `n`.
    static std::string WithNumber(int id, int n)
    {
        std::string text = Get(id);
        const std::string mark = "{number}", value = std::to_string(n);
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
        return text;
    }

private:
    static const framework::LocalizationManager* Manager()
    {
        if (const framework::LocalizationManager* l = Quindle::GameEntry::Localization()) return l;
        return Quindle::UIServices::Get().localization;
    }
};

} // namespace Pombrel::Game::Common
