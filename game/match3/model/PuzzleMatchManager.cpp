// Current level and match-3 player flags over the settings store.
#include "game/match3/model/PuzzleMatchManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Calendar.h"
#include "game/match3/model/Match3Settings.h"

namespace Pombrel::Game::Common
{

using Core::Match3Settings;

namespace
{
// Keeps one live manager component and reads or writes player progress through static methods over
// the settings store. Awake claims the shared reference held here, then seeds first-run defaults
// and loads the selected level; OnDestroy gives the reference up. The static accessors go straight
// to the store, so they need no live instance, while the restart count and selected level are lost
// with the component.
engine::Ref<PuzzleMatchManager>& Live()
{
    static engine::Ref<PuzzleMatchManager> instance;
    return instance;
}

std::string Today()
{
    // The game's clock, as every other date of the game reads it.
    const engine::LocalDateTime local = engine::Calendar::ToLocal(engine::Calendar::NowUnixMilliseconds());
    char text[16];
    // Zero padding fixes the width, so 7 March 2024 gives "2024-03-07": ten characters plus the
    // terminator, within the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.year, local.month, local.day);
    return text;
}

void SetIfAbsent(const char* key, int value)
{
    // Tests for presence, not value, so a stored 0 (a switch turned off) survives the next start.
    if (!Match3Settings::HasSetting(key)) Match3Settings::SetInt(key, value);
}
} // namespace

PuzzleMatchManager* PuzzleMatchManager::Instance()
{
    return Live().Get();
}

void PuzzleMatchManager::Awake()
{
    // A second copy destroys its own object and returns before touching the reference or the
    // settings.
    if (Instance() && Instance() != this)
    {
        engine::Destroy(&GetGameObject());
        return;
    }
    Live() = engine::Ref<PuzzleMatchManager>(this);
    // Only a root object is kept across scene loads; a parented one shares its parent's lifetime.
    if (!GetTransform().GetParent()) engine::DontDestroyOnLoad(&GetGameObject());
    SetFirstOpenDate(Today());
    SetIfAbsent("sound_enabled", 1);
    SetIfAbsent("music_enabled", 1);
    SetIfAbsent("notifications_enabled", 1);
    InitLevelData();
    engine::Input::SetMultiTouchEnabled(false);
}

void PuzzleMatchManager::OnDestroy()
{
    // A rejected duplicate also gets here, and must not clear the reference to the surviving
    // instance.
    if (Instance() == this) Live().Reset();
}

int PuzzleMatchManager::CurrentLevel()
{
    return Match3Settings::GetInt("next_level", 1);
}

void PuzzleMatchManager::SetCurrentLevel(int level)
{
    if (level <= 0) return;
    Match3Settings::SetInt("next_level", level);
    // The level is stored even with no live instance; only this in-memory count needs one.
    if (PuzzleMatchManager* m = Instance()) m->levelGoalRestartCnt = 0;
}

int PuzzleMatchManager::MaxCrossLevel()
{
    // With nothing stored, 0 - 1 is raised to 0; a stored 5 gives 4.
    return std::max(0, Match3Settings::GetInt("next_level", 0) - 1);
}

int PuzzleMatchManager::NoRepeatMaxCrossLevel()
{
    return Match3Settings::GetInt("no_repeat_max_cross_level", 0);
}
void PuzzleMatchManager::SetNoRepeatMaxCrossLevel(int v)
{
    Match3Settings::SetInt("no_repeat_max_cross_level", v);
}
int PuzzleMatchManager::PassBonusLevelCount()
{
    return Match3Settings::GetInt("pass_bonus_count", 0);
}
void PuzzleMatchManager::SetPassBonusLevelCount(int v)
{
    Match3Settings::SetInt("pass_bonus_count", v);
}
int PuzzleMatchManager::UseBoosterCount()
{
    return Match3Settings::GetInt("use_booster_cnt", 0);
}
void PuzzleMatchManager::SetUseBoosterCount(int v)
{
    Match3Settings::SetInt("use_booster_cnt", v);
}
int PuzzleMatchManager::HavePlayLevel8()
{
    return Match3Settings::GetInt("played_level8", 0);
}
void PuzzleMatchManager::SetHavePlayLevel8(int v)
{
    Match3Settings::SetInt("played_level8", v);
}
int PuzzleMatchManager::HavePlayLevel10()
{
    return Match3Settings::GetInt("played_level10", 0);
}
void PuzzleMatchManager::SetHavePlayLevel10(int v)
{
    Match3Settings::SetInt("played_level10", v);
}
int PuzzleMatchManager::HavePlayLevel13()
{
    // This key is spelled unlike those for levels 8 and 10; renaming it would orphan values
    // already saved.
    return Match3Settings::GetInt("HavePlayLevel13", 0);
}
void PuzzleMatchManager::SetHavePlayLevel13(int v)
{
    Match3Settings::SetInt("HavePlayLevel13", v);
}
int PuzzleMatchManager::HaveShowDialogInLevel13()
{
    return Match3Settings::GetInt("HaveShowDialogInLevel13", 0);
}
void PuzzleMatchManager::SetHaveShowDialogInLevel13(int v)
{
    Match3Settings::SetInt("HaveShowDialogInLevel13", v);
}

std::string PuzzleMatchManager::FirstOpenDate()
{
    return Match3Settings::GetString("app_first_open_date", {});
}

void PuzzleMatchManager::SetFirstOpenDate(const std::string& date)
{
    // Awake passes the current date at every start, so this check preserves the earliest one.
    if (!Match3Settings::HasSetting("app_first_open_date"))
        Match3Settings::SetString("app_first_open_date", date);
}

int PuzzleMatchManager::GetLevelCurrentFailTimes(int newTimes)
{
    // Each level has its own counter: on level 12 with 2 stored, passing 1 saves and returns 3.
    // Passing 0 reads the count, though it still writes the key.
    const std::string key = "Level_Current_Fail_Times" + std::to_string(CurrentLevel());
    const int total = Match3Settings::HasSetting(key) ? Match3Settings::GetInt(key, 0) + newTimes : newTimes;
    Match3Settings::SetInt(key, total);
    return total;
}

void PuzzleMatchManager::InitLevelData()
{
    // A snapshot: later SetCurrentLevel calls don't change it until this runs again.
    lastSelectedLevel = Match3Settings::GetInt("next_level", 1);
}

} // namespace Pombrel::Game::Common
