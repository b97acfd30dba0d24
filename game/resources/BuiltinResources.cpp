// Reading built-in assets from the asset root by resource path and kind.
#include "game/resources/BuiltinResources.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Template.h"
#include "engine/formats/FileUtil.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene2d/Sprite.h"
#include "game/core/AssetRoot.h"
#include "game/resources/AssetUtility.h"
#include "game/resources/SpriteAtlas.h"

namespace Quindle
{

using framework::Asset;
using framework::AssetType;

namespace
{
// Turns a resource path without extension into an asset by trying a list of candidate extensions
// against the asset root. Load checks the path, asks the templates, then hands the first file that
// exists to LoadFile, which decodes it by kind. Textures and sounds need the renderer or audio
// backend to be set beforehand, while text needs neither. Asynchronous loads go through the same
// Load, one frame later, and sprite atlases come back in through LoadTextureFile for their images.
constexpr const char* TextExtensions[] = {"txt", "bytes", "xml", "csv", "json"};
constexpr const char* ImageExtensions[] = {"png", "jpg", "jpeg"};
constexpr const char* AudioExtensions[] = {"wav", "ogg", "mp3"};

// Done on the first poll of a later frame; the file is read then.
class NextFrameRequest final : public BuiltinLoadRequest
{
public:
    // Holds the store weakly, so a pending request does not keep it alive.
    NextFrameRequest(std::weak_ptr<BuiltinResources> store, std::string path, AssetType type,
                     std::string_view hint)
        : m_store(std::move(store)), m_path(std::move(path)), m_type(type), m_hint(hint)
    {
        if (const engine::Engine* e = engine::Engine::Current()) m_frame = e->GetTime().frameCount;
    }
    bool IsDone() override
    {
        if (m_done) return true;
        const engine::Engine* e = engine::Engine::Current();
        // A request made in frame 10 stays pending for polls in frame 10 and loads on a poll in
        // frame 11. Without an engine there is no frame to wait for, and the first poll loads.
        if (e && e->GetTime().frameCount <= m_frame) return false;
        // The load runs inside the poll and blocks it. If the store is gone, the request still
        // becomes done, with an empty result, so a caller polling it does not wait forever.
        if (auto store = m_store.lock()) m_result = store->Load(m_path, m_type, nullptr, m_hint);
        m_done = true;
        return true;
    }
    Asset Result() override { return m_result; }

private:
    std::weak_ptr<BuiltinResources> m_store;
    std::string m_path;
    AssetType m_type;
    std::string m_hint;
    std::uint64_t m_frame = 0;
    bool m_done = false;
    Asset m_result;
};
} // namespace

BuiltinResources::BuiltinResources()
{
    // An atlas is parsed from its own bytes and asks for its images by path through the callback,
    // which leads back to this store. A failed parse gives an empty asset, with the reason in
    // `error`.
    RegisterObjectKind("spriteatlas",
                       [](std::span<const std::uint8_t> bytes, const std::string& file,
                          BuiltinResources& resources, std::string& error) -> Asset
                       {
                           auto atlas = SpriteAtlas::Parse(
                               bytes, file,
                               [&resources](const std::string& path, std::string& why)
                               { return resources.LoadTextureFile(path, why); },
                               &error);
                           return atlas ? Asset::Make<SpriteAtlas>(AssetType::Object,
                                                                   std::shared_ptr<const SpriteAtlas>(atlas))
                                        : Asset();
                       });
}

// A second registration of an extension replaces the loader in place, so its position in the
// search order stays. The extension is compared exactly and is written without a dot.
void BuiltinResources::RegisterObjectKind(const std::string& extension, ObjectLoader loader)
{
    for (auto& [ext, l] : m_ObjectKinds)
        if (ext == extension)
        {
            l = std::move(loader);
            return;
        }
    m_ObjectKinds.emplace_back(extension, std::move(loader));
}

// Example: "Assets/GameMain/Resources/Configs/AssetTable.xml" becomes "Configs/AssetTable". The
// prefix is removed wherever it occurs, not only at the start.
std::string BuiltinResources::ResourcePathOf(std::string_view assetName)
{
    std::string path(assetName);
    const std::string_view prefix = AssetUtility::ResourcesPrefix;
    for (std::size_t at = path.find(prefix); at != std::string::npos; at = path.find(prefix, at))
        path.erase(at, prefix.size());
    const std::size_t dot = path.find_last_of('.');
    if (dot != std::string::npos) path.resize(dot);
    return path;
}

// A dot before the last slash belongs to a folder: "a.b/c" gives an empty result, "a.b/c.txt"
// gives "txt". The result is a view into the argument and must not outlive its text.
std::string_view BuiltinResources::ExtensionOf(std::string_view assetName)
{
    const std::size_t slash = assetName.find_last_of('/');
    const std::size_t dot = assetName.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return assetName.substr(dot + 1);
}

// For the kind Any, image files are listed as textures only; a sprite has to be asked for by its
// own kind. Template and Font yield no candidates, so no file is looked up for them.
std::vector<BuiltinResources::Candidate> BuiltinResources::CandidatesFor(AssetType type,
                                                                         std::string_view extensionHint) const
{
    std::vector<Candidate> out;
    const bool any = type == AssetType::Any;
    if (any || type == AssetType::Text)
        for (const char* e : TextExtensions)
            out.push_back({e, AssetType::Text});
    if (any || type == AssetType::Texture)
        for (const char* e : ImageExtensions)
            out.push_back({e, AssetType::Texture});
    if (type == AssetType::Sprite)
        for (const char* e : ImageExtensions)
            out.push_back({e, AssetType::Sprite});
    if (any || type == AssetType::AudioClip)
        for (const char* e : AudioExtensions)
            out.push_back({e, AssetType::AudioClip});
    if (any || type == AssetType::Object)
        for (const auto& [e, loader] : m_ObjectKinds)
            out.push_back({e, AssetType::Object});
    // The file the asset name names comes first.
    std::stable_partition(out.begin(), out.end(),
                          [&](const Candidate& c) { return c.extension == extensionHint; });
    return out;
}

Asset BuiltinResources::Load(const std::string& resourcePath, AssetType type, std::string* error,
                             std::string_view extensionHint)
{
    if (error) error->clear();
    std::string reason;
    // Checked before the path is used to build a template name or a file name.
    if (!AssetRoot::IsSafeRelativePath(resourcePath, &reason))
    {
        engine::ReportError(error, "Refused built-in resource path: " + reason);
        return {};
    }
    // Templates come from the engine's registry, not from a file here, and are tried first: for
    // the kind Any, a template hides a file of the same path. The full asset name is tried before
    // the bare path.
    if (type == AssetType::Any || type == AssetType::Template)
    {
        const std::string full = std::string(AssetUtility::ResourcesPrefix) + resourcePath + "." +
                                 std::string(AssetUtility::TemplateExtension);
        auto tmpl = engine::Templates::Find(full);
        if (!tmpl) tmpl = engine::Templates::Find(resourcePath);
        if (tmpl) return Asset::FromTemplate(std::move(tmpl));
        // A missing template leaves `error` empty, which tells the caller that it is simply not
        // there.
        if (type == AssetType::Template) return {};
    }
    for (const Candidate& c : CandidatesFor(type, extensionHint))
    {
        const std::string relative = std::string(ResourcesFolder) + "/" + resourcePath + "." + c.extension;
        auto file = AssetRoot::Resolve(relative, &reason);
        if (!file)
        {
            // No file and no reason means that this extension does not exist, so the next one is
            // tried. A reason means a refusal, which ends the whole search.
            if (!reason.empty())
            {
                engine::ReportError(error, "Refused built-in resource '" + resourcePath + "': " + reason);
                return {};
            }
            continue;
        }
        std::string why;
        // The first existing file decides. If it cannot be decoded, the result is empty and the
        // remaining extensions are not tried.
        Asset asset = LoadFile(file->string(), relative, c, why);
        if (!asset && !why.empty()) engine::ReportError(error, why);
        return asset;
    }
    return {};
}

// Shared by both ways of getting at the bytes, a mapped file and a full read, so a missing backend
// and an unreadable sound are reported alike.
Asset BuiltinResources::LoadClip(std::span<const std::uint8_t> bytes, const std::string& displayName,
                                 std::string& error)
{
    if (!m_Audio)
    {
        error = "'" + displayName + "': no sound backend to make a clip with";
        return {};
    }
    engine::audio::AudioClipPtr clip = m_Audio->LoadClip(bytes, displayName);
    if (!clip)
    {
        error = "'" + displayName + "' is not a sound the backend can read";
        return {};
    }
    return Asset::Make<engine::audio::AudioClip>(AssetType::AudioClip,
                                                 std::shared_ptr<const engine::audio::AudioClip>(clip));
}

Asset BuiltinResources::LoadFile(const std::string& file, const std::string& displayName,
                                 const Candidate& candidate, std::string& error)
{
    // A backend that plays nothing wants a clip's length only, which lies in its first and last bytes: the
    // file is looked at where it lies, and a start no longer copies in its megabytes of music.
    if (candidate.kind == AssetType::AudioClip && m_Audio && !m_Audio->ReadsWholeClips())
    {
        engine::MappedFile mapped;
        if (!mapped.Open(file, &error)) return {};
        // The bytes belong to the local mapping, so the clip must not refer to them after this
        // return.
        return LoadClip(mapped.Bytes(), displayName, error);
    }
    auto bytes = engine::FileUtil::ReadAllBytes(file, &error);
    if (!bytes) return {};
    switch (candidate.kind)
    {
    case AssetType::Text:
        return Asset::FromText(displayName, std::string(bytes->begin(), bytes->end()));
    case AssetType::Texture:
    case AssetType::Sprite:
    {
        // Checked before decoding, since a decoded image would be of no use without a renderer to
        // make the texture.
        if (!m_Renderer)
        {
            error = "'" + displayName + "': no drawing backend to make a texture with";
            return {};
        }
        engine::render::Image image;
        if (!engine::render::Image::Decode(*bytes, displayName, image, &error)) return {};
        engine::render::TexturePtr texture = m_Renderer->CreateTexture(image, {}, displayName);
        if (!texture)
        {
            error = "'" + displayName + "': the drawing backend could not make a texture of it";
            return {};
        }
        // A sprite takes the same path as a texture and is wrapped around it at the end.
        if (candidate.kind == AssetType::Sprite)
        {
            std::shared_ptr<const engine::Sprite> sprite = engine::Sprite::FromTexture(std::move(texture));
            return Asset::Make<engine::Sprite>(AssetType::Sprite, std::move(sprite));
        }
        return Asset::Make<engine::render::Texture>(AssetType::Texture,
                                                    std::shared_ptr<const engine::render::Texture>(texture));
    }
    case AssetType::AudioClip:
        return LoadClip(*bytes, displayName, error);
    case AssetType::Object:
        // The loader is called from inside m_ObjectKinds, so it must not register a new kind while
        // it runs: growing the vector would move the entry in use.
        for (auto& [ext, loader] : m_ObjectKinds)
            if (ext == candidate.extension) return loader(*bytes, displayName, *this, error);
        return {};
    // No candidate is made with these kinds; listing them keeps the switch complete without a
    // default.
    case AssetType::Any:
    case AssetType::Template:
    case AssetType::Font:
        break;
    }
    return {};
}

// Reads nothing yet, so even a refused path shows only when the request is polled. The store must
// be owned by a shared_ptr; otherwise weak_from_this is empty and the request ends with an empty
// result.
std::shared_ptr<BuiltinLoadRequest>
BuiltinResources::LoadAsync(const std::string& resourcePath, AssetType type, std::string_view extensionHint)
{
    return std::make_shared<NextFrameRequest>(weak_from_this(), resourcePath, type, extensionHint);
}

// Unlike Load, this takes a path that includes its extension, and a missing file is reported as an
// error instead of being passed over quietly.
engine::render::TexturePtr BuiltinResources::LoadTextureFile(const std::string& relativeFile,
                                                             std::string& error)
{
    const std::string relative = std::string(ResourcesFolder) + "/" + relativeFile;
    std::string reason;
    auto file = AssetRoot::Resolve(relative, &reason);
    if (!file)
    {
        error = reason.empty() ? "'" + relative + "' does not exist" : reason;
        return nullptr;
    }
    // LoadFile goes by the kind here; the "png" only fills the candidate, so a jpg path is decoded
    // as well.
    Asset asset = LoadFile(file->string(), relative, {"png", AssetType::Texture}, error);
    auto texture = asset.Get<engine::render::Texture>();
    // The asset hands out a const texture while the caller needs a mutable pointer. The cast
    // shares ownership, and a failed load stays null.
    return std::const_pointer_cast<engine::render::Texture>(texture);
}

} // namespace Quindle
