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
#include "engine/render/ImageDecodeQueue.h"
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
    // Starts decoding Bytes, or the disk copy when the bytes were let go, on the background thread; the
    // texture comes with a later frame's queue step. False while a request runs or when there is nothing
    // to decode.
    bool LoadTextureFromBytes();
    bool IsDecoding() const { return m_decode != nullptr; }
    // What the cache holds of this picture in memory, in bytes (pixels and encoded bytes).
    std::uint64_t MemoryCost() const;
    // Lets go of the texture and the bytes once the picture is on disk, from where it is decoded again
    // when asked for. False (nothing let go) when it cannot be kept on disk.
    bool Evict();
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
    DownloadStatus Decoded();
    void DropRequest();
    friend class WebImageManager;

    std::shared_ptr<Request> m_www;
    engine::render::ImageDecodeJobPtr m_decode;
    bool m_decodingDiskCopy = false;
    bool m_networkAllowed = true;
    bool m_gaveUp = false;
    // Callers without a loader component hear once of the picture, or of its giving up.
    std::vector<DownloadedHandler> m_onceDownloaded;
    std::vector<ErrorHandler> m_onceFailed;
};

class WebImageManager
{
public:
    static constexpr const char* UrlsPref = "WebImageManagerUrls";
    static constexpr int DefaultActionLimit = 3;
    // The most pictures the cache keeps decoded in memory, and their bytes; past either the oldest are let
    // go (they stay on disk).
    static constexpr std::size_t MaxInMemory = 20;
    static constexpr std::uint64_t MaxMemoryBytes = 128u << 20;
    // The most files and bytes the cache folder (shared with the picture and video loader) keeps; past
    // either the oldest files are deleted.
    static constexpr std::size_t MaxFiles = 200;
    static constexpr std::uint64_t MaxFolderBytes = 256u << 20;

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
    // For callers without a loader component (the picture and video loader): `done` is called once the
    // picture's texture is made, from memory, its disk copy or the network (only when `allowNetwork`), and
    // `failed` once it is given up. Each is called at most once for this call.
    static void Fetch(const std::string& url, bool allowNetwork, CachedImage::DownloadedHandler done,
                      CachedImage::ErrorHandler failed);
    static void Remove(WebImageLoader& imageLoader);
    static void Delete(const std::string& url);
    static void UnloadTextures();

    // Deletes the oldest files of the cache folder while it holds more than MaxFiles or MaxFolderBytes.
    static void TrimCacheFolder();

    // What tests and the report look at.
    static CachedImage* Find(const std::string& url);
    // Pictures held decoded in memory, and their cost in bytes.
    static std::size_t InMemory();
    static std::uint64_t MemoryBytes();
    static std::size_t QueueLength();
    static int ActionLimit();
    // Forgets every record (not the files); the next Init starts over.
    static void Reset();
};

} // namespace Quindle
