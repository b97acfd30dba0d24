// Where the built-in assets lie on disk, and the only way from a resource path to a file under it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quindle
{

// An asset named "Assets/<path>" is the file <root>/<path>; the built-in resources are the files under
// <root>/GameMain/Resources. Nothing outside the root is ever handed out: a path with "..", an absolute
// path, a drive or a control character is refused, and so is a file whose real location (after symbolic
// links) is outside the root.
class AssetRoot
{
public:
    // Set by the application at start; until then the environment variable QUINDLE_ASSET_ROOT is used.
    static void Set(const std::filesystem::path& root);
    static std::filesystem::path Get();

    // Whether a relative path stays below the folder it is read from: no empty, "." or ".." segment, no
    // leading "/", no drive, no backslash, no control character. `reason` says what was wrong.
    static bool IsSafeRelativePath(std::string_view path, std::string* reason = nullptr);

    // The file at <root>/<relative> when the path is safe and the file really lies under the root.
    // Nothing when it is refused (reason set) or does not exist (reason empty).
    static std::optional<std::filesystem::path> Resolve(std::string_view relative,
                                                        std::string* reason = nullptr);

    // Whether `file` (which exists) lies under `folder` once both are made canonical.
    static bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& file);
};

} // namespace Quindle
