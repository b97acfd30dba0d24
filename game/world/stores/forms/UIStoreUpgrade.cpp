// Opening, tab choice, the hire guide and closing of the store upgrade screen.
#include "game/world/stores/forms/UIStoreUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/event/EventManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/TextId.h"
#include "game/economy/StoreProxy.h"
#include "game/localization/GameText.h"
#include "game/world/kernel/CameraScale.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/player/Boss.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/StoreRows.h"
#include "game/world/stores/forms/StoreUpgradeCells.h"

namespace Quindle
{

namespace
{
// Delivers the event at once through FireNow, with no sender. When there is no event manager the
// event is dropped, so the screen still opens and closes without a camera change.
void FireCamera(std::unique_ptr<CameraScaleEvent> e)
{
    if (framework::EventManager* events = GameEntry::Event()) events->FireNow(nullptr, std::move(e));
}

// A missing proxy reads as level 0, which the callers below take as "not hired".
int PorterLevel(int slot)
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    return proxy ? proxy->GetPorterLevel(slot) : 0;
}

// Restarts the swing from `from` on each call. RefreshGuide runs many times while the screen is
// open, so the old endless tween is killed before the position is set; otherwise tweens would pile
// up on one rect and pull it off its path.
void Point(engine::GameObject* hand, engine::Vector2 from, engine::Vector2 to)
{
    if (!hand) return;
    hand->SetActive(true);
    engine::ui::RectTransform& rect = engine::ui::RectOf(hand);
    engine::DOKill(rect);
    rect.SetAnchoredPosition(from);
    engine::DOAnchorPos(rect, to, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(rect);
}

// The tween loops without end, so it has to be killed here and not just hidden with its object.
void Hide(engine::GameObject* hand)
{
    if (!hand) return;
    engine::DOKill(engine::ui::RectOf(hand));
    hand->SetActive(false);
}
} // namespace

void UIStoreUpgrade::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    FireCamera(CameraScaleEvent::ChangeScale(9, 0.5f));
    World* gm = WorldOf(*this);
    if (gm && gm->boss()) gm->SetTarget(&gm->boss()->GetTransform(), E_CameLook::CenterSetting);
    // The callbacks below outlive this call, so they hold a Ref and test it on each run instead of
    // capturing `this`.
    engine::Ref<UIStoreUpgrade> self(this);
    if (StoreLevelUpgradeCell* store = StoreLevelUpgradeCell_.Get())
        store->Init(
            [self]
            {
                if (UIStoreUpgrade* f = self.Get())
                    for (const auto& c : f->PorterUpgradeCells)
                        if (StorePorterUpgradeCell* cell = c.Get()) cell->Refresh();
            });
    const BaseStore* current = BaseStore::Of(WorldOf(*this));
    // With no current store the count is 0, and the loop hides each tab and panel.
    const std::size_t slots = current ? current->GetPorterConfigs().size() : 0;
    for (std::size_t i = 0; i < PorterUpgradeCells.size(); ++i)
    {
        StorePorterUpgradeCell* cell = PorterUpgradeCells[i].Get();
        StorePorterUpgradeClickCell* tab =
            i < PorterUpgradeClickCells.size() ? PorterUpgradeClickCells[i].Get() : nullptr;
        if (!cell) continue;
        // A floor with fewer waiter slots than the screen has places shows only its own.
        if (tab) tab->GetGameObject().SetActive(i < slots);
        if (i >= slots)
        {
            cell->GetGameObject().SetActive(false);
            continue;
        }
        const int id = static_cast<int>(i);
        // Three callbacks tie the cell to the form: the first refreshes the store's row and the
        // guide, the second switches the tap blocker, the third moves on to the next slot to hire
        // and then places the hand again.
        cell->Init(
            id, tab,
            [self]
            {
                if (UIStoreUpgrade* f = self.Get())
                {
                    if (StoreLevelUpgradeCell* s = f->StoreLevelUpgradeCell_.Get()) s->Refresh();
                    f->RefreshGuide();
                }
            },
            [self](bool on)
            {
                if (UIStoreUpgrade* f = self.Get())
                    if (engine::GameObject* mask = f->maskClickObj.Get()) mask->SetActive(on);
            },
            [self]
            {
                if (UIStoreUpgrade* f = self.Get())
                {
                    f->ChooseHireCell();
                    f->RefreshGuide();
                }
            });
        if (tab)
            tab->Init(id,
                      [self, id]
                      {
                          if (UIStoreUpgrade* f = self.Get()) f->ChooseTab(id);
                      });
    }
    if (engine::ui::Text* title = TitleTxt.Get())
        title->text = GameText::Get(StoreRows::WorldLevel() == GuidedStage ? TextId{342} : TextId{357});
    // The panel is chosen before RefreshGuide runs, because the guide looks at which panel is
    // active to decide where the hand goes.
    ChooseHireCell();
    if (engine::GameObject* mask = maskClickObj.Get()) mask->SetActive(false);
    RefreshGuide();
}

// A `k` that matches no index hides each panel and unlights each tab. Only the panel being shown
// is refreshed, after it is made active.
void UIStoreUpgrade::ChooseTab(int k)
{
    for (std::size_t i = 0; i < PorterUpgradeCells.size(); ++i)
    {
        const bool on = static_cast<int>(i) == k;
        if (i < PorterUpgradeClickCells.size())
            if (StorePorterUpgradeClickCell* tab = PorterUpgradeClickCells[i].Get()) tab->FreshClickBg(on);
        if (StorePorterUpgradeCell* cell = PorterUpgradeCells[i].Get())
        {
            cell->GetGameObject().SetActive(on);
            if (on) cell->Refresh();
        }
    }
    RefreshGuide();
}

// Levels 2, 0, 0 choose slot 1; levels 2, 1, 3 leave `chosen` at 0. Unlike ChooseTab, this neither
// refreshes the shown cell nor moves the hand, so callers follow it with RefreshGuide.
void UIStoreUpgrade::ChooseHireCell()
{
    const BaseStore* current = BaseStore::Of(WorldOf(*this));
    const int slots = current ? static_cast<int>(current->GetPorterConfigs().size()) : 0;
    int chosen = 0;
    for (int i = 0; i < slots; ++i)
        if (PorterLevel(i) == 0)
        {
            chosen = i;
            break;
        }
    for (std::size_t i = 0; i < PorterUpgradeCells.size(); ++i)
    {
        // The second test matters when there are no slots: `chosen` is still 0, and 0 < 0 keeps
        // the first panel hidden.
        const bool on = static_cast<int>(i) == chosen && static_cast<int>(i) < slots;
        if (i < PorterUpgradeClickCells.size())
            if (StorePorterUpgradeClickCell* tab = PorterUpgradeClickCells[i].Get()) tab->FreshClickBg(on);
        if (StorePorterUpgradeCell* cell = PorterUpgradeCells[i].Get()) cell->GetGameObject().SetActive(on);
    }
}

int UIStoreUpgrade::GuidedSlot() const
{
    if (StoreRows::WorldLevel() != GuidedStage) return -1;
    const BaseStore* current = BaseStore::Of(WorldOf(*this));
    const int slots = current ? static_cast<int>(current->GetPorterConfigs().size()) : 0;
    // The search also stops at the number of panels, so a slot that has no panel to hire from
    // can't hold the screen open.
    for (int i = 0; i < slots && i < static_cast<int>(PorterUpgradeCells.size()); ++i)
        if (PorterLevel(i) == 0) return i;
    return -1;
}

// On the guided stage this stays false until each slot that has a panel is hired: levels 1, 0 give
// GuidedSlot 1, and the screen is still held.
bool UIStoreUpgrade::CanClose() const
{
    return GuidedSlot() < 0;
}

void UIStoreUpgrade::RefreshGuide()
{
    const int guided = GuidedSlot();
    for (std::size_t i = 0; i < PorterUpgradeCells.size(); ++i)
    {
        StorePorterUpgradeCell* cell = PorterUpgradeCells[i].Get();
        StorePorterUpgradeClickCell* tab =
            i < PorterUpgradeClickCells.size() ? PorterUpgradeClickCells[i].Get() : nullptr;
        engine::GameObject* cellHand = cell ? cell->GuideHand.Get() : nullptr;
        engine::GameObject* tabHand = tab ? tab->GuideHand.Get() : nullptr;
        // When nothing is guided, `guided` is -1 and equals no index, so this branch clears the
        // hands of each slot.
        if (static_cast<int>(i) != guided || !cell)
        {
            Hide(cellHand);
            Hide(tabHand);
            continue;
        }
        // The hand sits on the guided waiter's own panel if that is showing. If the player has
        // switched to another tab, it sits on the guided waiter's tab to lead them back.
        if (cell->GetGameObject().ActiveSelf())
        {
            Point(cellHand, {-18, 45}, {-32, 55});
            Hide(tabHand);
        }
        else
        {
            Point(tabHand, {-5, 19}, {-19, 29});
            Hide(cellHand);
        }
    }
    // Runs on each refresh, so the close controls come back as soon as the last guided slot is
    // hired. Either button may be absent.
    const bool closable = CanClose();
    for (const auto& button : {ClickBg, CloseButton})
        if (engine::ui::Button* b = button.Get()) b->SetInteractable(closable);
}

// The test is repeated here because Close can be called without going through the buttons that
// RefreshGuide disables. The two camera steps undo what OnOpen did: the scale is reset and the
// camera's target is handed back through SetBoss.
void UIStoreUpgrade::Close()
{
    // On the second floor the screen stays until the first waiters are hired.
    if (!CanClose()) return;
    BaseDialog::Close();
    FireCamera(CameraScaleEvent::ResetScale());
    if (World* gm = WorldOf(*this)) gm->SetBoss();
}

} // namespace Quindle
