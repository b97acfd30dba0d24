// Input script parsing: taps, presses, moves, drags and keys at given times.
#include "engine/app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine
{

namespace
{
// Turns a text of timed actions into a list of input events sorted by time, and plays them into
// Input. Load reads the file and hands its text to Parse, which expands each line into one or more
// events; Play then walks the list with a cursor that only moves forward. A failed Parse can leave
// the events of earlier lines in `out`, so use the script only after a true result.
KeyCode KeyByName(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::map<std::string, KeyCode> keys = {
        {"escape", KeyCode::Escape}, {"back", KeyCode::Escape},    {"return", KeyCode::Return},
        {"enter", KeyCode::Return},  {"space", KeyCode::Space},    {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab},       {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow},
        {"up", KeyCode::UpArrow},    {"down", KeyCode::DownArrow}, {"f1", KeyCode::F1},
        {"f2", KeyCode::F2},         {"f3", KeyCode::F3}};
    if (auto it = keys.find(name); it != keys.end()) return it->second;
    // Counts on KeyCode listing A to Z without a gap: "c" gives A + 2, which is C. The digits
    // below need the same of Alpha0 to Alpha9.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    return KeyCode::None;
}
// A word of the file as an error quotes it: a line may be megabytes long, and the message is read by a
// person.
std::string Quote(const std::string& word)
{
    constexpr std::size_t kMost = 40;
    std::string out(1, '\'');
    out.append(word, 0, std::min(word.size(), kMost));
    // A word of 40 bytes is quoted whole; one of 41 is cut to 40 and followed by its full length.
    if (word.size() <= kMost) return out.append(1, '\'');
    return out.append("...' (").append(std::to_string(word.size())).append(" characters)");
}
} // namespace

bool InputScript::Parse(const std::string& text, int screenHeight, InputScript& out, std::string& error)
{
    // Also puts the cursor back to the start, so a script object can be parsed into again.
    out = InputScript{};
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    // The file measures y from the top, the events from the bottom: with a height of 960, y 100
    // becomes 860.
    auto flip = [screenHeight](float x, float y) { return Vector2{x, static_cast<float>(screenHeight) - y}; };
    while (std::getline(lines, line))
    {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the file.
        ++lineNo;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        double t;
        std::string verb;
        auto bad = [&](const std::string& what)
        {
            error = "line " + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (!(in >> t))
        {
            // No number was found: a line that is blank, or was only a comment, is skipped. The \r
            // covers files with Windows line ends.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            return bad("expected a time in seconds");
        }
        if (!std::isfinite(t) || t < 0) return bad("the time must be 0 seconds or later");
        if (!(in >> verb)) return bad("expected an action after the time");
        float x = 0, y = 0;
        if (verb == "tap" || verb == "down" || verb == "move" || verb == "up")
        {
            if (!(in >> x >> y)) return bad(verb + " needs X Y");
            const Vector2 p = flip(x, y);
            if (verb == "tap")
            {
                out.m_events.push_back({t, {InputEvent::Kind::PointerDown, 0, p}});
                // "2 tap 100 200" presses at 2 and releases at 2.05 seconds, at the same point.
                out.m_events.push_back({t + 0.05, {InputEvent::Kind::PointerUp, 0, p}});
            }
            else
            {
                const auto kind = verb == "down"   ? InputEvent::Kind::PointerDown
                                  : verb == "move" ? InputEvent::Kind::PointerMove
                                                   : InputEvent::Kind::PointerUp;
                out.m_events.push_back({t, {kind, 0, p}});
            }
        }
        else if (verb == "drag")
        {
            float x2, y2;
            double duration;
            // The limit must hold before the duration is turned into a step count below; it keeps
            // one drag to 3600 moves.
            if (!(in >> x >> y >> x2 >> y2 >> duration) || !(duration >= 0 && duration <= MaxDragSeconds))
                return bad("drag needs X1 Y1 X2 Y2 SECONDS, with SECONDS from 0 to " +
                           std::to_string(static_cast<int>(MaxDragSeconds)));
            const Vector2 a = flip(x, y), b = flip(x2, y2);
            out.m_events.push_back({t, {InputEvent::Kind::PointerDown, 0, a}});
            // 60 moves a second: 0.5 seconds gives 30. A drag of 0 seconds still gets two, one
            // halfway and one at the end.
            const int steps = std::max(2, static_cast<int>(duration * 60));
            for (int i = 1; i <= steps; ++i)
            {
                // Starts at 1/steps, as the press already stands at the start point, and ends at
                // exactly 1, so the last move lands on the end point.
                const float k = static_cast<float>(i) / steps;
                out.m_events.push_back(
                    {t + duration * k, {InputEvent::Kind::PointerMove, 0, Vector2::Lerp(a, b, k)}});
            }
            // Slightly later than the last move, so the release sorts after it.
            out.m_events.push_back({t + duration + 0.01, {InputEvent::Kind::PointerUp, 0, b}});
        }
        else if (verb == "key")
        {
            std::string name;
            if (!(in >> name)) return bad("key needs a key name");
            const KeyCode k = KeyByName(name);
            if (k == KeyCode::None) return bad("unknown key " + Quote(name));
            out.m_events.push_back({t, {InputEvent::Kind::KeyDown, 0, {}, k}});
            out.m_events.push_back({t + 0.05, {InputEvent::Kind::KeyUp, 0, {}, k}});
        }
        else
            return bad("unknown action " + Quote(verb));
        // Tested after each line, so the list can pass the limit by no more than one drag before
        // it is refused.
        if (out.m_events.size() > MaxEvents)
            return bad("the script expands to more than " + std::to_string(MaxEvents) + " input events");
        // A word left over is a typo or a line written for another action; guessing would play the wrong
        // input.
        if (std::string extra; in >> extra) return bad("unexpected " + Quote(extra) + " after the " + verb);
    }
    // Lines may overlap or stand out of order, and a tap's release can fall after the next line's
    // time. The sort must be stable: in a drag of 0 seconds the press and both moves share one
    // time and have to keep their order.
    std::stable_sort(out.m_events.begin(), out.m_events.end(),
                     [](const Timed& a, const Timed& b) { return a.time < b.time; });
    return true;
}

bool InputScript::Load(const std::string& path, int screenHeight, InputScript& out, std::string& error)
{
    std::error_code ec;
    // Asked first because on some systems a folder opens as a stream without an error. With `ec` a
    // missing path does not throw; it gives false and fails at the open below.
    if (std::filesystem::is_directory(path, ec))
    {
        error = path + ": is a folder, not a file of timed input";
        return false;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f)
    {
        error = path + ": cannot be read";
        return false;
    }
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > MaxFileBytes)
    {
        error = path + ": " + std::to_string(size) + " bytes, more than the " + std::to_string(MaxFileBytes) +
                " a file of timed input may have";
        return false;
    }
    // An empty file gives an empty text, which parses as a script without events.
    std::stringstream ss;
    ss << f.rdbuf();
    if (!Parse(ss.str(), screenHeight, out, error))
    {
        error = path + ": " + error;
        return false;
    }
    return true;
}

void InputScript::Play(double time)
{
    // Catches up on everything due, in order, when a frame took long. Each event is injected once;
    // a time that goes back injects nothing.
    while (m_next < m_events.size() && m_events[m_next].time <= time)
        Input::Inject(m_events[m_next++].event);
}

} // namespace engine
