// The stage map.
#include "game/world/forms/UIMapSelect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Selectable.h"
#include "framework/datatable/DataTable.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRLevel.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"

namespace Pombrel::Game::Common
{

// Fills and runs the stage map. OnOpen takes the start action and the player's level, has
// EnsureItems add the missing stage items, starts the glide to the current stage with JumptoIndex,
// then gives each item its look. Only the current stage's item receives a tap handler. A tap and a
// skip both end the same way: the start action is taken out of UseData, run if there is one, and
// the map closes. EnsureItems must come before JumptoIndex, which reads the item positions and
// content height set there.
void UIMapSelectLevelItem::Start()
{
    if (!guideHand) return;
    auto& rect = engine::ui::RectOf(guideHand.Get());
    rect.SetAnchoredPosition({64, -65.3f});
    // Half a second from (64, -65.3) to (58, -42) and back again; -1 loops repeat it without end.
    m_hand = engine::DOAnchorPos(rect, {58, -42}, 0.5f)
                 .SetEase(engine::Ease::InSine)
                 .SetLoops(-1, engine::LoopType::Yoyo);
    m_hand.SetTarget(rect);
}

void UIMapSelectLevelItem::FreshItem(int clickId, int levelItemId)
{
    const std::string number = std::to_string(levelItemId);
    if (LevelTxtPass) LevelTxtPass->SetText(number);
    if (LevelTxtNor) LevelTxtNor->SetText(number);
    // With the current stage 5, items 1 to 4 are Pass, 5 is Normal and 6 onwards are Lock.
    type = levelItemId > clickId   ? UIMapSelectLevelItemType::Lock
           : levelItemId < clickId ? UIMapSelectLevelItemType::Pass
                                   : UIMapSelectLevelItemType::Normal;
    if (NormalObj) NormalObj->SetActive(type == UIMapSelectLevelItemType::Normal);
    if (LockObj) LockObj->SetActive(type == UIMapSelectLevelItemType::Lock);
    if (PassObj) PassObj->SetActive(type == UIMapSelectLevelItemType::Pass);
}

void UIMapSelect::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    const auto* d = framework::UserDataAs<Data>(userData);
    // Opened without a Data, the form gets an empty one: a tap or skip then has nothing to start
    // and just closes the map.
    UseData = d ? std::optional(*d) : std::optional(Data{});
    const Quindle::UserProxy* user = Quindle::ProxyManager::Get<Quindle::UserProxy>();
    currentStage = std::max(1, user ? user->Level() : 1);
    const int stages = user && user->levelTable ? user->levelTable->Count() : 0;
    // A player beyond the table still gets an item: 10 table rows and level 12 make 12 items.
    EnsureItems(std::max(stages, currentStage));
    Quindle::AnalyticsEvents::RecordMyHomeMapShow(currentStage - 1);
    JumptoIndex(currentStage - 1);
    for (std::size_t i = 0; i < UIMapSelectLevelItems.size(); ++i)
    {
        UIMapSelectLevelItem* item = UIMapSelectLevelItems[i].Get();
        if (!item) continue;
        const int stage = static_cast<int>(i) + 1;
        // EnsureItems keeps existing items, so a handler from an earlier opening is cleared before
        // the current stage gets its own.
        item->onTap = nullptr;
        if (stage == currentStage)
        {
            const engine::Ref<UIMapSelect> self(this);
            item->onTap = [self, stage]
            {
                if (self) self->OnTapStage(stage);
            };
        }
        item->FreshItem(currentStage, stage);
    }
}

float UIMapSelect::ScrollFor(float itemY) const
{
    const float view = viewport ? viewport->GetSize().y : 1400;
    const float height = SliderRectT ? SliderRectT->GetSizeDelta().y : 0;
    // The stage in the middle of the view, never scrolling past either end of the map.
    return std::clamp(itemY - view * 0.5f, 0.0f, std::max(0.0f, height - view));
}

void UIMapSelect::JumptoIndex(int index)
{
    // The index counts from 0, so stage 5 is index 4.
    if (!SliderRectT || index < 0 || index >= static_cast<int>(UIMapSelectLevelItems.size())) return;
    UIMapSelectLevelItem* item = UIMapSelectLevelItems[static_cast<std::size_t>(index)].Get();
    if (!item) return;
    // Items hang below the content's top with negative y; the sign is turned to get the depth
    // ScrollFor expects.
    const float y = -engine::ui::RectOf(&item->GetGameObject()).GetAnchoredPosition().y;
    const float height = SliderRectT->GetSizeDelta().y;
    const float view = viewport ? viewport->GetSize().y : 1400;
    // From the far end of the map, gliding to the player's stage.
    SliderRectT->SetAnchoredPosition({0, std::max(0.0f, height - view)});
    // Ends a glide still running from an earlier call, so that two tweens never pull the content
    // at once.
    engine::Tweens::Kill(*SliderRectT);
    engine::DOAnchorPosY(*SliderRectT, ScrollFor(y), 1.0f).SetTarget(*SliderRectT);
}

void UIMapSelect::OnTapStage(int stage)
{
    engine::Log::Debug("Map stage " + std::to_string(currentStage) + " tapped: item " +
                       std::to_string(stage));
    // Copied out before the field is cleared, so that the action can still run after UseData has
    // let go of it.
    const std::function<void()> start = UseData ? UseData->StartAction : nullptr;
    // Once: a second tap while the map closes starts nothing more.
    if (UseData) UseData->StartAction = nullptr;
    if (start) start();
    // currentStage was set in OnOpen, so the click is recorded for the stage the map showed.
    Quindle::AnalyticsEvents::RecordMyHomeMapClick(currentStage - 1, currentStage);
    Close();
}

// Unlike a tap on the current stage, this records no click.
void UIMapSelect::OnSkip()
{
    // Skipping the map plays on at the current stage: a map closed without its start would leave the world
    // waiting for a step that never comes.
    const std::function<void()> start = UseData ? UseData->StartAction : nullptr;
    // Once: a second tap while the map closes starts nothing more.
    if (UseData) UseData->StartAction = nullptr;
    if (start) start();
    Close();
}

} // namespace Pombrel::Game::Common
