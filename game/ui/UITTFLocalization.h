// Gives a label a font that can draw Thai, Japanese or Korean when the player plays in one of those
// languages.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Quindle
{

class UITTFLocalization : public engine::Component
{
public:
    static inline const std::string jap = "Fonts/ZenMaruGothic-Black";
    static inline const std::string thai = "Fonts/Mali-Bold";
    static inline const std::string kr = "Fonts/NotoSansKR-Black";

    engine::Ref<engine::ui::Text> targetText;
    std::string defaultFont;
    std::string fontPath; // the font applied; empty while the label keeps its own

    // Thai, Japanese and Korean get their font; any other language the label's authored font. The
    // arguments are not read.
    void ApplyLanguageFont(const void* args = nullptr);

protected:
    void Awake() override;
};

// Replaces an image's sprite by the variant drawn for the current language, when there is one.
class UIImageLocalization : public engine::Component
{
public:
    std::string localizationKey; // the file name of the localized sprite

    // "LocalizationImage/{language}/{key}".
    static std::string SpritePath(const std::string& languageName, const std::string& key);

protected:
    void Awake() override;
};

} // namespace Quindle
