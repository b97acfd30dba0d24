// Booster stock and timed boosters over the settings store.
#include "game/match3/model/BoosterInventory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/text/Format.h"
#include "engine/time/Calendar.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/LocalDateTime.h"
#include "game/economy/EconomyMath.h"
#include "game/match3/model/LivesPort.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/model/PuzzleMatchManager.h"

namespace Pombrel::Game::Common
{

using Core::Match3Settings;

namespace
{
// The keys of one setting for every kind of booster, each made once: the level's HUD reads the stock of
// every booster each frame.
class Keys
{
public:
    explicit Keys(const char* prefix) : m_prefix(prefix) {}
    // The first request for a type inserts an empty string and fills it in; later ones only look
    // it up. Type number 3 under the stock prefix gives "num_candy_boosters_3".
    const std::string& Of(CandyBoosterType type)
    {
        const int number = static_cast<int>(type);
        auto [it, made] = m_keys.try_emplace(number);
        if (made) it->second = m_prefix + std::to_string(number);
        return it->second;
    }

private:
    std::string m_prefix;
    std::unordered_map<int, std::string> m_keys; // node-based: a key handed out stays where it is
};

// Holds a value outside the int range at the nearest end, where a plain cast would not keep it.
int ClampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

const std::string& BoosterInventory::StockKey(CandyBoosterType type)
{
    // The table is a function static, so the reference handed out stays good between calls. The
    // prefix is part of the stored name: changing it would leave saved stock unread.
    static Keys keys("num_candy_boosters_");
    return keys.Of(type);
}

const std::string& BoosterInventory::TimeStateKey(CandyBoosterType type)
{
    static Keys keys("num_candy_boosters_time_state");
    return keys.Of(type);
}

const std::string& BoosterInventory::LeftTimeKey(CandyBoosterType type)
{
    static Keys keys("num_candy_boosters_lefttime_state");
    return keys.Of(type);
}

const std::string& BoosterInventory::EndTimeKey(CandyBoosterType type)
{
    static Keys keys("num_candy_boosters_time");
    return keys.Of(type);
}

std::string BoosterInventory::InUseKey(CandyBoosterType type)
{
    return engine::Format(kUsingBoardBoosterFormat, kUsingBoardBooster, static_cast<int>(type));
}

// These kinds take their remaining time from LivesPort, while the others compare a stored end time
// with the clock.
bool BoosterInventory::IsCountedBoardBooster(CandyBoosterType type)
{
    return type == CandyBoosterType::BoardHorizontalBomb || type == CandyBoosterType::BoardRoundBomb ||
           type == CandyBoosterType::BoardColorBomb || type == CandyBoosterType::Step5;
}

// Integer division cuts towards zero, so half a second is added to the size of the value and the
// sign put back: 2.5 seconds gives 3 and -2.5 gives -3.
std::int64_t BoosterInventory::NowSeconds()
{
    const std::int64_t sinceEpoch = Quindle::LocalDateTime::Now().Ticks() - engine::Calendar::UnixEpochTicks;
    constexpr std::int64_t perSecond = Quindle::LocalDateTime::TicksPerSecond;
    // Rounded to the nearest second, halves away from zero.
    return sinceEpoch >= 0 ? (sinceEpoch + perSecond / 2) / perSecond
                           : -((-sinceEpoch + perSecond / 2) / perSecond);
}

int BoosterInventory::GetBoosterLeftSeconds(CandyBoosterType type)
{
    // State 0 means the booster is not on a clock, whatever times are still stored for it.
    if (GetBoosterTimeState(type) == 0) return 0;
    if (IsCountedBoardBooster(type))
    {
        const LivesPort* lives = LivesPort::Get();
        return lives ? Quindle::EconomyMath::FloatWhole(lives->BoardBoosterLeftTime(type)) : 0;
    }
    const std::int64_t end = Match3Settings::GetInt(EndTimeKey(type), 0);
    const std::int64_t now = NowSeconds();
    // An end of 0 means none was set. With an end of 1000, a clock at 940 leaves 60 seconds, and
    // at 1000 the time is up.
    return end != 0 && now < end ? ClampToInt(end - now) : 0;
}

int BoosterInventory::GetBoosterCount(CandyBoosterType type)
{
    // The level's HUD asks for every booster each frame. A booster that is not on a clock counts what the
    // store holds, which is kept until the store changes (or another store is taken); one on a clock is
    // worked out each time.
    struct Kept
    {
        std::uint64_t generation = 0;
        std::uint64_t revision = 0;
        int count = 0;
    };
    static std::unordered_map<int, Kept> kept;
    const std::optional<std::uint64_t> revision = Match3Settings::Store().Revision();
    const std::uint64_t generation = Match3Settings::StoreGeneration() + 1; // 0: nothing kept
    const auto it = kept.find(static_cast<int>(type));
    // A kept count is used only when both the store and its revision match. A store that gives no
    // revision is read again on every call.
    if (revision && it != kept.end() && it->second.generation == generation &&
        it->second.revision == *revision)
        return it->second.count;
    const bool onAClock = GetBoosterTimeState(type) != 0;
    // A running booster counts as 1 whatever the stock. Once its time is up, the stored stock is
    // returned, even if the state is still set.
    if (onAClock && GetBoosterLeftSeconds(type) >= 1) return 1;
    const int count = Match3Settings::GetInt(StockKey(type), 0);
    // A count on a clock can change with time alone, without a write to the store, so it is not
    // kept. An older entry is marked with generation 0, which no live store can have because 1 is
    // added above.
    if (revision && !onAClock)
        kept[static_cast<int>(type)] = {generation, *revision, count};
    else if (it != kept.end())
        it->second.generation = 0;
    return count;
}

bool BoosterInventory::IsBoosterInUse(CandyBoosterType type)
{
    // Time still running is enough by itself; the stored flag matters only without it.
    if (GetBoosterLeftSeconds(type) > 0) return true;
    return Match3Settings::GetInt(InUseKey(type), 0) == 1;
}

void BoosterInventory::SetBoosterInUse(CandyBoosterType type, bool isUsing)
{
    Match3Settings::SetInt(InUseKey(type), isUsing ? 1 : 0);
}

int BoosterInventory::AddBooster(CandyBoosterType type, int amount, const std::string& /*source*/,
                                 bool notify, int /*costDiamondCount*/)
{
    int stock = Match3Settings::GetInt(StockKey(type), 0);
    // Adding nothing writes nothing and notifies nobody. A negative amount takes from the stock,
    // which stops at 0: a stock of 2 with -5 becomes 0.
    if (amount == 0) return stock;
    // Held within the int range: a stock near the top must not wrap round to a negative count.
    stock = std::max(0, Quindle::EconomyMath::AddClamped(stock, amount));
    Match3Settings::SetInt(StockKey(type), stock);
    // The notice follows the write, so a listener that reads the stock sees the new number.
    if (notify)
        Quindle::EventManager::Instance().NotifyEvent(Quindle::Constant::Event::CandyBoosterNumUpdate);
    return stock;
}

void BoosterInventory::ConsumeSelectedBoardBoosters()
{
    for (const CandyBoosterType type : selectedBoardBoosters)
    {
        // A booster with time left is free to use, so only the others lose one from their stock.
        if (GetBoosterLeftSeconds(type) != 0) continue;
        const int stock = Match3Settings::GetInt(StockKey(type), 0);
        Match3Settings::SetInt(StockKey(type), std::max(0, Quindle::EconomyMath::AddClamped(stock, -1)));
    }
    // Emptying the selection keeps a second call from charging the same boosters again.
    selectedBoardBoosters.clear();
}

bool BoosterInventory::IsBoardBoosterUnlocked()
{
    const PuzzleMatchManager* levels = PuzzleMatchManager::Instance();
    // Level 7 is still locked and level 8 is open. Without a level manager the answer is locked.
    return levels && levels->lastSelectedLevel > 7;
}

int BoosterInventory::GetBoosterTimeState(CandyBoosterType type)
{
    return Match3Settings::GetInt(TimeStateKey(type), 0);
}

void BoosterInventory::SetBoosterTimeState(CandyBoosterType type, int state)
{
    Match3Settings::SetInt(TimeStateKey(type), state);
}

float BoosterInventory::GetBoardBoosterLeftTime(CandyBoosterType type)
{
    const float time = Match3Settings::GetFloat(LeftTimeKey(type), 0.0f);
    // A stored value that is infinite or not a number is read as no time left.
    return std::isfinite(time) ? time : 0.0f;
}

void BoosterInventory::SaveBoardBoosterLeftTime(CandyBoosterType type, float time)
{
    // Only an exact 0 takes the booster off its clock; saving 0.5 leaves the state set.
    if (time == 0.0f) SetBoosterTimeState(type, 0);
    Match3Settings::SetFloat(LeftTimeKey(type), time);
}

void BoosterInventory::SaveBoardBoosterPauseTime()
{
    // Settings hold this as an int, so the 64-bit seconds are held within that range before the
    // write.
    Match3Settings::SetInt(kBoardBoosterPauseTime, ClampToInt(NowSeconds()));
}

int BoosterInventory::GetBoardBoosterPauseTime()
{
    return Match3Settings::GetInt(kBoardBoosterPauseTime, 0);
}

} // namespace Pombrel::Game::Common
