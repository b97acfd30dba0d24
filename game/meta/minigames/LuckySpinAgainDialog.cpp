// The price the wheel gave: the start, the advert for another spin.
#include "game/meta/minigames/LuckySpinAgainDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/core/StringTool.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/datatables/DRItem.h"
#include "game/economy/UserProxy.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/boosts/forms/ProductSystemRewardDialog.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldTexts.h"

namespace Quindle
{

// Shows the price a spin gave and offers two ways on: start production, or watch an advert for
// another spin. The buttons are wired once in OnInit, while OnOpen takes in the data afresh each
// time and subscribes to advert loads, which keep the advert button's state current through
// FreshAdBtn. Both ways share m_done, so just one of them can finish an opening.
void LuckySpinAgainDialog::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    const engine::Ref<LuckySpinAgainDialog> self(this);
    if (engine::ui::Button* b = btnAd.Get())
        b->onClick.AddListener(
            [self]
            {
                if (LuckySpinAgainDialog* d = self.Get()) d->OnAdClick();
            });
    if (engine::ui::Button* b = btnStartProduction.Get())
        b->onClick.AddListener(
            [self]
            {
                if (LuckySpinAgainDialog* d = self.Get()) d->OnStart();
            });
}

int LuckySpinAgainDialog::Price() const
{
    // An item priced 20 with a multiplier of 3 gives 60; without an item row the price is 0.
    return (Item ? Item->Price() : 0) * UserData.MultiValue;
}

void LuckySpinAgainDialog::Record(void (*record)(int, int, int, int)) const
{
    const World* gm = WorldOf(*this);
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // The analytics calls share these four values, so the event is passed in as a function. A
    // missing user is reported as level 1, a missing world as machine 1.
    record(user ? user->Level() : 1, gm ? gm->SelectProductMachineId() : 1, UserData.ProductId, Price());
}

void LuckySpinAgainDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Without this reset a dialog opened a second time would ignore both buttons.
    m_done = false;
    // Cleared first, so an opening without Data cannot run the callbacks of the one before.
    UserData = {};
    if (const auto* data = framework::UserDataAs<Data>(userData)) UserData = *data;
    AddEventListener(Constant::Event::OnAdLoadedEvent,
                     EventManager::EventDelegate::Bind<&LuckySpinAgainDialog::FreshAdBtn>(this),
                     "LuckySpinAgainDialog");
    // An advert may have been cached before the dialog subscribed, and no event would tell of it.
    FreshAdBtn();
    const auto* items = ProxyManager::Table<DRItem>();
    // Must come before the price text and the Record call below, as Price reads Item.
    Item = items ? items->GetDataRow(UserData.ProductId) : nullptr;
    if (engine::ui::Text* t = txtNum.Get()) t->SetText(StringTool::Prefixed("$", std::to_string(Price())));
    if (engine::ui::Image* icon = iconImg.Get(); icon && Item)
        if (engine::SpritePtr s = WorldArt::Get(Item->ItemIcon())) icon->sprite = s;
    Record(&AnalyticsEvents::RecordProductPriceConfirmPopShow);
}

void LuckySpinAgainDialog::OnClose(bool isShutdown, const framework::UserData& userData)
{
    AdBtnSeque.Kill();
    BaseDialog::OnClose(isShutdown, userData);
}

void LuckySpinAgainDialog::FreshAdBtn(const EventArgList& args)
{
    // An event whose first argument is not 1 changes nothing; a call without arguments, as from
    // OnOpen, goes on to the check.
    if (!args.empty() && args[0].AsInt() != 1) return;
    const CPAdManager* ads = CPAdManager::HasInstance() ? CPAdManager::Instance() : nullptr;
    m_adReady = ads && ads->hasCachedAds(ADType::Reward);
    // Killed in either case, so the animation stops when no advert is ready and does not double
    // when one still is.
    AdBtnSeque.Kill();
    if (m_adReady) ProductSystemRewardDialog::ShowBtnAnimation(btnAd.Get(), AdBtnSeque);
}

void LuckySpinAgainDialog::OnStart()
{
    if (m_done) return;
    // Set before the callback, so a second press during it cannot start production twice.
    m_done = true;
    if (UserData.ClickConfirmBlock) UserData.ClickConfirmBlock();
    Close();
    // Runs after Close, so UserData and Item have to outlive the closing.
    Record(&AnalyticsEvents::RecordProductPriceConfirmPopStartClick);
}

void LuckySpinAgainDialog::OnAdClick()
{
    if (m_done) return;
    CPAdManager* ads = CPAdManager::HasInstance() ? CPAdManager::Instance() : nullptr;
    if (!m_adReady || !ads)
    {
        // m_done stays false here, so the player can still start production or try the advert
        // again.
        WorldTexts::Toast(TextId{142});
        return;
    }
    const engine::Ref<LuckySpinAgainDialog> self(this);
    ads->ShowRewardedAD(AdPlacement, {}, {}, {},
                        [self](const std::string&, const sdk::ads::Reward&)
                        {
                            LuckySpinAgainDialog* d = self.Get();
                            // Tested again when the reward arrives, as the dialog may have been
                            // destroyed or finished through OnStart in the meantime. m_done is set
                            // only from here on this path, so an advert that pays nothing leaves
                            // the dialog usable.
                            if (!d || d->m_done) return;
                            d->m_done = true;
                            engine::Log::Info(std::string("The advert paid: ") + AdPlacement);
                            if (d->UserData.RetryBlock) d->UserData.RetryBlock();
                            d->Close();
                            d->Record(&AnalyticsEvents::RecordProductPriceConfirmPopDrawClick);
                        },
                        {});
}

} // namespace Quindle
