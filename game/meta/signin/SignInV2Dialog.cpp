// The sign-in dialog: its cards, its claims and the paying of the day's prizes.
#include "game/meta/signin/SignInV2Dialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/text/Decimal.h"
#include "game/core/Constant.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/EventManager.h"
#include "game/core/ObjectExtensions.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRSignInRewardItem.h"
#include "game/datatables/DRSignInV2Data.h"
#include "game/economy/Grants.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/meta/freetrial/FreeTryTimeManager.h"
#include "game/meta/signin/SignInPrizes.h"
#include "game/meta/signin/SignInTexts.h"
#include "game/meta/signin/SignInV2Manger.h"
#include "game/meta/signin/SignInViews.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/MessageManager.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

namespace
{
using Card = SignInClaimCard::CardType;

// Null when there is no entry for today, so check it before use. Ask again after a claim rather
// than keep the pointer, since signing can change which entry is today's.
SignInV2Data* Today()
{
    return SignInV2Manger::Instance()->TodaySignInData();
}

void SetShown(const engine::Ref<SignInClaimCard>& card, bool shown)
{
    if (card) card->GetGameObject().SetActive(shown);
}
} // namespace

void SignInV2Dialog::Toast(TextId text)
{
    MessageManager::Instance().Toast(GameText::Get(text));
}

bool SignInV2Dialog::OverseerLocked()
{
    const SignInV2Manger* m = SignInV2Manger::Instance();
    return m->TodayHasOverSeerReward() && !m->CanFreeTryOverSeer();
}

// One prize that cannot be paid holds back the whole day, so that a claim never signs a day and
// gives just part of it. An entry without prizes passes.
bool SignInV2Dialog::CanPay(const SignInV2Data& entry)
{
    for (const DRSignInRewardItem* row : entry.DRSignInRewardItems())
        if (!SignInPrizes::CanPay(*row)) return false;
    return true;
}

void SignInV2Dialog::OnOpen(const framework::UserData& data)
{
    BaseDialog::OnOpen(data);
    // Reset at each opening: with m_closing still set from the last time, the buttons and GetPrize
    // would return without doing anything.
    m_claims = 0;
    m_closing = false;
    UserData = {};
    // Opened without data, the dialog sends its analytics events with an empty source.
    if (const auto* d = framework::UserDataAs<Data>(data)) UserData = *d;
    RefreshUI();
    RecordShow();
}

void SignInV2Dialog::OnCompleteScale()
{
    BaseDialog::OnCompleteScale();
    // The marker's place comes from a cell's position on screen, so it is worked out again when
    // the opening scale has ended.
    RefreshArrow();
}

void SignInV2Dialog::OnClose(bool isShutdown, const framework::UserData& userData)
{
    BaseDialog::OnClose(isShutdown, userData);
}

void SignInV2Dialog::RefreshUI()
{
    const std::vector<SignInV2Data>* days = SignInV2Manger::Instance()->SignInData();
    for (std::size_t i = 0; i < CellList.size(); ++i)
        if (SingleV2Cell* cell = CellList[i].Get())
        {
            // Cells past the end of the list are hidden: five entries would leave the sixth and
            // seventh cell out.
            const bool has = days && i < days->size();
            cell->GetGameObject().SetActive(has);
            if (has) cell->RefreshUI((*days)[i], false);
        }
    RefreshCard();
    RefreshArrow();
}

// Hides all three cards, then shows the ones the day's state asks for. Before the last day that is
// the advert card beside the plain one, or the wide countdown card once the day is doubled. The
// last day has the wide card only.
void SignInV2Dialog::RefreshCard()
{
    SetShown(SingleCard, false);
    SetShown(FirstSmallCard, false);
    SetShown(SecondSmallCard, false);
    if (engine::ui::Text* t = SubTitle.Get()) t->SetText(GameText::Get(SignInTexts::SubTitle));
    const SignInV2Data* t = Today();
    if (!t) return;
    const std::vector<SignInV2Data>* days = SignInV2Manger::Instance()->SignInData();
    if (t->Id < SignInV2Manger::ProgramDays)
    {
        if (t->HasDouble)
        {
            // Tomorrow's prizes, and the time until they can be claimed.
            const int next = SignInV2Manger::Instance()->SignInDayCount();
            // Ids start at 1 and the list at 0, so the count of signed days is the index of the
            // next one: with three days signed, entry 3 is day 4.
            if (days && next >= 0 && next < static_cast<int>(days->size()) && SingleCard)
            {
                SetShown(SingleCard, true);
                SingleCard->RefreshUI((*days)[static_cast<std::size_t>(next)], Card::CountDown);
            }
            if (engine::ui::Text* sub = SubTitle.Get())
                sub->SetText(GameText::Get(SignInTexts::ComeTomorrow));
            return;
        }
        if (FirstSmallCard)
        {
            SetShown(FirstSmallCard, true);
            FirstSmallCard->RefreshUI(*t, Card::Ad);
        }
        if (SecondSmallCard)
        {
            SetShown(SecondSmallCard, true);
            // After a plain claim only this card turns to signed; the advert card beside it keeps
            // its offer until the day is doubled.
            SecondSmallCard->RefreshUI(*t, t->HasSign ? Card::Signed : Card::Normal);
        }
        return;
    }
    if (SingleCard)
    {
        SetShown(SingleCard, true);
        SingleCard->RefreshUI(*t, t->HasSign ? Card::CountDown : Card::Ad);
    }
}

void SignInV2Dialog::RefreshArrow()
{
    engine::ui::RectTransform* arrow = ArrowImage.Get();
    const SignInV2Data* t = Today();
    if (!arrow || !t) return;
    // Day 3 has its cell at index 2; an id without a cell leaves the marker where it was.
    const int index = t->Id - 1;
    if (index < 0 || index >= static_cast<int>(CellList.size())) return;
    SingleV2Cell* cell = CellList[static_cast<std::size_t>(index)].Get();
    if (!cell || !arrow->GetTransform().GetParent()) return;
    const engine::Vector3 world = cell->GetTransform().GetPosition();
    // The cell's world position is turned into the space of the marker's parent, and only x is
    // taken over, so the marker keeps its height above the strip.
    const engine::Vector3 local = arrow->GetTransform().GetParent()->InverseTransformPoint(world);
    ObjectExtensions::SetLocalPositionX(*arrow, local.x);
}

void SignInV2Dialog::RecordShow()
{
    const SignInV2Data* t = Today();
    if (!t) return;
    AnalyticsEvents::RecordCheckInPopShow(t->Id, t->RecordType(), t->RewardCount(), UserData.Source);
}

void SignInV2Dialog::CloseNow()
{
    // A second call does nothing, so a claim and the close button can both ask for the closing in
    // one tap.
    if (m_closing) return;
    m_closing = true;
    UGuiForm::Close(true);
}

void SignInV2Dialog::ClickNormalAction()
{
    if (m_closing) return;
    if (OverseerLocked())
    {
        Toast(SignInTexts::OverseerLocked);
        return;
    }
    const SignInV2Data* t = Today();
    // Nothing to claim plainly: the day is signed, or it is the last one, which has no plain
    // claim. The tap then only closes.
    if (!t || t->HasSign || t->Id > SignInV2Manger::ProgramDays - 1)
    {
        CloseNow();
        return;
    }
    GetPrize(false);
}

void SignInV2Dialog::OnClickNormalBtn()
{
    ClickNormalAction();
}

void SignInV2Dialog::OnClickClose()
{
    if (m_closing) return;
    const SignInV2Data* t = Today();
    // A day whose prize cannot be paid yet stays unclaimed: closing only closes.
    const bool payable = !t || t->HasSign || CanPay(*t);
    if (!OverseerLocked() && payable) ClickNormalAction();
    // After a claim GetPrize has closed the dialog already and this does nothing. It is needed
    // when the claim was held back, by a locked overseer for example.
    CloseNow();
}

void SignInV2Dialog::OnClickAdBtn()
{
    const SignInV2Data* t = Today();
    if (m_closing || !t || t->HasDouble) return;
    if (OverseerLocked())
    {
        Toast(SignInTexts::OverseerLocked);
        return;
    }
    if (!CanPay(*t))
    {
        Toast(SignInTexts::PropComing);
        return;
    }
    if (CPAdManager* ads = CPAdManager::Instance())
    {
        // The reward can arrive after the dialog is gone, so the callback holds a reference that
        // it checks, not a bare this.
        const engine::Ref<SignInV2Dialog> self(this);
        ads->ShowRewardedAD(AdPlacement, {}, {}, {},
                            [self](const std::string&, const sdk::ads::Reward&)
                            {
                                if (SignInV2Dialog* d = self.Get()) d->OnAdRewarded();
                            },
                            {});
    }
    // Sent for the tap itself, whether or not the advert is watched to its end. The last argument
    // is true for the advert and false for the ticket.
    AnalyticsEvents::RecordCheckInPopButtonClick(t->Id, t->RecordType(), t->AdRewardCount(), UserData.Source,
                                                 true);
}

void SignInV2Dialog::OnAdRewarded()
{
    const SignInV2Data* t = Today();
    // A doubled day is turned away only if it was signed today. When midnight passes during the
    // advert the signing is from the day before, and GetPrize goes on to the next entry.
    if (m_closing || !t ||
        (t->HasDouble && SignInV2Manger::SignedToday(SignInV2Proxy::Get()->Model().LastSignInTs)))
        return;
    GetPrize(true);
}

void SignInV2Dialog::OnClickTicketBtn()
{
    const SignInV2Data* t = Today();
    if (m_closing || !t || t->HasDouble) return;
    if (OverseerLocked())
    {
        Toast(SignInTexts::OverseerLocked);
        return;
    }
    // Asked before the spending, so a day that cannot be paid is refused with the ticket still in
    // hand.
    if (!CanPay(*t))
    {
        Toast(SignInTexts::PropComing);
        return;
    }
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (user && Rewards::TrySpend(Currency::VideoTickets, 1, VideoTicketTransferType::SignIn)) GetPrize(true);
    // Read again because GetPrize may have signed a day since t was taken.
    if (const SignInV2Data* now = Today())
        AnalyticsEvents::RecordCheckInPopButtonClick(now->Id, now->RecordType(), now->AdRewardCount(),
                                                     UserData.Source, false);
}

// Every claim, plain, advert or ticket, ends up here. The order matters: choose the entry, check
// it, sign, mark it doubled, pay, then close.
void SignInV2Dialog::GetPrize(bool isDouble)
{
    if (m_closing) return;
    SignInV2Manger* manager = SignInV2Manger::Instance();
    SignInV2Proxy* proxy = SignInV2Proxy::Get();
    SignInV2Data* before = manager->TodaySignInData();
    if (!before || !proxy) return;
    // The entry this claim pays: today's when signed today, else the next one (also past midnight).
    const bool signedToday = SignInV2Manger::SignedToday(proxy->Model().LastSignInTs);
    const int next = proxy->Model().SignInDayCount;
    const std::vector<SignInV2Data>& list = proxy->Model().ListData;
    // Signed today means this is the larger claim after a plain one, for the same day. Otherwise,
    // with two days signed, entry 2 is taken, which is day 3. A count past the end gives no target
    // and no payment.
    const SignInV2Data* target = signedToday ? before
                                 : next >= 0 && next < static_cast<int>(list.size())
                                     ? &list[static_cast<std::size_t>(next)]
                                     : nullptr;
    // Stands before SignIn, so a refused claim leaves the day unsigned and open for later.
    if (!target || !CanPay(*target)) return;
    manager->SignIn();
    // Fetched anew, because the signing above may have moved today on to the entry just chosen.
    SignInV2Data* t = manager->TodaySignInData();
    if (!t) return;
    // The day is marked doubled with the payment, so that a kill during the flights can pay neither twice.
    if (isDouble) proxy->DoublePrize(t->Id);
    ++m_claims;
    engine::Transform* from = panel ? panel.Get() : &GetTransform();
    SignInPrizes::Pay(*t, isDouble, from);
    // The main screen's button listens for this and refreshes itself, so it goes away after the
    // last signing.
    EventManager::Instance().NotifyEvent(Constant::Event::EventRefreshSignInEntrance, {});
    CloseNow();
}

} // namespace Quindle
