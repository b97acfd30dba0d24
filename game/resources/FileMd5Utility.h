// The MD5 of a file as a level pack is checked against it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Pombrel::Game::Common
{

class FileMd5Utility
{
public:
    // 32 lowercase hexadecimal digits of the file's whole content; nothing (and an error line in the log)
    // when it cannot be read.
    static std::optional<std::string> BuildFileMd5(const std::string& fileName);
    static std::string BytesToHex(std::span<const std::uint8_t> bytes);
};

} // namespace Pombrel::Game::Common
