// WAV chunk walking and Ogg page scanning, enough to know how long a sound lasts without decoding it.
#include "engine/audio/AudioFileInfo.h"

#include <cstring>

namespace engine::audio
{

namespace
{
// Works out a sound's format and length from a byte span by reading headers only. The probe picks
// a parser by the first four bytes; WAV is walked chunk by chunk from the front, while Ogg takes
// its format from the first page and its length from the last usable one. The small readers
// assemble little-endian values byte by byte, so alignment and host byte order do not matter. They
// check no bounds, so callers must do so first.
std::uint32_t U16(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8);
}
std::uint32_t U32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
// Shifts in the highest byte first, from index 7 down. Eight 0xFF bytes give -1, which Ogg uses
// for a page on which no packet ends.
std::int64_t I64(const std::uint8_t* p)
{
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return static_cast<std::int64_t>(v);
}
// Returns false in every case, so a parser can report and leave in one statement.
bool Fail(std::string* error, const std::string& name, const std::string& what)
{
    if (error) *error = "'" + name + "': " + what;
    return false;
}

bool ProbeWav(std::span<const std::uint8_t> b, const std::string& name, AudioFileInfo& out,
              std::string* error)
{
    if (b.size() < 12 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return Fail(error, name, "RIFF file is not WAVE");
    bool haveFormat = false;
    int formatTag = 0;
    std::uint32_t blockAlign = 0;
    // -1 means no fact chunk was seen, as 0 is a count a file can really hold.
    std::int64_t factFrames = -1;
    std::size_t pos = 12;
    // Room for the 8-byte chunk header also guarantees that body is not past the end, so the
    // subtraction for available cannot wrap.
    while (pos + 8 <= b.size())
    {
        const std::uint8_t* chunk = b.data() + pos;
        const std::string id(reinterpret_cast<const char*>(chunk), 4);
        const std::uint64_t size = U32(chunk + 4);
        const std::size_t body = pos + 8;
        const std::size_t available = b.size() - body;
        if (id == "fmt ")
        {
            // Both the declared size and the bytes really present must cover the 16 bytes of
            // fields read below.
            if (size < 16 || available < 16)
                return Fail(error, name, "WAV format chunk at byte " + std::to_string(pos) + " is too short");
            formatTag = static_cast<int>(U16(b.data() + body));
            out.channels = static_cast<int>(U16(b.data() + body + 2));
            out.sampleRate = static_cast<int>(U32(b.data() + body + 4));
            blockAlign = U16(b.data() + body + 12);
            if (out.channels <= 0 || out.sampleRate <= 0 || blockAlign == 0)
                return Fail(error, name,
                            "WAV format chunk at byte " + std::to_string(pos) +
                                " has no channels, rate or block size");
            haveFormat = true;
        }
        else if (id == "fact" && available >= 4)
            factFrames = U32(b.data() + body);
        else if (id == "data")
        {
            if (!haveFormat)
                return Fail(error, name,
                            "WAV data at byte " + std::to_string(pos) + " comes before its format");
            // Streamed writers leave the size open (0 or all ones); a cut file is measured as far as it goes.
            std::uint64_t dataBytes = size;
            // With 1000 bytes left, a declared size of 0 or 4000 is measured as 1000.
            if (dataBytes == 0 || dataBytes > available) dataBytes = available;
            // For these tags a block is one frame: 176400 bytes at a block size of 4 are 44100
            // frames, one second at 44100 Hz. In other formats a block can hold many frames, so
            // the fact chunk's count is preferred when there is one.
            const bool pcm = formatTag == 1 || formatTag == 3 || formatTag == 0xFFFE;
            out.frames =
                (!pcm && factFrames >= 0) ? factFrames : static_cast<std::int64_t>(dataBytes / blockAlign);
            out.format = "wav";
            out.duration = static_cast<double>(out.frames) / out.sampleRate;
            return true;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte: body 20 with
        // size 5 leads to 26. A size reaching past the end finishes the loop.
        pos = body + size + (size & 1);
    }
    return Fail(error, name, haveFormat ? "WAV has no data chunk" : "WAV has no format chunk");
}

// The header of the Ogg page at pos, or false when the bytes there are no whole page header.
bool PageAt(std::span<const std::uint8_t> b, std::size_t pos, std::size_t& payload, std::int64_t& granule,
            std::uint32_t& serial)
{
    if (pos + 27 > b.size() || std::memcmp(b.data() + pos, "OggS", 4) != 0 || b[pos + 4] != 0) return false;
    // Byte 26 holds the length of the segment table that follows the 27 fixed bytes. With 3
    // segments at position 0 the payload starts at 30.
    const std::size_t segments = b[pos + 26];
    if (pos + 27 + segments > b.size()) return false;
    granule = I64(b.data() + pos + 6);
    serial = U32(b.data() + pos + 14);
    payload = pos + 27 + segments;
    return true;
}

bool ProbeOgg(std::span<const std::uint8_t> b, const std::string& name, AudioFileInfo& out,
              std::string* error)
{
    std::size_t payload = 0;
    std::int64_t granule = 0;
    std::uint32_t serial = 0;
    if (!PageAt(b, 0, payload, granule, serial))
        return Fail(error, name, "Ogg first page header is cut short");
    const std::uint8_t* p = b.data() + payload;
    const std::size_t left = b.size() - payload;
    std::int64_t preSkip = 0;
    // The minimum lengths here and for Opus cover each field read from the header, the last here
    // being bytes 12 to 15.
    if (left >= 16 && p[0] == 1 && std::memcmp(p + 1, "vorbis", 6) == 0)
    {
        out.format = "vorbis";
        out.channels = p[11];
        out.sampleRate = static_cast<int>(U32(p + 12));
    }
    else if (left >= 19 && std::memcmp(p, "OpusHead", 8) == 0)
    {
        out.format = "opus";
        out.channels = p[9];
        // Opus positions include samples the decoder discards at the start. A final position of
        // 96312 with 312 to skip leaves 96000 frames, or 2 seconds.
        preSkip = U16(p + 10);
        out.sampleRate = 48000; // Opus positions always count at 48 kHz
    }
    else
        return Fail(error, name,
                    "Ogg stream at byte " + std::to_string(payload) + " is neither Vorbis nor Opus");
    if (out.channels <= 0 || out.sampleRate <= 0)
        return Fail(error, name,
                    "Ogg header at byte " + std::to_string(payload) + " has no channels or rate");

    // The last page of the stream that ends a packet carries the total sample position.
    for (std::size_t pos = b.size() >= 27 ? b.size() - 27 : 0;; --pos)
    {
        std::size_t pl = 0;
        std::int64_t g = 0;
        std::uint32_t s = 0;
        // The scan runs backwards, so the first match is the last page. The serial test passes
        // over other streams in the file, and the sign test passes over pages without a position.
        if (PageAt(b, pos, pl, g, s) && s == serial && g >= 0)
        {
            out.frames = std::max<std::int64_t>(0, g - preSkip);
            out.duration = static_cast<double>(out.frames) / out.sampleRate;
            return true;
        }
        // Position 0 is tried before leaving; pos is unsigned, so decrementing it further would
        // wrap.
        if (pos == 0) break;
    }
    return Fail(error, name, "Ogg stream has no page with a sample position");
}
} // namespace

bool AudioFileInfo::Probe(std::span<const std::uint8_t> bytes, const std::string& name, AudioFileInfo& out,
                          std::string* error)
{
    // Clears results of an earlier probe. After a failure out may still be partly filled, so only
    // a true result makes it usable.
    out = {};
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0)
        return ProbeWav(bytes, name, out, error);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        return ProbeOgg(bytes, name, out, error);
    return Fail(error, name, "not a WAV or Ogg file");
}

} // namespace engine::audio
