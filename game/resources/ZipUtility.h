// Packing folders and files into a zip archive, and unpacking one into a folder across frames, with
// callbacks that may refuse entries and are told of each entry and of the end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/formats/ZipReader.h"
#include "engine/formats/ZipWriter.h"
#include "engine/time/Routine.h"

namespace Pombrel::Game::Common
{

// An entry about to be packed: its name in the archive and the file or folder it comes from.
struct ZipItem
{
    std::string name;
    std::string sourcePath;
    bool isDirectory = false;
};

// The base versions accept every entry and ignore the notices.
class ZipCallback
{
public:
    virtual ~ZipCallback() = default;
    virtual bool OnPreZip(const ZipItem&) { return true; }
    virtual void OnPostZip(const ZipItem&) {}
    virtual void OnFinished(bool) {}
};

class UnzipCallback
{
public:
    virtual ~UnzipCallback() = default;
    virtual bool OnPreUnzip(const engine::ZipEntry&) { return true; }
    virtual void OnPostUnzip(const engine::ZipEntry&) {}
    virtual void OnFinished(bool) {}
};

class ZipUtility
{
public:
    // Unpacked entries are told this many to a frame.
    static constexpr int FilesPerFrame = 4;
    // What one pack may unpack to (the shipped levels are some 20 MB in a few thousand files).
    static constexpr engine::ZipLimits Limits{std::uint64_t{256} << 20, 20000};

    // Packs each path in order (a folder with everything in it, or a file) into `outputPathName`;
    // deflated at level 6, encrypted only with a password. False at the first path that fails.
    static bool Zip(const std::vector<std::string>* paths, const std::string& outputPathName,
                    const std::string& password, ZipCallback* zipCallback);
    static bool ZipDirectory(const std::string& path, const std::string& parentRelPath,
                             engine::ZipWriter& stream, ZipCallback* callback);
    static bool ZipFile(const std::string& file, const std::string& parentRelPath, engine::ZipWriter& stream,
                        ZipCallback* callback);

    // Starts unpacking the archive bytes into `outputPath` on the game's run-long routine host and returns
    // at once (false, with a finished notice of false, for no bytes or no folder). The folder is replaced
    // whole once every entry is good; an entry whose name would leave it, a damaged entry or an archive
    // over `Limits` refuses the whole archive and leaves the folder as it was.
    static bool UnzipFile(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                          const std::string& outputPath, const std::string& password,
                          std::shared_ptr<UnzipCallback> unzipCallback);

private:
    static engine::Routine UnzipRoutine(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                        std::string outputPath, std::string password,
                                        std::shared_ptr<UnzipCallback> callback);
};

} // namespace Pombrel::Game::Common
