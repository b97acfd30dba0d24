// The remaining goals, the offer's pictures and the star bar.
#include "game/match3/hud/LeftStepView.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ObjectExtensions.h"
#include "game/match3/hud/GoalIcon.h"
#include "game/match3/model/CandyBoosterType.h"
#include "game/match3/model/LevelText.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/effects/ShowAnimations.h"

namespace Pombrel::Game::Common
{

namespace
{
// The narrowest step between two remaining goals (170 and twice the spacing of a full row).
constexpr float LeftPillWidth = 206;
} // namespace

// The goal is ignored: the wording is the same for every kind, and only the number is put into the
// localized text.
std::string LeftUIElement::GetAmountText(const CandyGoal*, int amount) const
{
    return LevelText::WithNumber(Quindle::TextId{30087}, amount);
}

// Two independent halves: the goals come from the scene's board and counters, the pictures from
// the offer alone.
void LeftStepView::UpdateUI(Scenes::CandyGameScene& scene, int level, const GetMoreStepGoodsModel& goodModel)
{
    ShowRemainingGoals(scene, level);
    ShowOfferPictures(goodModel);
}

void LeftStepView::ShowRemainingGoals(Scenes::CandyGameScene& scene, int level)
{
    engine::Transform* box = GoalContainer.Get();
    if (!box) return;
    // The row is rebuilt on each call. The old icons must be gone at once, as the placing loop
    // below walks all children and centres them by the number just made.
    Quindle::ObjectExtensions::DestroyAllChildrenImmediate(*box);
    int made = 0;
    if (scene.board.level)
        for (const auto& goal : scene.board.level->goals)
        {
            // Goals already met are left out, so the row holds only what still blocks the level.
            if (!goal || goal->IsComplete(scene.counters.gameState)) continue;
            LeftUIElement& icon = GoalIcon::Create<LeftUIElement>(box->GetGameObject(), 170);
            // Full scale, so that the 170 passed at creation is also the width the step below
            // reckons with.
            icon.GetTransform().SetLocalScale({1, 1, 1});
            // "4 left" is words, not a bare number: its pill takes the whole step between two icons and the
            // words shrink to fit it in every language.
            if (engine::ui::Text* amount = icon.amountText.Get())
            {
                if (engine::Transform* pill = amount->GetTransform().GetParent())
                    if (auto* rect = pill->GetGameObject().GetComponent<engine::ui::RectTransform>())
                        rect->SetSizeDelta({LeftPillWidth, rect->GetSizeDelta().y});
                // The text is 20 narrower than its pill, 186 against 206, which keeps the words
                // off the rounded ends.
                if (auto* rect = amount->GetGameObject().GetComponent<engine::ui::RectTransform>())
                    rect->SetSizeDelta({LeftPillWidth - 20, rect->GetSizeDelta().y});
                Quindle::FormLayout::B::FitOneLine(*amount);
            }
            icon.Fill(goal.get(), level);
            // Fill binds the goal and its target; this then reads the current counters. Passing
            // false keeps it silent, since the icon only reports a state.
            icon.UpdateGoal(scene.counters.gameState, false);
            ++made;
        }
    // Four or more icons stand closer. The step is 170 + 40 = 210, or 170 + 68 = 238 for up to
    // three, so a pill of 206 never touches the next one.
    spacing = made > 3 ? 20 : 34;
    // The spacing is between icons; the icons stand in a row centred on the container.
    const float step = 170 + spacing * 2;
    // The middle of the row falls on 0: three icons stand at -238, 0 and 238, four at -315, -105,
    // 105 and 315.
    for (int i = 0; i < box->GetChildCount(); ++i)
        if (auto* r = box->GetChild(i)->GetGameObject().GetComponent<engine::ui::RectTransform>())
            r->SetAnchoredPosition({(static_cast<float>(i) - (made - 1) * 0.5f) * step, 0});
}

int LeftStepView::IconCount() const
{
    return GoalContainer ? GoalContainer->GetChildCount() : 0;
}

void LeftStepView::ShowOfferPictures(const GetMoreStepGoodsModel& goodModel)
{
    if (Quindle::ScaleAndFade* pop = OfferPop.Get()) pop->Show();
    if (LefText) LefText->SetText(engine::Format("+{0}", goodModel.StepCount));
    // Hidden first, so an offer without boosters does not keep the picture of the one shown
    // before.
    if (RightImageParent) RightImageParent->SetActive(false);
    if (goodModel.BoosterTypes.empty() || !RightImageParent) return;
    RightImageParent->SetActive(true);
    if (!RigImage) return;
    const CandyBoosterType first = goodModel.BoosterTypes.front();
    // Only the first booster is pictured, and only these four kinds have a sprite name looked up;
    // another kind ends with the image switched off.
    const bool known = first == CandyBoosterType::Lollipop || first == CandyBoosterType::Bomb ||
                       first == CandyBoosterType::Switch || first == CandyBoosterType::ColorBomb;
    Scenes::CandySpriteLibrary* lib = Scenes::CandySpriteLibrary::Current();
    const char* name = known ? BoosterSpriteName(first) : nullptr;
    RigImage->sprite = name && lib ? lib->Get(name) : nullptr;
    // No picture rather than a blank square.
    RigImage->SetEnabled(RigImage->sprite != nullptr);
}

void ProgressStar::Awake()
{
    if (image) image->sprite = offSprite;
}

// Nothing in this class switches a star off again, so a later lower score leaves it lit.
void ProgressStar::Activate()
{
    m_on = true;
    if (image) image->sprite = onSprite;
}

void ProgressBar::Fill(int score1, int score2, int score3)
{
    m_fill = 0;
    if (progressBarImage) progressBarImage->fillAmount = 0;
    star1 = score1;
    star2 = score2;
    star3 = score3;
    // Called after the thresholds are stored, because it places the stars by them. A threshold of
    // zero lights its star right here.
    UpdateProgressBar(0, 0);
}

// A whole percentage of the third threshold, rounded down: 1000 of 3000 gives 33. A zero threshold
// gives 0 instead of a division by zero. The product is an int, so `value` has to stay below about
// 21 million.
int ProgressBar::GetProgressValue(int value) const
{
    return star3 == 0 ? 0 : value * 100 / star3;
}

void ProgressBar::UpdateProgressBar(int score, int target)
{
    // A nonzero target gives the exact fraction; zero falls back to whole percents of the third
    // threshold. The result is not clamped: 4500 against 3000 gives 1.5, and FillAmount returns
    // that.
    m_fill = target != 0 ? static_cast<float>(score) / static_cast<float>(target)
                         : static_cast<float>(GetProgressValue(score)) / 100.0f;
    if (progressBarImage) progressBarImage->fillAmount = m_fill;
    // Separate checks, so one large jump in score can light several stars at once.
    if (score >= star1 && star1Image) star1Image->Activate();
    if (score >= star2 && star2Image) star2Image->Activate();
    if (score >= star3 && star3Image) star3Image->Activate();
    auto* bar = progressBarImage ? progressBarImage->GetGameObject().GetComponent<engine::ui::RectTransform>()
                                 : nullptr;
    if (!bar) return;
    const engine::Vector2 at = bar->GetAnchoredPosition();
    const float width = bar->GetSizeDelta().x;
    const auto place = [&](ProgressStar* star, float x)
    {
        if (!star) return;
        if (auto* r = star->GetGameObject().GetComponent<engine::ui::RectTransform>())
            r->SetAnchoredPosition({x, at.y});
    };
    // Measured from the bar's anchored x, taken as its left end. With a width of 400 and
    // thresholds 900 and 3000, the first star is at 30 percent: 120 - 10 = 110 to the right.
    place(star1Image.Get(), at.x + width * static_cast<float>(GetProgressValue(star1)) / 100.0f - 10);
    place(star2Image.Get(), at.x + width * static_cast<float>(GetProgressValue(star2)) / 100.0f - 10);
    // The third threshold is the full width by definition, so it needs no percentage and stays at
    // the end even when the threshold is zero.
    place(star3Image.Get(), at.x + width - 10);
}

} // namespace Pombrel::Game::Common
