// The runner's command-line flags.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

struct RunOptions
{
    bool headless = false;
    int frames = -1;        // run this many frames, then quit; -1 runs until the window closes
    double dt = 0;          // fixed frame time in seconds; 0 follows the clock (windowed) or 1/60 (headless)
    std::string screenshot; // PNG of the last frame
    // PNGs of earlier frames: the frame's number (the first is 1) and the file, in frame order.
    std::vector<std::pair<int, std::string>> screenshotsAt;
    std::string dataDir;        // save store, logs, analytics
    std::string servicesScript; // JSON script of the local ads, store and other service stand-ins
    std::string inputFile;      // timed taps, drags and keys
    std::string reportFile;     // JSON state at exit
    std::string eventLogFile;   // one line for each game event, form opened and form closed
    std::optional<std::uint64_t> seed;
    int level = -1;                  // open this normal match-3 level directly
    std::string levelSet = "normal"; // or "hard" or "bonus": the level of that set with the number --level
    bool autoplay = false;           // let the bot play the level
    std::string autoplayTo =
        "win";       // or "lose": the bot keeps off the goals (the road through the fail dialog)
    int width = 540; // window size in pixels (a phone's 9:16)
    int height = 960;
    // The sides --size accepts: below the least the layouts fall apart, above the most an offscreen frame
    // would take gigabytes.
    static constexpr int MinSide = 64;
    static constexpr int MaxSide = 8192;
    bool fullscreen = false; // start on the whole screen (F11 toggles it in a window)
    bool debugPanel = false; // the developer panel and its back door may open
    // The wall clock follows the frames (from the whole second the run starts at), so that a replay meets
    // every wait on the clock at the same frame however fast it runs.
    bool gameClock = false;
    bool help = false;
    bool version = false;
};

struct ParseResult
{
    RunOptions options;
    std::string error; // empty when the flags were good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText(const std::string& program);

} // namespace engine
