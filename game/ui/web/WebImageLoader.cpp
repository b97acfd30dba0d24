// The loaders: attach to the cache's record for their address, and leave it when they go away.
#include "game/ui/web/WebImageLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/resource/IResourceManager.h"
#include "game/core/UIServices.h"

namespace Quindle
{

// An empty Url returns false without touching the cache, so Load falls back to the default
// picture.
bool WebImageLoader::LoadTexture(CachedImage::DownloadedHandler onTextureDownloaded,
                                 CachedImage::ErrorHandler onTextureErrorLoading)
{
    if (Url.empty()) return false;
    return WebImageManager::Load(*this, std::move(onTextureDownloaded), std::move(onTextureErrorLoading));
}

void WebImageLoader::Load(const std::string& url, CachedImage::DownloadedHandler onTextureDownloaded,
                          CachedImage::ErrorHandler onTextureErrorLoading)
{
    // Must come before Url changes: Remove finds the old record through the loader's current Url,
    // and a loader left there would still be given the old picture.
    WebImageManager::Remove(*this);
    Url = url;
    if (!LoadTexture(std::move(onTextureDownloaded), std::move(onTextureErrorLoading))) SetDefaultTexture();
}

void WebImageLoader::OnDisable()
{
    WebImageManager::Remove(*this);
}

// Harmless after OnDisable has already run, since removing a loader that is not listed changes
// nothing.
void WebImageLoader::OnDestroy()
{
    WebImageManager::Remove(*this);
}

void UIWebImageLoader::Awake()
{
    m_image = GetGameObject().GetComponent<engine::ui::RawImage>();
}

void UIWebImageLoader::ApplyTexture(const engine::render::TexturePtr& texture)
{
    if (engine::ui::RawImage* image = m_image.Get()) image->texture = texture;
}

// A local path is settled within this call and the two handlers are not invoked for it. An empty
// address is not local, so it takes the base path and ends at the default picture.
void CommonImageLoader::Load(const std::string& url, CachedImage::DownloadedHandler onTextureDownloaded,
                             CachedImage::ErrorHandler onTextureErrorLoading)
{
    if (!IsLocal(url))
    {
        WebImageLoader::Load(url, std::move(onTextureDownloaded), std::move(onTextureErrorLoading));
        return;
    }
    // Leaves the earlier remote address, whose finished download could otherwise replace the
    // built-in picture set below.
    WebImageManager::Remove(*this);
    Url = url;
    engine::render::TexturePtr texture;
    if (!acceptsBuiltinPaths)
        engine::Log::Warning("A picture address without a scheme was not looked up among the built-in "
                             "resources: " +
                             url);
    else if (framework::IResourceManager* resources = UIServices::Resource())
    {
        const framework::Asset asset = resources->LoadAssetSync(url, framework::AssetType::Texture);
        if (auto t = asset.Get<engine::render::Texture>())
            texture = std::const_pointer_cast<engine::render::Texture>(t);
    }
    // With neither a resource nor a default, this sets a null texture, unlike SetDefaultTexture,
    // which then leaves the image as it is.
    SetTexture(texture ? texture : DefaultTexture);
}

void CommonImageLoader::SetDefaultTexture()
{
    if (DefaultTexture) SetTexture(DefaultTexture);
}

void CommonImageLoader::SetTexture(const engine::render::TexturePtr& texture)
{
    if (engine::ui::RawImage* image = Image.Get()) image->texture = texture;
}

} // namespace Quindle
