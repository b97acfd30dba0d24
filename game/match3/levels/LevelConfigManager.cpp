// Level number mapping and level loading.
#include "game/match3/levels/LevelConfigManager.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/formats/FileUtil.h"
#include "engine/formats/JsonParse.h"
#include "engine/formats/Md5.h"
#include "engine/net/Http.h"
#include "framework/resource/IResourceManager.h"
#include "game/core/CUtilityTools.h"
#include "game/core/GameEntry.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/model/Match3Settings.h"
#include "game/resources/FileMd5Utility.h"
#include "game/resources/ZipUtility.h"

namespace Pombrel::Game::Common
{

namespace
{
// Keeps the one live level manager and installs downloaded level packs for it. The record of the
// installed pack is read by InitLocal into localConfig and written back by SaveConfig.
// StartDownloadLevelPack runs a routine that takes pendingConfig, fetches the archive, checks its
// MD5, unpacks it into a folder named after that MD5, and only then makes it the local record.
// Failed attempts are repeated with growing pauses, up to a limit. An empty WritablePath means
// throughout that there is no data folder, and nothing is read or written then. LevelConfigInfo,
// at the end, waits for an answer that other code hands over.
engine::Ref<LevelConfigManager>& Live()
{
    static engine::Ref<LevelConfigManager> instance;
    return instance;
}
} // namespace

LevelConfigManager* LevelConfigManager::Instance()
{
    return Live().Get();
}

void LevelConfigManager::Awake()
{
    // A second manager removes its own object and returns before registering. Its OnDestroy then
    // finds another instance in Live and leaves the registration alone.
    if (Instance() && Instance() != this)
    {
        engine::Destroy(&GetGameObject());
        return;
    }
    Live() = engine::Ref<LevelConfigManager>(this);
    // LevelFiles is given this manager here and gets null in OnDestroy, so the two calls have to
    // stay paired.
    LevelFiles::UsePack(this);
    // Only a root object is marked to survive scene loads; a manager under a parent shares its
    // parent's fate.
    if (!GetTransform().GetParent()) engine::DontDestroyOnLoad(&GetGameObject());
    if (!GetGameObject().GetComponent<LevelConfigInfo>()) GetGameObject().AddComponent<LevelConfigInfo>();
}

void LevelConfigManager::OnDestroy()
{
    if (Instance() == this)
    {
        Live().Reset();
        LevelFiles::UsePack(nullptr);
    }
}

// --- Level packs ---------------------------------------------------------------------------------

namespace fs = std::filesystem;

std::string LevelConfigManager::WritablePath() const
{
    // A path set on the manager wins over the resource manager's. With neither, the result is
    // empty and callers must test for that.
    if (!writablePath.empty()) return writablePath;
    if (const framework::IResourceManager* resources = Quindle::GameEntry::Resource())
        return resources->ReadWritePath();
    return {};
}

void LevelConfigManager::InitLocal()
{
    const std::string folder = WritablePath();
    if (folder.empty()) return;
    const fs::path file = fs::path(folder) / ConfigFileName;
    std::error_code ec;
    // A missing record is the normal case before any pack is installed, so it is not logged and
    // localConfig keeps its values.
    if (!fs::exists(file, ec)) return;
    std::string error;
    const auto text = engine::FileUtil::ReadAllText(file, &error);
    // Both the reading and the parsing put their reason into the same error text, so the one
    // message below serves either failure.
    std::optional<LevelConfigData> config = text ? LevelConfigData::FromJson(*text, &error) : std::nullopt;
    if (!config)
    {
        engine::Log::Error(file.string() + " is not a level-pack record (" + error +
                           "); the built-in levels are used");
        return;
    }
    // Replaced only after a full parse, so a broken record never leaves a half-filled
    // configuration.
    localConfig = std::move(*config);
}

bool LevelConfigManager::SaveConfig() const
{
    const std::string folder = WritablePath();
    if (folder.empty()) return false;
    std::string error;
    if (!engine::FileUtil::WriteAllText(fs::path(folder) / ConfigFileName, localConfig.ToJson(), &error))
    {
        engine::Log::Error("The level-pack record cannot be written: " + error);
        return false;
    }
    return true;
}

namespace
{
// Accepts exactly 32 lower-case hexadecimal digits; upper-case digits are refused. The name
// becomes a folder name that is later deleted with all its contents, so separators and dots must
// not get through.
bool IsPackName(const std::string& md5)
{
    return md5.size() == 32 && md5.find_first_not_of("0123456789abcdef") == std::string::npos;
}
void RemovePackFolder(const std::string& folder, const std::string& md5)
{
    // With an empty name the joined path would be the data folder itself, and remove_all would
    // take everything in it.
    if (folder.empty() || !IsPackName(md5)) return;
    std::error_code ec;
    // The error_code form does not throw, and a folder that is not there is no error.
    fs::remove_all(fs::path(folder) / md5, ec);
}
} // namespace

void LevelConfigManager::DeleteInstalledPack() const
{
    // Only the unpacked files go. localConfig and the record on disk still name the pack.
    RemovePackFolder(WritablePath(), localConfig.md5);
}

// Unpacks the archive in the data folder into a subfolder named by the archive's MD5. The folder
// comes from Instance(), so without a live manager it fails. The outcome reaches the caller
// through done, which is also called, with false and an empty MD5, when the archive cannot be
// read.
bool LevelConfigManager::UnzipLevelConfig(std::function<void(bool ok, const std::string& md5)> done)
{
    const LevelConfigManager* manager = Instance();
    const std::string folder = manager ? manager->WritablePath() : std::string();
    const fs::path archive = fs::path(folder) / PackFileName;
    std::string error;
    auto bytes = folder.empty() ? std::nullopt : engine::FileUtil::ReadAllBytes(archive, &error);
    if (!bytes)
    {
        engine::Log::Error("The level pack cannot be read: " + (folder.empty() ? "no data folder" : error));
        if (done) done(false, {});
        return false;
    }
    // Must be computed before the bytes are moved into the shared buffer further down.
    const std::string md5 = FileMd5Utility::BytesToHex(engine::Md5::Of(*bytes));
    // Editor files of the authoring side never belong in a pack.
    struct PackFilter : UnzipCallback
    {
        std::function<void(bool, const std::string&)> done;
        std::string md5;
        bool OnPreUnzip(const engine::ZipEntry& e) override { return !e.name.ends_with(".meta"); }
        void OnFinished(bool ok) override
        {
            if (done) done(ok, md5);
        }
    };
    // Held by a shared pointer, with done and the MD5 inside, so that it does not depend on this
    // call's locals.
    auto callback = std::make_shared<PackFilter>();
    callback->done = std::move(done);
    callback->md5 = md5;
    return ZipUtility::UnzipFile(std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes)),
                                 (fs::path(folder) / md5).string() + "/", "", std::move(callback));
}

// Packs a source folder into the same archive path that UnzipLevelConfig reads, and puts the
// archive's MD5 into the record file. It returns false as soon as one step fails. The manager's
// localConfig in memory is not changed.
bool LevelConfigManager::ZipLevelConfig(const std::string& sourceFolder)
{
    const LevelConfigManager* manager = Instance();
    const std::string folder = manager ? manager->WritablePath() : std::string();
    if (folder.empty()) return false;
    struct Filter : ZipCallback
    {
        bool OnPreZip(const ZipItem& item) override { return !item.name.ends_with(".meta"); }
    } filter;
    const fs::path archive = fs::path(folder) / PackFileName;
    const std::vector<std::string> paths{sourceFolder};
    if (!ZipUtility::Zip(&paths, archive.string(), "", &filter)) return false;
    const auto md5 = FileMd5Utility::BuildFileMd5(archive.string());
    if (!md5) return false;
    const fs::path configFile = fs::path(folder) / ConfigFileName;
    // The stored record is read first so that its other fields survive and only md5 changes. If it
    // is missing or cannot be parsed, a default record is used.
    LevelConfigData record;
    if (const auto text = engine::FileUtil::ReadAllText(configFile))
        if (auto stored = LevelConfigData::FromJson(*text, nullptr)) record = std::move(*stored);
    record.md5 = *md5;
    return engine::FileUtil::WriteAllText(configFile, record.ToJson());
}

// Turns a pack's link into a full address, or returns nothing if it may not be fetched. A full
// http or https link is taken as it is; one that begins with "/" is appended to serverBase.
std::optional<std::string> LevelConfigManager::PackUrl(const std::string& link) const
{
    std::string url = link;
    if (!link.starts_with("http://") && !link.starts_with("https://"))
    {
        if (serverBase.empty() || !link.starts_with("/")) return std::nullopt;
        url = serverBase + link;
    }
    // Tested again because serverBase is put in front unchecked and might carry another scheme or
    // none.
    if (!url.starts_with("http://") && !url.starts_with("https://")) return std::nullopt;
    // Levels come over https: a pack fetched in the clear could be swapped on the way along with the digest
    // the same answer names. Only this device's own address (a local test server) is fetched plainly.
    if (url.starts_with("http://") && !IsLoopback(url)) return std::nullopt;
    return url;
}

bool LevelConfigManager::IsLoopback(const std::string& url)
{
    const std::size_t start = url.find("://");
    if (start == std::string::npos) return false;
    const std::size_t end = url.find_first_of(":/?#", start + 3);
    const std::string host = url.substr(start + 3, end == std::string::npos ? end : end - start - 3);
    return host == "127.0.0.1" || host == "localhost";
}

engine::RoutineHandle LevelConfigManager::StartDownloadLevelPack()
{
    // Only one download runs at a time: all runs use the same archive path, and a second one would
    // overwrite the file the first is checking.
    m_download.Stop();
    m_download = StartRoutine(DownloadLevelPack());
    return m_download;
}

engine::Routine LevelConfigManager::DownloadLevelPack()
{
    float waitTime = 5;
    m_packInstalled = false;
    const std::string folder = WritablePath();
    // A copy, because the routine runs over many frames and pendingConfig is a member that can
    // change meanwhile. All checks must be against the MD5 this run started with.
    const LevelConfigData pending = pendingConfig;
    const std::optional<std::string> url = PackUrl(pending.link);
    // These faults would be the same on each attempt, so the routine ends here without retrying.
    if (folder.empty() || !url || !IsPackName(pending.md5))
    {
        engine::Log::Error("No level pack is fetched: " +
                           std::string(folder.empty() ? "no data folder"
                                       : !url         ? "its address is not https (" + pending.link + ")"
                                                      : "its MD5 is not 32 hexadecimal digits"));
        co_return;
    }
    const bool loopback = IsLoopback(*url);
    const fs::path archive = fs::path(folder) / PackFileName;
    for (int attempt = 1; !m_packInstalled; ++attempt)
    {
        // Waiting for the network does not use up an attempt. A loopback address needs no network
        // and skips the wait, and the hasNetwork hook, when set, replaces the usual test.
        while (!loopback && !(hasNetwork ? hasNetwork() : Quindle::CUtility::Tools::HasNetwork()))
            co_await engine::NextFrame();

        // Shared with the callbacks: the routine may be stopped (its manager gone) before they come.
        struct Progress
        {
            bool fetched = false;
            engine::HttpResponse answer;
            bool unzipped = false;
            bool unzipOk = false;
        };
        // Each attempt has its own record, so a late callback from an earlier one cannot set the
        // flags of the current one.
        auto progress = std::make_shared<Progress>();
        engine::HttpRequest request;
        request.url = *url;
        request.timeoutSeconds = 120;
        const engine::HttpHandle fetch = engine::Http::Download(std::move(request), archive,
                                                                [progress](const engine::HttpResponse& r)
                                                                {
                                                                    // The answer is stored before the flag, since the
                                                                    // waiting routine reads it as soon as fetched is
                                                                    // true. The unpacking callback below keeps the same
                                                                    // order.
                                                                    progress->answer = r;
                                                                    progress->fetched = true;
                                                                });
        // A stopped routine cancels its fetch, whose file would otherwise still land.
        struct CancelOnStop
        {
            engine::HttpHandle handle;
            std::shared_ptr<Progress> progress;
            ~CancelOnStop()
            {
                if (progress && !progress->fetched) engine::Http::Cancel(handle);
            }
        };
        // It also goes out of scope at the end of each normal attempt. By then fetched is true, so
        // nothing is cancelled.
        CancelOnStop cancel{fetch, progress};
        // The waits look through a plain pointer: the frame's `progress` keeps the record alive, and a
        // shared pointer copied into a temporary of a co_await expression is released once too often by
        // our compiler.
        Progress* const state = progress.get();
        co_await engine::WaitUntil([state] { return state->fetched; });

        std::string why;
        // The checks run from cheap to costly: the HTTP result, the MD5 of the file, then the
        // unpacking. An unreadable file gives "" as its MD5, which cannot equal the 32 digits
        // tested above.
        const engine::HttpResponse answer = progress->answer;
        if (!answer.IsSuccess())
            why = "the download failed: " + answer.errorText;
        else if (FileMd5Utility::BuildFileMd5(archive.string()).value_or("") != pending.md5)
            why = "its MD5 does not match";
        else
        {
            // The bytes unpacked are the ones checked: the archive is read again from disk for unpacking.
            UnzipLevelConfig(
                [progress, expected = pending.md5](bool result, const std::string& md5)
                {
                    // Success needs both a clean unpacking and the expected MD5 of the bytes that
                    // were unpacked. That MD5 also names the target folder, so a match means the
                    // files lie where the record will point.
                    progress->unzipOk = result && md5 == expected;
                    progress->unzipped = true;
                });
            co_await engine::WaitUntil([state] { return state->unzipped; });
            if (progress->unzipOk)
            {
                // Recorded only now that every file is in place; the old pack goes once the new one stands.
                const std::string old = localConfig.md5;
                localConfig = pending;
                pendingConfig = LevelConfigData{};
                SaveConfig();
                // When the same pack is installed again, the old and new folders are one and must
                // stay.
                if (old != pending.md5) RemovePackFolder(folder, old);
                m_packInstalled = true;
                engine::Log::Info("Level pack " + pending.md5 + " installed");
                break;
            }
            why = "it could not be unpacked";
            // A half-unpacked folder of a pack that is not the installed one is of no use.
            if (pending.md5 != localConfig.md5) RemovePackFolder(folder, pending.md5);
        }
        std::error_code ec;
        // Every failed attempt drops its archive, so the next starts from a new download. A file
        // that was never written is no error here.
        fs::remove(archive, ec);
        // Tested before the pause, so the last failure ends at once. With a limit of 3, for
        // example, the pauses would be 5 s and 10 s, and the third failure would end the routine.
        if (attempt >= MaxDownloadAttempts)
        {
            engine::Log::Error("Level pack " + pending.md5 + " not installed after " +
                               std::to_string(attempt) + " attempts (" + why +
                               "); the installed levels stay");
            co_return;
        }
        engine::Log::Warning("Level pack " + pending.md5 + ": " + why + "; trying again in " +
                             std::to_string(static_cast<int>(waitTime)) + " s");
        co_await engine::WaitForSecondsRealtime(waitTime);
        waitTime += 5;
    }
}

void LevelConfigInfo::GetInfo()
{
    // Cleared before the new wait starts, or an answer from an earlier query would end it
    // immediately. The old info stays readable until SetInfo replaces it.
    got = false;
    m_waitTime = 5;
    // Stops a wait still running, so there is never more than one Query.
    StopAllRoutines();
    StartRoutine(Query());
}

void LevelConfigInfo::SetInfo(QueryLevelConfigResult answer)
{
    // Stored before got is set, so whoever sees the flag finds the new answer.
    info = std::move(answer);
    got = true;
}

engine::Routine LevelConfigInfo::Query()
{
    // The game sends no query of its own; an answer handed over ends the wait.
    m_waiting = true;
    // There is no time limit: the routine stays here until SetInfo is called or the routine is
    // stopped.
    co_await engine::WaitUntil([this] { return got; });
    m_waiting = false;
}

} // namespace Pombrel::Game::Common
