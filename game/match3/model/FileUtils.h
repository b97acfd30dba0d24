// Reads the game's built-in text assets by resources path, and lists a resources folder in numeric order.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Pombrel::Core
{

class FileUtils
{
public:
    // Folder that resources paths are relative to. Until set, the asset root named by the
    // QUINDLE_ASSET_ROOT environment variable (else "assets") followed by "GameMain/Resources";
    // an empty path goes back to that.
    static void SetResourcesRoot(std::filesystem::path root);
    static std::filesystem::path ResourcesRoot();

    // The file behind a resources path: the path itself or with ".json", ".txt" or ".bytes" added.
    // Absolute paths and paths that climb out of the root ("..") are refused.
    static std::optional<std::filesystem::path> ResolveTextAsset(const std::string& path);
    // Reads a text asset; on failure returns false and says why in `error`.
    static bool LoadTextAsset(const std::string& path, std::string& text, std::string& error);
    static bool FileExists(const std::string& path);

    // Asset names (without extension) of a resources folder, ascending by their names read as
    // integers; a name that is not an integer counts as 0.
    static std::vector<std::string> SortDirFile(const std::string& dirPath);
    // Empty when the folder has no assets.
    static std::string GetLastFileInDir(const std::string& dirPath, const std::string& searchPattern = {});
    // The asset after `fileName`; the last one gives itself, an unknown name the first asset.
    static std::string GetNextFileInDir(const std::string& dirPath, const std::string& fileName);
    // The asset before `fileName`; the first one gives itself, an unknown name gives nothing.
    static std::string GetLastFileNameInDir(const std::string& dirPath, const std::string& fileName);

    // True for a relative path without ".." parts or backslashes.
    static bool IsSafeResourcePath(const std::string& path);
};

} // namespace Pombrel::Core
