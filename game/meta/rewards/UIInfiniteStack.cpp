// The infinite stack's offer: the entry, the pickup's timers, the dialog's payment and its close.
#include "game/meta/rewards/UIInfiniteStack.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/TransformUtility.h"
#include "game/core/UIFormType.h"
#include "game/economy/UserProxy.h"
#include "game/meta/rewards/InfiniteStack.h"
#include "game/services/ABTestManager.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/ads/ButtonAd.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/UITextLocalization.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/lines/InfiniteStackOffer.h"

namespace Quindle
{

namespace
{
// The button's text for the free and the advert offer; the ticket offer has its own text.
constexpr int PayText = 153;
using T = RewardedPropsEventType;

// Without a user proxy the player counts as being on level 1, which also means a pickup without
// timers and no limited-time badge.
int Level()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}
// Listeners get the flag first and the pickup second; the pickup may be null when the button is
// being hidden.
void Announce(bool show, engine::GameObject* pickup)
{
    EventManager::Instance().NotifyEvent(Constant::Event::ShowInfiniteStackBtn,
                                         {EventArg(show), EventArg(pickup)});
}
} // namespace

// A producer gets here when goods do not fit and only has the pickup placed, provided the stack is
// full and the A/B test allows it. The guide skips both of those checks and opens the dialog
// itself. A dialog already up stops both.
void UIInfiniteStack::CreateInfiniteStackOrShowDialog(engine::Vector3 position, bool isGuideLevel1)
{
    if (!isGuideLevel1 && !InfiniteStackOffer::BossStackFull(WorldSeat::Standing())) return;
    if (IsShowing) return;
    if (!isGuideLevel1 && !ABTestManager::IsPartOfRewardPropsCanShow()) return;
    if (!isGuideLevel1)
    {
        CreateInfiniteStack(position);
        return;
    }
    // No pickup exists yet on this path, so data.infiniteStack stays empty. The position is
    // captured by value because the close block runs long after this call has returned.
    Data data;
    data.rewardBlock = [] { EnterInfiniteStackMode(); };
    data.closeBlock = [position] { CreateInfiniteStack(position); };
    data.infiniteStackPosition = position;
    // Set only when the form really opened; otherwise a failed opening would block later offers,
    // since OnClose is what clears the flag.
    if (UIComponentExtend::OpenIfBuilt(UIFormType::InfiniteStackUI, framework::UserData(std::move(data))))
        IsShowing = true;
}

InfiniteStack* UIInfiniteStack::CreateInfiniteStack(engine::Vector3 position)
{
    AnalyticsEvents::RecordUnlimitedEnterShow();
    World* gm = WorldSeat::Standing();
    InfiniteStack* pickup = UnitCreator::Instance().CreateUnit<InfiniteStack>(
        InfiniteStack::AssetId, gm ? gm->buildingRoot.Get() : nullptr, position, {}, {1, 1, 1}, false, true);
    if (!pickup) return nullptr;
    const engine::Ref<InfiniteStack> ref(pickup);
    RewardedPropsManager* props = RewardedPropsManager::Instance();
    // On level 1 the pickup gets no timer and stays until something else removes it. Elsewhere the
    // callback hides the button, sends the pickup back to its pool and starts the interval event.
    if (Level() != 1 && props)
        props->RegistRewardedPropsEvent(T::InfiniteStackItemShow, {},
                                        [ref]
                                        {
                                            // The pickup may be gone when the callback runs; the
                                            // button is then still hidden, with a null pickup.
                                            InfiniteStack* p = ref.Get();
                                            Announce(false, p ? &p->GetGameObject() : nullptr);
                                            // A pickup taken already has gone back to its pool: nothing more.
                                            if (p && !p->IsLeaving()) p->DoRecycle();
                                            if (RewardedPropsManager* m = RewardedPropsManager::Instance())
                                                m->RegistRewardedPropsEvent(T::InfiniteStackItemShowInterval);
                                        });
    Announce(true, &pickup->GetGameObject());
    return pickup;
}

void UIInfiniteStack::OnOpen(const framework::UserData& data)
{
    if (engine::GameObject* content = ContentPanel.Get())
    {
        // FlyTo leaves the panel moved, shrunk to 0.2 and inactive, so a reopened form would show
        // nothing without this reset.
        content->SetActive(true);
        content->GetTransform().SetLocalScale({1, 1, 1});
        engine::ui::RectOf(*content).SetAnchoredPosition({0, 0});
    }
    BaseDialog::OnOpen(data);
    m_done = false;
    // Cleared first, so that an opening without data cannot run the blocks of the one before.
    m_data = {};
    if (const auto* d = framework::UserDataAs<Data>(data)) m_data = *d;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const bool free = ABTestManager::GetIsRewardPropFirstFree(RewardPropFirstFreeType::InfiniteStack);
    if (ButtonAd* button = m_ButtonAd.Get())
    {
        const engine::Ref<UIInfiniteStack> self(this);
        // All three ways of paying end in the same callback, so OnAdRewarded need not know which
        // one was used.
        const auto paid = [self]
        {
            if (UIInfiniteStack* d = self.Get()) d->OnAdRewarded();
        };
        // A ticket comes before the free offer, and the free offer before the advert: a player
        // with one ticket and the free offer still open is asked for the ticket.
        if (user && user->VideoTicket() >= 1)
        {
            m_mode = "ticket";
            // Beside the ticket it says that a ticket is spent: "Free" there would be untrue.
            button->SetTicket(VideoTicketTransferType::InfiniteStackPop, paid, {}, ServiceTextIds::UseTicket);
        }
        else if (free)
        {
            m_mode = "free";
            button->SetFree(paid, PayText);
        }
        else
        {
            m_mode = "ad";
            button->SetAd(AdPlacement, paid, {}, {}, PayText);
        }
    }
    if (engine::GameObject* badge = LimitedTimeObj.Get()) badge->SetActive(Level() != 1);
    if (UITextLocalization* note = noteText.Get())
    {
        // Changing the id alone does not refresh the note; Apply puts the new text in.
        note->textId = Level() == 1 ? NoteTextLevel1 : NoteText;
        note->Apply();
    }
    // "user" means the data carried a pickup, "auto" that the offer was opened without one.
    AnalyticsEvents::RecordUnlimitedCapacityShow(m_data.infiniteStack ? "user" : "auto",
                                                 free ? "False" : "True");
}

void UIInfiniteStack::OnClose(bool isShutdown, const framework::UserData& userData)
{
    // Cleared here and not in the click handlers, so that closing the form from elsewhere also
    // lets the next offer open.
    IsShowing = false;
    BaseDialog::OnClose(isShutdown, userData);
}

// Shrinks the panel into a point of the world, then calls `done`. Without a panel `done` is called
// at once, so callers can put their closing step in it in either case.
void UIInfiniteStack::FlyTo(engine::Vector3 world, std::function<void()> done)
{
    engine::GameObject* content = ContentPanel.Get();
    if (!content)
    {
        done();
        return;
    }
    // The anchored position is local to the form, so the world point goes to the screen first and
    // from there into the form's rectangle.
    engine::Vector2 local{};
    TransformUtility::ScreenPointToLocalPointInRectangle(engine::ui::RectOf(GetGameObject()),
                                                         TransformUtility::WorldToScreenPoint(world), local);
    engine::ui::RectTransform& rect = engine::ui::RectOf(*content);
    // An earlier move still running would pull the panel towards its old target.
    engine::Tweens::Kill(rect);
    engine::DOAnchorPos(rect, local, 0.3f).SetTarget(rect);
    const engine::Ref<engine::GameObject> ref(content);
    // Move and scale both take 0.3 s, so the end of the scale stands for the end of the flight. A
    // longer move would be cut off when the panel is hidden.
    engine::DOScale(content->GetTransform(), 0.2f, 0.3f)
        .SetTarget(content->GetTransform())
        .OnComplete(
            [ref, done]
            {
                if (engine::GameObject* c = ref.Get()) c->SetActive(false);
                done();
            });
}

void UIInfiniteStack::OnAdRewarded()
{
    if (m_done) return;
    // Shared with OnClickClose: whichever comes first settles the offer, and the other then does
    // nothing.
    m_done = true;
    // Reached by ticket and advert payments too, not just by the free one.
    ABTestManager::SetRewardPropFirstFreeDone(RewardPropFirstFreeType::InfiniteStack);
    // Paid: the mode starts before the panel flies, so a form closed under the flight loses the player
    // nothing.
    const std::function<void()> reward = m_data.rewardBlock;
    InfiniteStack* pickup = m_data.infiniteStack.Get();
    // Read before the reward runs, since starting the mode may take the pickup away. After that
    // the pointer is only tested for null.
    const engine::Vector3 target = pickup ? pickup->GetTransform().GetPosition() : engine::Vector3{};
    if (reward) reward();
    if (RewardedPropsManager* props = RewardedPropsManager::Instance())
        props->shouldShowDoubleRevenueNextTime = true;
    const engine::Ref<UIInfiniteStack> self(this);
    const auto finish = [self]
    {
        if (UIInfiniteStack* d = self.Get()) d->UGuiForm::Close(true);
    };
    // The guide's offer carries no pickup, so there is nowhere to fly and the form closes
    // directly.
    if (!pickup)
    {
        finish();
        return;
    }
    FlyTo(target, finish);
}

// Declining leaves the close block to run. In the guide's case that block creates the pickup at
// infiniteStackPosition, the very point the panel has just shrunk into.
void UIInfiniteStack::OnClickClose()
{
    if (m_done) return;
    m_done = true;
    const std::function<void()> leave = m_data.closeBlock;
    const engine::Ref<UIInfiniteStack> self(this);
    // The block is captured by value, so the advert and the block still run if the form itself has
    // gone by then.
    const auto close = [self, leave]
    {
        if (UIInfiniteStack* d = self.Get()) d->Close();
        if (CPAdManager::HasInstance()) CPAdManager::Instance()->showInterstitialAD(CloseTag, nullptr);
        if (leave) leave();
    };
    // Without a close block there is no pickup to leave behind, so the flight is skipped.
    if (!leave)
    {
        close();
        return;
    }
    FlyTo(m_data.infiniteStackPosition, close);
}

} // namespace Quindle
