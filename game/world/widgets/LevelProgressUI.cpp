// The level progress bar.
#include "game/world/widgets/LevelProgressUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRLevel.h"
#include "game/economy/UserProxy.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"

namespace Quindle
{

// Drives the level bar from a raw step count, less an offset that leaves the first step out on
// levels other than 1. UpdateProgress sets the counts at once, while AddProgress advances them by
// one step. On an active bar that step runs ShowFlyStar, which grows the fill and, after a short
// delay, starts StarAni to fly the star and put it back. The shown count and total are kept apart
// from the raw ones, and the animation starts from them, so UpdateProgress has to come before
// AddProgress.
void LevelProgressStepUI::SetFilled(bool filled)
{
    if (engine::ui::Image* star = Star.Get())
        star->sprite = UIAtlasSprites::Get(filled ? "star" : "star_empty");
}

void LevelProgressStepUI::StartFillAnimation()
{
    // Two yoyo loops of 0.1 s grow the mark to 1.2 and bring it back to the scale it started from.
    engine::DOScale(GetTransform(), 1.2f, 0.1f).SetLoops(2, engine::LoopType::Yoyo).SetTarget(GetTransform());
}

void LevelProgressUI::Start()
{
    if (engine::Transform* fly = FlyStar.Get()) fly->GetGameObject().SetActive(false);
}

// Steps to leave out of the display: 1 when the current level's row has an id other than 1, and 0
// for level 1 or when no world or row is found.
int LevelProgressUI::Offset() const
{
    const World* gm = WorldOf(*this);
    const DRLevel* row = gm ? gm->currentLevel() : nullptr;
    return row && row->Id() != 1 ? 1 : 0;
}

void LevelProgressUI::Write(int shown, int total)
{
    m_shown = shown;
    m_total = total;
    if (CustomProgress* bar = ProgresFg.Get())
    {
        // The bar gets StarText as its label; the text is written directly only when there is no
        // bar.
        bar->progressText = StarText;
        bar->SetMax(total);
        bar->SetCurrent(shown);
    }
    else if (engine::ui::Text* text = StarText.Get())
        text->text = std::to_string(shown) + "/" + std::to_string(total);
}

void LevelProgressUI::UpdateProgress(int current, int total)
{
    currentSteps = current;
    totalSteps = total;
    stepUIs.clear();
    const int k = Offset();
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // With an offset of 1, 3 steps of 5 show as 2 of 4. The clamp keeps 0 steps from showing as
    // -1.
    const int shown = std::max(current - k, 0);
    // A player at level 1 gets a total of 1 whatever total was passed in.
    const int all = user && user->Level() == 1 ? 1 : total - k;
    Write(shown, all);
}

void LevelProgressUI::RefreshTotalCount()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    if (IsShowTotal && StarText) StarText->text = std::to_string(user ? user->Star() : 0);
}

void LevelProgressUI::AddProgress()
{
    // Keeps currentSteps from passing totalSteps; a refused step changes nothing and plays
    // nothing.
    if (currentSteps >= totalSteps) return;
    ++currentSteps;
    const int k = Offset();
    const int s = currentSteps - k;
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // The step that the offset swallows gives s = 0, so no star flies for it; an inactive bar is
    // also written without animation.
    if (s > 0 && GetGameObject().ActiveInHierarchy())
    {
        ShowFlyStar();
        if (user && !user->IsExchangeStar())
        {
            // Runs once per player, guarded by the exchange flag: the star total becomes the sum
            // of the levels already passed. At level 4 that is 2 + 3 + 3 = 8. Levels beyond the
            // table add nothing.
            int sum = 0;
            for (int level = 1; level < user->Level() && level <= static_cast<int>(levelStars.size());
                 ++level)
                sum += levelStars[static_cast<std::size_t>(level - 1)];
            user->SetStar(sum);
            user->SetIsExchangeStar(true);
        }
        if (user) user->setCurrentStar(s);
        return;
    }
    if (engine::Transform* fly = FlyStar.Get()) fly->GetGameObject().SetActive(false);
    for (std::size_t i = 0; i < stepUIs.size(); ++i)
        if (LevelProgressStepUI* step = stepUIs[i].Get()) step->SetFilled(static_cast<int>(i) < s);
    Write(std::max(s, 0), m_total);
}

void LevelProgressUI::ShowFlyStar()
{
    // The resting place must be read before StarAni moves the star, because the end of the flight
    // puts it back here.
    if (engine::Transform* fly = StarAniObj.Get()) starPos = fly->GetPosition();
    const int shown = std::max(currentSteps - Offset(), 0);
    const int total = m_total;
    engine::Ref<LevelProgressUI> self(this);
    if (CustomProgress* bar = ProgresFg.Get())
    {
        // The label reads the new count at once; the fill grows to it.
        const float from = CustomProgress::Fraction(static_cast<float>(m_shown), total);
        const float to = CustomProgress::Fraction(static_cast<float>(shown), total);
        engine::Ref<CustomProgress> ref(bar);
        engine::Tweens::Float(from, to, 0.6f,
                              [ref](float v)
                              {
                                  if (ref) ref->SetProgress(v);
                              })
            .SetEase(engine::Ease::InCubic)
            .SetTarget(*bar);
    }
    if (engine::ui::Text* text = StarText.Get())
        text->text = std::to_string(shown) + "/" + std::to_string(total);
    // Only now may the old count be replaced: the fill above starts from it. Going from 2 to 3 of
    // 4 tweens between the fractions for 2/4 and 3/4.
    m_shown = shown;
    // An empty tween used as a 0.2 s delay before the star takes off. The reference is checked
    // again since the bar may be gone by then.
    engine::Tweens::Float(0, 1, 0.2f, [](float) {})
        .OnComplete(
            [self]
            {
                if (LevelProgressUI* bar = self.Get()) bar->StarAni();
            });
}

void LevelProgressUI::StarAni()
{
    engine::Transform* fly = StarAniObj.Get();
    engine::Transform* target = Star.Get();
    if (!fly || !target) return;
    fly->GetGameObject().SetActive(true);
    engine::Ref<LevelProgressUI> self(this);
    engine::Sequence seq = engine::Tweens::Sequence();
    seq.Append(engine::DOMove(*fly, target->GetPosition(), 1.2f).SetEase(engine::Ease::Linear));
    // Joined to the move, so the star shrinks to half size during the same 1.2 s, and the callback
    // appended next waits for both.
    seq.Join(engine::DOScale(*fly, 0.5f, 1.2f).SetEase(engine::Ease::Linear));
    seq.AppendCallback(
        [self]
        {
            LevelProgressUI* bar = self.Get();
            if (!bar) return;
            if (engine::Transform* f = bar->StarAniObj.Get())
            {
                // Undoes the flight (visibility, position and scale) so that the next one starts
                // from the same state.
                f->GetGameObject().SetActive(false);
                f->SetPosition(bar->starPos);
                f->SetLocalScale({1, 1, 1});
            }
            if (engine::Transform* star = bar->Star.Get())
                engine::DOScale(*star, 1.2f, 0.1f).SetLoops(2, engine::LoopType::Yoyo).SetTarget(*star);
        });
    seq.SetTarget(*fly);
}

} // namespace Quindle
