// The task panel's layout, its refresh, its done and claim animations.
#include "game/guides/task/UITaskGuide.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/localization/LocalizationManager.h"
#include "game/core/CommonTool.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/guides/task/TaskGuideHelper.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIAtlasSprites.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// Between the two columns of buttons, at every width of the screen.
constexpr Vector2 PanelSize{640, 136};
// Hidden, the panel's lower edge waits this far above the form's top edge, and the panel slides down from
// there into its place: room for its shadow, the claim's bounce and a notch's strip of screen above the form.
constexpr float HiddenMargin = 140;

// How far up the panel goes to be out of sight: past its place's lower edge, measured from the top of the
// form (the band the main form gives it hangs from the form's top edge).
float HiddenLift(const engine::ui::RectTransform& band, Vector2 panelPosition)
{
    // The anchored position is that of the band's pivot, so the offset to the middle is added.
    // With a pivot y of 1, a height of 200 and an anchored y of 0, the middle lies at -100.
    const float bandMiddle =
        band.GetAnchoredPosition().y + (0.5f - band.GetPivot().y) * band.GetRect().height;
    // panelPosition.y is taken as the height of the panel's middle above the band's middle. With
    // the band at -100 and the panel at -20, the lower edge is at -100 - 20 - 68 = -188.
    const float lowerEdge = bandMiddle + panelPosition.y - PanelSize.y / 2;
    // For a lower edge at -188 the lift is 188 + 140 = 328, which puts that edge 140 above the
    // form's top.
    return -lowerEdge + HiddenMargin;
}

// The task's text by the table's key, in the current language (the table's own note when the key has none).
std::string TaskText(const TaskGuideShowData& d)
{
    // With no localization manager at all the table's note is used too, so the label gets a text
    // in either case.
    const framework::LocalizationManager* localization = GameEntry::Localization();
    const std::string key = std::to_string(d.ShowStrId);
    return localization && localization->HasRawString(key) ? localization->GetString(key) : d.ShowStr;
}

int Level()
{
    // Without a user the level counts as 1, so the checks for level 2 below fail and the panel
    // stays hidden.
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}
} // namespace

MainFormSlotDesc UITaskGuide::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::Top;
    desc.startsHidden = true;
    // Builds the panel under the slot's parent, hands each part to the component's references and
    // leaves the panel parked at its hidden place. The body comes before the claim among the
    // root's children, so the claim is drawn over it.
    desc.widget = [](GameObject& parent, const MainFormSlotDesc& self) -> engine::ui::RectTransform&
    {
        GameObject& root = B::Child(parent, self.name);
        engine::ui::RectTransform& rect = B::Place(root, B::Centre, {0, -20}, PanelSize);
        auto& ui = root.AddComponent<UITaskGuide>();
        ui.PanelRectTransf = &rect;

        // The body: a tap points at where the task is done.
        engine::ui::Button& body =
            B::Button(root, "NormalCon", LabelText::None(), B::Centre, {0, 0}, PanelSize, FormStyle::Blue);
        ui.NormalCon = &body.GetGameObject();
        Bind(body, ui, &UITaskGuide::OnClickBody);
        GameObject& b = body.GetGameObject();
        RoundedBox& plate = B::Box(b, "IconPlate", {0, 0.5f}, {14, 0}, {104, 104}, Color(1, 1, 1, 0.95f),
                                   Color::FromBytes(220, 236, 255), 58);
        // The plate lies over the body's button; were it a raycast target, a tap on the icon would
        // stop there instead of reaching the body. The done mask and the flash light are switched
        // off for the same reason.
        plate.raycastTarget = false;
        ui.ImgIcon = &B::Picture(plate.GetGameObject(), "ImgIcon", "gear", B::Centre, {0, 0}, {84, 84});
        ui.ShowTxt = &B::Label(b, "ShowTxt", LabelText::None(), 30, Color::white(), TextAnchor::MiddleLeft,
                               {0, 1}, {128, -12}, {350, 56}, true);
        B::FitOneLine(*ui.ShowTxt);
        ui.slider = &B::ProgressBar(b, {-40, -34}, {300, 32}, {292, 24}, "progress_fill_gold");
        // Same place and size as the progress bar above, so the count stands in the middle of the
        // bar.
        ui.ShowNumTxt = &B::Label(b, "ShowNumTxt", LabelText::None(), 26, Color::white(),
                                  TextAnchor::MiddleCenter, B::Centre, {-40, -34}, {300, 32}, true);
        B::Picture(b, "Diamond", "diamond", {1, 0.5f}, {-88, 8}, {48, 48});
        ui.DiamondTxt = &B::Label(b, "DiamondTxt", LabelText::None(), 34, Color::white(),
                                  TextAnchor::MiddleLeft, {1, 0.5f}, {-58, 8}, {60, 50}, true);
        ui.ImgDone =
            &B::Picture(plate.GetGameObject(), "ImgDone", "checkmark", B::Centre, {20, -20}, {70, 70});
        ui.ImgDone->GetGameObject().SetActive(false);
        RoundedBox& mask = B::Box(b, "DoneMaskObj", B::Centre, {0, 0}, PanelSize, Color(1, 1, 1, 0.18f),
                                  Color(1, 1, 1, 0.08f), 24);
        mask.raycastTarget = false;
        ui.DoneMaskObj = &mask.GetGameObject();
        mask.GetGameObject().SetActive(false);

        // The claim: over the body's right end, shown when a task with a reward is done.
        GameObject& claim = B::Child(root, "ClaimCon");
        B::Place(claim, {1, 0.5f}, {-10, 0}, {210, 112});
        ui.ClaimCon = &claim;
        ui.ClaimConCG = &claim.AddComponent<engine::ui::CanvasGroup>();
        engine::ui::Button& get =
            B::Button(claim, "BtnGet", ClaimTextId, B::Centre, {0, 0}, {200, 100}, FormStyle::Green);
        ui.BtnGet = &get;
        ui.BtnGetImg = get.GetGameObject().GetComponent<engine::ui::Image>();
        Bind(get, ui, &UITaskGuide::OnCheckTaskDone);
        B::Picture(get.GetGameObject(), "Diamond", "diamond", {0.5f, 0}, {-30, -6}, {40, 40});
        ui.DiamondTxt2 = &B::Label(get.GetGameObject(), "DiamondTxt2", LabelText::None(), 26, Color::white(),
                                   TextAnchor::MiddleLeft, {0.5f, 0}, {20, -6}, {80, 40}, true);
        // The light's x of -90 is also where SweepLight puts it back before each sweep; change the
        // two together.
        RoundedBox& light = B::Box(claim, "FlashLight", {0.5f, 0.5f}, {-90, 0}, {26, 100},
                                   Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0.1f), 12);
        light.raycastTarget = false;
        ui.FlashLightRectT = &engine::ui::RectOf(light.GetGameObject());
        engine::ui::Image& hand =
            B::Picture(claim, "GuideHand", "guide_hand", {0.5f, 0}, {60, -30}, {110, 110});
        // The hand is a child of the claim, so it can be seen only while the claim is active,
        // whatever its own state is.
        ui.GuideHandRectT = &engine::ui::RectOf(hand.GetGameObject());
        hand.GetGameObject().SetActive(false);
        claim.SetActive(false);

        // The order matters: the resting place is read while the panel still stands in it, the
        // hidden place is derived from that, and only then is the panel moved. The hidden place is
        // not worked out again, so it rests on the band's size at this moment.
        ui.panelShowVect = rect.GetAnchoredPosition();
        ui.panelHideVect =
            ui.panelShowVect + Vector2{0, HiddenLift(engine::ui::RectOf(parent), ui.panelShowVect)};
        rect.SetAnchoredPosition(ui.panelHideVect);
        return rect;
    };
    desc.shown = [] { return Level() == 2; };
    // The panel slides in with its task each time the main screen opens on the second floor, and when the
    // player comes to the second floor under the open screen.
    desc.onOpen = [](MainFormSlot& slot)
    {
        if (Level() != 2) return;
        // The slot is shown before the helper is called, because ShowAnima gives up while the
        // panel is not active in the hierarchy.
        slot.Show(true);
        TaskGuideHelper::Instance()->StartShowUITaskGuide();
    };
    desc.onLevelEntered = desc.onOpen;
    return desc;
}

void UITaskGuide::Awake()
{
    // The helper reaches the panel through this reference; if a second panel wakes, it takes the
    // first one's place.
    TaskGuideHelper::Instance()->panel = this;
}

void UITaskGuide::OnDestroy()
{
    // The reference is cleared only if it still names this panel, so a newer one that has
    // registered itself meanwhile stays registered.
    if (TaskGuideHelper::HasInstance() && TaskGuideHelper::Instance()->panel.Get() == this)
        TaskGuideHelper::Instance()->panel.Reset();
    m_slide.Kill();
    m_slider.Kill();
    m_hand.Kill();
    m_light.Kill();
    // A handle is empty until its timer has first been registered, hence the test. The sweep's
    // callback holds a bare pointer to this component, so its timer must not outlive it.
    for (engine::TimerHandle* t : {&timerFlashLight, &delayShowGuideTimer, &m_reshow})
        if (*t) (*t)->Cancel();
}

const char* UITaskGuide::IconOf(int taskType)
{
    using T = TaskGuideType;
    // The number is cast without a range check; a value that matches no case falls to the default
    // and gets the gear.
    switch (static_cast<T>(taskType))
    {
    case T::Level2_Unlock_workers:
    case T::Level2_Hire_AiPorter:
    case T::Level2_Upgrade_AiPorter:
    case T::Level2_Hire_Waiters:
    case T::Level2_Upgrade_Waiters:
        return "figure_porter";
    case T::Level2_Hire_Overseer:
    case T::Level2_Upgrade_Overseer:
        return "figure_overseer";
    case T::Level2_Unlock_the_next_level:
        return "arrow_up";
    case T::Level2_Use_TreasureBox:
        return "chest";
    case T::Level2_Buy_Transport:
    case T::Level2_Buy_Skin:
    case T::Level2_Upgrade_Skin:
        return "star";
    case T::Level2_Unlock_Restaurant:
    case T::Level2_Ulock_Chairs:
    case T::Level2_Upgrade_Restaurant:
    case T::Level2_Serve_Customers:
        return "coin";
    default:
        return "gear";
    }
}

void UITaskGuide::StartUITaskGuide(bool isInitGame)
{
    if (isInitGame)
    {
        // The refresh goes first because it loads the task data, and ShowAnima does nothing
        // without them. On this path the panel is taken to be hidden already; on the other,
        // HideAndShow slides it out before it changes.
        FreshTaskUI(false);
        ShowAnima();
        return;
    }
    HideAndShowAnima(false);
}

bool UITaskGuide::ClaimShown() const
{
    // The alpha reaches 1 at the end of the fade in DoneSequence, so a claim that is active but
    // still fading does not count as shown.
    return ClaimConCG && ClaimCon && ClaimCon->ActiveInHierarchy() && ClaimConCG->GetAlpha() >= 1;
}

void UITaskGuide::FreshTaskUI(bool isWaitShowTime)
{
    // Reloads the task and brings all the widgets up to date, then goes on to the done or
    // in-progress look only if that state has changed. A missing task and a task id of 0 are
    // treated alike.
    taskGuideShowData = TaskGuideHelper::Instance()->GetShowData();
    if (!taskGuideShowData || taskGuideShowData->TaskId == 0)
    {
        // Every task of the floor is done: the panel goes up and stays there.
        taskGuideShowData.reset();
        // With the data reset first, the ShowAnima that ends HideAndShow returns early, so the
        // panel is not brought back down.
        HideAnima();
        return;
    }
    const TaskGuideShowData& d = *taskGuideShowData;
    // At least 1, as it divides the bar's fill below: a task that needs 0 would otherwise divide
    // by zero.
    const int need = std::max(d.ShowNeedNum, 1);
    const bool inProgress = d.ShowDoneNum < d.ShowNeedNum;
    // The count is capped at the need: 3 of 5 gives "3/5" and a fill of 0.6, while 7 of 5 gives
    // "5/5" and a full bar.
    const int shown = inProgress ? d.ShowDoneNum : d.ShowNeedNum;
    if (ShowTxt) ShowTxt->SetText(TaskText(d));
    // The claim button takes taps only for a finished task that has a reward; otherwise they pass
    // through its image.
    if (BtnGetImg) BtnGetImg->raycastTarget = !inProgress && d.RewardNum != 0;
    if (ShowNumTxt) ShowNumTxt->SetText(std::to_string(shown) + "/" + std::to_string(d.ShowNeedNum));
    if (engine::ui::Image* bar = slider.Get())
    {
        // The running tween is stopped first, or two of them would write the same fill. The new
        // one starts from the fill now on screen, so a quick second refresh does not make the bar
        // jump.
        m_slider.Kill();
        const engine::Ref<engine::ui::Image> ref(bar);
        m_slider =
            engine::Tweens::Float(bar->fillAmount, static_cast<float>(shown) / static_cast<float>(need), 0.3f,
                                  [ref](float v)
                                  {
                                      if (engine::ui::Image* b = ref.Get()) b->fillAmount = v;
                                  });
    }
    std::string reward(1, '+');
    reward += std::to_string(d.RewardNum);
    if (DiamondTxt) DiamondTxt->SetText(reward);
    if (DiamondTxt2) DiamondTxt2->SetText(reward);
    if (ImgIcon) ImgIcon->sprite = UIAtlasSprites::Get(IconOf(d.TaskType));
    // A refresh within the same state ends here: going from 2 to 3 of 5 updates the text and the
    // bar but does not restart the hand, replay the tick or record the card again. The Defalut
    // state passes both tests, which is how a new task gets its full treatment.
    if ((inProgress && currentTaskState == NowTaskState::NoEnough) ||
        (!inProgress && currentTaskState == NowTaskState::Done))
        return;
    currentTaskState = inProgress ? NowTaskState::NoEnough : NowTaskState::Done;
    // Whatever the last state left on screen is cleared before the new one begins; DoneSequence
    // counts on the claim being hidden with an alpha of 0.
    if (ClaimConCG) ClaimConCG->SetAlpha(0);
    if (ClaimCon) ClaimCon->SetActive(false);
    if (ImgDone) ImgDone->GetGameObject().SetActive(false);
    if (DoneMaskObj) DoneMaskObj->SetActive(false);
    if (inProgress)
        StartDelayShowGuide(false);
    else
    {
        GetGameObject().SetActive(true);
        // A sequence still running from an earlier refresh is stopped, so two of them never drive
        // the tick and the claim at once. The reward goes in by value because the shown data may
        // be replaced while the sequence waits.
        StopRoutine(m_done);
        m_done = StartRoutine(DoneSequence(isWaitShowTime, d.RewardNum));
    }
    AnalyticsEvents::RecordDailyTaskCardShow(d.TaskId, inProgress ? 0 : 1);
}

engine::Routine UITaskGuide::DoneSequence(bool isWaitShowTime, int reward)
{
    // Gives the panel time to slide back in after a claim. HideAndShow refreshes at 0.15 s, so the
    // tick comes at 1.15 s, just as the slide that starts at 0.87 s and takes 0.3 s is ending.
    if (isWaitShowTime) co_await engine::WaitForSeconds(1);
    engine::ui::Image* done = ImgDone.Get();
    if (DoneMaskObj) DoneMaskObj->SetActive(true);
    if (done)
    {
        done->GetGameObject().SetActive(true);
        done->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
        done->color = Color(1, 1, 1, 0);
        engine::DOFade(*done, 1, 0.2f);
        engine::DOScale(done->GetTransform(), 1.1f, 0.1f);
    }
    co_await engine::WaitForSeconds(0.1);
    // The references are read again after each wait, since the objects may have gone in the
    // meantime. The tick's scale runs from 0.8 to 1.1, back to 0.8 and then to 1.
    if ((done = ImgDone.Get())) engine::DOScale(done->GetTransform(), 0.8f, 0.05f);
    co_await engine::WaitForSeconds(0.05);
    if ((done = ImgDone.Get())) engine::DOScale(done->GetTransform(), 1, 0.07f);
    // This covers the last 0.07 s of the bounce and a further 0.3 s in which the tick stands
    // still; the claim follows 0.52 s after the tick appeared.
    co_await engine::WaitForSeconds(0.37);
    if (NormalCon) NormalCon->SetActive(true);
    // A task without a reward stops at its tick and never opens the claim.
    if (reward == 0 || !ClaimCon || !ClaimConCG) co_return;
    ClaimCon->SetActive(true);
    // The one place that lifts the block set by a claim. Taps in the 0.1 s fade are still refused,
    // because ClaimShown asks for full alpha.
    isBlockClick = false;
    engine::Tweens::Float(0, 1, 0.1f,
                          [cg = engine::Ref<engine::ui::CanvasGroup>(ClaimConCG.Get())](float v)
                          {
                              if (engine::ui::CanvasGroup* g = cg.Get()) g->SetAlpha(v);
                          });
    engine::Transform& claim = ClaimCon->GetTransform();
    claim.SetLocalScale({0.8f, 0.8f, 1});
    engine::DOScale(claim, 1.1f, 0.13f);
    co_await engine::WaitForSeconds(0.13);
    StartDelayShowGuide(true);
    if (ClaimCon) engine::DOScale(ClaimCon->GetTransform(), 0.8f, 0.07f).SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(0.07);
    if (ClaimCon) engine::DOScale(ClaimCon->GetTransform(), 1, 0.08f).SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(0.08);
    // The light starts after the claim's own bounce of 0.13 + 0.07 + 0.08 = 0.28 s.
    SweepLight();
}

void UITaskGuide::SweepLight()
{
    m_light.Kill();
    // The old loop is cancelled before a new one is registered, so a single timer moves the light.
    if (timerFlashLight) timerFlashLight->Cancel();
    engine::ui::RectTransform* light = FlashLightRectT.Get();
    engine::Engine* e = engine::Engine::Current();
    if (!light || !e) return;
    const auto sweep = [ref = engine::Ref<engine::ui::RectTransform>(light), this]
    {
        engine::ui::RectTransform* l = ref.Get();
        if (!l) return;
        CommonTool::SetAnchoredX(*l, -90);
        // The light travels from -90 to 115 in 0.7 s. With a sweep every 1.7 s it rests for 1 s,
        // and each tween has ended before the next one replaces it.
        m_light = engine::DOAnchorPosX(*l, -90 + 205, 0.7f);
    };
    // The first sweep is run by hand, as the timer fires for the first time only after 1.7 s.
    sweep();
    engine::TimerService::Options options;
    options.owner = this;
    options.looped = true;
    timerFlashLight = e->Timers().Register(1.7f, sweep, options);
}

void UITaskGuide::StartDelayShowGuide(bool isShow)
{
    // Each call starts from nothing: the pending timer, the wave and the hand itself are cleared
    // first. With false it ends there; with true the wait of 10 s begins afresh.
    if (delayShowGuideTimer) delayShowGuideTimer->Cancel();
    engine::ui::RectTransform* hand = GuideHandRectT.Get();
    if (!hand) return;
    m_hand.Kill();
    hand->GetGameObject().SetActive(false);
    if (!isShow) return;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    engine::TimerService::Options options;
    options.owner = this;
    const engine::Ref<UITaskGuide> self(this);
    delayShowGuideTimer = e->Timers().Register(
        10,
        [self]
        {
            UITaskGuide* ui = self.Get();
            engine::ui::RectTransform* h = ui ? ui->GuideHandRectT.Get() : nullptr;
            if (!h) return;
            h->GetGameObject().SetActive(true);
            h->SetLocalEulerAngles({0, 0, -8});
            // Twelve legs of 0.25 s swing the hand for 3 s between -8 and 15 degrees. It then
            // hides and the wait is armed again, so an unclaimed reward gets a wave about every 13
            // s.
            ui->m_hand = engine::DOLocalRotate(*h, {0, 0, 15}, 0.25f)
                             .SetEase(engine::Ease::InSine)
                             .SetLoops(12, engine::LoopType::Yoyo)
                             .OnComplete(
                                 [self]
                                 {
                                     if (UITaskGuide* u = self.Get())
                                     {
                                         if (u->GuideHandRectT)
                                             u->GuideHandRectT->GetGameObject().SetActive(false);
                                         u->StartDelayShowGuide(true);
                                     }
                                 });
        },
        options);
}

void UITaskGuide::HideAnima()
{
    engine::ui::RectTransform* rect = PanelRectTransf.Get();
    if (!rect) return;
    m_slide.Kill();
    // The slide starts from wherever the panel is, even halfway through another slide. The object
    // stays active, so its routines can go on while it is out of sight.
    m_slide = engine::DOAnchorPos(*rect, panelHideVect, SlideSeconds);
}

void UITaskGuide::ShowAnima()
{
    engine::ui::RectTransform* rect = PanelRectTransf.Get();
    if (!rect || !GetGameObject().ActiveInHierarchy() || !taskGuideShowData || taskGuideShowData->TaskId == 0)
        return;
    m_slide.Kill();
    // Put at the hidden place first, so the panel comes down the whole way even if an earlier
    // slide was cut short.
    rect->SetAnchoredPosition(panelHideVect);
    m_slide = engine::DOAnchorPos(*rect, panelShowVect, SlideSeconds);
}

bool UITaskGuide::ReShowGuide()
{
    // False tells the caller that there is nothing to show again. Otherwise the panel jumps to its
    // hidden place and slides in 0.1 s later; a repeated call restarts that delay.
    if (!TaskGuideHelper::IsShowTaskGuide() || !taskGuideShowData) return false;
    if (PanelRectTransf) PanelRectTransf->SetAnchoredPosition(panelHideVect);
    if (m_reshow) m_reshow->Cancel();
    engine::TimerService::Options options;
    options.owner = this;
    const engine::Ref<UITaskGuide> self(this);
    if (engine::Engine* e = engine::Engine::Current())
        m_reshow = e->Timers().Register(
            0.1f,
            [self]
            {
                if (UITaskGuide* ui = self.Get()) ui->ShowAnima();
            },
            options);
    return true;
}

void UITaskGuide::HideAndShowAnima(bool isWaitShowTime)
{
    // A new request replaces the one under way, so the panel is not refreshed and shown twice.
    StopRoutine(m_hideShow);
    m_hideShow = StartRoutine(HideAndShow(isWaitShowTime));
}

engine::Routine UITaskGuide::HideAndShow(bool isWaitShowTime)
{
    HideAnima();
    // The refresh comes halfway through the 0.3 s slide. The slide back starts 0.87 s after the
    // beginning, well after the panel has gone up.
    co_await engine::WaitForSeconds(0.15);
    FreshTaskUI(isWaitShowTime);
    co_await engine::WaitForSeconds(0.72);
    ShowAnima();
}

void UITaskGuide::OnClickBody()
{
    if (!taskGuideShowData) return;
    // The second argument is 0 for a tap on the body and 1 for a claim, as at the end of
    // OnCheckTaskDone.
    AnalyticsEvents::RecordDailyTaskCardClick(taskGuideShowData->TaskId, 0);
    TaskGuideHelper::Instance()->GuideTask(*taskGuideShowData);
}

void UITaskGuide::OnCheckTaskDone()
{
    // The button answers only once it is fully shown.
    if (!ClaimShown() || !taskGuideShowData || isBlockClick) return;
    TaskGuideProxy* proxy = TaskGuideProxy::Get();
    // A copy, because the member can be replaced or reset by a refresh while the values are still
    // needed here.
    const TaskGuideShowData shown = *taskGuideShowData;
    // A refusal by the proxy leaves before the block is set, so the player can tap again.
    if (!proxy || !proxy->CheckTaskDone(shown.TaskId)) return;
    isBlockClick = true;
    StartDelayShowGuide(false);
    if (shown.RewardNum != 0)
    {
        AnalyticsEvents::RecordDailyTaskGetPopShow(shown.TaskId, shown.RewardNum);
        const engine::Ref<UITaskGuide> self(this);
        const int reward = shown.RewardNum;
        // The claimed task and its diamonds reach the disk together, before the icons fly.
        Rewards::Give(Rewards::DiamondRow, reward, DiamondTransferType::Task,
                      Rewards::Icons(BtnGet ? &BtnGet->GetTransform() : &GetTransform(), FlyType::Daimond,
                                     reward,
                                     [self]
                                     {
                                         UITaskGuide* ui = self.Get();
                                         if (!ui) return;
                                         // Back to Defalut so that the next refresh does not
                                         // return early: if the next task is finished too, its
                                         // tick and claim would otherwise not play. It runs once
                                         // the icons call back, and the block stays on until the
                                         // next claim opens.
                                         ui->currentTaskState = NowTaskState::Defalut;
                                         ui->HideAndShowAnima(true);
                                     }));
    }
    AnalyticsEvents::RecordDailyTaskCardClick(shown.TaskId, 1);
}

} // namespace Quindle
