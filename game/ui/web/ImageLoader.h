// Pictures and videos by address, with a memory cache of the 20 used last (and 128 MB at most) and a disk
// cache shared with the web image cache, through which the pictures are downloaded and decoded off the main
// thread. A caller that gets nothing back hears of the picture on the event bus (ImageLoaded).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/web/LruCache.h"

#include "engine/scene2d/Sprite.h"

namespace Quindle
{

class ILoadedResource : public engine::Object
{
};

class FileResource : public ILoadedResource
{
public:
    explicit FileResource(std::string localPath);
    FileResource(std::string remoteUrl, std::vector<std::uint8_t> bytes);

    bool IsLocal() const { return isLocal; }
    const std::string& GetSourcePath() const { return isLocal ? localPath : remoteUrl; }
    const std::vector<std::uint8_t>& GetFileBytes() const { return fileBytes; }
    void SetFileBytes(std::vector<std::uint8_t> bytes) { fileBytes = std::move(bytes); }
    void SetLocalPath(std::string path);

private:
    bool isLocal = false;
    std::string localPath;
    std::string remoteUrl;
    std::vector<std::uint8_t> fileBytes;
};

class TextureResource : public ILoadedResource
{
public:
    TextureResource(engine::render::TexturePtr texture, std::vector<std::uint8_t> encoded, int width,
                    int height);
    const engine::render::TexturePtr& GetLoadedTexture() const { return m_texture; }
    // The picture as it was downloaded (its header checked, its pixels decoded once), kept until its disk
    // copy is written.
    const std::vector<std::uint8_t>& EncodedBytes() const { return m_encoded; }
    void ReleaseBytes() { m_encoded = {}; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // What holding it costs: its pixels and the bytes not yet written.
    std::uint64_t MemoryCost() const;
    // A sprite of the whole texture, pivot in the middle.
    std::shared_ptr<const engine::Sprite> MakeSprite() const;

private:
    engine::render::TexturePtr m_texture;
    std::vector<std::uint8_t> m_encoded;
    int m_width = 0;
    int m_height = 0;
};

using LoadedResourcePtr = std::shared_ptr<ILoadedResource>;

class IResourceRequest
{
public:
    using Success = std::function<void(LoadedResourcePtr)>;
    using Failure = std::function<void(const std::string&)>;

    virtual ~IResourceRequest() = default;
    virtual bool CanHandle(const std::string& url) const = 0;
    // Null (and `error` set) when the file cannot be used. Read on the calling thread: the game's own files.
    virtual LoadedResourcePtr LoadFromCache(const std::string& cachePath, std::string* error) = 0;
    // Exactly one of the two is called, on the main thread.
    virtual void Download(const std::string& url, Success successAction, Failure errorAction) = 0;
    virtual bool SaveToCache(const std::string& cachePath, ILoadedResource& resource, std::string* error) = 0;
};

class TextureRequest : public IResourceRequest
{
public:
    static constexpr std::uint64_t MaxBytes = 8u << 20;
    static constexpr float TimeoutSeconds = 30.0f;
    static std::unique_ptr<TextureRequest> Create() { return std::make_unique<TextureRequest>(); }

    bool CanHandle(const std::string& url) const override;
    LoadedResourcePtr LoadFromCache(const std::string& cachePath, std::string* error) override;
    void Download(const std::string& url, Success successAction, Failure errorAction) override;
    // Through the web image cache, with its retries: from its disk copy, and from the network only when
    // `allowNetwork`. The picture is decoded off the main thread; the callbacks come on it.
    void Fetch(const std::string& url, bool allowNetwork, Success successAction, Failure errorAction);
    bool SaveToCache(const std::string& cachePath, ILoadedResource& resource, std::string* error) override;
};

class FileRequest : public IResourceRequest
{
public:
    static constexpr std::uint64_t MaxBytes = 64u << 20;
    static constexpr float TimeoutSeconds = 120.0f;
    static std::unique_ptr<FileRequest> Create() { return std::make_unique<FileRequest>(); }

    bool CanHandle(const std::string& url) const override;
    LoadedResourcePtr LoadFromCache(const std::string& cachePath, std::string* error) override;
    void Download(const std::string& url, Success successAction, Failure errorAction) override;
    bool SaveToCache(const std::string& cachePath, ILoadedResource& resource, std::string* error) override;
    // An MP4 file starts with its "ftyp" box.
    static bool IsVideo(const std::vector<std::uint8_t>& bytes);
};

class ImageLoader : public MonoSingleton<ImageLoader>
{
public:
    static constexpr const char* LocalCacheKey = "LOCAL_IMAGE_CACHE";
    static constexpr std::int32_t MemoryCount = 20;
    static constexpr std::uint64_t MemoryBytes = 128u << 20;
    static constexpr int ExpiryHours = 168;

    ImageLoader();

    // The resource when it is in memory (or a video or one of the game's own files on disk); otherwise null,
    // and a picture's disk copy is decoded (with `autoLoadRemote`, or else it is downloaded), the result
    // announced with Constant::Event::ImageLoaded (address, resource).
    LoadedResourcePtr GetImageAutoLoad(const std::string& url, bool autoLoadRemote);
    LoadedResourcePtr GetImageOrLoad(const std::string& url) { return GetImageAutoLoad(url, true); }
    void Preload(const std::string& url) { GetImageAutoLoad(url, true); }
    // Whether the disk copy exists (despite the name, on disk).
    bool HasFileInRAM(const std::string& url);

    std::string CachePathOf(const std::string& url) const;
    static bool IsVideoUrl(const std::string& url);
    bool IsLoading(const std::string& url) const;
    const std::vector<std::string>& CachedUrls() const { return cachedUrls; }
    const LruCache<std::string, LoadedResourcePtr>& MemoryCache() const { return memoryCache; }

private:
    void Initialise();
    void LoadImageFromRemote(const std::string& url, IResourceRequest& request, bool allowNetwork = true);
    void StoreCachedUrls();

    std::vector<std::unique_ptr<IResourceRequest>> requests;
    std::vector<std::string> loadingUrls;
    std::vector<std::string> cachedUrls;
    LruCache<std::string, LoadedResourcePtr> memoryCache{MemoryCount, MemoryBytes};
    bool initialized = false;
    std::string m_cacheDirectory;
};

} // namespace Quindle
