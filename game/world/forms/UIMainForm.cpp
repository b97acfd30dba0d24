// The idle world's main screen.
#include "game/world/forms/UIMainForm.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/GameManager.h"
#include "game/world/boosts/RewardedPropsManager.h"
#include "game/world/forms/WorldTexts.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/LineHooks.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/widgets/CandyGameButton.h"
#include "game/world/widgets/LevelProgressUI.h"

namespace Quindle
{

namespace
{
constexpr int StoreForm = 10015;
constexpr int SettingsForm = 10001;
constexpr int RankForm = 10040;
constexpr int HomeLandForm = 10083;
constexpr int VipForm = 10019;
constexpr int DebugForm = 10998;
constexpr int GoalDialogForm = 10302;
constexpr int AutoCollectPanelAsset = 10507;

const UserProxy* User()
{
    return ProxyManager::GetUserProxy();
}

int MaxLevel()
{
    const UserProxy* u = User();
    return u ? u->MaxLevel() : 1;
}

int CurrentLevel()
{
    const UserProxy* u = User();
    return u ? u->Level() : 1;
}

framework::SettingManager& Settings()
{
    return ProxyManager::Settings();
}

void SetShown(const engine::Ref<engine::ui::RectTransform>& t, bool on)
{
    if (engine::ui::RectTransform* x = t.Get()) x->GetGameObject().SetActive(on);
}

std::int64_t ReadSeconds(const std::string& text, bool& ok)
{
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    ok = ec == std::errc() && end == text.data() + text.size();
    return value;
}

bool AnyClerk()
{
    GameManager* gm = GameManager::Instance();
    return gm && !LineKinds::Clerks(*gm).empty();
}
} // namespace

engine::TimerHandle UIMainForm::After(float seconds, std::function<void()> action, bool looped)
{
    engine::Engine* e = engine::Engine::Current();
    if (!e) return {};
    engine::TimerService::Options options;
    options.owner = this;
    options.looped = looped;
    ++m_timers;
    return e->Timers().Register(seconds, std::move(action), options);
}

void UIMainForm::OpenOrSoon(int formId, framework::UserData data)
{
    // A button of a feature that is not in the game yet says so instead of doing nothing.
    if (!UIComponentExtend::OpenIfBuilt(formId, std::move(data))) WorldTexts::Toast(ComingSoonText);
}

// ---- Life

void UIMainForm::OnInit(const framework::UserData& userData)
{
    UGuiForm::OnInit(userData);
    if (mainSignBtn) mainSignBtnpos = mainSignBtn->GetAnchoredPosition();
    if (doubleRevenueButton) doubleBtnPos = doubleRevenueButton->GetAnchoredPosition();
    if (CBeltUpgradeBtn) cbeltBtnInitPos = CBeltUpgradeBtn->GetAnchoredPosition();
    if (RankBtn) rankBtnInitPos = RankBtn->GetAnchoredPosition();
    if (autoCollectCountDown) autoCollectCountDownPos = autoCollectCountDown->GetAnchoredPosition();
    if (left) leftColumnPos = left->GetLocalPosition();
    if (right) rightColumnPos = right->GetLocalPosition();
    if (uiTaskRectT) taskPanelPos = uiTaskRectT->GetLocalPosition();
    const engine::Ref<UIMainForm> self(this);
    if (engine::ui::Button* gm = m_btnGM.Get())
        gm->onClick.AddListener([] { UIComponentExtend::OpenIfBuilt(DebugForm); });
    if (engine::ui::Graphic* back = AllBackImg.Get()) back->color.a = 0;
    HideAndResetDoubleRevenue();
    isDoubleRevenueCanShow = true;
    isShowAutoCollectCountDown = true;
    AniHideAutoCollectCountDown();
    // The belt button starts out of view; FreshCbeltBtn slides it in when it is wanted.
    if (engine::ui::RectTransform* b = CBeltUpgradeBtn.Get())
    {
        b->SetAnchoredPosition(cbeltBtnInitPos - engine::Vector2{SlideOffset, 0});
        b->GetGameObject().SetActive(false);
    }
}

void UIMainForm::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    GameManager* gm = GameManager::Instance();
    if (gm) gm->mainform = this;
    if (engine::ui::Button* debug = m_btnGM.Get()) debug->GetGameObject().SetActive(false);
    RefreshAwardBox();
    AddEventListener(Constant::Event::GameManagerInitiated,
                     EventManager::EventDelegate::Bind<&UIMainForm::OnGameManagerInitiated>(this),
                     "UIMainForm");
    AnalyticsEvents::RecordHomePageShow();
    if (engine::ui::RectTransform* d = doubleRevenueButton.Get())
        d->GetGameObject().SetActive(Settings().GetBool(Constant::Setting::HasUnlockedDoubleRevenue));
    ShowIAPStoreBtn(MaxLevel() > 1);
    if (firstOpen)
    {
        VipOfferRule();
        if (MaxLevel() > 2 && Settings().GetBool(VipEntranceKey)) ShowVipGuide();
        firstOpen = false;
    }
    if (LevelProgressUI* bar = LevelProgress.Get()) bar->GetGameObject().SetActive(AnyClerk());
    if (gm)
    {
        gm->CheckLevelProgress();
        gm->CheckAndAutoTrigerZeroPriceFloor();
    }
    ShowHomeLand(ABTestManager::IsV320Homeland());
    if (engine::ui::RectTransform* badge = HomelandNew.Get())
    {
        const engine::Ref<engine::ui::RectTransform> ref(badge);
        After(
            4,
            [ref]
            {
                engine::ui::RectTransform* b = ref.Get();
                if (!b) return;
                engine::Sequence seq = engine::Tweens::Sequence();
                for (int i = 0; i < 2; ++i)
                {
                    seq.Append(engine::DOLocalRotate(*b, {0, 0, 15}, 0.2f));
                    seq.Append(engine::DOLocalRotate(*b, {0, 0, -15}, 0.2f));
                }
                seq.AppendCallback(
                    [ref]
                    {
                        if (engine::ui::RectTransform* x = ref.Get()) x->SetLocalEulerAngles({0, 0, 0});
                    });
                seq.SetTarget(*b);
            },
            true);
    }
    FreshCbeltBtn();
    FreshRankBtn();
    // The level's progress stays in view (it is shown above when the level has a settlement).
    if (engine::ui::RectTransform* task = TaskGuide.Get())
        task->GetGameObject().SetActive(CurrentLevel() == 2);
    if (AnyClerk() && CurrentLevel() == 2) ShowTaskGuide(true);
    RefreshPropsButton();
}

void UIMainForm::OnClose(bool isShutdown, const framework::UserData& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    RemoveEventListener(Constant::Event::GameManagerInitiated, "UIMainForm");
    // Only this form's timers: the other screens' and the world's keep running.
    if (engine::Engine* e = engine::Engine::Current()) e->Timers().CancelAll(this);
    m_timers = 0;
    delayHideDoubleRevenueBtnTimer.reset();
    if (GameManager* gm = GameManager::Instance(); gm && gm->mainform == this) gm->mainform = nullptr;
}

void UIMainForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    SetShown(DiamondBg, true);
    SetShown(TicketBg, true);
}

void UIMainForm::OnGameManagerInitiated(const EventArgList&) {}

void UIMainForm::VipOfferRule()
{
    const RecruitmentProxy* recruitment = ProxyManager::GetRecruitmentProxy();
    const bool noMega = !recruitment || recruitment->IAPMegaOverseerNum() < 1;
    const std::int64_t now = TimeTool::GetNowSeconds();
    if (noMega || IAPManager::HasRepurchaseOverseer() || !ABTestManager::HasOverseerRepurchase())
    {
        if (CPAdManager::isFullVip() || CurrentLevel() < 2) return;
        bool ok = false;
        const std::int64_t last = ReadSeconds(Settings().GetString(VipIntervalKey, "0"), ok);
        const std::int64_t gap = Settings().GetBool(VipEntranceKey) ? 21600 : 86400;
        if (!ok || now - last <= gap) return;
        UIComponentExtend::OpenIfBuilt(VipForm);
        Settings().SetString(VipIntervalKey, std::to_string(now));
        return;
    }
    bool ok = false;
    const std::int64_t last = ReadSeconds(Settings().GetString(RepurchaseIntervalKey, "0"), ok);
    if (!ok || now - last < 86401) return;
    // Once a day the owner of mega overseers is offered the pack that makes them faster.
    UIComponentExtend::OpenIfBuilt(UIFormType::OverseerRepurchaseDialog);
    Settings().SetString(RepurchaseIntervalKey, std::to_string(now));
}

// ---- Buttons

void UIMainForm::diamondBtnClick()
{
    OpenOrSoon(StoreForm, framework::UserData(IAPStoreUIData::Create(true, StoreSourceType::None)));
}

void UIMainForm::TicketBtnClick()
{
    OpenOrSoon(StoreForm, framework::UserData(IAPStoreUIData::Create(false, StoreSourceType::None)));
    AnalyticsEvents::RecordHomeAdTicketTransferClick();
}

void UIMainForm::OnIAPStoreBtn()
{
    OpenOrSoon(StoreForm);
    AnalyticsEvents::RecordIapStoreShow();
}

void UIMainForm::RankBtnClick()
{
    if (engine::ui::RectTransform* hand = RankBtnGuideHand.Get())
    {
        engine::Tweens::Kill(*hand);
        hand->GetGameObject().SetActive(false);
    }
    OpenOrSoon(RankForm);
    inmoreBtnClick();
    AnalyticsEvents::RecordLeaderboardEnterClick();
}

void UIMainForm::showSetting()
{
    OpenOrSoon(SettingsForm);
    inmoreBtnClick();
}

void UIMainForm::homelandBtnClick()
{
    SetShown(HomelandNew, false);
    OpenOrSoon(HomeLandForm);
}

void UIMainForm::ClickAllBtn()
{
    SetShown(MoreGroup, false);
    SetShown(AllGroup, true);
    if (engine::ui::RectTransform* all = AllGroup.Get())
    {
        engine::Sequence seq = engine::Tweens::Sequence();
        seq.Append(engine::DOScale(*all, 1.05f, 0.2f).SetEase(engine::Ease::Linear));
        seq.Append(engine::DOScale(*all, 1, 0.01f));
        seq.SetTarget(*all);
    }
    if (engine::ui::Graphic* back = AllBackImg.Get())
    {
        back->GetGameObject().SetActive(true);
        const engine::Ref<engine::ui::Graphic> ref(back);
        engine::Tweens::To<float>([ref] { return ref ? ref->color.a : 0.0f; },
                                  [ref](float a)
                                  {
                                      if (ref) ref->color.a = a;
                                  },
                                  1.0f, 0.2f)
            .SetTarget(*back);
    }
    if (engine::ui::RectTransform* sign = mainSignBtn.Get();
        sign && sign->GetGameObject().ActiveInHierarchy())
        Slide(*sign, mainSignBtnpos, mainSignBtnpos + engine::Vector2{SignInOffset, 0}, 0.2f);
    SetShown(MoreBtnGuideHand, false);
}

void UIMainForm::inmoreBtnClick()
{
    if (MoreBtnClickCoroutine) return;
    MoreBtnClickCoroutine = StartRoutine(CollapseRoutine());
}

engine::Routine UIMainForm::CollapseRoutine()
{
    SetShown(MoreGroup, true);
    SetShown(AllGroup, false);
    if (engine::ui::Graphic* back = AllBackImg.Get())
    {
        back->color.a = 0;
        back->GetGameObject().SetActive(false);
    }
    if (engine::ui::RectTransform* sign = mainSignBtn.Get();
        sign && sign->GetGameObject().ActiveInHierarchy())
        Slide(*sign, mainSignBtnpos + engine::Vector2{SignInOffset, 0}, mainSignBtnpos, 0.2f);
    co_await engine::WaitForEndOfFrame{};
    MoreBtnClickCoroutine = engine::RoutineHandle();
}

void UIMainForm::transGroupInmoreBtnClick()
{
    SetShown(MoreGroup, true);
}

void UIMainForm::ClickCandyGameButton()
{
    GoToCandyGame(Pombrel::Game::Common::CandyGameButton::MainFormSourceType);
}

void UIMainForm::GoToCandyGame(int sourceType)
{
    if (Pombrel::Game::Common::CandyGameButton* button = candyGame.Get())
        button->ClickCandyGameButton(sourceType);
    else
        Pombrel::Game::Common::CandyGameButton::OpenCurrentLevel(sourceType);
}

// ---- Slides

void UIMainForm::Slide(engine::ui::RectTransform& item, engine::Vector2 from, engine::Vector2 to,
                       float seconds, std::function<void()> done)
{
    engine::Tweens::Kill(item);
    item.SetAnchoredPosition(from);
    const engine::Ref<engine::ui::RectTransform> ref(&item);
    engine::DOAnchorPos(item, to, seconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(item)
        .OnComplete(
            [ref, to, done]
            {
                if (engine::ui::RectTransform* x = ref.Get()) x->SetAnchoredPosition(to);
                if (done) done();
            });
}

bool UIMainForm::IsCBeltButtonShown() const
{
    const engine::ui::RectTransform* b = CBeltUpgradeBtn.Get();
    return b && (b->GetAnchoredPosition() - cbeltBtnInitPos).Magnitude() < 0.5f;
}

bool UIMainForm::IsShown(const engine::Ref<engine::ui::RectTransform>& part) const
{
    const engine::ui::RectTransform* p = part.Get();
    return p && p->GetGameObject().ActiveInHierarchy();
}

void UIMainForm::FreshCbeltBtn()
{
    engine::ui::RectTransform* button = CBeltUpgradeBtn.Get();
    GameManager* gm = GameManager::Instance();
    if (!button) return;
    bool anyFloor = false;
    if (gm)
        for (ConveyorBelt* belt : LineKinds::Belts(*gm))
            if (belt->GetLevelUpFloor()) anyFloor = true;
    const bool wanted =
        !CBeltUpgradeHelper::Instance().GetCanUpgradeCBelts().empty() && CurrentLevel() > 1 && anyFloor;
    const engine::Vector2 hidden = cbeltBtnInitPos - engine::Vector2{SlideOffset, 0};
    const engine::Vector2 at = button->GetAnchoredPosition();
    // The slide is short: the button is also out of view (inactive) while it is not wanted.
    if (wanted && (at - cbeltBtnInitPos).Magnitude() > 0.00001f)
    {
        button->GetGameObject().SetActive(true);
        Slide(*button, hidden, cbeltBtnInitPos, 0.3f);
        AnalyticsEvents::RecordProductLineUpgradeHome();
    }
    else if (!wanted && (at - hidden).Magnitude() > 0.00001f)
    {
        const engine::Ref<engine::ui::RectTransform> ref(button);
        Slide(*button, cbeltBtnInitPos, hidden, 0.3f,
              [ref]
              {
                  if (ref) ref->GetGameObject().SetActive(false);
              });
    }
}

void UIMainForm::OnClickCBeltUpgrade(bool isChange, int guideType)
{
    GameManager* gm = GameManager::Instance();
    if (!gm || gm->gameState() != GameState::Playing) return;
    const std::vector<ConveyorBelt*>& lines = CBeltUpgradeHelper::Instance().GetCanUpgradeCBelts();
    AnalyticsEvents::RecordProductLineUpgradeHomeClick(static_cast<int>(lines.size()));
    for (ConveyorBelt* belt : lines)
        if (belt->WorkerCount() >= 1)
        {
            CBeltUpgradeHelper::Instance().OpenUpgradeDialog(
                belt->buildingId,
                isChange ? ProductLineUpgradeFromType::change : ProductLineUpgradeFromType::home,
                static_cast<CBeltUpgradeRedPointGuideType>(guideType));
            return;
        }
}

void UIMainForm::FreshRankBtn()
{
    const int max = MaxLevel();
    const bool shown = max >= 4 || (max == 3 && Settings().GetBool(GuidedRankKey));
    SetShown(RankBtn, shown);
}

void UIMainForm::RefreshAwardBox()
{
    const int max = MaxLevel();
    SetShown(treasureBoxButton, (max == 2 && AnyClerk()) || max > 2);
}

void UIMainForm::ShowIAPStoreBtn(bool isShow)
{
    // The round button and its name under it.
    if (engine::ui::Button* store = btnIAPStore.Get())
    {
        engine::Transform* holder = store->GetTransform().GetParent();
        (holder ? holder->GetGameObject() : store->GetGameObject()).SetActive(isShow);
    }
}

void UIMainForm::ShowVipGuide()
{
    SetShown(vipGuideBtn, true);
    SetShown(NewUserGiftBtn, true);
}

void UIMainForm::RefreshPropsButton()
{
    SetShown(propsButton, MaxLevel() >= 3 || Settings().GetBool(UsedTreasureBoxKey));
}

void UIMainForm::ShowHomeLand(bool show)
{
    SetShown(HomeLand, show);
}

void UIMainForm::ShowTaskGuide(bool show)
{
    SetShown(TaskGuide, show);
}

// ---- Level progress

void UIMainForm::UpdateLevelProgress(int unlockedConveys, int totalConveys)
{
    // The bar shows once the floor has its settlement (the first line's pad was paid).
    if (LevelProgressUI* bar = LevelProgress.Get())
    {
        bar->GetGameObject().SetActive(AnyClerk());
        bar->UpdateProgress(unlockedConveys, totalConveys + 1);
    }
}

void UIMainForm::ShowLevelProgress()
{
    if (CurrentLevel() != 2) return;
    ShowTaskGuide(true);
    if (CPAdManager* ads = CPAdManager::Instance()) ads->showBannerAD("success_banner");
}

void UIMainForm::HideLevelProgress()
{
    if (LevelProgressUI* bar = LevelProgress.Get()) bar->GetGameObject().SetActive(false);
    if (CurrentLevel() != 2) ShowTaskGuide(false);
}

// ---- Side columns

void UIMainForm::HideLeftandRight()
{
    // Out by their distances from where the layout put them, and back there.
    if (engine::ui::RectTransform* l = left.Get())
        engine::DOLocalMoveX(*l, leftColumnPos.x - 100, 1).SetTarget(*l);
    if (engine::ui::RectTransform* r = right.Get())
        engine::DOLocalMoveX(*r, rightColumnPos.x + 100, 1).SetTarget(*r);
    if (engine::ui::RectTransform* t = uiTaskRectT.Get())
        engine::DOLocalMoveY(*t, taskPanelPos.y + 160, 1).SetTarget(*t);
}

void UIMainForm::ShowLeftandRight()
{
    if (engine::ui::RectTransform* l = left.Get()) engine::DOLocalMoveX(*l, leftColumnPos.x, 1).SetTarget(*l);
    if (engine::ui::RectTransform* r = right.Get())
        engine::DOLocalMoveX(*r, rightColumnPos.x, 1).SetTarget(*r);
    if (engine::ui::RectTransform* t = uiTaskRectT.Get())
        engine::DOLocalMoveY(*t, taskPanelPos.y, 1).SetTarget(*t);
}

// ---- Double revenue

void UIMainForm::ShowDoubleGoldFloors(bool show)
{
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    for (SettlementClerk* clerk : LineKinds::Clerks(*gm))
        clerk->ShowOrHideDoubleGoldFloor(show);
}

void UIMainForm::ShowDoubleRevenue()
{
    engine::ui::RectTransform* button = doubleRevenueButton.Get();
    if (!isDoubleRevenueCanShow || doubleRevenueButtonState() != DoubleRevenueButtonState::Start || !button)
        return;
    button->GetGameObject().SetActive(true);
    AniShowDoubleRvenueBtn();
    if (delayHideDoubleRevenueBtnTimer) return;
    const engine::Ref<UIMainForm> self(this);
    delayHideDoubleRevenueBtnTimer =
        After(30,
              [self]
              {
                  UIMainForm* f = self.Get();
                  if (!f) return;
                  if (!f->isShowDoubleBtn || f->doubleRevenueButtonState() == DoubleRevenueButtonState::Using)
                      return;
                  f->isDoubleRevenueCanShow = false;
                  f->AniHideDoubleRvenueBtn();
                  f->ShowDoubleGoldFloors(false);
                  f->delayHideDoubleRevenueBtnTimer =
                      f->After(60,
                               [self]
                               {
                                   UIMainForm* g = self.Get();
                                   if (!g) return;
                                   g->isDoubleRevenueCanShow = true;
                                   if (g->delayHideDoubleRevenueBtnTimer)
                                       g->delayHideDoubleRevenueBtnTimer->Cancel();
                                   g->delayHideDoubleRevenueBtnTimer.reset();
                               });
              });
}

void UIMainForm::StartDoubleRevenue()
{
    if (DoubleRevenueButton* b = m_doubleRevenue.Get()) b->ChangeState(DoubleRevenueButtonState::Using);
}

void UIMainForm::HideAndResetDoubleRevenue()
{
    isDoubleRevenueCanShow = true;
    if (delayHideDoubleRevenueBtnTimer) delayHideDoubleRevenueBtnTimer->Cancel();
    delayHideDoubleRevenueBtnTimer.reset();
    AniHideDoubleRvenueBtn();
}

void UIMainForm::AniShowDoubleRvenueBtn()
{
    engine::ui::RectTransform* button = doubleRevenueButton.Get();
    if (isShowDoubleBtn || !button) return;
    isShowDoubleBtn = true;
    button->GetGameObject().SetActive(true);
    ShowDoubleGoldFloors(true);
    AnalyticsEvents::RecordMultiplicityEarningShow("frame", Settings().GetBool(FirstDoubleRevenueKey, true));
    AnalyticsEvents::RecordMultiplicityEarningShow("icon", Settings().GetBool(FirstDoubleRevenueKey, true));
    Slide(*button, doubleBtnPos + engine::Vector2{SlideOffset, 0}, doubleBtnPos, 0.4f);
}

void UIMainForm::AniHideDoubleRvenueBtn()
{
    engine::ui::RectTransform* button = doubleRevenueButton.Get();
    if (!isShowDoubleBtn || !button) return;
    isShowDoubleBtn = false;
    const engine::Ref<engine::ui::RectTransform> ref(button);
    Slide(*button, doubleBtnPos, doubleBtnPos + engine::Vector2{SlideOffset, 0}, 0.3f,
          [ref]
          {
              if (engine::ui::RectTransform* b = ref.Get()) b->GetGameObject().SetActive(false);
          });
}

// ---- Auto collect

void UIMainForm::ShowAutoCollectUI()
{
    // The offer's panel is a feature of its own; without its template there is nothing to show.
    if (!ABTestManager::IsPartOfRewardPropsCanShow() ||
        !engine::Templates::Exists(AutoCollectCashUI::TemplatePath) || m_autoCollectOffer)
        return;
    Settings().SetInt(AutoCollectShowTimeKey, Settings().GetInt(AutoCollectShowTimeKey, 0) + 1);
    AnalyticsEvents::RecordAutoCollectShow(Settings().GetInt(AutoCollectShowTimeKey, 0));
    engine::GameObject* go = engine::Instantiate(AutoCollectCashUI::TemplatePath, &GetTransform());
    AutoCollectCashUI* offer = go ? go->GetComponent<AutoCollectCashUI>() : nullptr;
    if (!offer) return;
    m_autoCollectOffer = offer;
    offer->Init(Settings().GetInt(AutoCollectShowTimeKey, 0));
}

void UIMainForm::AniShowAutoCollectCountDown()
{
    engine::ui::RectTransform* item = autoCollectCountDown.Get();
    if (isShowAutoCollectCountDown || !item) return;
    isShowAutoCollectCountDown = true;
    item->GetGameObject().SetActive(true);
    if (AutoCollectCountDown* timer = m_autoCollectTimer.Get())
        if (RewardedPropsManager* props = RewardedPropsManager::Instance())
            timer->Init(props->GetTimeForType(RewardedPropsEventType::AutoCollectMoney));
    Slide(*item, autoCollectCountDownPos + engine::Vector2{SlideOffset, 0}, autoCollectCountDownPos, 0.4f);
}

void UIMainForm::AniHideAutoCollectCountDown()
{
    engine::ui::RectTransform* item = autoCollectCountDown.Get();
    if (!isShowAutoCollectCountDown || !item) return;
    isShowAutoCollectCountDown = false;
    const engine::Ref<engine::ui::RectTransform> ref(item);
    Slide(*item, autoCollectCountDownPos, autoCollectCountDownPos + engine::Vector2{SlideOffset, 0}, 0.3f,
          [ref]
          {
              if (engine::ui::RectTransform* b = ref.Get()) b->GetGameObject().SetActive(false);
          });
}

void UIMainForm::EnterNewLevel()
{
    Settings().SetInt(AutoCollectShowTimeKey, 0);
    AniHideAutoCollectCountDown();
}

// ---- Free cash, guides

void UIMainForm::HideFreeCashButton()
{
    SetShown(FreeCashButton, false);
    if (freeCashButtonCoroutine) StopRoutine(freeCashButtonCoroutine);
}

void UIMainForm::ShowFreeCashButtonDelayed()
{
    if (IsShown(FreeCashButton) || freeCashButtonCoroutine) return;
    freeCashButtonCoroutine = StartRoutine(FreeCashDelay());
}

engine::Routine UIMainForm::FreeCashDelay()
{
    co_await engine::WaitForSeconds(60);
    SetShown(FreeCashButton, true);
    freeCashButtonCoroutine = engine::RoutineHandle();
}

void UIMainForm::MoreHand(engine::ui::RectTransform& hand)
{
    hand.GetGameObject().SetActive(true);
    engine::Tweens::Kill(hand);
    hand.SetAnchoredPosition({12, -24});
    const engine::Ref<engine::ui::RectTransform> ref(&hand);
    engine::DOAnchorPos(hand, {8.2f, -13.5f}, 0.6f)
        .SetEase(engine::Ease::InSine)
        .SetLoops(20, engine::LoopType::Yoyo)
        .SetTarget(hand)
        .OnComplete(
            [ref]
            {
                if (engine::ui::RectTransform* h = ref.Get()) h->GetGameObject().SetActive(false);
            });
}

engine::Routine UIMainForm::RankHandRoutine()
{
    while (!RankBtn || !RankBtn->GetGameObject().ActiveInHierarchy())
        co_await engine::WaitForEndOfFrame{};
    if (engine::ui::RectTransform* hand = RankBtnGuideHand.Get()) MoreHand(*hand);
}

void UIMainForm::GuideToRankBtn()
{
    if (Settings().GetBool(GuidedRankKey)) return;
    Settings().SetBool(GuidedRankKey, true);
    if (engine::ui::RectTransform* hand = MoreBtnGuideHand.Get()) MoreHand(*hand);
    StartRoutine(RankHandRoutine());
    FreshRankBtn();
}

} // namespace Quindle
