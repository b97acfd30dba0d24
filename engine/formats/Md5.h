// MD5 digest of bytes, texts and files (level packs are checked against it).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine
{

class Md5
{
public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5();
    void Update(std::span<const std::uint8_t> bytes);
    void Update(std::string_view text);
    // Ends the digest; the object starts over afterwards.
    Digest Finish();

    static Digest Of(std::span<const std::uint8_t> bytes);
    static Digest Of(std::string_view text);
    // 32 lowercase hexadecimal digits.
    static std::string Hex(std::span<const std::uint8_t> bytes);
    static std::string Hex(std::string_view text);
    // Reads the file in pieces, so large archives need no memory of their size.
    static std::optional<std::string> FileHex(const std::filesystem::path& path,
                                              std::string* error = nullptr);

private:
    void Reset();
    void Block(const std::uint8_t* block);

    std::array<std::uint32_t, 4> m_state;
    std::array<std::uint8_t, 64> m_buffer;
    std::uint64_t m_length = 0;
};

} // namespace engine
