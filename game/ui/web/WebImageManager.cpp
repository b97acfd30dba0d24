// The picture cache: records by address, the throttled queue with bounded retries, the disk copies.
#include "game/ui/web/WebImageManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "game/ui/web/FileHelper.h"
#include "game/ui/web/PrefsListHelper.h"
#include "game/ui/web/Sha1Helper.h"
#include "game/ui/web/WebAddress.h"
#include "game/ui/web/WebImageLoader.h"

namespace Quindle
{

namespace
{
// The records vector owns every CachedImage; the other containers hold plain pointers into it. A
// record replaced under its address leaves urlCachedImages but stays in records, so pointers to it
// remain valid until Reset.
struct State
{
    engine::render::RenderBackend* renderer = nullptr;
    std::string cachePath = "ImageCache";
    int actionLimit = WebImageManager::DefaultActionLimit;
    // Records live as long as the run: loaders and callbacks hold them by address.
    std::vector<std::unique_ptr<CachedImage>> records;
    // The queue LateUpdate works through, including records that wait out a failure.
    std::vector<CachedImage*> loadingImages;
    std::unordered_map<std::string, CachedImage*> urlCachedImages;
    // Finished or restored records, oldest first; TrimMemory evicts from the front and
    // SaveCachedImages writes from here.
    std::vector<CachedImage*> cachedImages;
};

State& S()
{
    static State state;
    return state;
}

// Creates the record but does not enter it in the map or the queue; the caller does that. The file
// path is built from cachePath now, so SetDataFolder has to run before the records it should apply
// to. The unique_ptr keeps the returned reference valid when the vector grows.
CachedImage& NewRecord(const std::string& url, bool createTexture)
{
    S().records.push_back(std::make_unique<CachedImage>(S().cachePath, url, createTexture));
    return *S().records.back();
}

bool Queued(const CachedImage* record)
{
    return std::find(S().loadingImages.begin(), S().loadingImages.end(), record) != S().loadingImages.end();
}

// Keeps at most MaxInMemory pictures and MaxMemoryBytes decoded: the ones that finished first go first,
// never `keep`, the one that has just come.
void TrimMemory(const CachedImage* keep)
{
    // Totals are taken first, then records are evicted until both limits hold. With one picture
    // over the count and the bytes within bounds, the first successful eviction ends the loop. A
    // record that cannot be evicted is passed over, so memory may stay above the limits after a
    // call.
    State& s = S();
    std::size_t count = 0;
    std::uint64_t bytes = 0;
    for (const CachedImage* r : s.cachedImages)
        if (r->Texture || !r->Bytes.empty())
        {
            ++count;
            bytes += r->MemoryCost();
        }
    for (CachedImage* r : s.cachedImages)
    {
        if (count <= WebImageManager::MaxInMemory && bytes <= WebImageManager::MaxMemoryBytes) break;
        if (r == keep || (!r->Texture && r->Bytes.empty())) continue;
        // Read before Evict, because the cost is 0 once texture and bytes are gone.
        const std::uint64_t cost = r->MemoryCost();
        if (!r->Evict()) continue;
        --count;
        bytes -= cost;
    }
}
} // namespace

CachedImage::CachedImage(const std::string& cacheFolder, std::string url, bool /*createTexture*/)
    : Url(std::move(url))
{
    // Textures are made whole when a picture is decoded, so there is no placeholder to create first.
    EncryptedUrl = Sha1Helper::Sha1Hex(Url);
    // The hash gives a name of fixed length without characters a file system might reject, and the
    // same address gives the same name in the next run, which is how Init finds the file again.
    CacheFilePath = cacheFolder + "/" + EncryptedUrl;
}

bool CachedImage::HasImageLoader(const WebImageLoader& loader) const
{
    return std::any_of(WebImageLoaders.begin(), WebImageLoaders.end(),
                       [&](const engine::Ref<WebImageLoader>& l) { return l.Get() == &loader; });
}

// Drops references to destroyed loaders and refuses a duplicate, so a loader that asks twice is
// served once per decode.
void CachedImage::AddImageLoader(WebImageLoader& loader)
{
    std::erase_if(WebImageLoaders, [](const engine::Ref<WebImageLoader>& l) { return !l; });
    if (!HasImageLoader(loader)) WebImageLoaders.emplace_back(&loader);
}

// Leaves a running download alone: the picture still ends up in the cache for the next loader.
void CachedImage::RemoveImageLoader(WebImageLoader& loader)
{
    std::erase_if(WebImageLoaders,
                  [&](const engine::Ref<WebImageLoader>& l) { return !l || l.Get() == &loader; });
}

// Does nothing for a loader that is not registered, so Load adds it first.
void CachedImage::SetTextureToWebImageLoader(WebImageLoader& loader)
{
    if (Texture && HasImageLoader(loader)) loader.SetTextureFromCachedImage(Texture);
}

// True means that a decode is under way, not that a texture is ready; the caller must queue the
// record so that LateUpdate collects the result. False means that a request is running or that
// there is nothing usable to decode. Bytes in memory are preferred to the disk copy, and an
// expired disk copy is not used.
bool CachedImage::LoadTextureFromBytes()
{
    if (m_www) return false;
    if (m_decode) return true;
    m_gaveUp = false;
    if (!Bytes.empty())
    {
        m_decodingDiskCopy = false;
        m_decode =
            engine::render::ImageDecodeQueue::Decode(Bytes, Url, engine::render::ImageLimits::Remote());
        return true;
    }
    if (!FileHelper::Exists(CacheFilePath) || HasExpired()) return false;
    // Decoded reads this flag to choose whether a failure deletes the file and whether the bytes
    // are kept in memory.
    m_decodingDiskCopy = true;
    m_decode = engine::render::ImageDecodeQueue::DecodeFile(CacheFilePath, MaxBytes,
                                                            engine::render::ImageLimits::Remote());
    return true;
}

// The cost is the encoded bytes plus four bytes a pixel. A 512 x 256 texture with 100,000 encoded
// bytes costs 524,288 + 100,000 = 624,288. The cast on the first factor makes the whole product
// 64-bit.
std::uint64_t CachedImage::MemoryCost() const
{
    std::uint64_t cost = Bytes.size();
    if (Texture) cost += static_cast<std::uint64_t>(Texture->Width()) * Texture->Height() * 4;
    return cost;
}

// Lets the picture go only when a disk copy exists or can be written now, so that it can be
// decoded again without the network. A texture with neither bytes nor a file stays in memory, as
// does a record with a request or a decode in progress.
bool CachedImage::Evict()
{
    if (m_www || m_decode) return false;
    if (!FileHelper::Exists(CacheFilePath))
    {
        std::string error;
        if (Bytes.empty() || !FileHelper::WriteAllBytes(CacheFilePath, Bytes, &error)) return false;
    }
    Texture.reset();
    Bytes = {};
    return true;
}

// An expiry of zero means that the copy does not age. A missing file or an unreadable write time
// also counts as not expired. The comparison is strict: with one hour and a file written at 10:00,
// the copy is still good at exactly 11:00.
bool CachedImage::HasExpired() const
{
    if (CacheExpiry.count() == 0 || !FileHelper::Exists(CacheFilePath)) return false;
    const auto written = FileHelper::GetLastWriteTime(CacheFilePath);
    return written && std::chrono::system_clock::now() > *written + CacheExpiry;
}

// Removes the disk copy only; texture, bytes and the record's place in the map stay.
void CachedImage::DeleteImage()
{
    FileHelper::Delete(CacheFilePath);
}

// The texture stays while a living loader is registered, but the download handlers are cleared in
// either case.
void CachedImage::UnloadTexture()
{
    std::erase_if(WebImageLoaders, [](const engine::Ref<WebImageLoader>& l) { return !l; });
    if (WebImageLoaders.empty()) Texture.reset();
    OnTextureDownloaded.clear();
}

// Starts a request and returns at once; IsTextureDownloaded picks up the answer later. An address
// that is not Remote gets a request already marked done with an error, so it takes the same
// failure path as a network error, with its counting and waiting.
void CachedImage::InitWWW()
{
    auto request = std::make_shared<Request>();
    m_www = request;
    std::string why;
    if (WebAddress::Classify(Url, &why) != WebAddressKind::Remote)
    {
        // Only the network serves this cache: a built-in or local file never answers an outside address.
        request->done = true;
        request->response.error = engine::HttpError::Transport;
        request->response.errorText = "refused address: " + why;
        return;
    }
    engine::HttpRequest get;
    get.url = Url;
    get.timeoutSeconds = TimeoutSeconds;
    get.maxBodyBytes = MaxBytes;
    // The callback holds only a weak reference: once the record drops its request, or is destroyed
    // with it, a late answer finds nothing to lock and is ignored.
    const std::weak_ptr<Request> weak = request;
    request->handle = engine::Http::Send(std::move(get),
                                         [weak](const engine::HttpResponse& response)
                                         {
                                             if (auto r = weak.lock())
                                             {
                                                 r->response = response;
                                                 r->done = true;
                                             }
                                         });
}

void CachedImage::DropRequest()
{
    // Only a request still running is cancelled; one that has finished, or was refused without
    // being sent, is just released.
    if (m_www && !m_www->done && m_www->handle) engine::Http::Cancel(m_www->handle);
    m_www.reset();
}

bool CachedImage::IsGif(const std::vector<std::uint8_t>& bytes)
{
    return bytes.size() > 2 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F';
}

// Goes by the first bytes of the body, not by the address or what the server says. Each size test
// comes before the bytes are read, so a short or empty body simply fails.
bool CachedImage::IsPicture(const std::vector<std::uint8_t>& bytes)
{
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    if (bytes.size() >= sizeof png && std::equal(std::begin(png), std::end(png), bytes.begin())) return true;
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

// Counts the failure, sets the wait before the next try, and tells the handlers. The wait is
// FailErrorTime times 1 after the first failure, times 2 after the second and times 4 after the
// third, with the exponent capped by MaxAttempts. LateUpdate then asks GaveUp whether to queue the
// record again.
DownloadStatus CachedImage::Failed(DownloadStatus status)
{
    ++Attempts;
    // Each wait is twice the one before, so a dead address costs a few requests and then none.
    ErrorTimer = FailErrorTime * std::ldexp(1.0f, std::min(Attempts, MaxAttempts) - 1);
    // An unsupported format would come back the same, and a record without network permission has
    // nowhere else to look, so both end at the first failure.
    if (status == DownloadStatus::FormatNotSupported || Attempts >= MaxAttempts || !m_networkAllowed)
        m_gaveUp = true;
    // These handlers hear of each failed attempt and stay registered. The loop walks a copy,
    // because a handler may call back into the cache and change the list.
    for (const ErrorHandler& handler : std::vector<ErrorHandler>(OnTextureErrorLoading))
        handler(*this, status);
    // The one-time handlers from Fetch hear only of the final failure. The exchange empties the
    // list before the first call, so each runs once.
    if (m_gaveUp)
        for (const ErrorHandler& handler : std::exchange(m_onceFailed, {}))
            handler(*this, status);
    return status;
}

DownloadStatus CachedImage::Decoded()
{
    // Taking the job out of m_decode ends the decoding state, so a later attempt can start a new
    // request or decode.
    const engine::render::ImageDecodeJobPtr job = std::move(m_decode);
    const bool diskCopy = m_decodingDiskCopy;
    m_decodingDiskCopy = false;
    if (!job->Succeeded())
    {
        engine::Log::Warning("A picture could not be decoded: " + engine::Http::UrlForLog(Url) + ": " +
                             job->Error());
        Bytes = {};
        // A disk copy that cannot be read goes; the network may still have the picture.
        if (diskCopy)
        {
            DeleteImage();
            // NotDone keeps the record in the queue; with neither a request nor a decode left, the
            // next LateUpdate that reaches it calls InitWWW.
            if (m_networkAllowed) return DownloadStatus::NotDone;
        }
        return Failed(DownloadStatus::Error);
    }
    engine::render::Image& image = job->Result();
    // Without a renderer no texture is made, yet the decode still counts as done and a downloaded
    // picture keeps its bytes. Handlers must therefore expect a record whose Texture is null.
    if (engine::render::RenderBackend* renderer = S().renderer)
    {
        Texture = renderer->CreateTexture(image, {}, Url);
        if (!Texture) return Failed(DownloadStatus::Error);
    }
    // A disk copy need not be held twice: it is read again when it is needed again.
    if (!diskCopy) Bytes = std::move(job->Bytes());
    // Only failures in a row count towards MaxAttempts.
    Attempts = 0;
    // Registered handlers are called in place of the loaders; the loaders get the texture directly
    // only when no handler is registered. Both lists are walked as copies, since the calls may
    // change them.
    if (!OnTextureDownloaded.empty())
    {
        for (const DownloadedHandler& handler : std::vector<DownloadedHandler>(OnTextureDownloaded))
            handler(*this);
    }
    else
    {
        for (const engine::Ref<WebImageLoader>& loader :
             std::vector<engine::Ref<WebImageLoader>>(WebImageLoaders))
            if (WebImageLoader* l = loader.Get(); l && Texture) l->SetTextureFromCachedImage(Texture);
    }
    // Fetch's one-time handlers run in both cases, last, when Texture is already set.
    for (const DownloadedHandler& handler : std::exchange(m_onceDownloaded, {}))
        handler(*this);
    return DownloadStatus::Done;
}

// Polled by LateUpdate, and moves the record on by one stage per call: waiting for the answer,
// checking it and starting the decode, then collecting the decoded picture. A downloaded picture
// thus needs at least two calls, one that starts the decode and a later one that returns Done.
DownloadStatus CachedImage::IsTextureDownloaded()
{
    // The picture is decoded on the background thread; the frame only looks whether it is done.
    if (m_decode) return m_decode->Done() ? Decoded() : DownloadStatus::NotDone;
    if (!m_www || !m_www->done) return DownloadStatus::NotDone;
    // The response is moved out first because the reset below releases the request that holds it.
    engine::HttpResponse response = std::move(m_www->response);
    // Every failure drops its request, so that the next attempt asks the server again.
    m_www.reset();
    if (!response.IsSuccess()) return Failed(DownloadStatus::Error);
    if (IsGif(response.body)) return Failed(DownloadStatus::FormatNotSupported);
    if (!IsPicture(response.body)) return Failed(DownloadStatus::FormatNotSupported);
    // A picture that claims more pixels than the game shows is refused on its header, and for good: asking
    // again brings the same picture.
    engine::render::ImageHeader header;
    std::string why;
    // The header is checked before decoding, so an oversized picture is turned away without its
    // pixels being unpacked. CheckLimits runs only when ReadHeader has filled the header.
    if (!engine::render::Image::ReadHeader(response.body, Url, header, &why) ||
        !engine::render::Image::CheckLimits(header, engine::render::ImageLimits::Remote(), Url, &why))
    {
        engine::Log::Warning("A picture was refused: " + engine::Http::UrlForLog(Url) + ": " + why);
        return Failed(DownloadStatus::FormatNotSupported);
    }
    m_decodingDiskCopy = false;
    m_decode = engine::render::ImageDecodeQueue::Decode(std::move(response.body), Url,
                                                        engine::render::ImageLimits::Remote());
    return DownloadStatus::NotDone;
}

void WebImageManager::SetRenderer(engine::render::RenderBackend* renderer)
{
    S().renderer = renderer;
}

engine::render::RenderBackend* WebImageManager::Renderer()
{
    return S().renderer;
}

// An empty folder means the working directory. Records that already exist keep the path they were
// made with.
void WebImageManager::SetDataFolder(const std::string& dataFolder)
{
    S().cachePath = (dataFolder.empty() ? std::string(".") : dataFolder) + "/ImageCache";
}

const std::string& WebImageManager::CachePath()
{
    return S().cachePath;
}

int WebImageManager::ActionLimit()
{
    return S().actionLimit;
}

// Call after SetDataFolder, since both the folder created here and the records' file paths come
// from cachePath.
void WebImageManager::Init(int actionLimit)
{
    State& s = S();
    s.actionLimit = actionLimit;
    DirectoryHelper::Create(s.cachePath);
    // Only the records are restored: each picture is read and decoded (off the main thread) when it is first
    // asked for, so a start pays nothing for a full cache.
    for (const std::string& url : PrefsListHelper::Load(UrlsPref, {}))
    {
        // Skips empty and repeated addresses, so one address has one record in the map.
        if (url.empty() || s.urlCachedImages.contains(url)) continue;
        CachedImage& record = NewRecord(url, true);
        // The record is made first because its constructor works out the file path. If the file is
        // gone, the record is left out of the map and a later request starts from nothing.
        if (!FileHelper::Exists(record.CacheFilePath)) continue;
        s.urlCachedImages[url] = &record;
        s.cachedImages.push_back(&record);
    }
}

CachedImage* WebImageManager::Find(const std::string& url)
{
    auto it = S().urlCachedImages.find(url);
    return it == S().urlCachedImages.end() ? nullptr : it->second;
}

std::size_t WebImageManager::QueueLength()
{
    return S().loadingImages.size();
}

// Counts finished records that hold a texture or bytes, the same test TrimMemory uses; restored
// records not yet read count as zero.
std::size_t WebImageManager::InMemory()
{
    return static_cast<std::size_t>(std::count_if(S().cachedImages.begin(), S().cachedImages.end(),
                                                  [](const CachedImage* r)
                                                  { return r->Texture || !r->Bytes.empty(); }));
}

std::uint64_t WebImageManager::MemoryBytes()
{
    std::uint64_t bytes = 0;
    for (const CachedImage* r : S().cachedImages)
        bytes += r->MemoryCost();
    return bytes;
}

// With a texture at hand, done runs before this returns. Otherwise the record joins the queue and
// both handlers are kept for one result. Without allowNetwork, an address that is not queued and
// has nothing to decode fails at once, also before the return.
void WebImageManager::Fetch(const std::string& url, bool allowNetwork, CachedImage::DownloadedHandler done,
                            CachedImage::ErrorHandler failed)
{
    CachedImage* record = Find(url);
    if (record && record->Texture)
    {
        if (done) done(*record);
        return;
    }
    if (!record)
    {
        record = &NewRecord(url, false);
        S().urlCachedImages[url] = record;
    }
    // A queued record is already on its way, so a second request for the same address shares it.
    if (!Queued(record))
    {
        if (record->LoadTextureFromBytes())
            S().loadingImages.push_back(record);
        else if (!allowNetwork)
        {
            if (failed) failed(*record, DownloadStatus::Error);
            return;
        }
        else
        {
            // A record that gave up starts over, as a loader's reload does.
            if (record->GaveUp())
            {
                S().urlCachedImages.erase(url);
                record = &NewRecord(url, false);
                S().urlCachedImages[url] = record;
            }
            record->m_networkAllowed = true;
            S().loadingImages.push_back(record);
        }
    }
    else if (allowNetwork)
        record->m_networkAllowed = true;
    if (done) record->m_onceDownloaded.push_back(std::move(done));
    if (failed) record->m_onceFailed.push_back(std::move(failed));
}

// Deletes the files written longest ago until both the count and the total size are within bounds.
// Files ending in ".part" are neither counted nor removed.
void WebImageManager::TrimCacheFolder()
{
    namespace fs = std::filesystem;
    struct Entry
    {
        fs::path path;
        fs::file_time_type written;
        std::uint64_t size;
    };
    std::vector<Entry> files;
    std::uint64_t total = 0;
    std::error_code ec;
    // The error_code forms keep an unreadable or missing folder from throwing; the walk just ends.
    for (fs::directory_iterator it(S().cachePath, ec), end; !ec && it != end; it.increment(ec))
    {
        std::error_code e;
        if (!it->is_regular_file(e) || it->path().extension() == ".part") continue;
        const std::uint64_t size = it->file_size(e);
        const fs::file_time_type written = it->last_write_time(e);
        if (e) continue;
        files.push_back({it->path(), written, size});
        total += size;
    }
    if (files.size() <= MaxFiles && total <= MaxFolderBytes) return;
    std::sort(files.begin(), files.end(),
              [](const Entry& a, const Entry& b) { return a.written < b.written; });
    std::size_t count = files.size();
    for (const Entry& f : files)
    {
        if (count <= MaxFiles && total <= MaxFolderBytes) break;
        std::error_code e;
        // A file that could not be removed still takes up room, so the totals stay as they are and
        // the next oldest is tried.
        if (!fs::remove(f.path, e)) continue;
        --count;
        total -= f.size;
    }
}

void WebImageManager::Preload(const std::string& url, CachedImage::DownloadedHandler onTextureDownloaded)
{
    if (CachedImage* known = Find(url))
    {
        if (onTextureDownloaded) onTextureDownloaded(*known);
        return;
    }
    // Only queues the record; the request itself starts in LateUpdate when its turn comes.
    CachedImage& record = NewRecord(url, false);
    if (onTextureDownloaded) record.OnTextureDownloaded.push_back(std::move(onTextureDownloaded));
    S().urlCachedImages[url] = &record;
    S().loadingImages.push_back(&record);
}

// Returns true only when the texture was in memory and was set on the loader at once; the handlers
// are not called then. A false return means that the picture comes later through the queue, and
// WebImageLoader::Load shows the default meanwhile.
bool WebImageManager::Load(WebImageLoader& imageLoader, CachedImage::DownloadedHandler onTextureDownloaded,
                           CachedImage::ErrorHandler onTextureErrorLoading)
{
    const std::string url = imageLoader.Url;
    if (CachedImage* record = Find(url))
    {
        record->AddImageLoader(imageLoader);
        record->m_networkAllowed = true;
        if (record->Texture)
        {
            record->SetTextureToWebImageLoader(imageLoader);
            return true;
        }
        // Its bytes or its disk copy are decoded in the queue, and the loader served when that is done.
        if (!Queued(record) && record->LoadTextureFromBytes()) S().loadingImages.push_back(record);
        // Still in the queue: wait for that one download.
        if (Queued(record))
        {
            if (onTextureDownloaded) record->OnTextureDownloaded.push_back(std::move(onTextureDownloaded));
            if (onTextureErrorLoading)
                record->OnTextureErrorLoading.push_back(std::move(onTextureErrorLoading));
            return false;
        }
        // Neither a picture nor bytes (a download that gave up): start over with a fresh record, and the
        // loaders that waited on the old one wait on the new one.
        const std::vector<engine::Ref<WebImageLoader>> waiting = record->WebImageLoaders;
        // The old record has to leave the map first, or Preload would find it and create nothing.
        // It stays alive in records.
        S().urlCachedImages.erase(url);
        std::erase(S().loadingImages, record);
        Preload(url);
        CachedImage* fresh = Find(url);
        if (onTextureDownloaded)
            fresh->OnTextureDownloaded.push_back(std::move(onTextureDownloaded));
        else
            for (const engine::Ref<WebImageLoader>& l : waiting)
                if (WebImageLoader* loader = l.Get()) fresh->AddImageLoader(*loader);
        if (onTextureErrorLoading) fresh->OnTextureErrorLoading.push_back(std::move(onTextureErrorLoading));
        return false;
    }
    Preload(url);
    // Cannot be null, because Preload has just entered a record for this address.
    CachedImage* record = Find(url);
    if (onTextureDownloaded)
        record->OnTextureDownloaded.push_back(std::move(onTextureDownloaded));
    else
        record->AddImageLoader(imageLoader);
    if (onTextureErrorLoading) record->OnTextureErrorLoading.push_back(std::move(onTextureErrorLoading));
    return false;
}

// Works from the loader's current Url, so it must be called before that changes.
void WebImageManager::Remove(WebImageLoader& imageLoader)
{
    if (imageLoader.Url.empty()) return;
    if (CachedImage* record = Find(imageLoader.Url)) record->RemoveImageLoader(imageLoader);
}

void WebImageManager::Delete(const std::string& url)
{
    if (url.empty()) return;
    if (CachedImage* record = Find(url)) record->DeleteImage();
}

void WebImageManager::UnloadTextures()
{
    // Covers finished and restored records; those still loading for the first time are not in this
    // list.
    for (CachedImage* record : S().cachedImages)
        record->UnloadTexture();
}

// Runs once a frame. A finished picture or an unfinished one costs one unit of the budget; waiting
// and failed records cost none. Because unfinished records keep their place and use up budget,
// those further back start only when the ones ahead finish, fail or wait.
void WebImageManager::LateUpdate(float deltaSeconds)
{
    State& s = S();
    // Waiting records count down on their own, so one failing address never holds the others back.
    for (CachedImage* record : s.loadingImages)
        if (record->ErrorTimer > 0) record->ErrorTimer -= deltaSeconds;
    int budget = s.actionLimit;
    std::size_t index = 0;
    std::size_t visited = 0;
    // Taken before the loop, since failed records go to the back and would be met again. With A
    // waiting, B loading and C failing, the count is 3: A and B are passed, C is moved behind
    // them, and the loop stops although index 2 holds C again.
    const std::size_t count = s.loadingImages.size();
    while (budget > 0 && index < s.loadingImages.size() && visited < count)
    {
        ++visited;
        CachedImage* record = s.loadingImages[index];
        if (record->ErrorTimer > 0)
        {
            ++index;
            continue;
        }
        // Covers the first attempt, a retry after a failure, and the download that follows an
        // unreadable disk copy.
        if (!record->HasRequest() && !record->IsDecoding()) record->InitWWW();
        switch (record->IsTextureDownloaded())
        {
        case DownloadStatus::Done:
            // The newest picture goes to the back, so the ones let go first are those used longest ago.
            std::erase(s.cachedImages, record);
            // The erase before this keeps one entry per record: a picture that was evicted and
            // decoded again comes through here a second time.
            s.cachedImages.push_back(record);
            // The index does not move, because the next record slides into this place.
            s.loadingImages.erase(s.loadingImages.begin() + static_cast<std::ptrdiff_t>(index));
            // Runs after the record has joined cachedImages, so its own cost is part of the
            // totals.
            TrimMemory(record);
            --budget;
            break;
        case DownloadStatus::NotDone:
            --budget;
            ++index;
            break;
        case DownloadStatus::Error:
        case DownloadStatus::FormatNotSupported:
            s.loadingImages.erase(s.loadingImages.begin() + static_cast<std::ptrdiff_t>(index));
            if (record->GaveUp())
                engine::Log::Warning("A picture was given up after " + std::to_string(record->Attempts) +
                                     " attempts: " + engine::Http::UrlForLog(record->Url));
            else
                s.loadingImages.push_back(record);
            break;
        }
    }
}

// Writes what is missing on disk, trims the folder, then stores the addresses that still have a
// file. Init reads that stored list at the next start, so it is written last.
void WebImageManager::SaveCachedImages()
{
    State& s = S();
    std::vector<std::string> urls;
    std::vector<std::string> files;
    DirectoryHelper::Create(s.cachePath);
    for (CachedImage* record : s.cachedImages)
    {
        if (record->HasExpired())
        {
            record->DeleteImage();
            // An expired picture still in memory also gives up its address; otherwise Load would
            // go on finding its texture and not ask the server again.
            if (record->Texture || !record->Bytes.empty())
            {
                // A newer record may hold this address by now, and that one must stay.
                if (Find(record->Url) == record) s.urlCachedImages.erase(record->Url);
            }
            continue;
        }
        const bool onDisk = FileHelper::Exists(record->CacheFilePath);
        if ((!record->Texture && record->Bytes.empty() && !onDisk) || record->HasRequest()) continue;
        if (std::find(urls.begin(), urls.end(), record->Url) != urls.end()) continue;
        if (!onDisk)
        {
            // A texture alone cannot be written back, so without the encoded bytes there is
            // nothing to save.
            if (record->Bytes.empty()) continue;
            std::string error;
            if (!FileHelper::WriteAllBytes(record->CacheFilePath, record->Bytes, &error))
            {
                engine::Log::Warning("A picture could not be kept on disk: " + error);
                continue;
            }
        }
        // Both lists grow together, so files[i] is the copy for urls[i] in the check after
        // trimming.
        urls.push_back(record->Url);
        files.push_back(record->CacheFilePath);
    }
    // Expired records leave the list of pictures on disk.
    std::erase_if(s.cachedImages, [&](CachedImage* r) { return Find(r->Url) != r; });
    TrimCacheFolder();
    // A file the folder's bound took away leaves the list too.
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < urls.size(); ++i)
        if (FileHelper::Exists(files[i])) kept.push_back(urls[i]);
    PrefsListHelper::Save(UrlsPref, kept);
}

// Empties the cache in memory but keeps the renderer, the cache path, the files and the stored
// address list. Pictures not yet on disk are lost, so SaveCachedImages comes first when they
// should be kept.
void WebImageManager::Reset()
{
    State& s = S();
    s.loadingImages.clear();
    s.urlCachedImages.clear();
    s.cachedImages.clear();
    // Destroyed last, after the containers that point into it are empty. Pointers and references
    // to records held elsewhere end here.
    s.records.clear();
    s.actionLimit = DefaultActionLimit;
}

} // namespace Quindle
