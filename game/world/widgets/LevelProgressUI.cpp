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
#include "game/world/GameManager.h"

namespace Quindle
{

void LevelProgressStepUI::SetFilled(bool filled)
{
    if (engine::ui::Image* star = Star.Get())
        star->sprite = UIAtlasSprites::Get(filled ? "star" : "star_empty");
}

void LevelProgressStepUI::StartFillAnimation()
{
    engine::DOScale(GetTransform(), 1.2f, 0.1f).SetLoops(2, engine::LoopType::Yoyo).SetTarget(GetTransform());
}

void LevelProgressUI::Start()
{
    if (engine::Transform* fly = FlyStar.Get()) fly->GetGameObject().SetActive(false);
}

int LevelProgressUI::Offset() const
{
    const GameManager* gm = GameManager::Instance();
    const DRLevel* row = gm ? gm->currentLevel() : nullptr;
    return row && row->Id() != 1 ? 1 : 0;
}

void LevelProgressUI::Write(int shown, int total)
{
    m_shown = shown;
    m_total = total;
    if (engine::ui::Text* text = StarText.Get())
        text->text = std::to_string(shown) + "/" + std::to_string(total);
    if (engine::ui::Image* fill = ProgresFg.Get())
        fill->fillAmount =
            total > 0 ? std::clamp(static_cast<float>(shown) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
}

void LevelProgressUI::UpdateProgress(int current, int total)
{
    currentSteps = current;
    totalSteps = total;
    stepUIs.clear();
    const int k = Offset();
    const UserProxy* user = ProxyManager::GetUserProxy();
    const int shown = std::max(current - k, 0);
    const int all = user && user->Level() == 1 ? 1 : total - k;
    Write(shown, all);
}

void LevelProgressUI::RefreshTotalCount()
{
    const UserProxy* user = ProxyManager::GetUserProxy();
    if (IsShowTotal && StarText) StarText->text = std::to_string(user ? user->Star() : 0);
}

void LevelProgressUI::AddProgress()
{
    if (currentSteps >= totalSteps) return;
    ++currentSteps;
    const int k = Offset();
    const int s = currentSteps - k;
    UserProxy* user = ProxyManager::GetUserProxy();
    if (s > 0 && GetGameObject().ActiveInHierarchy())
    {
        ShowFlyStar();
        if (user && !user->IsExchangeStar())
        {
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
    if (engine::Transform* fly = StarAniObj.Get()) starPos = fly->GetPosition();
    const int shown = std::max(currentSteps - Offset(), 0);
    const int total = m_total;
    engine::Ref<LevelProgressUI> self(this);
    if (engine::ui::Image* fill = ProgresFg.Get())
    {
        engine::Ref<engine::ui::Image> ref(fill);
        const float to = total > 0 ? static_cast<float>(shown) / static_cast<float>(total) : 0.0f;
        engine::Tweens::To<float>([ref] { return ref ? ref->fillAmount : 0.0f; },
                                  [ref](float v)
                                  {
                                      if (ref) ref->fillAmount = v;
                                  },
                                  to, 0.6f)
            .SetEase(engine::Ease::InCubic)
            .SetTarget(*fill);
    }
    if (engine::ui::Text* text = StarText.Get())
        text->text = std::to_string(shown) + "/" + std::to_string(total);
    m_shown = shown;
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
    seq.Join(engine::DOScale(*fly, 0.5f, 1.2f).SetEase(engine::Ease::Linear));
    seq.AppendCallback(
        [self]
        {
            LevelProgressUI* bar = self.Get();
            if (!bar) return;
            if (engine::Transform* f = bar->StarAniObj.Get())
            {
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
