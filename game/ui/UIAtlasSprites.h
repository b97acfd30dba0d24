// The sprites of the UI atlas (panels, ribbons, buttons, bars, toasts, icons), loaded once for the forms.
#pragma once

#include <map>
#include <string>

#include "engine/scene2d/Sprite.h"

namespace engine::render
{
class RenderBackend;
}

namespace Quindle
{

// The atlas is the picture "UI/UIAtlas.png" of the built-in resources with its description "UIAtlas.json"
// (sprite name -> rect from the top left, nine-slice border, pivot). Form templates take their sprites from
// here and draw flat shapes while it is not loaded (tools, tests without a renderer).
// Reads an atlas description (sprite name -> rect, border, pivot and pixels per unit) and its picture into
// sprites; false with the reason when either cannot be read.
bool ReadSpriteAtlas(engine::render::RenderBackend& renderer, const std::string& descriptionPath,
                     std::map<std::string, engine::SpritePtr>& out, std::string& error);

class UIAtlasSprites
{
public:
    // Loads the atlas into textures of `renderer`; false, with the reason in `error`, when it cannot.
    static bool Load(engine::render::RenderBackend& renderer, const std::string& descriptionPath,
                     std::string& error);
    // The description under the asset root: <root>/GameMain/Resources/UI/UIAtlas.json.
    static std::string DefaultDescriptionPath();
    // Loads the built-in atlas (the default description) into `renderer`; when it cannot be read, the log
    // says why as an error and the forms draw their flat shapes.
    static bool LoadBuiltIn(engine::render::RenderBackend& renderer);
    // Null when the atlas is not loaded or has no such sprite.
    static engine::SpritePtr Get(const std::string& name);
    static bool IsLoaded();
    static void Unload();
};

} // namespace Quindle
