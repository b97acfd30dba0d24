// Where the local stand-ins take the texts of their own screens from: the game's text tables by id.
#pragma once

#include <functional>
#include <string>

namespace sdk
{

class StandInText
{
public:
    using Source = std::function<std::string(int id)>;

    // The game hands in its localisation; without one a screen shows the bare ids.
    static void SetSource(Source source) { SourceRef() = std::move(source); }
    static std::string Get(int id)
    {
        const Source& source = SourceRef();
        if (source) return source(id);
        std::string bare = "#";
        bare += std::to_string(id);
        return bare;
    }

private:
    static Source& SourceRef()
    {
        static Source source;
        return source;
    }
};

// The ids of the stand-ins' texts in the game's tables.
namespace StandInTextId
{
inline constexpr int Advertisement = 52000; // "Advertisement"
inline constexpr int RewardIn = 52001;      // "Reward in {0}"
inline constexpr int RewardEarned = 52002;  // "Reward earned"
inline constexpr int Close = 52003;         // "Close"
inline constexpr int CloseIn = 52004;       // "Close in {0}"
inline constexpr int TapToVisit = 52005;    // "Tap to visit the advertiser"
inline constexpr int SandboxStore = 52006;  // "Test store"
inline constexpr int ConfirmBuy = 52007;    // "Buy {0} for {1}?"
inline constexpr int Buy = 52008;           // "Buy"
inline constexpr int Cancel = 52009;        // "Cancel"
} // namespace StandInTextId

// "{0}" in a text replaced by a value.
inline std::string FillFirst(std::string text, const std::string& value, const char* mark = "{0}")
{
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

} // namespace sdk
