// The player: decode ahead by one frame, show it when its time comes.
#include "engine/video/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"

namespace engine::video
{

// Keeps two pictures: m_pixels holds the frame on show, m_pending the next one, decoded but
// perhaps not yet due. Play opens the url and uploads the first frame; Update then moves the play
// time on, swaps in pending frames as they fall due and uploads the last of them. Upload only
// reports failure by its result, and its callers pass that to Fail, which ends playback.
VideoPlayer::VideoPlayer(render::RenderBackend* renderer) : m_renderer(renderer) {}

VideoPlayer::~VideoPlayer()
{
    Stop();
}

void VideoPlayer::Fail(const std::string& why)
{
    m_error = why;
    // Cleared before the callback runs, so the listener already sees a stopped player.
    m_playing = false;
    Log::Warning("A video cannot be played: " + why);
    if (errorReceived) errorReceived(why);
}

bool VideoPlayer::Upload()
{
    const int w = m_decoder->Width(), h = m_decoder->Height();
    // A decoder that hands back a frame of another size than it says is not drawn from.
    if (w <= 0 || h <= 0 || m_pixels.size() != static_cast<std::size_t>(w) * h * 4)
    {
        m_error = url + ": a frame of " + std::to_string(m_pixels.size()) + " bytes for a " +
                  std::to_string(w) + "x" + std::to_string(h) + " picture";
        return false;
    }
    // Without a renderer the frames are still decoded, checked and timed.
    if (!m_renderer) return true;
    // The texture outlives Stop, so another video of the same size is drawn into it.
    if (!m_texture || m_texture->Width() != w || m_texture->Height() != h)
    {
        engine::render::TextureOptions options;
        options.streaming = true; // a new frame every few frames
        m_texture = m_renderer->CreateTexture(w, h, m_pixels, options, "Video/" + url);
        return m_texture != nullptr;
    }
    return m_renderer->UpdateTexture(*m_texture, m_pixels);
}

bool VideoPlayer::Play()
{
    Stop();
    m_error.clear();
    // A decoder of the player's own was dropped by Stop and is made anew; one handed in through
    // SetDecoder is kept and opened again.
    if (!m_decoder || m_ownDecoder)
    {
        std::string why;
        m_decoder = VideoDecoders::Create(&why);
        m_ownDecoder = true;
        if (!m_decoder)
        {
            Fail(why);
            return false;
        }
    }
    if (!m_decoder->Open(url))
    {
        Fail(m_decoder->Error());
        return false;
    }
    double at = 0;
    if (!m_decoder->Next(m_pixels, at))
    {
        Fail(m_decoder->Error().empty() ? url + ": the video has no frame" : m_decoder->Error());
        return false;
    }
    if (!Upload())
    {
        Fail(m_error.empty() ? url + ": the frame could not be drawn into a texture" : m_error);
        return false;
    }
    m_framesShown = 1;
    m_time = 0;
    m_nextFrameTime = 0;
    m_havePending = false;
    m_prepared = true;
    m_playing = true;
    return true;
}

void VideoPlayer::Stop()
{
    m_playing = false;
    m_prepared = false;
    m_havePending = false;
    m_time = 0;
    if (m_ownDecoder) m_decoder.reset();
}

void VideoPlayer::Update(double seconds)
{
    if (!m_playing || !m_decoder) return;
    m_time += seconds * playbackSpeed;
    bool shown = false;
    for (;;)
    {
        if (!m_havePending)
        {
            if (!m_decoder->Next(m_pending, m_nextFrameTime))
            {
                // Next returns false for the end as well as for an error; only the error text
                // tells them apart.
                if (!m_decoder->Error().empty()) return Fail(m_decoder->Error());
                if (isLooping && m_decoder->Open(url))
                {
                    m_time = 0;
                    continue;
                }
                m_playing = false; // the end: the last frame stays
                break;
            }
            m_havePending = true;
        }
        // With frames at 0.04, 0.08 and 0.12 and a play time of 0.10, the first two are swapped
        // in, the third stays pending, and only 0.08 is uploaded and counted.
        if (m_nextFrameTime > m_time) break;
        // Due now (or late, when a later one is due too and replaces it).
        std::swap(m_pixels, m_pending);
        m_havePending = false;
        shown = true;
    }
    if (!shown) return;
    ++m_framesShown;
    if (!Upload()) Fail(m_error.empty() ? url + ": the frame could not be drawn into a texture" : m_error);
}

} // namespace engine::video
