// Pictures decoded on a background thread, so that a large or slow one never holds up a frame: the caller
// hands over the bytes (or a file), polls the job once a frame and makes its texture on its own thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine::render
{

namespace detail
{
class ImageDecodeWorker;
}

class ImageDecodeJob
{
public:
    // Set once the job has run; everything below is read only after that.
    bool Done() const { return m_done.load(std::memory_order_acquire); }
    bool Succeeded() const { return Done() && m_ok; }
    Image& Result() { return m_image; }
    const std::string& Error() const { return m_error; }
    // The encoded bytes that were decoded (read from the file for a file's job).
    std::vector<std::uint8_t>& Bytes() { return m_bytes; }
    const std::string& Name() const { return m_name; }

private:
    friend class ImageDecodeQueue;
    friend class detail::ImageDecodeWorker;
    std::vector<std::uint8_t> m_bytes;
    std::string m_name;
    std::string m_path; // a file to read first, when set
    std::uint64_t m_maxFileBytes = 0;
    ImageLimits m_limits;
    Image m_image;
    std::string m_error;
    bool m_ok = false;
    std::atomic<bool> m_done{false};
};

using ImageDecodeJobPtr = std::shared_ptr<ImageDecodeJob>;

class ImageDecodeQueue
{
public:
    // Jobs run one at a time in the order given, so at most one picture's pixels are being made at once. A
    // job whose every holder let go before it started is skipped.
    static ImageDecodeJobPtr Decode(std::vector<std::uint8_t> bytes, std::string name,
                                    const ImageLimits& limits);
    // The file is read on the background thread too; one of more than `maxBytes` is refused unread.
    static ImageDecodeJobPtr DecodeFile(std::string path, std::uint64_t maxBytes, const ImageLimits& limits);
    // Jobs given and not yet run.
    static std::size_t Pending();
    // Waits for the running job and stops the thread, leaving the rest undone; the next job starts it again.
    static void Shutdown();
};

} // namespace engine::render
