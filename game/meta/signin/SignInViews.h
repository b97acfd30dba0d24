// The small views of the sign-in dialog: a day cell of the seven-day strip, one prize inside a claim card,
// and the claim card itself (its four states: claim with an advert or a ticket, claim, signed, the time
// left until the next day).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/meta/signin/SignInV2Proxy.h"
#include "game/ui/widgets/TemplateItemList.h"

namespace Quindle
{

class DRProps;
class DRSignInRewardItem;
class PropsIcon;
class RoundedBox;

namespace SignInLook
{
// The backgrounds by the rarity of a prop prize (its rank): 2 rare, 3 excellent, 4 epic; 0 none.
engine::Color CellColor(int rarity, bool today);
// The rarity of an entry's first prize when it is a skin or a vehicle (its props rank), else 0.
int Rarity(const SignInV2Data& entry);
const DRProps* PropsOf(const DRSignInRewardItem& row);
// The UI sprite of a prize: the diamond, the cash, the overseer, or the prop's own picture.
engine::SpritePtr PrizeSprite(const DRSignInRewardItem& row);
} // namespace SignInLook

// One day of the strip.
class SingleV2Cell : public engine::Component
{
public:
    static constexpr float BubbleSeconds = 3;
    static constexpr float BubbleGrow = 0.3f;
    // Sizes on the form's canvas: today's cell is larger.
    static constexpr engine::Vector2 TodaySize{122, 165}, OtherSize{93, 125};
    static constexpr float TodayIcon = 100, OtherIcon = 76, TodayIconY = -20, OtherIconY = -20;
    static constexpr int TodayFont = 28, OtherFont = 22;
    // The day's label hangs from the cell's top in a box a little wider than the small cell and tall enough
    // for a line of the script with the tallest marks (Thai), so that neither its letters nor its rim reach
    // over the cell's edge and no language is squeezed to fit.
    static constexpr float DayTextTop = -10, DayTextWidth = 108, DayTextLineHeight = 1.7f;

    engine::Ref<engine::ui::Text> DayText;
    engine::Ref<RoundedBox> Bg;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::GameObject> FinishIcon;
    engine::Ref<engine::GameObject> BubbleImage;
    engine::Ref<engine::ui::RectTransform> Rect;

    int DayId() const { return m_day; }
    bool IsToday() const { return m_today; }
    bool IsBubbleShown() const { return m_bubbleShown; }

    void RefreshUI(const SignInV2Data& data, bool animation);
    void ClickIcon();
    void ShowBubble();
    void HideBubble();

private:
    int m_day = 0;
    bool m_today = false;
    bool m_bubbleShown = false;
    bool m_bag = false;
    engine::Sequence m_bubbleSequence;
};

// A prop's buff line of a prize: its icon and "+5%".
struct SignInBuffLine
{
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Value;
};

// One prize of a claim card.
class SignV2PrizeItem : public engine::Component
{
public:
    engine::Ref<engine::GameObject> DianomdObj, CashObj, OverSeeObj, SkinAndTransportObj, BubbleObj;
    engine::Ref<engine::ui::Text> DiamondSeeText, CashText, OverSeeText, BubbleText;
    engine::Ref<engine::ui::Image> DiamondSeeImage, OverSeeImage, SkinAndTransportImage;
    // The prop's own look, as the props screens draw it (the picture above stands in when it has none).
    engine::Ref<PropsIcon> SkinAndTransportLook;
    std::vector<SignInBuffLine> BuffItems;

    void RefreshUI(const DRSignInRewardItem& prizeItem, bool IsReward, const SignInV2Data& SignInData);
    // A prize view's template root: one group per kind of prize, the buff lines and the note bubble.
    static void Build(engine::GameObject& root);
    // An overseer trial's length: minutes, or "for good" from 99999999 s.
    static std::string FormatTryDuration(int seconds);
    // The shown buff lines, as (buff kind, value) in line order (what the lines show).
    const std::vector<std::pair<int, int>>& ShownBuffs() const { return m_buffs; }

private:
    std::vector<std::pair<int, int>> m_buffs;
};

class SignInClaimCard : public engine::Component
{
public:
    enum class CardType
    {
        Ad = 0,
        Normal = 1,
        CountDown = 2,
        Signed = 3,
    };
    static constexpr float TickSeconds = 0.5f;

    engine::Ref<engine::ui::Button> NormalClaimBtn, AdBtn, TicketBtn, CoutDownBtn;
    engine::Ref<engine::ui::Text> AdBtnText, CountDownBtnText;
    engine::Ref<engine::GameObject> PrizeItemParents;
    // The hidden first prize view and the card's views, one shown per prize row of the day, copied from it.
    engine::Ref<SignV2PrizeItem> PrizeItemTemplate;
    TemplateItemList<SignV2PrizeItem> prizeItemList;
    engine::Ref<engine::GameObject> SelectIcon, HotImage;
    engine::Ref<RoundedBox> Background;
    // Where a prize view stands: the card's width shared among its prizes.
    float PrizeSpacing = 260;

    void RefreshUI(const SignInV2Data& data, CardType cardType);
    void ShowScaleAnimation();
    CardType Type() const { return m_type; }
    int DayId() const { return m_day; }
    std::vector<SignV2PrizeItem*> PrizeItems() const;
    bool CountingDown() const { return m_countDownTimer && !m_countDownTimer->IsDone(); }

protected:
    void OnDestroy() override;

private:
    engine::TimerHandle m_countDownTimer;
    engine::Sequence m_adBtnPulse;
    CardType m_type = CardType::Normal;
    int m_day = 0;
};

} // namespace Quindle
