// The free cash dialog: the payment on opening, the second one for an advert, and the close.
#include "game/meta/freecash/FreeCashDialog.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Decimal.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/ProxyManager.h"
#include "game/core/StringTool.h"
#include "game/economy/ItemProxy.h"
#include "game/meta/freecash/FreeCashSlot.h"
#include "game/services/ads/ButtonAd.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/world/GameManager.h"
#include "game/world/WorldMainForm.h"

namespace Quindle
{

void FreeCashDialog::OnOpen(const framework::UserData& data)
{
    BaseDialog::OnOpen(data);
    m_done = false;
    m_payments = 0;
    userData = {};
    if (const auto* d = framework::UserDataAs<Data>(data)) userData = *d;
    if (engine::ui::Text* t = cashText.Get())
        t->SetText(StringTool::Prefixed("x", std::to_string(userData.cashNum)));
    if (ButtonAd* button = adButton.Get())
    {
        const engine::Ref<FreeCashDialog> self(this);
        button->SetAd(
            AdPlacement,
            [self]
            {
                if (FreeCashDialog* d = self.Get()) d->OnAdRewarded();
            },
            {}, {}, 57103);
    }
    Pay();
}

void FreeCashDialog::Pay()
{
    const std::int64_t amount = userData.cashNum;
    if (amount <= 0) return;
    ++m_payments;
    const auto grant = [amount]
    {
        ItemProxy* items = ProxyManager::GetItemProxy();
        if (!items) return;
        const int count = static_cast<int>(std::min<std::int64_t>(amount, INT32_MAX));
        items->AddItem(ItemProxy::CashId, count, CoinTransferType::FreeCashUI, engine::Decimal(amount));
        // On disk before the first icon leaves: a kill during the flight neither loses it nor pays it again.
        if (DataSavingHelper::HasInstance()) DataSavingHelper::Instance()->FlushAll();
    };
    engine::Transform* from = cashText ? &cashText->GetTransform() : nullptr;
    if (CurrencyFlyEffect* fly = CurrencyFlyEffect::Instance())
        fly->FlyReward(from, FlyType::Cash, engine::Decimal(amount), grant);
    else
        grant();
}

void FreeCashDialog::OnAdRewarded()
{
    if (m_done) return;
    m_done = true;
    // The icons start from where the amount stood, so they take off before the form goes.
    Pay();
    UGuiForm::Close(true);
    HideButtonForAWhile();
}

void FreeCashDialog::OnClickClose()
{
    if (m_done) return;
    m_done = true;
    Close();
    HideButtonForAWhile();
}

void FreeCashDialog::HideButtonForAWhile()
{
    GameManager* gm = GameManager::Instance();
    WorldMainForm* form = gm ? gm->mainform : nullptr;
    if (!form) return;
    if (FreeCashSlot* button = form->SlotPart<FreeCashSlot>())
    {
        button->Hide();
        button->ShowDelayed();
    }
}

} // namespace Quindle
