// The two-level cache of pictures and videos: memory (the 20 used last), then disk, then the network.
#include "game/ui/web/ImageLoader.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/render/RenderBackend.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/ui/web/FileHelper.h"
#include "game/ui/web/PrefsListHelper.h"
#include "game/ui/web/Sha1Helper.h"
#include "game/ui/web/WebAddress.h"
#include "game/ui/web/WebImageManager.h"

namespace Quindle
{

namespace
{
// Finds a picture or video by its address: in memory first, then among the game's own files or in
// the disk cache, then on the network. GetImageAutoLoad is the way in. It picks the first request
// type that accepts the address, returns what is ready, and leaves the rest to
// LoadImageFromRemote, which announces the result by an event. cachedUrls records which addresses
// have a disk file, and loadingUrls which are under way. Initialise must fill the request list and
// cachedUrls before either is searched.
bool EndsWith(const std::string& text, std::string_view end)
{
    return std::string_view(text).ends_with(end);
}

// Starts a bounded GET of a remote address; anything else fails at once with the reason.
void Get(const std::string& url, std::uint64_t maxBytes, float timeout,
         std::function<void(const engine::HttpResponse&)> done)
{
    std::string why;
    if (WebAddress::Classify(url, &why) != WebAddressKind::Remote)
    {
        engine::HttpResponse refused;
        refused.error = engine::HttpError::Transport;
        refused.errorText = "refused address: " + why;
        // A refusal calls back before Get returns, so the caller's bookkeeping must be in place
        // beforehand.
        done(refused);
        return;
    }
    engine::HttpRequest request;
    request.url = url;
    request.maxBodyBytes = maxBytes;
    request.timeoutSeconds = timeout;
    engine::Http::Send(std::move(request), std::move(done));
}

std::string ErrorText(const engine::HttpResponse& response)
{
    if (!response.errorText.empty()) return response.errorText;
    return "status " + std::to_string(response.statusCode);
}
} // namespace

FileResource::FileResource(std::string path) : isLocal(true), localPath(std::move(path)) {}

FileResource::FileResource(std::string url, std::vector<std::uint8_t> bytes)
    : isLocal(false), remoteUrl(std::move(url)), fileBytes(std::move(bytes))
{
}

// After this the resource stands for a file on disk. Its byte vector is empty, so CostOf counts it
// as 0.
void FileResource::SetLocalPath(std::string path)
{
    fileBytes = {};
    localPath = std::move(path);
    isLocal = true;
}

TextureResource::TextureResource(engine::render::TexturePtr texture, std::vector<std::uint8_t> encoded,
                                 int width, int height)
    : m_texture(std::move(texture)), m_encoded(std::move(encoded)), m_width(width), m_height(height)
{
}

std::uint64_t TextureResource::MemoryCost() const
{
    // Counts four bytes a pixel plus the encoded bytes still held: 1024 by 512 gives 2,097,152
    // before those. The cast comes first so that the product is worked out in 64 bits.
    return static_cast<std::uint64_t>(m_width) * m_height * 4 + m_encoded.size();
}

namespace
{
// Gives the memory cache the weight of an entry. A null resource fails both casts and counts as 0.
std::uint64_t CostOf(const LoadedResourcePtr& resource)
{
    if (const auto* texture = dynamic_cast<const TextureResource*>(resource.get()))
        return texture->MemoryCost();
    if (const auto* file = dynamic_cast<const FileResource*>(resource.get()))
        return file->GetFileBytes().size();
    return 0;
}
} // namespace

std::shared_ptr<const engine::Sprite> TextureResource::MakeSprite() const
{
    if (!m_texture) return nullptr;
    return engine::Sprite::FromTexture(m_texture);
}

// Compares the exact ending, case included: "a.png" is accepted, while "a.PNG" and "a.png?x=1" are
// not.
bool TextureRequest::CanHandle(const std::string& url) const
{
    return EndsWith(url, ".png") || EndsWith(url, ".jpg");
}

namespace
{
LoadedResourcePtr TextureFromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                   std::string* error)
{
    // The header is checked before the decoder sees the bytes, so other formats are turned away
    // early.
    if (!CachedImage::IsPicture(bytes))
    {
        if (error) *error = name + ": not a PNG or JPEG picture";
        return nullptr;
    }
    engine::render::Image image;
    if (!engine::render::Image::Decode(bytes, name, image, error)) return nullptr;
    engine::render::TexturePtr texture;
    // Without a renderer the texture stays null, yet the resource is still returned with its width
    // and height. MakeSprite then gives null.
    if (engine::render::RenderBackend* renderer = WebImageManager::Renderer())
        texture = renderer->CreateTexture(image, {}, name);
    // The encoded bytes are left empty because they were just read from a file and need no saving.
    return std::make_shared<TextureResource>(std::move(texture), std::vector<std::uint8_t>{}, image.Width(),
                                             image.Height());
}
} // namespace

LoadedResourcePtr TextureRequest::LoadFromCache(const std::string& cachePath, std::string* error)
{
    std::optional<std::vector<std::uint8_t>> bytes = FileHelper::ReadAllBytes(cachePath, error);
    if (!bytes) return nullptr;
    return TextureFromBytes(*bytes, cachePath, error);
}

void TextureRequest::Download(const std::string& url, Success successAction, Failure errorAction)
{
    Fetch(url, true, std::move(successAction), std::move(errorAction));
}

void TextureRequest::Fetch(const std::string& url, bool allowNetwork, Success successAction,
                           Failure errorAction)
{
    std::string why;
    // The address is checked only when the network may be used; a refusal calls errorAction before
    // Fetch returns.
    if (allowNetwork && WebAddress::Classify(url, &why) != WebAddressKind::Remote)
        return errorAction("refused address: " + why);
    WebImageManager::Fetch(
        url, allowNetwork,
        [successAction](CachedImage& record)
        {
            const engine::render::TexturePtr& texture = record.Texture;
            // A record without a texture still counts as a success, with a size of 0 by 0. The
            // encoded bytes go along so that SaveToCache can write them.
            successAction(std::make_shared<TextureResource>(
                texture, record.Bytes, texture ? texture->Width() : 0, texture ? texture->Height() : 0));
        },
        [errorAction, allowNetwork](CachedImage& record, DownloadStatus status)
        {
            // The wording follows the cause: a wrong format first, then used-up attempts, or an
            // unreadable disk copy when the network was not allowed.
            errorAction(status == DownloadStatus::FormatNotSupported ? "not a picture the game shows"
                        : allowNetwork ? "given up after " + std::to_string(record.Attempts) + " attempts"
                                       : "its disk copy could not be read");
        });
}

bool TextureRequest::SaveToCache(const std::string& cachePath, ILoadedResource& resource, std::string* error)
{
    auto* texture = dynamic_cast<TextureResource*>(&resource);
    if (!texture)
    {
        if (error) *error = cachePath + ": not a picture";
        return false;
    }
    // A file already under this name counts as saved, since the name is derived from the address.
    // The bytes are dropped either way, which lowers the entry's memory cost.
    if (FileHelper::Exists(cachePath))
    {
        texture->ReleaseBytes();
        return true;
    }
    // The bytes are gone once ReleaseBytes has run, and a picture from TextureFromBytes never had
    // them.
    if (texture->EncodedBytes().empty())
    {
        if (error) *error = cachePath + ": the picture's bytes are no longer held";
        return false;
    }
    // The bytes as they came: their header was checked and they were decoded once already. Written whole
    // or not at all, so a failed write leaves no half picture for the next run.
    if (!FileHelper::WriteAllBytes(cachePath, texture->EncodedBytes(), error)) return false;
    texture->ReleaseBytes();
    return true;
}

bool FileRequest::CanHandle(const std::string& url) const
{
    return EndsWith(url, ".mp4");
}

bool FileRequest::IsVideo(const std::vector<std::uint8_t>& bytes)
{
    // An MP4 file opens with a box: four bytes of length, then the type "ftyp" in bytes 4 to 7.
    // Asking for 12 bytes first keeps these reads in range and leaves room for the brand that
    // follows.
    return bytes.size() >= 12 && bytes[4] == 'f' && bytes[5] == 't' && bytes[6] == 'y' && bytes[7] == 'p';
}

// Only wraps the path and opens nothing, so it succeeds even for a missing file. GetImageAutoLoad
// therefore checks that a cached video exists before it calls this.
LoadedResourcePtr FileRequest::LoadFromCache(const std::string& cachePath, std::string* /*error*/)
{
    return std::make_shared<FileResource>(cachePath);
}

void FileRequest::Download(const std::string& url, Success successAction, Failure errorAction)
{
    Get(url, MaxBytes, TimeoutSeconds,
        [url, successAction, errorAction](const engine::HttpResponse& response)
        {
            if (!response.IsSuccess()) return errorAction(ErrorText(response));
            // A successful status does not prove the content, so an error page sent in place of a
            // video is rejected before it can reach the disk.
            if (!IsVideo(response.body)) return errorAction(url + ": the answer is not an MP4 video");
            successAction(std::make_shared<FileResource>(url, response.body));
        });
}

bool FileRequest::SaveToCache(const std::string& cachePath, ILoadedResource& resource, std::string* error)
{
    auto* file = dynamic_cast<FileResource*>(&resource);
    if (!file)
    {
        if (error) *error = cachePath + ": not a video";
        return false;
    }
    // The cache name is a bare hash, so the ending is added here. HasFileInRAM, Initialise and
    // GetImageAutoLoad add the same ending when they look for the file, and all of them must
    // agree.
    const std::string path = cachePath + ".mp4";
    if (!FileHelper::Exists(path) && !FileHelper::WriteAllBytes(path, file->GetFileBytes(), error))
        return false;
    // The path is set only once the file exists, because this call also empties the bytes it was
    // written from.
    file->SetLocalPath(path);
    return true;
}

ImageLoader::ImageLoader() = default;

bool ImageLoader::IsVideoUrl(const std::string& url)
{
    return EndsWith(url, ".mp4");
}

std::string ImageLoader::CachePathOf(const std::string& url) const
{
    const std::string& folder = m_cacheDirectory.empty() ? WebImageManager::CachePath() : m_cacheDirectory;
    // Hashing turns an address of any length, slashes included, into a fixed-length file name.
    return folder + "/" + Sha1Helper::Sha1Hex(url);
}

bool ImageLoader::IsLoading(const std::string& url) const
{
    return std::find(loadingUrls.begin(), loadingUrls.end(), url) != loadingUrls.end();
}

// Looks for the file in the disk cache and does not consult memoryCache.
bool ImageLoader::HasFileInRAM(const std::string& url)
{
    return FileHelper::Exists(CachePathOf(url) + (IsVideoUrl(url) ? ".mp4" : ""));
}

void ImageLoader::StoreCachedUrls()
{
    PrefsListHelper::Save(LocalCacheKey, cachedUrls);
}

void ImageLoader::Initialise()
{
    requests.push_back(TextureRequest::Create());
    requests.push_back(FileRequest::Create());
    // Set before the pruning below, which builds its paths through CachePathOf.
    m_cacheDirectory = WebImageManager::CachePath();
    DirectoryHelper::Create(m_cacheDirectory);
    cachedUrls = PrefsListHelper::Load(LocalCacheKey, {});
    const auto now = std::chrono::system_clock::now();
    std::erase_if(cachedUrls,
                  [&](const std::string& url)
                  {
                      const std::string file = CachePathOf(url) + (IsVideoUrl(url) ? ".mp4" : "");
                      const auto written = FileHelper::GetLastWriteTime(file);
                      // A file the folder's bound deleted leaves the list, so the list stays as bounded.
                      if (!written) return true;
                      // Age counts from the last write, not the last use. Expired files are
                      // deleted along with their entries, so the next request finds no disk copy.
                      if (now - *written < std::chrono::hours(ExpiryHours)) return false;
                      FileHelper::Delete(file);
                      return true;
                  });
    initialized = true;
}

// Null does not always mean failure: an outside picture returns null while it loads and arrives
// later with the ImageLoaded event. After that, the memory cache answers for as long as it keeps
// the entry.
LoadedResourcePtr ImageLoader::GetImageAutoLoad(const std::string& url, bool autoLoadRemote)
{
    if (!initialized) Initialise();
    if (memoryCache.Contains(url)) return memoryCache.Get(url);
    IResourceRequest* request = nullptr;
    for (const auto& r : requests)
        if (r->CanHandle(url))
        {
            request = r.get();
            break;
        }
    // No request type accepts this ending, so nothing is loaded and no event follows.
    if (!request) return nullptr;
    LoadedResourcePtr loaded;
    // The game's own files (a shipped clip, its end picture) are read where they lie, never copied.
    if (WebAddress::Classify(url) == WebAddressKind::LocalContent)
    {
        std::string error;
        const std::optional<std::filesystem::path> file = WebAddress::LocalFile(url, &error);
        if (file)
            loaded = IsVideoUrl(url) ? std::make_shared<FileResource>(file->string())
                                     : request->LoadFromCache(file->string(), &error);
        if (!loaded)
        {
            engine::Log::Warning("A content file could not be read: " + error);
            return nullptr;
        }
        memoryCache.Add(url, loaded, CostOf(loaded));
        return loaded;
    }
    // Both tests are needed: the list may name a file that trimming has since deleted, and a file
    // outside the list is not treated as cached.
    const bool onDisk = std::find(cachedUrls.begin(), cachedUrls.end(), url) != cachedUrls.end() &&
                        FileHelper::Exists(CachePathOf(url) + (IsVideoUrl(url) ? ".mp4" : ""));
    // With a disk copy and autoLoadRemote false, the fetch runs with the network barred, so an
    // unreadable copy ends in failure rather than a download.
    if (!IsVideoUrl(url))
    {
        // A picture from outside is decoded off the main thread, from its disk copy or its download: it is
        // announced when it is ready.
        if (onDisk || autoLoadRemote) LoadImageFromRemote(url, *request, autoLoadRemote);
        return nullptr;
    }
    if (onDisk)
    {
        std::string error;
        // A cached video comes back at once, since only its path is wrapped; the entry costs the
        // memory cache 0.
        loaded = request->LoadFromCache(CachePathOf(url) + ".mp4", &error);
        if (loaded) memoryCache.Add(url, loaded, CostOf(loaded));
    }
    if (!loaded && autoLoadRemote) LoadImageFromRemote(url, *request);
    return loaded;
}

void ImageLoader::LoadImageFromRemote(const std::string& url, IResourceRequest& request, bool allowNetwork)
{
    // A second request for an address under way is dropped; the one event serves both askers.
    if (IsLoading(url)) return;
    // Recorded before the request starts because a refused address fails before Fetch or Download
    // returns. Added afterwards, the entry would outlive that failure and block later requests for
    // the address.
    loadingUrls.push_back(url);
    const engine::Ref<ImageLoader> self(this);
    // The request belongs to the loader's own list, so this raw pointer is used only after `self`
    // has shown the loader is alive.
    IResourceRequest* req = &request;
    auto success = [self, url, req](LoadedResourcePtr resource)
    {
        ImageLoader* loader = self.Get();
        if (!loader) return;
        std::erase(loader->loadingUrls, url);
        if (!resource) return;
        // Stored before the event goes out, so a listener that asks for the address again can get
        // it from memory.
        loader->memoryCache.Add(url, resource, CostOf(resource));
        EventManager::Instance().NotifyEvent(Constant::Event::ImageLoaded,
                                             {EventArg(url), EventArg(resource.get())});
        std::string error;
        // If saving fails, the resource stays usable in memory, but the address is not listed as
        // cached.
        if (!req->SaveToCache(loader->CachePathOf(url), *resource, &error))
        {
            engine::Log::Warning("A downloaded file could not be kept on disk: " + error);
            return;
        }
        // What is kept in memory no longer holds the bytes now on disk.
        if (loader->memoryCache.Contains(url)) loader->memoryCache.Add(url, resource, CostOf(resource));
        // Trimming follows the write, so the new file counts towards the folder's bound.
        WebImageManager::TrimCacheFolder();
        // Keeps each address in the list once and writes the preferences only when the list grows.
        if (std::find(loader->cachedUrls.begin(), loader->cachedUrls.end(), url) == loader->cachedUrls.end())
        {
            loader->cachedUrls.push_back(url);
            loader->StoreCachedUrls();
        }
    };
    auto failure = [self, url](const std::string& error)
    {
        // Clearing the entry is what lets the address be requested again. No event is sent for a
        // failure.
        if (ImageLoader* loader = self.Get()) std::erase(loader->loadingUrls, url);
        engine::Log::Info("A download failed and may be asked for again: " + engine::Http::UrlForLog(url) +
                          ": " + error);
    };
    // Pictures go through Fetch because it takes allowNetwork; Download has no such parameter and,
    // for pictures, always permits the network.
    if (auto* texture = dynamic_cast<TextureRequest*>(&request))
        texture->Fetch(url, allowNetwork, std::move(success), std::move(failure));
    else
        request.Download(url, std::move(success), std::move(failure));
}

} // namespace Quindle
