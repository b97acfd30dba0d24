// Feeds a file to a digest in pieces (shared by the MD5 and SHA-1 file digests).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace engine
{

bool DigestFile(const std::filesystem::path& path,
                const std::function<void(std::span<const std::uint8_t>)>& feed, std::string* error);

} // namespace engine
