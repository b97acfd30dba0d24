// The star dialog: what the floor left earned, and its payment.
#include "game/meta/rewards/StarDialog.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/datatable/DataTable.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/ProxyManager.h"
#include "game/core/StringTool.h"
#include "game/datatables/DRLevel.h"
#include "game/economy/MathTool.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/analytics/TLogHelper.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/level/GameManager.h"

namespace Quindle
{

namespace
{
// Shows the results of the floor left, then pays them once. OnOpen works out stars and diamonds
// into starCount and diamondCount, and half a second later CashAnimation may turn the cash into
// the diamond figure, for show only. Continue pays from those two fields, saves, and lets the
// icons fly; the last flight leads to Finish, which runs the caller's action and closes. isClicked
// guards the payment and m_finished the ending, and both are cleared on each opening.
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (engine::ui::Text* t = text.Get()) t->SetText(value);
}
// The player already stands on the next floor, so the price is looked up one row back: at level 4
// it reads row 3. A missing table, row or config gives 0, which DiamondBonus turns into the
// smallest bonus.
std::int64_t LiftPriceOfFloorLeft(int level)
{
    const auto* levels = ProxyManager::Table<DRLevel>();
    const DRLevel* row = levels ? levels->GetDataRow(level - 1) : nullptr;
    if (!row) return 0;
    const std::shared_ptr<const LevelConfig> config =
        LevelConfig::Load(ABTestManager::GetLevelConfigId(row->LevelConfigId()));
    return config ? config->SuccessItemCount : 0;
}
void Record(const char* name, int level, int star, int diamond)
{
    TLogHelper::Send(name, {{"level", std::to_string(level)},
                            {"star", std::to_string(star)},
                            {"diamond", std::to_string(diamond)}});
}
} // namespace

// Whole lifts' worth of cash, held between 1 and 50. With a price of 500, cash of 1,200 gives 2,
// cash of 300 gives 0 raised to 1, and cash of 30,000 gives 60 cut to 50. A price of 0 skips the
// division and also gives 1.
int StarDialog::DiamondBonus(std::int64_t cash, std::int64_t liftPrice)
{
    const std::int64_t bonus = liftPrice > 0 ? cash / liftPrice : 0;
    return static_cast<int>(std::clamp<std::int64_t>(bonus, 1, MaxDiamonds));
}

void StarDialog::OnOpen(const framework::UserData& data)
{
    BaseDialog::OnOpen(data);
    // Cleared first, so that opening without data can't run the action of an earlier opening. The
    // caller may pass either the data struct or a bare function.
    finishAction = nullptr;
    if (const auto* d = framework::UserDataAs<StarDialogData>(data))
        finishAction = d->FinishAction;
    else if (const auto* next = framework::UserDataAs<std::function<void()>>(data))
        finishAction = *next;
    isClicked = false;
    m_finished = false;
    if (StarBackImg)
    {
        auto& rect = engine::ui::RectOf(*StarBackImg);
        // Remembered once: a second opening starts from the laid-out place, not from the lowered one.
        if (starBackPos == engine::Vector2{}) starBackPos = rect.GetAnchoredPosition();
        rect.SetAnchoredPosition(starBackPos);
    }
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int level = user ? user->Level() : 1;
    const std::int64_t cash = user ? user->CurrentEarnCoin() : 0;
    SetText(starTxt, std::to_string(user ? user->Star() : 0));
    SetText(cashText, MathTool::TranslateNum(cash));
    SetText(diamondAccountTxt, std::to_string(user ? user->Diamond() : 0));
    starCount = user ? user->CurrentStar() : 0;
    SetText(starAccountTxt, StringTool::Prefixed("+", std::to_string(starCount)));
    diamondCount = DiamondBonus(cash, LiftPriceOfFloorLeft(level));
    // On the arrival at floor 2 the bonus is dropped after DiamondBonus, whose minimum would
    // otherwise still give 1. The diamond panel is hidden and the star panel moves down 20.
    const bool secondFloor = level == 2;
    if (secondFloor)
    {
        diamondCount = 0;
        if (StarBackImg)
            engine::ui::RectOf(*StarBackImg).SetAnchoredPosition(starBackPos - engine::Vector2{0, 20});
    }
    if (DiamondBg) DiamondBg->SetActive(!secondFloor);
    // Starts at zero; the real bonus appears when the last cash icon lands.
    SetText(diamondTxt, "+0");
    // Recorded after the floor 2 rule, so the event carries the amount that will really be paid.
    Record("Level_success_show", level, starCount, diamondCount);
    const engine::Ref<StarDialog> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    engine::Engine::Current()->Timers().Register(
        0.5f,
        [self]
        {
            // Skipped once Continue was pressed, since the bonus is then paid and its label
            // already set to 0.
            if (self && self->diamondCount > 0 && !self->isClicked) self->CashAnimation();
        },
        options);
}

// Sends eight cash icons from the cash text to the diamond text. If either text or the panel is
// absent nothing flies and the label stays at "+0"; the payment does not depend on it.
void StarDialog::CashAnimation()
{
    engine::Transform* from = cashText ? &cashText->GetTransform() : nullptr;
    engine::Transform* to = diamondTxt ? &diamondTxt->GetTransform() : nullptr;
    if (!from || !to || !panel) return;
    // Shared by the eight callbacks, which run after this method has returned.
    auto landed = std::make_shared<int>(0);
    const engine::Ref<StarDialog> self(this);
    for (int i = 0; i < CashIcons; ++i)
    {
        engine::GameObject* icon = engine::ui::CreateUIObject("CashIcon", panel.Get());
        icon->SetLayer(panel->GetGameObject().GetLayer());
        engine::ui::RectOf(*icon).SetSizeDelta({70, 70});
        auto& image = icon->AddComponent<engine::ui::Image>();
        image.sprite = UIAtlasSprites::Get("cash");
        image.raycastTarget = false;
        engine::Transform& t = icon->GetTransform();
        t.SetPosition(from->GetPosition());
        const float s = engine::Random::Range(0.5f, 1.1f);
        const float delay = engine::Random::Range(0.0f, 0.2f);
        const engine::Vector2 c = engine::Random::InsideUnitCircle();
        const engine::Vector3 p = from->GetPosition();
        // The hop goes up to 60 sideways and up to 30 down, never up, because of the absolute
        // value.
        const engine::Vector3 hop{p.x + c.x * 60, p.y - std::abs(c.y) * 30, p.z};
        const engine::Ref<engine::GameObject> ref(icon);
        engine::Sequence seq = engine::Tweens::Sequence();
        // The random delay spreads the landings: with 0.5 s for the hop and 0.6 s for the flight,
        // an icon arrives after 1.1 to 1.3 s.
        seq.AppendInterval(delay);
        seq.Append(engine::DOScale(t, s, 0.5f));
        seq.Join(engine::DOMove(t, hop, 0.5f).SetEase(engine::Ease::OutCubic));
        seq.Append(engine::DOMove(t, to->GetPosition(), 0.6f).SetEase(engine::Ease::InCubic));
        seq.AppendCallback(
            [ref, landed, self]
            {
                if (engine::GameObject* go = ref.Get()) engine::Destroy(go);
                // Icons land in random order, so the labels change on the eighth landing and not
                // on that of the last icon created.
                if (++*landed < CashIcons || !self) return;
                SetText(self->cashText, "0");
                SetText(self->diamondTxt, StringTool::Prefixed("+", std::to_string(self->diamondCount)));
            });
        seq.SetTarget(t);
    }
}

// Without a user there is nothing to pay into, but the dialog still finishes, or the world's start
// would wait forever.
void StarDialog::ContinueBtnDidClick()
{
    if (isClicked) return;
    isClicked = true;
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (!user)
    {
        Finish();
        return;
    }
    // Copied before the payment, so the later steps work from fixed amounts.
    const int stars = starCount, diamonds = diamondCount, level = user->Level();
    // Both paid and on disk before the first icon leaves, and the dialog marked as shown: a kill during the
    // flights neither loses the payment nor opens the dialog again to pay it twice.
    const auto pay = [stars, diamonds, level]
    {
        UserProxy* u = ProxyManager::Get<UserProxy>();
        if (!u) return;
        if (diamonds > 0) Rewards::Give(Rewards::DiamondRow, diamonds, DiamondTransferType::StarBonus);
        Record("Level_success_click", level, stars, diamonds);
        u->AddStar(stars);
        // The floor's earnings are cleared in the same step that pays them, before the save, so
        // the disk never holds the payment together with unpaid earnings.
        u->setCurrentEarnCoin(0);
        u->setCurrentStar(0);
        u->setIsShowStarPop(true);
        if (DataSavingHelper::HasInstance()) DataSavingHelper::Instance()->FlushAll();
    };
    pay();
    // Read back from the user after the payment, so the counters show the credited totals.
    SetText(diamondAccountTxt, std::to_string(user->Diamond()));
    SetText(diamondTxt, "0");
    SetText(starAccountTxt, "0");
    SetText(starTxt, std::to_string(user->Star()));
    const engine::Ref<StarDialog> self(this);
    // Leaves the landed icons in view for 0.3 s before the dialog finishes.
    const auto done = [self]
    {
        if (!self) return;
        engine::TimerService::Options options;
        options.owner = self.Get();
        engine::Engine::Current()->Timers().Register(
            0.3f,
            [self]
            {
                if (self) self->Finish();
            },
            options);
    };
    CurrencyFlyEffect* fly = CurrencyFlyEffect::Instance();
    // The amounts are already credited: the flights only show them land on the counters.
    const auto none = [] {};
    // Only the last flight carries the ending. With 3 stars and 5 diamonds the diamonds get an
    // empty function and the stars get done; with 0 stars the diamonds get done themselves.
    if (fly && diamonds > 0)
        fly->FlyReward(DiamondPic.Get(), FlyType::Daimond, engine::Decimal(diamonds), none,
                       stars > 0 ? std::function<void()>() : done);
    if (fly && stars > 0) fly->FlyReward(StarPic.Get(), FlyType::Star, engine::Decimal(stars), none, done);
    // With no flight to wait for, the ending is started directly.
    if (!fly || (stars <= 0 && diamonds <= 0)) done();
}

// Runs the action at most once for each opening, before the dialog closes.
void StarDialog::Finish()
{
    if (m_finished) return;
    m_finished = true;
    // Moved to a local and cleared before the call, so the member is already empty if the action
    // opens this dialog again with a new one.
    const std::function<void()> action = finishAction;
    finishAction = nullptr;
    if (action) action();
    Close();
}

} // namespace Quindle
