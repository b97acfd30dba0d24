// Plays a video file into a texture of the renderer at the video's own rate: the frame due at the play
// time is decoded and uploaded once a frame of the game, late frames are skipped rather than slowing down.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace engine::render
{
class RenderBackend;
}

namespace engine::video
{

class VideoPlayer
{
public:
    explicit VideoPlayer(render::RenderBackend* renderer);
    ~VideoPlayer();

    std::string url; // a file path
    bool isLooping = false;
    float playbackSpeed = 1;
    // Called once when the video cannot be opened or decoding fails.
    std::function<void(const std::string& error)> errorReceived;

    // Opens the file and shows its first frame; false (and the error callback) when it cannot.
    bool Play();
    void Stop();
    // Moves the play time on by `seconds` and shows the frame due then.
    void Update(double seconds);

    bool IsPrepared() const { return m_prepared; }
    bool IsPlaying() const { return m_playing; }
    const render::TexturePtr& Texture() const { return m_texture; }
    double Time() const { return m_time; }
    int Width() const { return m_decoder ? m_decoder->Width() : 0; }
    int Height() const { return m_decoder ? m_decoder->Height() : 0; }
    double FrameRate() const { return m_decoder ? m_decoder->FrameRate() : 0; }
    std::int64_t FramesShown() const { return m_framesShown; }
    const std::string& Error() const { return m_error; }

    // Tests and tools use their own decoder (a failing one, say).
    void SetDecoder(std::unique_ptr<IVideoDecoder> decoder) { m_decoder = std::move(decoder); }

private:
    void Fail(const std::string& why);
    bool Upload();

    render::RenderBackend* m_renderer;
    std::unique_ptr<IVideoDecoder> m_decoder;
    bool m_ownDecoder = false;
    render::TexturePtr m_texture;
    std::vector<std::uint8_t> m_pixels;
    std::vector<std::uint8_t> m_pending;
    double m_nextFrameTime = 0;
    double m_time = 0;
    bool m_prepared = false;
    bool m_playing = false;
    bool m_havePending = false;
    std::int64_t m_framesShown = 0;
    std::string m_error;
};

} // namespace engine::video
