// The built text table of a language, read by the game's code as in a run, for as long as the object lives.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "framework/localization/LocalizationManager.h"
#include "game/core/AssetRoot.h"
#include "game/core/UIServices.h"
#include "game/localization/LanguageFonts.h"
#include "game/localization/TextTables.h"

namespace Quindle::test
{

class LoadedTexts
{
public:
    explicit LoadedTexts(framework::Language language = framework::Language::English)
        : m_previousRoot(AssetRoot::Get()), m_previous(UIServices::Localization())
    {
        AssetRoot::Set(QUINDLE_ASSET_ROOT);
        LanguageFonts::RegisterAll();
        Use(language);
        UIServices::Managers managers = UIServices::Get();
        managers.localization = &manager;
        UIServices::Set(std::move(managers));
    }
    ~LoadedTexts()
    {
        UIServices::Managers managers = UIServices::Get();
        if (managers.localization == &manager)
        {
            managers.localization = m_previous;
            UIServices::Set(std::move(managers));
        }
        AssetRoot::Set(m_previousRoot);
    }
    LoadedTexts(const LoadedTexts&) = delete;
    LoadedTexts& operator=(const LoadedTexts&) = delete;

    // The table of `language` in place of the one read so far; labels made from now on read it.
    void Use(framework::Language language)
    {
        std::string error;
        if (!TextTables::Load(manager, language, error)) throw std::runtime_error(error);
    }

    framework::LocalizationManager manager;

private:
    std::filesystem::path m_previousRoot;
    framework::LocalizationManager* m_previous;
};

} // namespace Quindle::test
