// SDL event polling, turned into plain platform events; and the check for a display to draw on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/PlatformEvent.h"

union SDL_Event;

namespace engine
{

class SdlPlatform
{
public:
    SdlPlatform();
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Whether a window could be opened and seen (SDL's default video driver starts and is not one of
    // its invisible fallbacks); if not, reason says why, so the runner can point at --headless.
    static bool DisplayAvailable(std::string* reason = nullptr);

    // Appends what arrived since the last call, in order.
    void PollEvents(std::vector<PlatformEvent>& out);
    // One SDL event in engine terms, or nothing for events the game does not use.
    std::optional<PlatformEvent> Translate(const SDL_Event& event);

    // The draw size that touch positions (0..1 over the view) are scaled to. Mouse positions come
    // already in draw coordinates from the renderer.
    void SetPointerSpace(Vector2Int drawSize) { m_pointerSpace = drawSize; }

    void StartTextInput();
    void StopTextInput();

private:
    int FingerSlot(std::int64_t finger, bool claim);

    bool m_started = false;
    bool m_paused = false;
    Vector2Int m_pointerSpace{1, 1};
    static constexpr int kMaxFingers = 10;
    std::array<std::int64_t, kMaxFingers> m_fingers{}; // finger id per pointer slot
    std::array<bool, kMaxFingers> m_fingerDown{};
};

} // namespace engine
