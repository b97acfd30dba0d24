// What a level's play asks of the scripted tutorials. The tutorials live above match-3 (game/guides) and
// start-up joins them here; with none joined a level shows no tutorial and every move stays free.
#pragma once

#include <functional>

#include "game/match3/model/GuideData.h"
#include "game/match3/model/LevelEnums.h"

namespace Pombrel::Game::Common
{

struct LevelTutorial
{
    // The guide running over the board and its step, once the step's overlay is up (both null between
    // steps, before the overlay shows, or with no guide running).
    struct Shown
    {
        const GuideData* guide = nullptr;
        const GuideStepData* step = nullptr;
    };

    // Shows the level's guide when it has one to show; `ended` hears whether one was shown.
    std::function<void(LevelType levelType, int level, int guideId, std::function<void(bool shown)> ended)>
        show;
    // Whether the table holds a normal level's guide of that id (tutorial levels keep their authored moves).
    std::function<bool(int guideId)> hasNormalGuide;
    // Whether a guide is running now (never makes the tutorials).
    std::function<bool()> running;
    std::function<Shown()> shown;
    // Whether `index` is one of the shown step's swap tiles.
    std::function<bool(int index)> isGuidingTile;
    // The guided move was made: the next step.
    std::function<void()> nextStep;
    // The board the guide ran on is gone: the guide stops where it is, telling no one.
    std::function<void()> abandon;

    static void Join(LevelTutorial tutorial) { Joined() = std::move(tutorial); }
    static const LevelTutorial& Get() { return Joined(); }

private:
    static LevelTutorial& Joined()
    {
        static LevelTutorial tutorial;
        return tutorial;
    }
};

} // namespace Pombrel::Game::Common
