// What a level still lacks when it runs out of moves, and the picture of the offer that would finish it; and
// a score bar with three star marks the level screens can use.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match3/hud/GoalUiElement.h"
#include "game/match3/model/MoreMovesOffers.h"

namespace Quindle
{
class ScaleAndFade;
}

namespace Pombrel::Game::Scenes
{
class CandyGameScene;
}

namespace Pombrel::Game::Common
{

// A goal icon that reads "N left".
class LeftUIElement : public GoalUiElement
{
public:
    std::string GetAmountText(const CandyGoal* goal, int amount) const override;
};

class LeftStepView : public engine::Component
{
public:
    void UpdateUI(Scenes::CandyGameScene& scene, int level, const GetMoreStepGoodsModel& goodModel);
    void ShowRemainingGoals(Scenes::CandyGameScene& scene, int level);
    void ShowOfferPictures(const GetMoreStepGoodsModel& goodModel);
    // The icons now shown.
    int IconCount() const;

    engine::Ref<engine::Transform> GoalContainer;
    float spacing = 0;
    engine::Ref<engine::ui::Text> LefText;
    engine::Ref<engine::GameObject> RightImageParent;
    engine::Ref<engine::ui::Image> RigImage;
    // The offer's appearance, played each time its pictures are filled.
    engine::Ref<Quindle::ScaleAndFade> OfferPop;
};

class ProgressStar : public engine::Component
{
public:
    void Activate();
    bool Active() const { return m_on; }

    engine::Ref<engine::ui::Image> image;
    engine::SpritePtr onSprite;
    engine::SpritePtr offSprite;

protected:
    void Awake() override;

private:
    bool m_on = false;
};

class ProgressBar : public engine::Component
{
public:
    void Fill(int score1, int score2, int score3);
    void UpdateProgressBar(int score, int target);
    int GetProgressValue(int value) const;
    float FillAmount() const { return m_fill; }

    engine::Ref<engine::ui::Image> progressBarImage;
    engine::Ref<ProgressStar> star1Image;
    engine::Ref<ProgressStar> star2Image;
    engine::Ref<ProgressStar> star3Image;
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;

private:
    float m_fill = 0;
};

} // namespace Pombrel::Game::Common
