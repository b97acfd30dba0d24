// Zip and unzip for level packs.
#include "game/resources/ZipUtility.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/formats/FileUtil.h"
#include "engine/text/Format.h"
#include "game/core/CoroutineHelper.h"

namespace Pombrel::Game::Common
{

namespace fs = std::filesystem;

namespace
{
// "a" + "b" is "a/b"; a top-level entry has no leading separator (which unpacking would refuse).
std::string Join(const std::string& parent, const std::string& name)
{
    if (parent.empty()) return name;
    // A parent that already ends in a slash gets no second one: "a/" and "b" also give "a/b".
    return parent.back() == '/' ? parent + name : parent + "/" + name;
}
} // namespace

// Writes all paths into one archive stream, handing folders to ZipDirectory and files to ZipFile
// with an empty parent, so each path becomes a top-level entry. Every way out sends OnFinished
// once, and the return value matches it.
bool ZipUtility::Zip(const std::vector<std::string>* paths, const std::string& outputPathName,
                     const std::string& password, ZipCallback* zipCallback)
{
    if (!paths || outputPathName.empty())
    {
        if (zipCallback) zipCallback->OnFinished(false);
        return false;
    }
    std::string error;
    auto stream = engine::ZipWriter::Create(outputPathName, 6, &error);
    if (!stream)
    {
        engine::Log::Error("ZipUtility.Zip " + error);
        if (zipCallback) zipCallback->OnFinished(false);
        return false;
    }
    // Set before the first entry is added, so that it can apply to all of them.
    if (!password.empty()) stream->SetPassword(password);
    for (const std::string& path : *paths)
    {
        std::error_code ec;
        // Stays false for a path that is missing or is neither folder nor regular file, which ends
        // the packing as a failure.
        bool ok = false;
        if (fs::is_directory(path, ec))
            ok = ZipDirectory(path, "", *stream, zipCallback);
        else if (fs::is_regular_file(path, ec))
            ok = ZipFile(path, "", *stream, zipCallback);
        if (!ok)
        {
            if (zipCallback) zipCallback->OnFinished(false);
            return false;
        }
    }
    // Closing can still fail, so success is reported only after it.
    if (!stream->Close(&error))
    {
        engine::Log::Error("ZipUtility.Zip " + error);
        if (zipCallback) zipCallback->OnFinished(false);
        return false;
    }
    if (zipCallback) zipCallback->OnFinished(true);
    return true;
}

// Adds the folder's own entry, then its files, then its subfolders by recursion. Packing
// "/data/level1" with a.txt and a folder sub gives "level1/", "level1/a.txt", "level1/sub/", and
// then what sub holds.
bool ZipUtility::ZipDirectory(const std::string& path, const std::string& parentRelPath,
                              engine::ZipWriter& stream, ZipCallback* callback)
{
    const fs::path folder(path);
    const std::string rel = Join(parentRelPath, folder.filename().string());
    // The entry name ends in a slash, while rel stays without one as the parent for Join.
    const ZipItem item{rel + "/", path, true};
    // A refused folder is left out with everything below it. That counts as success, and no
    // OnPostZip follows.
    if (callback && !callback->OnPreZip(item)) return true;
    std::string error;
    if (!stream.AddDirectory(item.name, &error))
    {
        engine::Log::Error("ZipUtility.ZipDirectory " + error);
        return false;
    }
    std::vector<fs::path> files, folders;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        (e.is_directory(ec) ? folders : files).push_back(e.path());
    if (ec)
    {
        engine::Log::Error("ZipUtility.ZipDirectory " + path + ": " + ec.message());
        return false;
    }
    // The same archive from the same folder every time.
    std::sort(files.begin(), files.end());
    // Directory iteration has no guaranteed order, so both lists are sorted before anything is
    // written.
    std::sort(folders.begin(), folders.end());
    for (const fs::path& f : files)
        ZipFile(f.string(), rel, stream, callback); // a file that fails does not stop its folder
    for (const fs::path& d : folders)
        if (!ZipDirectory(d.string(), rel, stream, callback)) return false;
    if (callback) callback->OnPostZip(item);
    return true;
}

bool ZipUtility::ZipFile(const std::string& file, const std::string& parentRelPath, engine::ZipWriter& stream,
                         ZipCallback* callback)
{
    const ZipItem item{Join(parentRelPath, fs::path(file).filename().string()), file, false};
    // Unlike a refused folder, a refused file still gets its OnPostZip; it too counts as success.
    if (callback && !callback->OnPreZip(item))
    {
        callback->OnPostZip(item);
        return true;
    }
    std::string error;
    // The whole file is read into memory before it is added, so the largest single file sets the
    // memory needed.
    const auto bytes = engine::FileUtil::ReadAllBytes(file, &error);
    if (!bytes || !stream.AddFile(item.name, *bytes, &error))
    {
        engine::Log::Error("ZipUtility.ZipFile " + error);
        return false;
    }
    if (callback) callback->OnPostZip(item);
    return true;
}

// True means only that unpacking has started; whether it worked is told later through OnFinished.
// The routine shares ownership of the bytes and the callback, so the caller may drop its own
// pointers at once.
bool ZipUtility::UnzipFile(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                           const std::string& outputPath, const std::string& password,
                           std::shared_ptr<UnzipCallback> unzipCallback)
{
    if (!bytes || outputPath.empty())
    {
        if (unzipCallback) unzipCallback->OnFinished(false);
        return false;
    }
    Quindle::CoroutineHelper::Instance()->StartRoutine(
        UnzipRoutine(std::move(bytes), outputPath, password, std::move(unzipCallback)));
    return true;
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references would dangle after the first wait.
engine::Routine ZipUtility::UnzipRoutine(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                         std::string outputPath, std::string password,
                                         std::shared_ptr<UnzipCallback> callback)
{
    const auto started = std::chrono::steady_clock::now();
    // Each ending of the routine goes through here, so OnFinished comes once and the logged
    // duration includes the frames spent on notices.
    const auto finish = [&](bool ok)
    {
        if (callback) callback->OnFinished(ok);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        engine::Log::Info(engine::Format("duration={0}", seconds));
    };
    std::string error;
    auto archive = engine::ZipReader::OpenMemory(*bytes, "level pack", &error);
    if (!archive || (!password.empty() && !archive->SetPassword(password, &error)))
    {
        engine::Log::Error("[ZipUtility.UnzipFile]: " + error);
        finish(false);
        co_return;
    }
    // The whole pack lands in a folder beside the target, which replaces the target only once every entry is
    // in place: a damaged entry, a name that would climb out, too many or too large entries, or a full disk
    // leave the old folder as it was and nothing half-written.
    fs::path root = fs::path(outputPath).lexically_normal();
    // A trailing slash leaves a path with no file name: "packs/level1/" becomes "packs/level1",
    // and staging is "packs/level1.unpacking". Otherwise staging would be
    // "packs/level1/.unpacking", inside the folder that is removed before the rename.
    if (!root.has_filename()) root = root.parent_path();
    const fs::path staging = fs::path(root.string() + ".unpacking");
    std::error_code ec;
    // Clears what an interrupted earlier run may have left, so old files do not mix into this
    // pack.
    fs::remove_all(staging, ec);
    // Holds pointers rather than copies, so the archive must stay open until the notices below are
    // done.
    std::vector<const engine::ZipEntry*> chosen;
    const bool ok = archive->ExtractTo(
        staging,
        [&](const engine::ZipEntry& entry)
        {
            // The callback is asked before the name check below, so it also hears of files which
            // that check then leaves out.
            if (entry.name.empty() || (callback && !callback->OnPreUnzip(entry))) return false;
            // Leaves out files such as "__MACOSX/._a.png", the metadata macOS adds to archives;
            // folder entries with that name still pass.
            if (entry.name.find("MACOSX") != std::string::npos && !entry.IsDirectory()) return false;
            chosen.push_back(&entry);
            return true;
        },
        &error, Limits);
    if (ok)
    {
        fs::remove_all(root, ec);
        // The target has to be gone first, since a folder cannot be renamed onto one that still
        // has content.
        if (!ec) fs::rename(staging, root, ec);
        if (ec) error = root.string() + ": " + ec.message();
    }
    if (!ok || ec)
    {
        // The error text is already composed, so reusing ec here loses nothing.
        fs::remove_all(staging, ec);
        engine::Log::Error("[ZipUtility.UnzipFile]: " + error);
        finish(false);
        co_return;
    }
    // Counts files only. With ten files the routine waits after the fourth and the eighth, and
    // OnFinished comes in the third frame of notices. All files are already in the target folder
    // when the first notice is sent.
    int told = 0;
    for (const engine::ZipEntry* entry : chosen)
    {
        if (entry->IsDirectory()) continue;
        if (callback) callback->OnPostUnzip(*entry);
        if (++told % FilesPerFrame == 0) co_await engine::NextFrame();
    }
    finish(true);
}

} // namespace Pombrel::Game::Common
