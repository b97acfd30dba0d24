// The free box's result: the amount shown, the interstitial before the payment, and the payment.
#include "game/meta/rewards/UICongtatulations.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/text/Decimal.h"
#include "game/core/ProxyManager.h"
#include "game/core/StringTool.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"

namespace Quindle
{

namespace
{
// Narrows a 64-bit count for the calls that take an int. A plain cast would wrap: 3,000,000,000
// becomes 2,147,483,647 here and not a negative number.
int ClampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The names go into the analytics record. The return after the switch serves None and also a value
// outside the enum.
const char* NameOf(E_CongtatulationsType type)
{
    switch (type)
    {
    case E_CongtatulationsType::Coin:
        return "Coin";
    case E_CongtatulationsType::Diamond:
        return "Diamond";
    case E_CongtatulationsType::None:
        break;
    }
    return "None";
}
} // namespace

// The listener is added once per form; adding it in OnOpen would make one tap call OnClickCollect
// several times after a reopening.
void UICongtatulations::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    const engine::Ref<UICongtatulations> self(this);
    if (engine::ui::Button* b = m_CollectBtn.Get())
        b->onClick.AddListener(
            [self]
            {
                if (UICongtatulations* d = self.Get()) d->OnClickCollect();
            });
}

void UICongtatulations::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // m_collecting stops a second tap while the advert is up, and mRewarded stops a second
    // payment. Both must be reset for a form that is opened again.
    mRewarded = false;
    m_collecting = false;
    const auto* data = framework::UserDataAs<CongtatulationsData>(userData);
    if (!data || data->CongtatulationsType == E_CongtatulationsType::None)
    {
        // Nothing to show or pay: the form goes as it came.
        m_CurCongtatulationsData = {};
        // Marked as paid, so that neither a tap nor a direct GiveAward can pay for an empty
        // opening.
        mRewarded = true;
        UGuiForm::Close(true);
        return;
    }
    m_CurCongtatulationsData = *data;
    // Kinds count from 1 and the icons from 0: kind 1 shows icon 0 (cash) and kind 2 icon 1
    // (diamonds).
    const int kind = static_cast<int>(data->CongtatulationsType) - 1;
    for (int i = 0; i < 2; ++i)
        if (engine::GameObject* icon = m_CongtatulationsSprites[i].Get()) icon->SetActive(i == kind);
    if (engine::ui::Text* t = m_CountText.Get())
        t->SetText(StringTool::Prefixed(
            "+", MathTool::TranslateDecimalNum(engine::Decimal(data->CongtatulationsCount))));
    // Only the record is clamped; the text above shows the full 64-bit count.
    AnalyticsEvents::RecordFreeBoxResultShow(NameOf(data->CongtatulationsType),
                                             ClampToInt(data->CongtatulationsCount));
}

void UICongtatulations::OnClickCollect()
{
    if (mRewarded || m_collecting) return;
    m_collecting = true;
    AnalyticsEvents::RecordFreeBoxResultClick();
    const engine::Ref<UICongtatulations> self(this);
    // Both arguments of the callback are ignored: the player is paid whatever the advert reports,
    // as long as the form still exists.
    const auto pay = [self](const std::string&, bool)
    {
        if (UICongtatulations* d = self.Get()) d->GiveAward();
    };
    CPAdManager* ads = CPAdManager::HasInstance() ? CPAdManager::Instance() : nullptr;
    // With no advert manager the payment follows at once, so collecting never depends on adverts.
    if (ads)
        ads->showInterstitialAD(m_CurCongtatulationsData.Adtag, pay);
    else
        GiveAward();
}

void UICongtatulations::GiveAward()
{
    Close();
    if (mRewarded) return;
    // Set before anything is paid, so a call that comes back in through the payment or the collect
    // action finds the work done.
    mRewarded = true;
    // A local copy, because the collect action may open this form again and OnOpen would then
    // overwrite the member while it is in use.
    const CongtatulationsData data = m_CurCongtatulationsData;
    const std::int64_t count = data.CongtatulationsCount;
    engine::Transform* from = nullptr;
    const int kind = static_cast<int>(data.CongtatulationsType) - 1;
    // A kind without an icon leaves `from` null, and the bounds check keeps the index inside the
    // two-entry array.
    if (kind >= 0 && kind < 2)
        if (engine::GameObject* icon = m_CongtatulationsSprites[kind].Get()) from = &icon->GetTransform();
    // Credited and on disk before the first icon leaves: a kill during the flight loses nothing, and the
    // icons' landing adds nothing more. The free award is recorded as the free box's.
    if (count > 0)
    {
        // Diamonds are clamped for the credit and for the icons alike, so the two agree; cash
        // keeps its 64 bits. A count of zero or less skips both branches.
        if (data.CongtatulationsType == E_CongtatulationsType::Diamond)
            Rewards::Give(Rewards::DiamondRow, ClampToInt(count), DiamondTransferType::FreeBox,
                          Rewards::Icons(from, FlyType::Daimond, ClampToInt(count)));
        else if (data.CongtatulationsType == E_CongtatulationsType::Coin)
            Rewards::Give(Rewards::CashRow, count, CoinTransferType::FreeBox,
                          Rewards::Icons(from, FlyType::Cash, count));
    }
    // Runs even when the count was zero, so the caller's flow goes on.
    if (data.CollectAction) data.CollectAction();
}

} // namespace Quindle
