// A player that is a program: whenever the board takes input it picks one of the possible swaps and drags it
// with injected pointer events, as a finger would, until the level ends.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/match3/scene/CandyGameScene.h"

namespace Quindle::Tools
{

class AutoplayBot : public engine::Component
{
public:
    using Scene = Pombrel::Game::Scenes::CandyGameScene;

    // The swap to play: the highest rank first (combos and swaps that make specials beat plain
    // ones), then the lowest on the board (the fall may cascade), then the leftmost. Nothing for an
    // empty list. A special on the board is tapped rather than a plain swap made, and with two moves
    // or fewer left and the goals open, a booster in stock is used on the cell the goals want most.
    static const Scene::Swap* Choose(const std::vector<Scene::Swap>& swaps);

    // Whether the board would take a move now.
    static bool BoardTakesInput(const Scene& scene);
    // The swaps a finger can make: none with a blocker that stands in its cell or a covered piece.
    static std::vector<Scene::Swap> PlayableSwaps(Scene& scene);
    // The bot's next move without boosters: a tap on a special rather than a plain swap, else the best swap,
    // else a tap on the special the board points at; neither when the board offers nothing.
    struct Move
    {
        std::optional<Scene::Swap> swap;
        const Pombrel::Game::Common::Tile* tap = nullptr;
    };
    static Move NextMove(Scene& scene);
    // The move of a bot that plays to lose: the swap that takes the least the goals want, high on the board
    // (where little falls after it), plain before special; never a tap on a special.
    static Move LosingMove(Scene& scene);

    // Seconds to wait once the board takes input, before the next move (a player looks first).
    float thinkSeconds = 0.25f;
    // Asks the engine to quit this long after the level has ended; negative keeps running.
    float quitAfterEndSeconds = -1;
    // Asks the engine to quit with a failure when the level did not open, or when this long passes (in real
    // seconds) without a move on an unfinished level; negative waits for ever.
    float giveUpAfterSeconds = -1;

    // Presses to skip the show of a won level's moves left.
    bool skipMoveBonus = true;
    // Plays to lose (LosingMove, no boosters): the way to a level's more-moves offer and fail dialog.
    bool playToLose = false;

    int movesMade = 0;
    int tapsMade = 0;
    int boostersUsed = 0;

protected:
    void Update() override;

private:
    enum class Step
    {
        Idle,
        Pressed,
        Moved,
    };
    engine::Vector2 ScreenOf(const Scene& scene, int x, int y) const;
    // A press now and a release next frame.
    void Tap(engine::Vector2 at);
    // A special candy worth tapping, or nothing.
    static const Pombrel::Game::Common::Tile* TapTarget(const Scene& scene);
    // With the level about to be lost and a booster in stock: the booster armed and aimed.
    bool ArmBooster(Scene& scene);
    static engine::Vector2Int BoosterTarget(Scene& scene, bool plainCandy);
    // A booster tutorial's step: its button first, then the cell it names (the cell the goals want most
    // when it names none).
    void UseGuidedBooster(Scene& scene, Pombrel::Game::Common::CandyBoosterType type, int cell);
    // Taps the running tutorial's skip (or continue) button; false when its tip shows none now.
    bool PressGuideButton(bool skip);
    void Inject(int kind, engine::Vector2 at);

    Step m_step = Step::Idle;
    float m_waited = 0;
    float m_endWaited = 0;
    float m_sinceMove = 0;
    engine::Vector2 m_to;
    bool m_tap = false;
};

} // namespace Quindle::Tools
