// The goal showcase at the start of every level: a board drops in with the level's goals, pulses each of
// them, flies them into their places in the level screen's bar and fades away; then it says it has closed.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene2d/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "game/match3/model/CandyGoal.h"

namespace Pombrel::Game::Scenes
{
class CandyGameScene;
}

namespace Pombrel::Game::Common
{

class GoalUiElement;

class GuideGoalExp : public engine::Component
{
public:
    enum class Mode : int
    {
        Goals = 1,
        CoinOnly = 2,
    };
    static constexpr float FlySeconds = 0.5f;
    static constexpr float FlyDelaySeconds = 0.2f;
    static constexpr float FlyScale = 0.8333333f;
    static constexpr float MaskAlpha = 0.62f;
    // How far above the middle the panel reaches where it rests (its ribbon included), and a margin.
    static constexpr float StageHalfHeight = 620;

    // Builds the showcase (hidden) under `parent`.
    static GuideGoalExp& Create(engine::GameObject& parent);
    // The same, answering the scene's showcase at the start of each level; `hudGoal` finds the bar's icon of
    // a goal (by its place in the level's list) for the goals to fly to.
    static GuideGoalExp& Attach(Scenes::CandyGameScene& scene, engine::GameObject& parent,
                                std::function<engine::Transform*(int goal)> hudGoal);

    // Fills the showcase with the level's goals and plays it.
    void Show(const GoalList& goals, int level);
    void StartAnim();
    // Closing by hand: the goals fly to the bar's corner and the board slides away to the right.
    void Close();

    bool IsShown() const;
    Mode ShowcaseMode() const { return showcaseMode; }
    std::vector<GoalUiElement*> Icons() const;
    // How long the intro plays for `icons` goals in `mode`, until the showcase closes.
    static float IntroSeconds(int icons, Mode mode);
    // Picks the board's background for the level (as authored unless the difficulty backgrounds are on or the
    // scene runs a test level).
    void ChooseBackground(int level, bool bonus, bool testMode);

    // The parts of the showcase.
    engine::Ref<engine::Transform> group;
    engine::Ref<engine::Transform> placeHolder;
    engine::ui::UIEvent<> onClose;
    engine::Ref<engine::Transform> panel;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Image> maskImage;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> desc;
    engine::Ref<engine::GameObject> imgCollectCoin;
    engine::Ref<engine::ui::Image> bg;
    engine::SpritePtr bgNormal;
    engine::SpritePtr bgHard;
    engine::SpritePtr bgSuperHard;
    engine::Ref<engine::Transform> contentRect;

    float slideDistance = 1080;
    int level = 0;
    Mode showcaseMode = Mode::Goals;
    // Finds the bar's icon of a goal; empty when there is no bar to fly to.
    std::function<engine::Transform*(int goal)> hudGoalOf;

protected:
    // The window can change while the showcase plays.
    void LateUpdate() override { FitStage(); }

private:
    void FlyGoals();
    void Finish();
    void ReturnRow();
    void FitStage();
    engine::Ref<engine::Transform> m_stage;
    engine::Sequence introSequence;
    engine::Sequence endSequence;
};

} // namespace Pombrel::Game::Common
