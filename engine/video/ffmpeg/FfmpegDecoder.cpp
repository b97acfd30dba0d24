// The FFmpeg decoder behind engine::video::IVideoDecoder, built as the module libquindle_video.so.
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <cstdarg>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/video/VideoDecoder.h"

namespace
{

// The largest picture a video may have, at its start and in any frame after it.
constexpr int MaxSide = 4096;

// FFmpeg's messages, held until the thread that decodes hands them to the game's log: FFmpeg writes them
// from its own decoding threads too, and the log is the main thread's.
struct AvMessages
{
    std::mutex mutex;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    engine::video::VideoLogSink sink = nullptr;
};

AvMessages& Messages()
{
    static AvMessages messages;
    return messages;
}

engine::LogLevel LevelOf(int avLevel)
{
    if (avLevel <= AV_LOG_ERROR) return engine::LogLevel::Error;
    if (avLevel <= AV_LOG_WARNING) return engine::LogLevel::Warning;
    if (avLevel <= AV_LOG_INFO) return engine::LogLevel::Info;
    return engine::LogLevel::Debug;
}

void AvLog(void* avcl, int level, const char* format, va_list args)
{
    if (level > av_log_get_level()) return;
    // A line may come in pieces: it is kept until its end arrives.
    thread_local std::string partial;
    thread_local int printPrefix = 1;
    char piece[1024];
    av_log_format_line2(avcl, level, format, args, piece, sizeof piece, &printPrefix);
    partial += piece;
    if (partial.empty() || partial.back() != '\n') return;
    while (!partial.empty() && (partial.back() == '\n' || partial.back() == '\r'))
        partial.pop_back();
    AvMessages& m = Messages();
    {
        std::lock_guard lock(m.mutex);
        // A damaged clip repeats itself for every frame: what the log is not told is counted below.
        if (m.lines.size() < 256) m.lines.emplace_back(LevelOf(level), std::move(partial));
    }
    partial.clear();
}

std::string AvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

class FfmpegDecoder final : public engine::video::IVideoDecoder
{
public:
    ~FfmpegDecoder() override { Release(); }

    void Release()
    {
        FlushLog();
        if (m_unlogged > 0 && Messages().sink)
            Messages().sink(engine::LogLevel::Warning, ("FFmpeg: " + std::to_string(m_unlogged) +
                                                        " more messages of this video were not shown")
                                                           .c_str());
        m_logged = 0;
        m_unlogged = 0;
        sws_freeContext(m_scale);
        m_scale = nullptr;
        if (m_rgb[0]) av_freep(&m_rgb[0]);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_codec);
        avformat_close_input(&m_format);
        m_stream = -1;
        m_frames = 0;
        m_drained = false;
        m_error.clear();
    }

    // Opening again starts the file (or another) from its beginning.
    bool Open(const std::string& path) override
    {
        Release();
        const bool ok = OpenFile(path);
        FlushLog();
        return ok;
    }

    int Width() const override { return m_codec ? m_width : 0; }
    int Height() const override { return m_codec ? m_height : 0; }
    double FrameRate() const override { return m_rate; }
    double Duration() const override { return m_duration; }
    const std::string& Error() const override { return m_error; }

    bool Next(std::vector<std::uint8_t>& rgba, double& seconds) override
    {
        const bool ok = Decode(rgba, seconds);
        FlushLog();
        return ok;
    }

private:
    bool OpenFile(const std::string& path)
    {
        int rc = avformat_open_input(&m_format, path.c_str(), nullptr, nullptr);
        if (rc < 0) return Fail(path + ": cannot open: " + AvError(rc));
        rc = avformat_find_stream_info(m_format, nullptr);
        if (rc < 0) return Fail(path + ": no stream information: " + AvError(rc));
        const AVCodec* codec = nullptr;
        m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (m_stream < 0 || !codec) return Fail(path + ": no video stream this build can decode");
        AVStream* stream = m_format->streams[m_stream];
        m_codec = avcodec_alloc_context3(codec);
        if (!m_codec || avcodec_parameters_to_context(m_codec, stream->codecpar) < 0)
            return Fail(path + ": the decoder could not be set up");
        m_codec->thread_count = 2;
        rc = avcodec_open2(m_codec, codec, nullptr);
        if (rc < 0) return Fail(path + ": the decoder could not be opened: " + AvError(rc));
        if (m_codec->width <= 0 || m_codec->height <= 0 || m_codec->width > MaxSide ||
            m_codec->height > MaxSide)
            return Fail(path + ": a picture size the game does not show (" + std::to_string(m_codec->width) +
                        "x" + std::to_string(m_codec->height) + ")");
        // Every frame is drawn at the size the video starts with: one that comes at another size is scaled
        // to it, so the picture handed on always has the size Width() and Height() say.
        m_width = m_codec->width;
        m_height = m_codec->height;
        if (av_image_alloc(m_rgb, m_rgbStride, m_width, m_height, AV_PIX_FMT_RGBA, 64) < 0)
            return Fail(path + ": out of memory for a frame");
        m_timeBase = av_q2d(stream->time_base);
        const AVRational rate = av_guess_frame_rate(m_format, stream, nullptr);
        m_rate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
        m_duration = m_format->duration > 0 ? static_cast<double>(m_format->duration) / AV_TIME_BASE : 0.0;
        m_frame = av_frame_alloc();
        m_packet = av_packet_alloc();
        return m_frame && m_packet ? true : Fail(path + ": out of memory");
    }

    bool Decode(std::vector<std::uint8_t>& rgba, double& seconds)
    {
        if (!m_codec || !m_error.empty()) return false;
        for (;;)
        {
            const int got = avcodec_receive_frame(m_codec, m_frame);
            if (got == 0) return Convert(rgba, seconds);
            if (got == AVERROR_EOF) return false;
            if (got != AVERROR(EAGAIN)) return Fail("decoding failed: " + AvError(got));
            if (m_drained) return false;
            const int read = av_read_frame(m_format, m_packet);
            if (read == AVERROR_EOF)
            {
                m_drained = true;
                avcodec_send_packet(m_codec, nullptr);
                continue;
            }
            if (read < 0) return Fail("reading failed: " + AvError(read));
            if (m_packet->stream_index == m_stream)
            {
                const int sent = avcodec_send_packet(m_codec, m_packet);
                av_packet_unref(m_packet);
                if (sent < 0 && sent != AVERROR(EAGAIN)) return Fail("a damaged frame: " + AvError(sent));
            }
            else
                av_packet_unref(m_packet);
        }
    }

    bool Convert(std::vector<std::uint8_t>& rgba, double& seconds)
    {
        const int w = m_width, h = m_height;
        // A stream may change its picture size at any frame; one past what the game shows is refused, not
        // scaled down, as it would have been at the start.
        if (m_frame->width <= 0 || m_frame->height <= 0 || m_frame->width > MaxSide ||
            m_frame->height > MaxSide)
        {
            const std::string size = std::to_string(m_frame->width) + "x" + std::to_string(m_frame->height);
            av_frame_unref(m_frame);
            return Fail("frame " + std::to_string(m_frames) + " has a picture size the game does not show (" +
                        size + ")");
        }
        m_scale = sws_getCachedContext(m_scale, m_frame->width, m_frame->height,
                                       static_cast<AVPixelFormat>(m_frame->format), w, h, AV_PIX_FMT_RGBA,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!m_scale)
        {
            av_frame_unref(m_frame);
            return Fail("the frame's pixel format cannot be converted");
        }
        // The scaler writes whole aligned blocks: it gets a padded picture of its own at the drawn size,
        // copied row by row.
        sws_scale(m_scale, m_frame->data, m_frame->linesize, 0, m_frame->height, m_rgb, m_rgbStride);
        rgba.resize(static_cast<std::size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            std::memcpy(&rgba[static_cast<std::size_t>(y) * w * 4],
                        m_rgb[0] + static_cast<std::ptrdiff_t>(y) * m_rgbStride[0],
                        static_cast<std::size_t>(w) * 4);
        const std::int64_t pts = m_frame->best_effort_timestamp;
        seconds = pts == AV_NOPTS_VALUE ? static_cast<double>(m_frames) / m_rate
                                        : static_cast<double>(pts) * m_timeBase;
        ++m_frames;
        av_frame_unref(m_frame);
        return true;
    }
    bool Fail(std::string why)
    {
        m_error = std::move(why);
        return false;
    }

    // What FFmpeg said since the last call, into the game's log with its level; after the first 32 lines of a
    // video the rest are only counted.
    void FlushLog()
    {
        AvMessages& m = Messages();
        std::vector<std::pair<engine::LogLevel, std::string>> lines;
        {
            std::lock_guard lock(m.mutex);
            lines.swap(m.lines);
        }
        if (!m.sink) return;
        for (const auto& [level, text] : lines)
        {
            if (m_logged >= 32)
            {
                ++m_unlogged;
                continue;
            }
            ++m_logged;
            m.sink(level, ("FFmpeg: " + text).c_str());
        }
    }

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_scale = nullptr;
    std::uint8_t* m_rgb[4] = {};
    int m_rgbStride[4] = {};
    int m_width = 0;
    int m_height = 0;
    int m_logged = 0;
    int m_unlogged = 0;
    int m_stream = -1;
    double m_timeBase = 0;
    double m_rate = 30;
    double m_duration = 0;
    std::int64_t m_frames = 0;
    bool m_drained = false;
    std::string m_error;
};

} // namespace

extern "C" __attribute__((visibility("default"))) engine::video::IVideoDecoder* QuindleCreateVideoDecoder()
{
    return new FfmpegDecoder();
}

extern "C" __attribute__((visibility("default"))) void QuindleSetVideoLog(engine::video::VideoLogSink sink)
{
    Messages().sink = sink;
    av_log_set_callback(sink ? AvLog : av_log_default_callback);
}
