// The start of a level's play: the goals shown large in the middle of the screen, then the level's tutorial
// when it has one, and only after both the offers of the level start (the board boosters chosen before it).
// While this runs the hint and a timed level's clock stand still, and the booster buttons wait.
//
// While the tutorial runs it also holds the board to what the shown step asks (`Guided`): the one swap, the
// one tap or the one booster of the step, nothing else. The board's input, the booster buttons and the bot
// all ask these same rules.
#pragma once

#include "game/match3/model/CandyBoosterType.h"
#include "game/match3/model/GuideData.h"

namespace Pombrel::Game::Scenes
{

class TurnContext;

class LevelStartGuide
{
public:
    static constexpr const char* GuideSaveParam = "GUIDE_SAVE_PARAM_1";

    explicit LevelStartGuide(TurnContext& turn) : m_turn(turn) {}

    // Shows the goals (the level screen's showcase), then asks the level screens for the level's tutorial;
    // a board under test skips both and has its buttons at once.
    void Try2GuidePlay();
    // The tutorial is over (or there was none): play and the level start's offers go on.
    void OnGuidePlayEnd(bool hasShowGuide);
    // A new board: the buttons wait again, and a tutorial still running for the board before is let go.
    void Reset();

    // What the player may do now.
    struct Move
    {
        enum class Kind
        {
            Free,    // no tutorial holds the board
            Wait,    // a tutorial holds it and asks for nothing on the board now (text, a pause, the goals)
            Swap,    // only the swap of the board indices a and b
            Tap,     // only a tap on the special at a
            Booster, // only the booster `booster` (its button, then a tap on a, or anywhere when a < 0)
        };
        Kind kind = Kind::Free;
        int a = -1;
        int b = -1;
        Common::CandyBoosterType booster = Common::CandyBoosterType::Lollipop;
    };
    Move Guided() const;
    // A press may take the piece at this board index.
    bool AllowsPress(int index) const;
    bool AllowsSwap(int indexA, int indexB) const;
    // A special tapped here may go off.
    bool AllowsTap(int index) const;
    bool AllowsBooster(Common::CandyBoosterType type) const;
    // The armed booster may be aimed at this board index.
    bool AllowsBoosterAim(int index) const;
    // A swap, tap or booster use has been carried out: the tutorial's step that asked for it is done.
    void OnMoveMade();

    // Nothing moves on the board and it would take a move (a tutorial's next step waits for this).
    bool BoardQuiet() const;
    // Whether the step can be followed on this board: its swap is one the board takes, its tap is on a
    // special that goes off when tapped, its tiles lie on the board. A step that does not fit ends its
    // tutorial rather than hold the board for a move that cannot be made.
    bool StepFits(const Common::GuideStepData& step, Common::ItemGuideKind booster) const;

    // The booster buttons take presses once the goals have been shown.
    bool bottomButtonsEnabled = false;

private:
    void OnShowcaseClosed();

    TurnContext& m_turn;
};

} // namespace Pombrel::Game::Scenes
