// The sign-in dialog's day cells, prize views and claim cards.
#include "game/meta/signin/SignInViews.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/ProxyManager.h"
#include "game/core/StringTool.h"
#include "game/core/TimeTool.h"
#include "game/datatables/DRProps.h"
#include "game/datatables/DRSignInRewardItem.h"
#include "game/datatables/DRSignInV2Data.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/meta/props/forms/PropsIcon.h"
#include "game/meta/signin/SignInTexts.h"
#include "game/meta/signin/SignInV2Manger.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/widgets/FormArt.h"
#include "game/world/player/PlayerBuffHelper.h"

namespace Quindle
{

namespace
{
using Gift = SignInGiftV2Type;

// Draws the sign-in dialog's parts from saved entries and prize rows. SingleV2Cell shows one day
// of the strip, SignInClaimCard shows one way to claim a day and hands each of its prize rows to a
// SignV2PrizeItem, and the SignInLook functions give them common colours and pictures. Which day
// is today and how long is left come from SignInV2Manger, so it must have refreshed first. The
// RefreshUI methods can run again on the same view, so they hide or reset what an earlier run left
// before showing anything.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (go) go->SetActive(active);
}

// For references to components: it switches the object the component sits on. Like the overload
// above, it passes over an unset reference, so a view may lack any of its parts.
template <typename T> void SetActive(const engine::Ref<T>& c, bool active)
{
    if (c) c->GetGameObject().SetActive(active);
}

void SetSprite(const engine::Ref<engine::ui::Image>& image, engine::SpritePtr sprite)
{
    // A missing sprite leaves the present picture in place instead of blanking the image.
    if (image && sprite) image->sprite = std::move(sprite);
}

const char* BuffSprite(PropsBuffType type)
{
    switch (type)
    {
    case PropsBuffType::Money:
        return "coin";
    case PropsBuffType::BossCapacity:
        return "chest";
    default:
        // The speed buff takes this arrow too, having no case of its own.
        return "arrow_up";
    }
}
} // namespace

// ---- The look they share

namespace SignInLook
{
engine::Color CellColor(int rarity, bool today)
{
    // Today's colour wins over rarity, so a rare prize loses its own tint on its day.
    if (today) return engine::Color::FromBytes(255, 178, 60);
    switch (rarity)
    {
    case 4:
        return engine::Color::FromBytes(196, 120, 255); // epic
    case 3:
        return engine::Color::FromBytes(255, 150, 90); // excellent
    case 2:
        return engine::Color::FromBytes(96, 176, 255); // rare
    default:
        return engine::Color::FromBytes(255, 246, 228);
    }
}

const DRProps* PropsOf(const DRSignInRewardItem& row)
{
    const auto* table = ProxyManager::Table<DRProps>();
    // AssistID is used as the row number in the props table; callers must be ready for null when
    // the table or the row is absent.
    return table ? table->GetDataRow(row.AssistID()) : nullptr;
}

int Rarity(const SignInV2Data& entry)
{
    const auto rows = entry.DRSignInRewardItems();
    // Only the first prize row decides, and only a skin or a vehicle has a rarity.
    if (rows.empty()) return 0;
    const auto kind = static_cast<Gift>(rows[0]->RewardType());
    if (kind != Gift::Skin && kind != Gift::Transportation) return 0;
    const DRProps* props = PropsOf(*rows[0]);
    const int rank = props ? props->Rank() : 0;
    // Ranks outside 2 to 4 become 0, the plain look: rank 3 stays 3, while 1 or 5 gives 0. Callers
    // can therefore test the result as a yes or no.
    return rank >= 2 && rank <= 4 ? rank : 0;
}

engine::SpritePtr PrizeSprite(const DRSignInRewardItem& row)
{
    switch (static_cast<Gift>(row.RewardType()))
    {
    case Gift::Diamond:
        return UIAtlasSprites::Get("diamond");
    case Gift::Cash:
        return UIAtlasSprites::Get("cash");
    case Gift::Overseer:
        return UIAtlasSprites::Get("figure_overseer");
    case Gift::Skin:
    case Gift::Transportation:
    {
        // The prop's own picture once the props' art is in the UI atlas; a crown or a car until then.
        const DRProps* props = PropsOf(row);
        // If the atlas has no picture under the prop's name, control falls through to the general
        // one below.
        if (props)
            if (engine::SpritePtr own = UIAtlasSprites::Get(props->IconName())) return own;
        return UIAtlasSprites::Get(row.RewardType() == static_cast<int>(Gift::Skin) ? "crown"
                                                                                    : "signin_vehicle");
    }
    }
    // Reached for a reward type outside the enum; SetSprite then keeps the old picture.
    return nullptr;
}
} // namespace SignInLook

// ---- A day of the strip

void SingleV2Cell::RefreshUI(const SignInV2Data& data, bool /*animation*/)
{
    m_day = data.Id;
    const SignInV2Data* today = SignInV2Manger::Instance()->TodaySignInData();
    // Compared by day number and not by address, so the entry passed in may be a copy. When there
    // is no entry for today, no cell is marked.
    m_today = today && today->Id == data.Id;
    if (RoundedBox* bg = Bg.Get())
    {
        bg->color = SignInLook::CellColor(SignInLook::Rarity(data), m_today);
        bg->bottomColor = engine::Color(bg->color.r * 0.85f, bg->color.g * 0.85f, bg->color.b * 0.85f, 1);
        bg->gradient = true;
    }
    // Today's cell never gets the finished mark, even once it is signed; it shows from the next
    // day on.
    SetActive(FinishIcon, data.HasSign && !m_today);
    if (engine::ui::Text* t = DayText.Get())
        t->SetText(GameText::Get(SignInTexts::Day) + " " + std::to_string(data.Id));
    // Clears the bubble of the day this cell showed before; a bag day opens its own at the end of
    // the refresh.
    HideBubble();
    const DRSignInV2Data* day = data.DRSignIn();
    // Counts the ids in the day's row, not the prize rows found, so a bag stays a bag even if one
    // of its prizes has no row.
    m_bag = day && day->PrizeItem().size() > 1;
    const auto rows = data.DRSignInRewardItems();
    if (m_bag)
        SetSprite(Icon, UIAtlasSprites::Get("chest"));
    else if (!rows.empty())
        SetSprite(Icon, SignInLook::PrizeSprite(*rows[0]));

    // Every size below depends on m_today, so both looks are set in full each time; a cell that
    // was today's shrinks back on the next refresh.
    const engine::Vector2 size = m_today ? TodaySize : OtherSize;
    if (engine::ui::RectTransform* r = Rect.Get()) r->SetSizeDelta(size);
    if (RoundedBox* bg = Bg.Get())
        if (auto* rect = bg->GetGameObject().GetComponent<engine::ui::RectTransform>())
            rect->SetSizeDelta(size);
    if (engine::ui::Image* icon = Icon.Get())
        if (auto* rect = icon->GetGameObject().GetComponent<engine::ui::RectTransform>())
        {
            const float s = m_today ? TodayIcon : OtherIcon;
            rect->SetSizeDelta({s, s});
            // Only the height changes; the icon keeps the horizontal place it was given in the
            // layout.
            rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, m_today ? TodayIconY : OtherIconY});
        }
    if (engine::ui::Text* t = DayText.Get())
    {
        t->fontSize = m_today ? TodayFont : OtherFont;
        // The limits follow the chosen font size: at 40, a long translation may shrink as far as
        // 20 but never grows past 40.
        t->resizeTextMaxSize = t->fontSize;
        t->resizeTextMinSize = t->fontSize / 2;
        t->color = m_today ? engine::Color::white() : engine::Color(0.58431375f, 0.58431375f, 0.58431375f, 1);
        if (auto* rect = t->GetGameObject().GetComponent<engine::ui::RectTransform>())
            rect->SetSizeDelta({DayTextWidth, static_cast<float>(t->fontSize) * DayTextLineHeight});
    }
    // A bag's bubble opens by itself on each refresh. This has to follow HideBubble above, which
    // would otherwise close it at once.
    if (day && day->PrizeItem().size() > 1) ShowBubble();
}

void SingleV2Cell::ClickIcon()
{
    // While the bubble is up a click does nothing, so its growth and its time on screen aren't
    // restarted.
    if (!m_bubbleShown && m_bag) ShowBubble();
}

void SingleV2Cell::ShowBubble()
{
    engine::GameObject* bubble = BubbleImage.Get();
    if (!bubble) return;
    bubble->SetActive(true);
    m_bubbleShown = true;
    engine::Transform& t = bubble->GetTransform();
    t.SetLocalScale({0, 0, 0});
    // An earlier sequence still waiting would call HideBubble in the middle of the new showing.
    m_bubbleSequence.Kill();
    // The callback runs later, when the cell may be gone, so it goes through a reference it can
    // test instead of a bare this.
    const engine::Ref<SingleV2Cell> self(this);
    m_bubbleSequence = engine::Tweens::Sequence();
    m_bubbleSequence.Append(engine::DOScale(t, 1, BubbleGrow).SetEase(engine::Ease::OutBack));
    // The growth is taken out of the wait, so the bubble lasts BubbleSeconds in all, counted from
    // the start of its growth.
    m_bubbleSequence.AppendInterval(BubbleSeconds - BubbleGrow);
    m_bubbleSequence.AppendCallback(
        [self]
        {
            if (SingleV2Cell* c = self.Get()) c->HideBubble();
        });
    m_bubbleSequence.SetTarget(t);
}

void SingleV2Cell::HideBubble()
{
    SetActive(BubbleImage, false);
    m_bubbleShown = false;
}

// ---- A prize

std::string SignV2PrizeItem::FormatTryDuration(int seconds)
{
    // From this many seconds up the text names no duration at all.
    if (seconds >= 99999999) return GameText::Get(SignInTexts::ClaimAll);
    // Whole minutes, rounded down: 150 seconds reads as 2, and anything under 60 as 0.
    return std::to_string(seconds / 60) + " " + GameText::Get(SignInTexts::Minutes);
}

void SignV2PrizeItem::RefreshUI(const DRSignInRewardItem& prizeItem, bool IsReward,
                                const SignInV2Data& SignInData)
{
    // The claim card reuses these views for other prizes, so everything is hidden first and the
    // switch only turns parts on. A reward type without a case leaves the view empty.
    SetActive(DianomdObj, false);
    SetActive(CashObj, false);
    SetActive(OverSeeObj, false);
    SetActive(SkinAndTransportObj, false);
    SetActive(BubbleObj, false);
    for (const SignInBuffLine& line : BuffItems)
        SetActive(line.Root, false);
    m_buffs.clear();
    const engine::Color blue(0.09411765f, 0.73333335f, 1, 1);
    // The prop case turns this text white, so the colour is put back before each use.
    if (engine::ui::Text* t = BubbleText.Get()) t->color = blue;
    // The advert's card shows the advert amount, the others the normal one. For an overseer this
    // number is a time in seconds, not a quantity.
    const int amount = IsReward ? prizeItem.RwAdCount() : prizeItem.NormalCount();
    switch (static_cast<Gift>(prizeItem.RewardType()))
    {
    case Gift::Diamond:
        SetActive(DianomdObj, true);
        if (engine::ui::Text* t = DiamondSeeText.Get())
            t->SetText(StringTool::Prefixed("x", std::to_string(amount)));
        SetSprite(DiamondSeeImage, UIAtlasSprites::Get("diamond"));
        break;
    case Gift::Cash:
        // Cash is paid as cash, and shown as what it is.
        SetActive(CashObj, true);
        if (engine::ui::Text* t = CashText.Get())
            t->SetText(StringTool::Prefixed("x", std::to_string(amount)));
        break;
    case Gift::Skin:
    case Gift::Transportation:
    {
        SetActive(SkinAndTransportObj, true);
        const DRProps* props = SignInLook::PropsOf(prizeItem);
        if (props)
        {
            // Buff values come as lists; the first one is shown, and an empty list counts as 0,
            // which adds no line.
            const auto first = [](const std::vector<std::int32_t>& v) { return v.empty() ? 0 : v[0]; };
            std::size_t next = 0;
            const auto add = [&](PropsBuffType type, int value)
            {
                // Lines fill from the top without gaps: no money, capacity 5 and speed 10 give +5
                // on the first line and +10% on the second. A buff beyond the last line is
                // dropped, from m_buffs as well.
                if (next >= BuffItems.size()) return;
                const SignInBuffLine& line = BuffItems[next++];
                SetActive(line.Root, true);
                SetSprite(line.Icon, UIAtlasSprites::Get(BuffSprite(type)));
                if (engine::ui::Text* t = line.Value.Get())
                    t->SetText(StringTool::Prefixed("+", std::to_string(value)) +
                               (type == PropsBuffType::BossCapacity ? "" : "%"));
                m_buffs.emplace_back(static_cast<int>(type), value);
            };
            if (first(props->MoneyBuff()) >= 1) add(PropsBuffType::Money, first(props->MoneyBuff()));
            if (first(props->CapacityBuff()) > 0)
                add(PropsBuffType::BossCapacity, first(props->CapacityBuff()));
            if (first(props->SpeedBuff()) > 0) add(PropsBuffType::BossSpeed, first(props->SpeedBuff()));
        }
        SetSprite(SkinAndTransportImage, SignInLook::PrizeSprite(prizeItem));
        if (PropsIcon* look = SkinAndTransportLook.Get())
        {
            look->Show(props);
            // The flat picture is only the stand-by for a prop without a row; with one, PropsIcon
            // draws it and showing both would overlap them.
            SetActive(SkinAndTransportImage, props == nullptr);
        }
        // The bubble appears on days 1 to 6; on the seventh it stays hidden, as set at the top.
        if (SignInData.Id < 7)
        {
            SetActive(BubbleObj, true);
            if (engine::ui::Text* t = BubbleText.Get())
            {
                t->SetText(GameText::Get(amount > 1 ? SignInTexts::PropMore : SignInTexts::PropNew));
                t->color = engine::Color::white();
            }
        }
        break;
    }
    case Gift::Overseer:
        SetActive(OverSeeObj, true);
        if (engine::ui::Text* t = OverSeeText.Get()) t->SetText(GameText::Get(SignInTexts::Overseer));
        if (SignInData.Id < 7)
        {
            SetActive(BubbleObj, true);
            if (engine::ui::Text* t = BubbleText.Get())
            {
                // The amount is the length of the trial in seconds, hence the duration text in
                // place of a count.
                t->SetText(FormatTryDuration(amount));
                t->color = blue;
            }
        }
        SetSprite(OverSeeImage, UIAtlasSprites::Get("figure_overseer"));
        break;
    }
}

// ---- A claim card

std::vector<SignV2PrizeItem*> SignInClaimCard::PrizeItems() const
{
    std::vector<SignV2PrizeItem*> out;
    // Empty slots are skipped, so the result can be shorter than Count() and its positions needn't
    // match the list's.
    for (int i = 0; i < prizeItemList.Count(); ++i)
        if (SignV2PrizeItem* item = prizeItemList.GetItem(i)) out.push_back(item);
    return out;
}

void SignInClaimCard::RefreshUI(const SignInV2Data& data, CardType cardType)
{
    m_type = cardType;
    m_day = data.Id;
    if (RoundedBox* bg = Background.Get())
    {
        const int rarity = SignInLook::Rarity(data);
        // Without a rarity the card is white, not the cream CellColor would return. Passing false
        // keeps today's orange off the card, whatever day it shows.
        bg->color = rarity ? SignInLook::CellColor(rarity, false) : engine::Color::white();
        bg->bottomColor = rarity
                              ? engine::Color(bg->color.r * 0.8f, bg->color.g * 0.8f, bg->color.b * 0.8f, 1)
                              : engine::Color::FromBytes(240, 232, 220);
        bg->gradient = true;
    }
    // The prize views, one per prize row, side by side.
    if (SignV2PrizeItem* tmpl = PrizeItemTemplate.Get())
        if (engine::GameObject* parent = PrizeItemParents.Get())
            prizeItemList.Init(*tmpl, parent->GetTransform(), true);
    const auto rows = data.DRSignInRewardItems();
    const int n = static_cast<int>(rows.size());
    // The list follows the number of prize rows found, so a day without rows leaves the card with
    // no prize views.
    prizeItemList.SetCount(n);
    for (int i = 0; i < n; ++i)
        if (SignV2PrizeItem* item = prizeItemList.GetItem(i))
        {
            // Centres the row on the parent: with 3 prizes the offsets are -1, 0 and 1 times
            // PrizeSpacing, with 2 they are -0.5 and 0.5, and a single prize sits at 0.
            if (auto* rect = item->GetGameObject().GetComponent<engine::ui::RectTransform>())
                rect->SetAnchoredPosition({(static_cast<float>(i) - (n - 1) * 0.5f) * PrizeSpacing, 0});
            item->RefreshUI(*rows[static_cast<std::size_t>(i)], cardType == CardType::Ad, data);
        }

    // All the buttons go off first, then the switch turns on the one that suits the card type, so
    // a card changed from one type to another never shows two.
    SetActive(NormalClaimBtn, false);
    SetActive(AdBtn, false);
    SetActive(TicketBtn, false);
    SetActive(CoutDownBtn, false);
    SetActive(SelectIcon, false);
    SetActive(HotImage, cardType == CardType::Ad);
    // The pulse loops without end, so a card that stops being the advert's has to end it here.
    m_adBtnPulse.Kill();
    switch (cardType)
    {
    case CardType::Ad:
    {
        const UserProxy* user = ProxyManager::Get<UserProxy>();
        // A video ticket takes the advert's place: the ticket button shows instead, without a
        // pulse.
        if (user && user->VideoTicket() > 0)
            SetActive(TicketBtn, true);
        else
        {
            SetActive(AdBtn, true);
            if (engine::ui::Text* t = AdBtnText.Get())
                t->SetText(GameText::Get(data.Id >= 7 ? SignInTexts::ClaimAll : SignInTexts::ClaimDouble));
            CPAdManager* ads = CPAdManager::Instance();
            // This must come after the advert button is switched on, since ShowScaleAnimation
            // gives up on an inactive one.
            if (ads && ads->IsRewardedAdReady()) ShowScaleAnimation();
        }
        break;
    }
    case CardType::Normal:
        SetActive(NormalClaimBtn, true);
        break;
    case CardType::CountDown:
    {
        SetActive(CoutDownBtn, true);
        // A second refresh would otherwise leave the old ticker running beside the new one, both
        // writing the same text.
        if (m_countDownTimer) m_countDownTimer->Cancel();
        m_countDownTimer.reset();
        engine::Engine* engine = engine::Engine::Current();
        // With no time left no ticker starts and the text stays as it was, so the manager's
        // RefreshData must have set the countdown before this card is drawn.
        if (SignInV2Manger::Instance()->CountDown() >= 1 && engine)
        {
            engine::TimerService::Options options;
            options.looped = true;
            options.realTime = true;
            options.owner = this;
            m_countDownTimer = engine->Timers().Register(
                TickSeconds,
                [this]
                {
                    // Read from the manager at each tick, not counted here, so the card follows
                    // any correction RefreshData makes. Values below 0 are shown as 0.
                    const std::int64_t left = SignInV2Manger::Instance()->CountDown();
                    if (engine::ui::Text* t = CountDownBtnText.Get())
                        t->SetText(
                            TimeTool::FormatCountdown(static_cast<int>(std::max<std::int64_t>(left, 0)),
                                                      CountdownFormat::HH_MM_SS, "{0}:{1}:{2}", true));
                    // Checked after the text is written, so the last thing shown is zero and not
                    // the second before it.
                    if (left < 1 && m_countDownTimer)
                    {
                        m_countDownTimer->Cancel();
                        m_countDownTimer.reset();
                    }
                },
                options);
        }
        break;
    }
    case CardType::Signed:
        SetActive(SelectIcon, true);
        break;
    }
}

void SignInClaimCard::ShowScaleAnimation()
{
    m_adBtnPulse.Kill();
    engine::ui::Button* button = AdBtn.Get();
    if (!button || !button->GetGameObject().ActiveSelf()) return;
    engine::Transform& t = button->GetTransform();
    // A pulse killed halfway leaves the button slightly enlarged; starting again from 1 keeps
    // every beat the same.
    t.SetLocalScale({1, 1, 1});
    m_adBtnPulse = engine::Tweens::Sequence();
    m_adBtnPulse.Append(engine::DOScale(t, 1.1f, 0.35f));
    m_adBtnPulse.Append(engine::DOScale(t, 1, 0.35f));
    // Repeats until killed, one beat lasting 0.7 seconds: 0.35 up to 1.1 and 0.35 back. RefreshUI
    // and OnDestroy both end it.
    m_adBtnPulse.SetLoops(-1);
    m_adBtnPulse.SetTarget(t);
}

void SignInClaimCard::OnDestroy()
{
    // Neither the endless pulse nor the looped timer ends with the card by its own count, and the
    // timer's callback uses this, so both are stopped here.
    m_adBtnPulse.Kill();
    if (m_countDownTimer) m_countDownTimer->Cancel();
}

} // namespace Quindle
