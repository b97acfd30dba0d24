// The process-wide cache of pictures by address: one record per address, a download queue throttled per
// frame, and the pictures kept on disk between runs under "<data>/ImageCache/<sha1 of the address>".
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/net/Http.h"
#include "engine/render/Texture.h"

namespace engine::render
{
class RenderBackend;
}

namespace Quindle
{

class WebImageLoader;

enum class DownloadStatus : std::int32_t
{
    Done = 0,
    NotDone = 1,
    Error = 2,
    FormatNotSupported = 3,
};

// One address: its request, picture, encoded bytes and the loaders waiting for it.
class CachedImage
{
public:
    using DownloadedHandler = std::function<void(CachedImage&)>;
    using ErrorHandler = std::function<void(CachedImage&, DownloadStatus)>;

    static constexpr float FailErrorTime = 0.5f;
    // A failing address is tried this many times, each wait twice the one before; then it gives up.
    static constexpr int MaxAttempts = 5;
    static constexpr float TimeoutSeconds = 30.0f;
    static constexpr std::uint64_t MaxBytes = 8u << 20;

    CachedImage(const std::string& cacheFolder, std::string url, bool createTexture);

    std::chrono::seconds CacheExpiry{std::chrono::hours(24 * 7)};
    std::string CacheFilePath;
    std::string Url;
    std::string EncryptedUrl;
    engine::render::TexturePtr Texture;
    std::vector<std::uint8_t> Bytes;
    float ErrorTimer = 0;
    int Attempts = 0;
    std::vector<engine::Ref<WebImageLoader>> WebImageLoaders;
    std::vector<DownloadedHandler> OnTextureDownloaded;
    std::vector<ErrorHandler> OnTextureErrorLoading;

    void AddImageLoader(WebImageLoader& loader);
    void RemoveImageLoader(WebImageLoader& loader);
    bool HasImageLoader(const WebImageLoader& loader) const;
    void SetTextureToWebImageLoader(WebImageLoader& loader);
    // Decodes Bytes into Texture; false while a request runs or when there is nothing to decode.
    bool LoadTextureFromBytes();
    bool HasExpired() const;
    void DeleteImage();
    void UnloadTexture();
    bool HasRequest() const { return m_www != nullptr; }
    bool GaveUp() const { return m_gaveUp; }

    void InitWWW();
    DownloadStatus IsTextureDownloaded();
    static bool IsGif(const std::vector<std::uint8_t>& bytes);
    // PNG and JPEG are the kinds a picture may have.
    static bool IsPicture(const std::vector<std::uint8_t>& bytes);

private:
    struct Request
    {
        engine::HttpHandle handle = 0;
        bool done = false;
        engine::HttpResponse response;
    };
    DownloadStatus Failed(DownloadStatus status);
    void DropRequest();

    std::shared_ptr<Request> m_www;
    bool m_gaveUp = false;
};

class WebImageManager
{
public:
    static constexpr const char* UrlsPref = "WebImageManagerUrls";
    static constexpr int DefaultActionLimit = 3;

    // Where textures are made; without one pictures are kept as bytes only.
    static void SetRenderer(engine::render::RenderBackend* renderer);
    static engine::render::RenderBackend* Renderer();
    // The cache folder is "<data folder>/ImageCache".
    static void SetDataFolder(const std::string& dataFolder);
    static const std::string& CachePath();

    // Restores the pictures saved by earlier runs; `actionLimit` records are worked on per frame.
    static void Init(int actionLimit);
    static void LateUpdate(float deltaSeconds);
    static void SaveCachedImages();

    static bool Load(WebImageLoader& imageLoader, CachedImage::DownloadedHandler onTextureDownloaded = {},
                     CachedImage::ErrorHandler onTextureErrorLoading = {});
    static void Preload(const std::string& url, CachedImage::DownloadedHandler onTextureDownloaded = {});
    static void Remove(WebImageLoader& imageLoader);
    static void Delete(const std::string& url);
    static void UnloadTextures();

    // What tests and the report look at.
    static CachedImage* Find(const std::string& url);
    static std::size_t QueueLength();
    static int ActionLimit();
    // Forgets every record (not the files); the next Init starts over.
    static void Reset();
};

} // namespace Quindle
