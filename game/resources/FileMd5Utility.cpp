// File digests through the engine's MD5.
#include "game/resources/FileMd5Utility.h"

#include "engine/core/Log.h"
#include "engine/formats/Hex.h"
#include "engine/formats/Md5.h"

namespace Pombrel::Game::Common
{

// Turns file contents and raw bytes into hexadecimal text through the engine's helpers; a digest
// that fails is logged here and comes back empty, so test it before use.
std::optional<std::string> FileMd5Utility::BuildFileMd5(const std::string& fileName)
{
    std::string error;
    auto hex = engine::Md5::FileHex(fileName, &error);
    if (!hex) engine::Log::Error("BuildFileMd5 " + error);
    return hex;
}

std::string FileMd5Utility::BytesToHex(std::span<const std::uint8_t> bytes)
{
    return engine::ToHex(bytes);
}

} // namespace Pombrel::Game::Common
