// File and folder calls over std::filesystem, with the reasons of failures kept.
#include "game/ui/web/FileHelper.h"

#include <filesystem>
#include <system_error>

#include "engine/formats/FileUtil.h"

namespace Quindle
{

namespace fs = std::filesystem;

namespace
{
// Wraps std::filesystem and the engine's file helpers so that failures return as false or an empty
// optional. The calls use the error_code overloads, which report failures of the file system
// without throwing. Fail writes the message, if the caller wants one, and returns false, so a
// caller can report and leave in one statement.
bool Fail(std::string* error, const std::string& path, const std::error_code& ec, const char* what)
{
    if (error) *error = path + ": " + what + ": " + ec.message();
    return false;
}
} // namespace

bool FileHelper::Exists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool FileHelper::Delete(const std::string& path, std::string* error)
{
    // A missing file returns false and leaves `error` untouched, unlike a deletion that fails.
    if (!Exists(path)) return false;
    std::error_code ec;
    // remove returns false without an error code when the file vanished after the check, so both
    // results are tested.
    if (!fs::remove(path, ec) || ec) return Fail(error, path, ec, "cannot delete");
    return true;
}

bool FileHelper::Copy(const std::string& source, const std::string& destination, std::string* error)
{
    std::error_code ec;
    // Without this option an existing destination would count as an error.
    fs::copy_file(source, destination, fs::copy_options::overwrite_existing, ec);
    if (ec) return Fail(error, source, ec, ("cannot copy to " + destination).c_str());
    return true;
}

std::optional<FileHelper::Clock::time_point> FileHelper::GetLastWriteTime(const std::string& path,
                                                                          std::string* error)
{
    std::error_code ec;
    const fs::file_time_type t = fs::last_write_time(path, ec);
    if (ec)
    {
        Fail(error, path, ec, "cannot read its time");
        return std::nullopt;
    }
    // The file clock has its own epoch, so the time is moved to the system clock before callers
    // compare it with now.
    return std::chrono::time_point_cast<Clock::duration>(std::chrono::file_clock::to_sys(t));
}

std::optional<std::string> FileHelper::ReadAllText(const std::string& path, std::string* error)
{
    return engine::FileUtil::ReadAllText(path, error);
}

std::optional<std::vector<std::uint8_t>> FileHelper::ReadAllBytes(const std::string& path, std::string* error)
{
    return engine::FileUtil::ReadAllBytes(path, error);
}

bool FileHelper::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> data,
                               std::string* error)
{
    return engine::FileUtil::WriteAllBytes(path, data, error);
}

bool DirectoryHelper::Exists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool DirectoryHelper::Create(const std::string& path, std::string* error)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories also returns false when the folder was already there, so the result is
    // judged by the error code and by whether the folder exists.
    if (ec || !Exists(path)) return Fail(error, path, ec, "cannot create the folder");
    return true;
}

bool DirectoryHelper::Delete(const std::string& path, bool recursive, std::string* error)
{
    if (!Exists(path)) return false;
    std::error_code ec;
    // The plain remove fails on a folder with contents, which is what enforces the `recursive`
    // rule.
    if (recursive)
        fs::remove_all(path, ec);
    else
        fs::remove(path, ec);
    if (ec) return Fail(error, path, ec, "cannot delete the folder");
    return true;
}

} // namespace Quindle
