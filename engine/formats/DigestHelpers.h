// The one-shot forms every digest offers (of bytes, of a text, as hex, of a file), written once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/formats/DigestFile.h"
#include "engine/formats/Hex.h"

namespace engine
{

// `D` provides `Digest`, `Update(bytes)`, `Update(text)` and `Finish()`.
template <typename D> struct DigestHelpers
{
    static auto Of(std::span<const std::uint8_t> bytes)
    {
        D d;
        d.Update(bytes);
        return d.Finish();
    }
    static auto Of(std::string_view text)
    {
        D d;
        d.Update(text);
        return d.Finish();
    }
    // Lowercase hexadecimal digits.
    static std::string Hex(std::span<const std::uint8_t> bytes) { return ToHex(Of(bytes)); }
    static std::string Hex(std::string_view text) { return ToHex(Of(text)); }
    // Reads the file in pieces, so large archives need no memory of their size.
    static std::optional<std::string> FileHex(const std::filesystem::path& path, std::string* error = nullptr)
    {
        D d;
        if (!DigestFile(
                path, [&](std::span<const std::uint8_t> piece) { d.Update(piece); }, error))
            return std::nullopt;
        return ToHex(d.Finish());
    }
};

} // namespace engine
