// The chooser: its cells, the lit one, and the confirm.
#include "game/world/boosts/forms/SelectProductDialog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldSound.h"

namespace Quindle
{

// Runs the chooser from opening to the answer. Opening copies the caller's data, makes one cell
// for each entry, rewires the cells' buttons to their indexes and lights the first. A click moves
// the choice through Select, and Confirm closes the dialog before it hands the chosen entry to the
// caller's callback. m_selected is an index into both the cells and DataList, so the two must keep
// the same order and length.
void SelectProductDialog::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    if (SelectProductCell* tmpl = cellTemplate.Get())
        if (engine::Transform* parent = cellParent.Get()) cells.Init(*tmpl, *parent, true);
    const engine::Ref<SelectProductDialog> self(this);
    if (engine::ui::Button* b = confirmButton.Get())
        b->onClick.AddListener(
            [self]
            {
                // The listener holds a Ref and looks the dialog up at the click, so a press after
                // the dialog has gone does nothing.
                if (SelectProductDialog* d = self.Get()) d->Confirm();
            });
}

void SelectProductDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    m_data = {};
    if (const auto* data = framework::UserDataAs<Data>(userData)) m_data = *data;
    const int count = static_cast<int>(m_data.DataList.size());
    cells.SetCount(count);
    const engine::Ref<SelectProductDialog> self(this);
    for (int i = 0; i < count; ++i)
    {
        SelectProductCell* cell = cells.GetItem(i);
        if (!cell) continue;
        if (engine::ui::Image* icon = cell->icon.Get())
            if (engine::SpritePtr s = WorldArt::Get(m_data.DataList[i].ResourceName)) icon->sprite = s;
        if (engine::ui::Button* b = cell->button.Get())
        {
            // A cell that already carries a listener from an earlier opening would otherwise
            // answer one click twice, perhaps with an old index.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(
                [self, i]
                {
                    if (SelectProductDialog* d = self.Get())
                    {
                        d->Select(i);
                        // The sound belongs to the click and not to Select, so the first choice
                        // made at opening is silent.
                        WorldSound::Play(SelectSoundId);
                    }
                });
        }
    }
    Select(0);
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const World* gm = WorldOf(*this);
    if (m_data.Type == DialogType::SelectProduct)
        AnalyticsEvents::RecordProductSelectPanelShow(user ? user->Level() : 1,
                                                      gm ? gm->SelectProductMachineId() : 1);
    else
        AnalyticsEvents::RecordStageSelectPanelShow();
    m_pulse.Kill();
    // The pulse loops without end and must be killed by hand. The scale goes back to 1 first,
    // since a killed tween can leave the button part-way, say at 1.06, and the next pulse would
    // start from there.
    if (engine::ui::Button* b = confirmButton.Get())
    {
        engine::Transform& t = b->GetTransform();
        t.SetLocalScale({1, 1, 1});
        m_pulse = engine::DOScale(t, 1.1f, 0.35f).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(t);
    }
}

void SelectProductDialog::OnClose(bool isShutdown, const framework::UserData& userData)
{
    m_pulse.Kill();
    BaseDialog::OnClose(isShutdown, userData);
}

// Relights all the cells at each call, so the former choice goes dark without being remembered.
void SelectProductDialog::Select(int index)
{
    m_selected = index;
    for (int i = 0; i < cells.Size(); ++i)
        if (SelectProductCell* cell = cells.GetItem(i))
            if (engine::GameObject* lit = cell->selected.Get()) lit->SetActive(i == index);
}

void SelectProductDialog::Confirm()
{
    WorldSound::Play(ConfirmSoundId);
    const auto action = m_data.ConfirmAction;
    // With an empty list m_selected is still 0, and 0 < 0 fails: the dialog closes and the
    // callback isn't called.
    const bool has = m_selected >= 0 && m_selected < static_cast<int>(m_data.DataList.size());
    const CellData cell = has ? m_data.DataList[m_selected] : CellData{};
    Close();
    if (action && has) action(cell);
}

} // namespace Quindle
