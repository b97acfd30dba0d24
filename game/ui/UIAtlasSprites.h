// The sprites of the UI atlas (panels, ribbons, buttons, bars, toasts, icons), loaded once for the forms.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene2d/Sprite.h"

namespace engine::render
{
class RenderBackend;
class RawPixelsFile;
} // namespace engine::render

namespace Quindle
{

// The atlas is the picture "UI/UIAtlas.png" of the built-in resources with its description "UIAtlas.json"
// (sprite name -> rect from the top left, nine-slice border, pivot). Form templates take their sprites from
// here and draw flat shapes while it is not loaded (tools, tests without a renderer).
// Reads an atlas description (sprite name -> rect, border, pivot and pixels per unit) and its picture into
// sprites; false with the reason when either cannot be read.
// With `pixels`, a raw picture's file and each sprite's rect in it are kept there too (empty for a PNG).
struct SpriteAtlasPixels
{
    std::shared_ptr<const engine::render::RawPixelsFile> file;
    std::map<std::string, engine::render::RectInt> areas;
};
// A sprite's entry as a description gives it; each field is checked where the sprite is made, in the order
// the errors are told.
struct AtlasSpriteEntry
{
    bool isObject = false;
    bool rectOk = false;
    float rect[4] = {0, 0, 0, 0};
    bool hasBorder = false, borderOk = false;
    float border[4] = {0, 0, 0, 0};
    bool hasPivot = false, pivotOk = false;
    float pivot[2] = {0.5f, 0.5f};
    bool hasPpu = false, ppuOk = false;
    float ppu = 0;
    bool operator==(const AtlasSpriteEntry&) const = default;
};
struct AtlasDescription
{
    std::string picture;
    std::map<std::string, AtlasSpriteEntry> sprites; // by name, as the document orders its keys
    bool operator==(const AtlasDescription&) const = default;
};
// A description's text read into its picture and sprites; false, with the error naming the file, when it is
// no atlas description. The plain form the atlases ship in is read in one pass; any other text (or with
// `wholeDocument`, every text) is read as a whole document, which gives the same description.
bool ReadAtlasDescription(const std::string& text, const std::string& descriptionPath, AtlasDescription& out,
                          std::string& error, bool wholeDocument = false);
bool ReadSpriteAtlas(engine::render::RenderBackend& renderer, const std::string& descriptionPath,
                     std::map<std::string, engine::SpritePtr>& out, std::string& error,
                     SpriteAtlasPixels* pixels = nullptr);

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
    // A sprite's own pixels in memory (rows top to bottom), for a picture the game changes on the CPU (a
    // scratch card's covering); false when the atlas is not loaded from a raw picture, has no such sprite or
    // cannot be read.
    static bool ReadPixels(const std::string& name, engine::render::Image& out);
    static bool IsLoaded();
    static void Unload();
};

} // namespace Quindle
