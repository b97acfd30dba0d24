// The player's current match-3 level and a few per-player match-3 flags, kept in the settings store.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Pombrel::Game::Common
{

class PuzzleMatchManager : public engine::Component
{
public:
    static PuzzleMatchManager* Instance();

    // "next_level", 1 when absent; only values above 0 are stored, and storing one resets the
    // goal-dialog restart count.
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    // Levels passed: one less than "next_level", never below 0.
    static int MaxCrossLevel();
    static int NoRepeatMaxCrossLevel();
    static void SetNoRepeatMaxCrossLevel(int value);
    static int PassBonusLevelCount();
    static void SetPassBonusLevelCount(int value);
    static int UseBoosterCount();
    static void SetUseBoosterCount(int value);
    static int HavePlayLevel8();
    static void SetHavePlayLevel8(int value);
    static int HavePlayLevel10();
    static void SetHavePlayLevel10(int value);
    static int HavePlayLevel13();
    static void SetHavePlayLevel13(int value);
    static int HaveShowDialogInLevel13();
    static void SetHaveShowDialogInLevel13(int value);
    static std::string FirstOpenDate();
    // Kept only the first time.
    static void SetFirstOpenDate(const std::string& date);

    // Adds to the fail count of the current level and returns the new count.
    static int GetLevelCurrentFailTimes(int newTimes);
    void InitLevelData();

    int lastSelectedLevel = 0;
    bool unlockedNextLevel = false;
    bool launchStatus = true;
    int levelGoalRestartCnt = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Pombrel::Game::Common
