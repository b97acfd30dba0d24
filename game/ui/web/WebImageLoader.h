// UI components that show a picture by address through the web image cache.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/ui/web/WebImageManager.h"

namespace Quindle
{

class WebImageLoader : public engine::Component
{
public:
    std::string Url;

    virtual std::string Tag() const { return "WebImageLoader"; }
    // True when the picture was shown at once.
    virtual bool LoadTexture(CachedImage::DownloadedHandler onTextureDownloaded,
                             CachedImage::ErrorHandler onTextureErrorLoading);
    // Leaves the previous address, then shows this one (the default picture while it downloads).
    virtual void Load(const std::string& url, CachedImage::DownloadedHandler onTextureDownloaded = {},
                      CachedImage::ErrorHandler onTextureErrorLoading = {});
    virtual void SetDefaultTexture() = 0;
    virtual void SetTexture(const engine::render::TexturePtr& texture) = 0;

    void SetTextureFromCachedImage(const engine::render::TexturePtr& texture) { SetTexture(texture); }

    void OnDisable() override;
    void OnDestroy() override;
};

// A loader that shows its picture on a raw image of its own object.
class UIWebImageLoader : public WebImageLoader
{
public:
    void Awake() override;
    engine::ui::RawImage* GetImage() const { return m_image.Get(); }

protected:
    void ApplyTexture(const engine::render::TexturePtr& texture);
    void Cleanup() { m_image.Reset(); }

private:
    engine::Ref<engine::ui::RawImage> m_image;
};

// The loader the forms use: remote addresses through the cache, paths without "://" from the built-in
// resources (when the form allows it).
class CommonImageLoader : public WebImageLoader
{
public:
    static constexpr const char* WebUrlProof = "://";

    engine::Ref<engine::ui::RawImage> Image;
    engine::render::TexturePtr DefaultTexture;
    // A form whose addresses come from outside data (a server, remote values) turns this off: a plain path
    // then shows the default picture instead of reaching a built-in resource.
    bool acceptsBuiltinPaths = true;

    std::string Tag() const override { return "CommonImageLoader"; }
    void Load(const std::string& url, CachedImage::DownloadedHandler onTextureDownloaded = {},
              CachedImage::ErrorHandler onTextureErrorLoading = {}) override;
    void SetDefaultTexture() override;
    void SetTexture(const engine::render::TexturePtr& texture) override;
    engine::ui::RawImage* GetImage() const { return Image.Get(); }

    static bool IsLocal(const std::string& url)
    {
        return !url.empty() && url.find(WebUrlProof) == std::string::npos;
    }
};

} // namespace Quindle
