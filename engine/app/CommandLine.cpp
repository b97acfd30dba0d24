// Parsing and usage text of the runner's flags.
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine
{

namespace
{
// Turns the argument list into a RunOptions in one pass from left to right, and holds the help
// text. The helpers accept a number only when the whole text was read, and ParseCommandLine then
// checks its range. Parsing stops at the first bad flag, with a message in `error`; the options
// then hold whatever was read up to there, so look at `error` before using them. A repeated flag
// replaces its earlier value, except --screenshot-at, which adds one more entry.
template <typename T> bool ParseNumber(const std::string& text, T& out)
{
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

bool ParseDouble(const std::string& text, double& out)
{
    // strtod also takes leading blanks, "inf" and "nan", so the caller has to check the range and
    // finiteness itself.
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // Without the empty test an empty text would pass, since `end` then equals both the start and
    // the end. "0.5s" fails because `end` stops at the "s".
    return !text.empty() && end == text.c_str() + text.size();
}
} // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args)
{
    ParseResult r;
    RunOptions& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        // Takes the next argument, whatever it looks like, so "--frames -5" reaches the range
        // check instead of being read as two flags. Moving `i` here makes the loop step over the
        // value; `a` was bound before and still names the flag in messages.
        auto value = [&](std::string& out)
        {
            if (i + 1 >= args.size())
            {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // An empty path would quietly mean "the default" or "nowhere"; neither is what was asked.
        auto path = [&](std::string& out)
        {
            if (!value(out)) return false;
            // Still returns true: the check at the end of the loop body sees the error and stops
            // the parsing.
            if (out.empty()) r.error = a + " needs a path, not an empty text";
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--frames")
        {
            if (!value(v)) return r;
            // The default of -1 (run until the window closes) cannot be typed, only had by leaving
            // the flag out; 0 is accepted.
            if (!ParseNumber(v, o.frames) || o.frames < 0)
                r.error = "--frames needs a whole number of 0 or more, not '" + v + "'";
        }
        else if (a == "--dt")
        {
            if (!value(v)) return r;
            // Written so that NaN fails too: it compares false with everything.
            if (!ParseDouble(v, o.dt) || !std::isfinite(o.dt) || !(o.dt > 0 && o.dt <= 1))
                r.error = "--dt needs seconds above 0 and at most 1 (such as 0.0166), not '" + v + "'";
        }
        else if (a == "--seed")
        {
            if (!value(v)) return r;
            // Read as unsigned, so a minus sign fails and the full 64 bits are allowed. The option
            // is an optional, which keeps a seed of 0 apart from no seed.
            std::uint64_t s = 0;
            if (!ParseNumber(v, s)) r.error = "--seed needs a whole number of 0 or more, not '" + v + "'";
            o.seed = s;
        }
        else if (a == "--services")
        {
            if (!path(o.servicesScript)) return r;
        }
        else if (a == "--level")
        {
            if (!value(v)) return r;
            if (!ParseNumber(v, o.level) || o.level < 1)
                r.error = "--level needs a level number of 1 or more, not '" + v + "'";
        }
        else if (a == "--level-set")
        {
            if (!value(v)) return r;
            // Only the name is checked here; that --level was given too is not.
            if (v != "normal" && v != "hard" && v != "bonus")
                r.error = "--level-set needs normal, hard or bonus, not '" + v + "'";
            else
                o.levelSet = v;
        }
        else if (a == "--autoplay-to")
        {
            if (!value(v)) return r;
            if (v != "win" && v != "lose")
                r.error = "--autoplay-to needs win or lose, not '" + v + "'";
            else
                o.autoplayTo = v;
            // The goal alone switches the bot on, so --autoplay need not be given with it.
            o.autoplay = true;
        }
        else if (a == "--size")
        {
            if (!value(v)) return r;
            // "540x960" splits at index 3 into "540" and "960". The split is at the first x, so
            // "540x960x2" leaves "960x2", which is not a whole number and fails. The test for a
            // missing x must come first, as the later terms compute with its position.
            const auto x = v.find('x');
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
                !ParseNumber(v.substr(x + 1), o.height) || o.width < RunOptions::MinSide ||
                o.height < RunOptions::MinSide || o.width > RunOptions::MaxSide ||
                o.height > RunOptions::MaxSide)
                r.error = "--size needs WIDTHxHEIGHT with each side from " +
                          std::to_string(RunOptions::MinSide) + " to " + std::to_string(RunOptions::MaxSide) +
                          " pixels (such as 540x960), not '" + v + "'";
        }
        else if (a == "--screenshot")
        {
            if (!path(o.screenshot)) return r;
        }
        else if (a == "--screenshot-at")
        {
            int frame = 0;
            if (!value(v)) return r;
            // The frame number is checked before the file is taken, so a forgotten number, as in
            // "--screenshot-at a.png", is reported as such and not as a missing value.
            if (!ParseNumber(v, frame) || frame < 1)
            {
                r.error = "--screenshot-at needs a frame number of 1 or more, then a file, not '" + v + "'";
                return r;
            }
            std::string file;
            if (!path(file)) return r;
            // Keeps the list in frame order, whatever the order of the flags. upper_bound puts an
            // equal frame after those already there: frames 5, 2, 5 end as 2, 5 (first given), 5
            // (second given).
            const auto at = std::upper_bound(o.screenshotsAt.begin(), o.screenshotsAt.end(), frame,
                                             [](int f, const auto& shot) { return f < shot.first; });
            o.screenshotsAt.insert(at, {frame, file});
        }
        else if (a == "--data-dir")
        {
            if (!path(o.dataDir)) return r;
        }
        else if (a == "--input")
        {
            if (!path(o.inputFile)) return r;
        }
        else if (a == "--report")
        {
            if (!path(o.reportFile)) return r;
        }
        else if (a == "--event-log")
        {
            if (!path(o.eventLogFile)) return r;
        }
        else if (a == "--debug-panel")
            o.debugPanel = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--game-clock")
            o.gameClock = true;
        else
            r.error = "unknown flag '" + a + "' (see --help)";
        // The branches above mostly set the error and fall through to here. Stopping at once keeps
        // the first message from being replaced by one about a later flag.
        if (!r.error.empty()) return r;
    }
    return r;
}

std::string UsageText(const std::string& program)
{
    // A raw string, printed with its line breaks and indents as typed. Its numbers are written by
    // hand: the 64 to 8192 a side, the 540x960 and the 60 seconds of a drag have to follow
    // RunOptions and InputScript::MaxDragSeconds when those change.
    return "Usage: " + program + R"( [flags]

Starts Quindle in a window.

  --headless          no window: draw offscreen, no sound
  --frames N          run N frames, then quit
  --dt SECONDS        fixed frame time (default: the clock in a window, 1/60 headless)
  --screenshot PATH   write the last frame as a PNG
  --screenshot-at N PATH  write frame N (the first is 1) as a PNG; may be given again
  --data-dir DIR      where the save store, logs and analytics go (default: ~/.local/share/quindle)
  --input FILE        play timed input: lines of "TIME tap X Y", "TIME down|move|up X Y",
                      "TIME drag X1 Y1 X2 Y2 SECONDS", "TIME key NAME" (pixels from the top left;
                      times of 0 or more, a drag of at most 60 seconds)
  --report FILE       write the state at exit as JSON
  --event-log FILE    write the game's events, the forms opened and closed, one line each with its frame
  --debug-panel       let the developer panel open (the main screen's corner button, the settings' back door)
  --seed N            seed the random numbers
  --game-clock        the wall clock follows the frames, from the whole second the run starts at (a replay
                      meets the game's waits on the clock at the same frames, however fast it runs)
  --services FILE     script the local ads and store stand-ins (fills, failures, closes, confirmations)
  --level N           open normal match-3 level N directly
  --level-set SET     with --level: open level N of the normal, hard or bonus set (default normal)
  --autoplay          let the bot play the level opened with --level; without --level, the bot goes
                      from the world's level button through the level and its dialogs back to the world
  --autoplay-to GOAL  with the bot: play to win (default) or to lose
  --size WxH          window or frame size in pixels, 64 to 8192 a side (default 540x960)
  --fullscreen        start the window on the whole screen (F11 toggles it); the game keeps its shape,
                      with bars where the screen is wider or taller
  --version           print the version
  --help              print this text
)";
}

} // namespace engine
