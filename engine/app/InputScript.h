// Timed input read from a file and played into the input queue as the clock passes each line.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine
{

class InputScript
{
public:
    // A drag is played as one move a frame; longer ones are typos that would make millions of moves.
    static constexpr double MaxDragSeconds = 60;
    // Bounds of one script, far above any played run (the longest bot run is some 50 KB and 100,000 events):
    // a larger file or expansion is refused before it fills the memory.
    static constexpr std::size_t MaxFileBytes = std::size_t{16} << 20;
    static constexpr std::size_t MaxEvents = 1'000'000;

    struct Timed
    {
        double time;
        InputEvent event;
    };

    // Parses the text; errors name the line. Positions are pixels from the top left of a frame of
    // `screenHeight` pixels.
    static bool Parse(const std::string& text, int screenHeight, InputScript& out, std::string& error);
    static bool Load(const std::string& path, int screenHeight, InputScript& out, std::string& error);

    // Injects every event whose time has come.
    void Play(double time);
    bool Finished() const { return m_next >= m_events.size(); }
    const std::vector<Timed>& Events() const { return m_events; }

private:
    std::vector<Timed> m_events;
    std::size_t m_next = 0;
};

} // namespace engine
