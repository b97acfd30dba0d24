// The free cash dialog: the payment on opening, the second one for an advert, and the close.
#include "game/meta/freecash/FreeCashDialog.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Decimal.h"
#include "game/core/ProxyManager.h"
#include "game/core/StringTool.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/meta/freecash/FreeCashSlot.h"
#include "game/services/ads/ButtonAd.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldMember.h"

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
    // On disk before the first icon leaves: a kill during the flight neither loses it nor pays it again.
    engine::Transform* from = cashText ? &cashText->GetTransform() : nullptr;
    Rewards::Give(Rewards::CashRow, amount, CoinTransferType::FreeCashUI,
                  Rewards::Icons(from, FlyType::Cash, amount));
}

void FreeCashDialog::OnAdRewarded()
{
    if (m_done) return;
    m_done = true;
    // The icons start from where the amount stood, so they take off before the form goes.
    Pay();
    World* shownOver = WorldOf(*this);
    UGuiForm::Close(true);
    HideButtonForAWhile(shownOver);
}

void FreeCashDialog::OnClickClose()
{
    if (m_done) return;
    m_done = true;
    World* shownOver = WorldOf(*this);
    Close();
    HideButtonForAWhile(shownOver);
}

void FreeCashDialog::HideButtonForAWhile(World* gm)
{
    WorldMainForm* form = gm ? gm->mainform : nullptr;
    if (!form) return;
    if (FreeCashSlot* button = form->SlotPart<FreeCashSlot>())
    {
        button->Hide();
        button->ShowDelayed();
    }
}

} // namespace Quindle
