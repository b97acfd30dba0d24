// The level screen's top bar (level number, moves left, what the goals still want) and its short messages.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match3/model/SceneListeners.h"

namespace engine::ui
{
class Button;
class CanvasGroup;
class Text;
class Image;
} // namespace engine::ui

namespace Pombrel::Game::Common
{
class ComboEffect;
class GiftArea;
class GuideGoalExp;
class LevelMessageHandler;
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

class CandyGameScene;

class CandyLevelHud : public engine::Component
{
public:
    // Builds the bar on a canvas of its own and hangs on the scene's hooks.
    void Attach(CandyGameScene& scene);

    // A line on the level's banner; a lasting one (how a level ended) stays longer. Empty clears it.
    static constexpr float ShortMessageSeconds = 1.0f;
    static constexpr float LastingMessageSeconds = 3.0f;
    void ShowMessage(const std::string& text, bool lasting);

    // The booster buttons under the board, in the order of their types (row rocket, bomb, column
    // rocket, colour bomb, magic wand); each shows its stock.
    static constexpr int BoosterButtons = 5;
    // A booster bought in the level flies from the middle of the screen onto its button in this long.
    static constexpr float BoughtFlightSeconds = 0.45f;
    std::string BoosterCountText(int index) const;

    // What the moves counter and each goal's counter read now (for tests and reports).
    std::string MovesText() const;
    std::vector<std::string> GoalTexts() const;
    std::string LevelText() const;
    // The scale each goal icon stands at now.
    std::vector<float> GoalIconScales() const;
    // The moves counter's warning: fewer than six moves left, unless the move bonus is spending them.
    bool LowMovesShown() const;

    // While a booster is armed the top bar is dimmed under a line that says what to do, and it takes no
    // presses: in over 0.4 s, out over 0.2 s.
    void FadeInInGameBoosterOverlay();
    void FadeOutInGameBoosterOverlay();
    // The icon of a goal (its place in the level's list) in the bar; null when the bar shows none.
    engine::Transform* GoalIcon(int goal) const;
    // The goals shown before play, and the compliments after long chains.
    Common::GuideGoalExp* GoalShowcase() const;
    Common::ComboEffect* Compliments() const;
    // The gift balloon of a level nearly out of moves.
    Common::GiftArea* BallonView() const { return m_ballon.Get(); }

    // The overlay's strength now (0 hidden, 1 fully shown) and whether it catches presses.
    float BoosterOverlayAlpha() const;
    bool BoosterOverlayCatchesPresses() const;

protected:
    void LateUpdate() override;

private:
    // The bar (and the overlay that dims it): across the top of a tall screen, a card left of the board on a
    // wide one.
    engine::GameObject* Card(const std::string& name, engine::Transform* root) const;
    void BuildGoals();
    // Something won flies from the board into its goal, which bounces when it arrives.
    void Fly(const GoalFlight& flight);
    // The goals give way to the reward's coin counter.
    void ShowReward();
    // The reward's coin goal bounces as coins reach it.
    void BounceRewardCoin();
    void OnMoveBonus(MoveBonusStage stage);
    void BuildBoosterBar(engine::Transform* root);
    void RefreshBoosters();
    void Refresh();
    void BuildBoosterOverlay(engine::Transform* root);
    // Bought boosters pop up in the middle of the screen and fly onto their buttons, one after another.
    void PlayBoostersReceived(const std::vector<Common::CandyBoosterType>& boosters,
                              std::function<void()> done);

    engine::Ref<CandyGameScene> m_scene;
    // The parts stand in columns beside the board (a wide screen).
    bool m_columns = false;
    engine::Ref<engine::GameObject> m_canvas;
    engine::Ref<engine::ui::Text> m_level;
    engine::Ref<engine::ui::Text> m_moves;
    engine::Ref<engine::ui::Text> m_movesLabel;
    engine::Ref<engine::GameObject> m_goalRow;
    struct GoalCell
    {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::ui::Image> icon;
        engine::Ref<engine::ui::Text> count;
        engine::Ref<engine::ui::Image> tick;
    };
    std::vector<GoalCell> m_goals;
    engine::Ref<Common::LevelMessageHandler> m_banner;
    engine::Ref<Common::GuideGoalExp> m_showcase;
    engine::Ref<Common::ComboEffect> m_compliments;
    engine::Ref<Common::GiftArea> m_ballon;
    struct BoosterCell
    {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::ui::Image> back;
        engine::Ref<engine::ui::Text> count;
        engine::Ref<engine::ui::Image> icon;
        engine::Ref<engine::ui::CanvasGroup> group;
        engine::Ref<engine::ui::Button> button;
        int shown = -1;
        bool armed = false;
    };
    engine::Ref<engine::ui::CanvasGroup> m_boosterOverlay;
    std::vector<BoosterCell> m_boosters;
    std::vector<engine::Ref<engine::ui::Image>> m_flyers;
    engine::Ref<engine::ui::Text> m_goalTitle;
    // The title the goals show, given back when a new board replaces the reward.
    std::string m_goalTitleText;
    engine::Ref<engine::ui::Text> m_skip;
    // The reward's coins are shown instead of the goals.
    bool m_reward = false;
    int m_shownCoins = -1;
    int m_shownLimit = -1;
    int m_heardLimit = 0; // the moves left, as last told by the counters
    bool m_lowMoves = false;
    float m_lowMovesClock = 0;
    std::vector<int> m_shownGoals;
    // The board the goal cells were built for.
    unsigned m_builtFor = 0;
};

} // namespace Pombrel::Game::Scenes
