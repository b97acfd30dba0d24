// Language fonts and localized images.
#include "game/ui/UITTFLocalization.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/localization/LocalizationManager.h"
#include "game/core/UIServices.h"
#include "game/ui/UIAssets.h"

namespace Quindle
{

namespace
{
// Chooses a label's font and an image's sprite by the current language as each component wakes.
// Without a localization manager the language counts as Unspecified, and the label keeps its own
// font. A later change of language reaches a label only through another call of ApplyLanguageFont;
// the image has no such call.
framework::Language CurrentLanguage()
{
    const framework::LocalizationManager* localization = UIServices::Localization();
    return localization ? localization->GetLanguage() : framework::Language::Unspecified;
}
} // namespace

void UITTFLocalization::Awake()
{
    targetText = GetComponent<engine::ui::Text>();
    // Taken before the first ApplyLanguageFont, which overwrites text->font; read later, it could
    // record a language font as the label's own.
    if (engine::ui::Text* text = targetText.Get()) defaultFont = text->font;
    ApplyLanguageFont();
}

void UITTFLocalization::ApplyLanguageFont(const void*)
{
    engine::ui::Text* text = targetText.Get();
    if (!text) return;
    const std::string* path = nullptr;
    switch (CurrentLanguage())
    {
    case framework::Language::Thai:
        path = &thai;
        break;
    case framework::Language::Japanese:
        path = &jap;
        break;
    case framework::Language::Korean:
        path = &kr;
        break;
    default:
        break;
    }
    // Also undoes an earlier Thai, Japanese or Korean font when the method is called again after a
    // change of language.
    if (!path)
    {
        fontPath.clear();
        text->font = defaultFont;
        return;
    }
    fontPath = *path;
    // A font that is missing leaves the label with a name that draws nothing, as a missing resource does.
    text->font = *path;
}

std::string UIImageLocalization::SpritePath(const std::string& languageName, const std::string& key)
{
    return "LocalizationImage/" + languageName + "/" + key;
}

void UIImageLocalization::Awake()
{
    engine::ui::Image* image = GetComponent<engine::ui::Image>();
    if (!image) return;
    const char* language = framework::ToString(CurrentLanguage());
    // A null language name becomes an empty one, since a std::string must not be built from null.
    // When no sprite is found the image keeps the one it has.
    if (auto sprite = UIAssets::LoadResourceSprite(SpritePath(language ? language : "", localizationKey)))
        image->sprite = std::move(sprite);
}

} // namespace Quindle
