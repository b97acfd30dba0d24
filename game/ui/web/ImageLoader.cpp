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

void FileResource::SetLocalPath(std::string path)
{
    fileBytes = {};
    localPath = std::move(path);
    isLocal = true;
}

TextureResource::TextureResource(engine::render::TexturePtr texture, engine::render::Image pixels)
    : m_texture(std::move(texture)), m_pixels(std::move(pixels))
{
}

std::shared_ptr<const engine::Sprite> TextureResource::MakeSprite() const
{
    if (!m_texture) return nullptr;
    return engine::Sprite::FromTexture(m_texture);
}

bool TextureRequest::CanHandle(const std::string& url) const
{
    return EndsWith(url, ".png") || EndsWith(url, ".jpg");
}

namespace
{
LoadedResourcePtr TextureFromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                   std::string* error)
{
    if (!CachedImage::IsPicture(bytes))
    {
        if (error) *error = name + ": not a PNG or JPEG picture";
        return nullptr;
    }
    engine::render::Image image;
    if (!engine::render::Image::Decode(bytes, name, image, error)) return nullptr;
    engine::render::TexturePtr texture;
    if (engine::render::RenderBackend* renderer = WebImageManager::Renderer())
        texture = renderer->CreateTexture(image, {}, name);
    return std::make_shared<TextureResource>(std::move(texture), std::move(image));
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
    Get(url, MaxBytes, TimeoutSeconds,
        [url, successAction, errorAction](const engine::HttpResponse& response)
        {
            if (!response.IsSuccess()) return errorAction(ErrorText(response));
            std::string why;
            LoadedResourcePtr resource = TextureFromBytes(response.body, url, &why);
            // An answer that is not a picture frees the address like any other failure.
            if (!resource) return errorAction(why);
            successAction(std::move(resource));
        });
}

bool TextureRequest::SaveToCache(const std::string& cachePath, ILoadedResource& resource, std::string* error)
{
    auto* texture = dynamic_cast<TextureResource*>(&resource);
    if (!texture || texture->Pixels().Empty())
    {
        if (error) *error = cachePath + ": not a picture";
        return false;
    }
    if (FileHelper::Exists(cachePath)) return true;
    // Written beside its place and renamed, so a failed write leaves no half picture for the next run.
    const std::string part = cachePath + ".part";
    if (!texture->Pixels().SavePNG(part, error))
    {
        FileHelper::Delete(part);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(part, cachePath, ec);
    if (ec)
    {
        FileHelper::Delete(part);
        if (error) *error = cachePath + ": " + ec.message();
        return false;
    }
    return true;
}

bool FileRequest::CanHandle(const std::string& url) const
{
    return EndsWith(url, ".mp4");
}

bool FileRequest::IsVideo(const std::vector<std::uint8_t>& bytes)
{
    return bytes.size() >= 12 && bytes[4] == 'f' && bytes[5] == 't' && bytes[6] == 'y' && bytes[7] == 'p';
}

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
    const std::string path = cachePath + ".mp4";
    if (!FileHelper::Exists(path) && !FileHelper::WriteAllBytes(path, file->GetFileBytes(), error))
        return false;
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
    return folder + "/" + Sha1Helper::Sha1Hex(url);
}

bool ImageLoader::IsLoading(const std::string& url) const
{
    return std::find(loadingUrls.begin(), loadingUrls.end(), url) != loadingUrls.end();
}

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
    m_cacheDirectory = WebImageManager::CachePath();
    DirectoryHelper::Create(m_cacheDirectory);
    cachedUrls = PrefsListHelper::Load(LocalCacheKey, {});
    const auto now = std::chrono::system_clock::now();
    std::erase_if(cachedUrls,
                  [&](const std::string& url)
                  {
                      const std::string file = CachePathOf(url) + (IsVideoUrl(url) ? ".mp4" : "");
                      const auto written = FileHelper::GetLastWriteTime(file);
                      if (!written || now - *written < std::chrono::hours(ExpiryHours)) return false;
                      FileHelper::Delete(file);
                      return true;
                  });
    initialized = true;
}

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
        memoryCache.Add(url, loaded);
        return loaded;
    }
    if (std::find(cachedUrls.begin(), cachedUrls.end(), url) != cachedUrls.end())
    {
        const std::string file = CachePathOf(url) + (IsVideoUrl(url) ? ".mp4" : "");
        if (FileHelper::Exists(file))
        {
            std::string error;
            loaded = request->LoadFromCache(IsVideoUrl(url) ? file : CachePathOf(url), &error);
            if (loaded)
                memoryCache.Add(url, loaded);
            else
                engine::Log::Warning("A cached picture could not be read again: " + error);
        }
    }
    if (!loaded && autoLoadRemote) LoadImageFromRemote(url, *request);
    return loaded;
}

void ImageLoader::LoadImageFromRemote(const std::string& url, IResourceRequest& request)
{
    if (IsLoading(url)) return;
    loadingUrls.push_back(url);
    const engine::Ref<ImageLoader> self(this);
    IResourceRequest* req = &request;
    request.Download(
        url,
        [self, url, req](LoadedResourcePtr resource)
        {
            ImageLoader* loader = self.Get();
            if (!loader) return;
            std::erase(loader->loadingUrls, url);
            if (!resource) return;
            loader->memoryCache.Add(url, resource);
            EventManager::Instance().NotifyEvent(Constant::Event::ImageLoaded,
                                                 {EventArg(url), EventArg(resource.get())});
            std::string error;
            if (!req->SaveToCache(loader->CachePathOf(url), *resource, &error))
            {
                engine::Log::Warning("A downloaded file could not be kept on disk: " + error);
                return;
            }
            if (std::find(loader->cachedUrls.begin(), loader->cachedUrls.end(), url) ==
                loader->cachedUrls.end())
            {
                loader->cachedUrls.push_back(url);
                loader->StoreCachedUrls();
            }
        },
        [self, url](const std::string& error)
        {
            if (ImageLoader* loader = self.Get()) std::erase(loader->loadingUrls, url);
            engine::Log::Info("A download failed and may be asked for again: " +
                              engine::Http::UrlForLog(url) + ": " + error);
        });
}

} // namespace Quindle
