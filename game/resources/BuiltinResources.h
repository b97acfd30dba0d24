// The built-in resources: assets read from the files under <asset root>/GameMain/Resources and the templates.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/resources/BuiltinAssetSource.h"

#include "engine/render/Texture.h"

namespace engine::render
{
class RenderBackend;
}
namespace engine::audio
{
class AudioBackend;
}

namespace Quindle
{

// A resource path names a file without its extension; the kind asked for decides which extensions are
// tried: text (txt, bytes, xml, csv, json) as framework::TextAsset, textures and sprites (png, jpg, jpeg),
// audio clips (wav, ogg, mp3), and the object kinds registered by extension (spriteatlas). Templates are
// the engine's registered templates, found under "Assets/GameMain/Resources/<path>.prefab" or under the
// resource path itself. With the kind Any, a template comes first, then the file kinds in that order.
// Of two files that differ only in extension, the one named by the asset name is taken. A path that
// would leave the asset root is refused and logged.
class BuiltinResources final : public BuiltinAssetSource,
                               public std::enable_shared_from_this<BuiltinResources>
{
public:
    static constexpr std::string_view ResourcesFolder = "GameMain/Resources";

    using ObjectLoader =
        std::function<framework::Asset(std::span<const std::uint8_t> bytes, const std::string& file,
                                       BuiltinResources& resources, std::string& error)>;

    BuiltinResources();

    // Textures, sprites and atlases need a drawing backend, clips a sound backend; without one those kinds
    // fail to load with a message saying so.
    void SetRenderBackend(engine::render::RenderBackend* renderer) { m_Renderer = renderer; }
    void SetAudioBackend(engine::audio::AudioBackend* audio) { m_Audio = audio; }
    // Files with this extension load as the asset the loader makes of their bytes (kind Object or Any).
    void RegisterObjectKind(const std::string& extension, ObjectLoader loader);

    // The built-in resource path of an asset name: every "Assets/GameMain/Resources/" removed, then cut
    // before the last "." (a name without "." is kept whole).
    static std::string ResourcePathOf(std::string_view assetName);

    framework::Asset Load(const std::string& resourcePath, framework::AssetType type,
                          std::string* error = nullptr, std::string_view extensionHint = {}) override;
    // Done on the frame after it was asked for.
    std::shared_ptr<BuiltinLoadRequest> LoadAsync(const std::string& resourcePath, framework::AssetType type,
                                                  std::string_view extensionHint = {}) override;
    // The extension of an asset name, without its "." ("" when the file name has none).
    static std::string_view ExtensionOf(std::string_view assetName);

    // A texture by its path relative to the resources folder, extension included (atlas entries use it).
    engine::render::TexturePtr LoadTextureFile(const std::string& relativeFile, std::string& error);

private:
    struct Candidate
    {
        std::string extension;
        framework::AssetType kind;
    };
    std::vector<Candidate> CandidatesFor(framework::AssetType type, std::string_view extensionHint) const;
    framework::Asset LoadFile(const std::string& file, const std::string& displayName,
                              const Candidate& candidate, std::string& error);
    framework::Asset LoadClip(std::span<const std::uint8_t> bytes, const std::string& displayName,
                              std::string& error);

    engine::render::RenderBackend* m_Renderer = nullptr;
    engine::audio::AudioBackend* m_Audio = nullptr;
    std::vector<std::pair<std::string, ObjectLoader>> m_ObjectKinds;
};

} // namespace Quindle
