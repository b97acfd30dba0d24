// Decodes a video file frame by frame into RGBA pictures. FFmpeg (libavformat, libavcodec, libswscale)
// does the work from a module of its own, opened with the first video: a start of the game never loads it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::video
{

// Where the module's library messages go, a line at a time, on the thread that called the decoder.
using VideoLogSink = void (*)(LogLevel level, const char* text);

class IVideoDecoder
{
public:
    virtual ~IVideoDecoder() = default;
    // False (and Error() says why) when the file is not a video this decoder can read.
    virtual bool Open(const std::string& path) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Frames per second of the video's own rate.
    virtual double FrameRate() const = 0;
    // Seconds; 0 when the file does not say.
    virtual double Duration() const = 0;
    // The next frame as Width() x Height() x 4 bytes (rows top to bottom), whatever size the stream gives
    // that frame, and its time in seconds. False at the end of the video, or on a decoding error (Error()
    // is then set), a frame past the largest size the game shows among them.
    virtual bool Next(std::vector<std::uint8_t>& rgba, double& seconds) = 0;
    virtual const std::string& Error() const = 0;
};

class VideoDecoders
{
public:
    // A decoder over FFmpeg, or nothing (with `error` set) when the module cannot be opened.
    static std::unique_ptr<IVideoDecoder> Create(std::string* error = nullptr);
    static std::string ModulePath();
};

} // namespace engine::video
