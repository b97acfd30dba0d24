// The bytes of a fuzz input as text, and a scratch folder for loaders that read files.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz
{

inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The loaders log every refusal: quiet, or the fuzzer spends its time printing.
inline void Quiet()
{
    static const bool once = []
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
        return true;
    }();
    (void)once;
}

// One folder per process, emptied for every input and removed when the fuzzer exits.
inline const std::filesystem::path& Scratch()
{
    struct Folder
    {
        std::filesystem::path path;
        Folder()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "quindle-fuzz-XXXXXX").string();
            if (!::mkdtemp(pattern.data())) std::abort();
            path = pattern;
        }
        ~Folder()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

inline std::filesystem::path FreshScratch()
{
    std::error_code ec;
    std::filesystem::remove_all(Scratch(), ec);
    std::filesystem::create_directories(Scratch(), ec);
    return Scratch();
}

inline std::filesystem::path WriteFile(const std::filesystem::path& path, std::string_view text)
{
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    return path;
}

} // namespace fuzz
