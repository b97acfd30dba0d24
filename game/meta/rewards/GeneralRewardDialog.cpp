// The general reward dialog: the pop-in, the get button and the payment on close.
#include "game/meta/rewards/GeneralRewardDialog.h"

#include "engine/text/Decimal.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/Constant.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/StringTool.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"

namespace Quindle
{

// Shows one reward and pays it when the form closes. OnOpen takes the shared reward data and
// starts the pop and the fade; OnClickGet runs the click action and closes; OnClose settles the
// payment, so closing by another way pays as well. The close action comes last, after the item is
// paid and the change announced.
void GeneralRewardDialog::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    // Cleared first, so that opening with no data, or with data of another type, shows +0 instead
    // of the last reward.
    generalRewardData.reset();
    if (const auto* data = framework::UserDataAs<std::shared_ptr<GeneralRewardData>>(userData))
        generalRewardData = *data;
    const int count = generalRewardData ? generalRewardData->Count : 0;
    if (engine::ui::Text* t = textCount.Get()) t->SetText(StringTool::Prefixed("+", std::to_string(count)));
    m_pop.Kill();
    m_fade.Kill();
    if (engine::Transform* c = container.Get())
    {
        c->SetLocalScale({0, 0, 0});
        m_pop = engine::DOScale(*c, 1.0f, PopSeconds).SetEase(engine::Ease::Linear).SetTarget(*c);
    }
    if (engine::ui::Graphic* mask = Mask.Get())
    {
        mask->SetColor(engine::Color(0, 0, 0, 0));
        // Without ShowMask the mask stays fully clear, as set just above.
        if (generalRewardData && generalRewardData->ShowMask)
            m_fade = engine::DOFade(*mask, MaskAlpha, PopSeconds).SetEase(engine::Ease::Linear);
    }
}

void GeneralRewardDialog::OnClickGet()
{
    // OnClose takes the data away, so a click after it does nothing.
    if (!generalRewardData) return;
    if (generalRewardData->ClickAction) generalRewardData->ClickAction();
    Close(true);
}

void GeneralRewardDialog::OnClose(bool isShutdown, const framework::UserData& userData)
{
    m_pop.Kill();
    m_fade.Kill();
    UGuiForm::OnClose(isShutdown, userData);
    // Taken first, so that whatever the close action opens next starts from an empty dialog.
    const std::shared_ptr<GeneralRewardData> data = std::move(generalRewardData);
    generalRewardData.reset();
    if (!data) return;
    if (data->PutIn)
    {
        // On disk before anything else runs: a kill now neither loses the item nor pays it twice.
        if (data->ItemId == ItemProxy::CashId)
        {
            // Cash goes through Rewards, and a count of 0 or less pays nothing; other items go to
            // ItemProxy with their count as it is.
            if (data->Count > 0) Rewards::Give(Rewards::CashRow, data->Count, CoinTransferType::Undefine);
        }
        else
        {
            if (ItemProxy* items = ProxyManager::Get<ItemProxy>())
                items->AddItem(data->ItemId, data->Count, CoinTransferType::Undefine,
                               engine::Decimal(data->Count));
            if (DataSavingHelper::HasInstance()) DataSavingHelper::Instance()->FlushAll();
        }
        // Sent after the payment, so that listeners read the new amounts.
        EventManager::Instance().NotifyEvent(Constant::Event::GamePropChange);
    }
    if (data->CloseAction) data->CloseAction();
}

} // namespace Quindle
