// The chooser: its cells, the lit one, and the confirm.
#include "game/world/boosts/forms/SelectProductDialog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/GameManager.h"
#include "game/world/WorldArt.h"
#include "game/world/WorldSound.h"

namespace Quindle
{

void SelectProductDialog::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    const engine::Ref<SelectProductDialog> self(this);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (engine::ui::Button* b = cells[i].button.Get())
            b->onClick.AddListener(
                [self, i]
                {
                    if (SelectProductDialog* d = self.Get())
                    {
                        d->Select(i);
                        WorldSound::Play(SelectSoundId);
                    }
                });
    if (engine::ui::Button* b = confirmButton.Get())
        b->onClick.AddListener(
            [self]
            {
                if (SelectProductDialog* d = self.Get()) d->Confirm();
            });
}

void SelectProductDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    m_data = {};
    if (const auto* data = framework::UserDataAs<Data>(userData)) m_data = *data;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
    {
        const bool used = i < static_cast<int>(m_data.DataList.size());
        if (engine::ui::Button* b = cells[i].button.Get()) b->GetGameObject().SetActive(used);
        if (!used) continue;
        if (engine::ui::Image* icon = cells[i].icon.Get())
            if (engine::SpritePtr s = WorldArt::Get(m_data.DataList[i].ResourceName)) icon->sprite = s;
    }
    Select(0);
    const UserProxy* user = ProxyManager::GetUserProxy();
    GameManager* gm = GameManager::Instance();
    if (m_data.Type == DialogType::SelectProduct)
        AnalyticsEvents::RecordProductSelectPanelShow(user ? user->Level() : 1,
                                                      gm ? gm->SelectProductMachineId() : 1);
    else
        AnalyticsEvents::RecordStageSelectPanelShow();
    m_pulse.Kill();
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

void SelectProductDialog::Select(int index)
{
    m_selected = index;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (engine::GameObject* lit = cells[i].selected.Get()) lit->SetActive(i == index);
}

void SelectProductDialog::Confirm()
{
    WorldSound::Play(ConfirmSoundId);
    const auto action = m_data.ConfirmAction;
    const bool has = m_selected >= 0 && m_selected < static_cast<int>(m_data.DataList.size());
    const CellData cell = has ? m_data.DataList[m_selected] : CellData{};
    Close();
    if (action && has) action(cell);
}

} // namespace Quindle
