// The idle world's main screen.
#include "game/world/forms/UIMainForm.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/effects/MaskView.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/media/WorldTexts.h"
#include "game/world/widgets/LevelProgressUI.h"

namespace Quindle
{

namespace
{
constexpr int StoreForm = 10015;

int CurrentLevel()
{
    const UserProxy* u = ProxyManager::Get<UserProxy>();
    return u ? u->Level() : 1;
}

void SetShown(const engine::Ref<engine::ui::RectTransform>& t, bool on)
{
    if (engine::ui::RectTransform* x = t.Get()) x->GetGameObject().SetActive(on);
}

bool AnyClerk(World* gm)
{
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
    if (!formId || !UIComponentExtend::OpenIfBuilt(formId, std::move(data)))
        WorldTexts::Toast(ComingSoonText);
}

// ---- Slots

MainFormSlot* UIMainForm::Slot(std::string_view name)
{
    for (const engine::Ref<MainFormSlot>& s : m_slots)
        if (MainFormSlot* slot = s.Get(); slot && slot->Name() == name) return slot;
    return nullptr;
}

void UIMainForm::RefreshSlots()
{
    for (const engine::Ref<MainFormSlot>& s : m_slots)
        if (MainFormSlot* slot = s.Get()) slot->Refresh();
}

void UIMainForm::ListChanged(bool open)
{
    // The open list stands where the left column's lower buttons do: they step out of its way while it is
    // open (else they cover its buttons and take their taps), and come back as they were.
    if (open)
    {
        m_coveredByList.clear();
        for (const engine::Ref<MainFormSlot>& s : m_slots)
            if (MainFormSlot* slot = s.Get();
                slot && slot->Desc().place == MainFormPlace::Left && slot->Desc().row >= 2 && slot->IsShown())
            {
                slot->Show(false);
                m_coveredByList.emplace_back(slot);
            }
    }
    else
    {
        for (const engine::Ref<MainFormSlot>& s : m_coveredByList)
            if (MainFormSlot* slot = s.Get()) slot->Show(true);
        m_coveredByList.clear();
    }
    for (const engine::Ref<MainFormSlot>& s : m_slots)
        if (MainFormSlot* slot = s.Get()) slot->ListChanged(open);
}

void UIMainForm::PointAtList()
{
    if (engine::ui::RectTransform* hand = MoreBtnGuideHand.Get()) PointHand(*hand);
}

// ---- Life

void UIMainForm::OnInit(const framework::UserData& userData)
{
    UGuiForm::OnInit(userData);
    if (left) leftColumnPos = left->GetLocalPosition();
    if (right) rightColumnPos = right->GetLocalPosition();
    if (topBand) topBandPos = topBand->GetLocalPosition();
    if (engine::ui::Graphic* back = AllBackImg.Get()) back->color.a = 0;
    for (const engine::Ref<MainFormSlot>& s : m_slots)
        if (MainFormSlot* slot = s.Get()) slot->Init();
}

void UIMainForm::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    // The world this screen is shown over hears of it here, and asks it while it is open.
    World* gm = WorldOf(*this);
    m_world = gm;
    if (gm) gm->mainform = this;
    AddEventListener(Constant::Event::GameManagerInitiated,
                     EventManager::EventDelegate::Bind<&UIMainForm::OnGameManagerInitiated>(this),
                     "UIMainForm");
    AnalyticsEvents::RecordHomePageShow();
    if (LevelProgressUI* bar = LevelProgress.Get()) bar->GetGameObject().SetActive(AnyClerk(gm));
    if (gm)
    {
        gm->CheckLevelProgress();
        gm->CheckAndAutoTrigerZeroPriceFloor();
    }
    // Each slot's own opening, then its rules, in the order the start-up registered them.
    for (const engine::Ref<MainFormSlot>& s : m_slots)
        if (MainFormSlot* slot = s.Get()) slot->Open();
}

void UIMainForm::OnClose(bool isShutdown, const framework::UserData& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    RemoveEventListener(Constant::Event::GameManagerInitiated, "UIMainForm");
    // Only this form's timers (its slots' among them): the other screens' and the world's keep running.
    if (engine::Engine* e = engine::Engine::Current()) e->Timers().CancelAll(this);
    m_timers = 0;
    if (World* gm = WorldOf(*this); gm && gm->mainform == this) gm->mainform = nullptr;
}

void UIMainForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    SetShown(DiamondBg, true);
    SetShown(TicketBg, true);
    // The "more" button is offered while its list holds a button: an empty list never opens.
    if (!(AllGroup && AllGroup->GetGameObject().ActiveSelf())) SetShown(MoreGroup, StackList() > 0);
}

int UIMainForm::StackList()
{
    // The list's buttons that their rules show, in their rows' order from the first row under the fold
    // button, without the gaps of those hidden.
    std::vector<MainFormSlot*> shown;
    for (const engine::Ref<MainFormSlot>& s : m_slots)
        if (MainFormSlot* slot = s.Get();
            slot && slot->Desc().place == MainFormPlace::MoreList && slot->GetGameObject().ActiveSelf())
            shown.push_back(slot);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const MainFormSlot* a, const MainFormSlot* b)
                     { return a->Desc().row < b->Desc().row; });
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        engine::ui::RectTransform& rect = engine::ui::RectOf(shown[i]->GetGameObject());
        const engine::Vector2 at = rect.GetAnchoredPosition();
        rect.SetAnchoredPosition({at.x, MainFormSlot::ColumnRowY(static_cast<int>(i) + 1)});
    }
    return static_cast<int>(shown.size());
}

void UIMainForm::OnGameManagerInitiated(const EventArgList&) {}

// ---- The frame's buttons

void UIMainForm::diamondBtnClick()
{
    OpenOrSoon(StoreForm, framework::UserData(IAPStoreUIData::Create(true, StoreSourceType::None)));
}

void UIMainForm::TicketBtnClick()
{
    OpenOrSoon(StoreForm, framework::UserData(IAPStoreUIData::Create(false, StoreSourceType::None)));
    AnalyticsEvents::RecordHomeAdTicketTransferClick();
}

void UIMainForm::ClickAllBtn()
{
    if (StackList() == 0) return;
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
                                  AllBackAlpha, 0.2f)
            .SetTarget(*back);
    }
    ListChanged(true);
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
    ListChanged(false);
    co_await engine::WaitForEndOfFrame{};
    MoreBtnClickCoroutine = engine::RoutineHandle();
}

void UIMainForm::transGroupInmoreBtnClick()
{
    SetShown(MoreGroup, true);
}

// ---- Level progress

void UIMainForm::UpdateLevelProgress(int unlockedConveys, int totalConveys)
{
    // The bar shows once the floor has its settlement (the first line's pad was paid).
    if (LevelProgressUI* bar = LevelProgress.Get())
    {
        bar->GetGameObject().SetActive(AnyClerk(WorldOf(*this)));
        bar->UpdateProgress(unlockedConveys, totalConveys + 1);
    }
}

void UIMainForm::ShowLevelProgress()
{
    // The floor's own slots come with it (the second floor's task panel starts showing its task).
    for (const engine::Ref<MainFormSlot>& s : m_slots)
        if (MainFormSlot* slot = s.Get()) slot->LevelEntered();
    if (CurrentLevel() != 2) return;
    if (CPAdManager* ads = CPAdManager::Instance()) ads->showBannerAD("success_banner");
}

void UIMainForm::HideLevelProgress()
{
    if (LevelProgressUI* bar = LevelProgress.Get()) bar->GetGameObject().SetActive(false);
}

// ---- Side columns

engine::Transform* UIMainForm::ShowGuidePanel(int assetId)
{
    GuidePort* guides = m_world ? m_world->Guides() : nullptr;
    return guides ? guides->BuildPanel(assetId, GetTransform()) : nullptr;
}

void UIMainForm::HideLeftandRight()
{
    // Out by their distances from where the layout put them, and back there. A column goes at least its own
    // width and its buttons' shadows past the edge, so that none stays half on screen.
    auto away = [](const engine::ui::RectTransform& column)
    { return std::max(100.0f, column.GetRect().width + SideColumnShadow); };
    if (engine::ui::RectTransform* l = left.Get())
        engine::DOLocalMoveX(*l, leftColumnPos.x - away(*l), 1).SetTarget(*l);
    if (engine::ui::RectTransform* r = right.Get())
        engine::DOLocalMoveX(*r, rightColumnPos.x + away(*r), 1).SetTarget(*r);
    // The band under the level's progress goes up past the screen's top (the task panel in it stands taller
    // than the band): over the currency bar it would cover the cash.
    if (engine::ui::RectTransform* t = topBand.Get())
    {
        const float up =
            std::max(160.0f, -t->GetAnchoredPosition().y + 2 * t->GetRect().height + SideColumnShadow);
        engine::DOLocalMoveY(*t, topBandPos.y + up, 1).SetTarget(*t);
    }
}

std::optional<engine::Rect> UIMainForm::WorldInSight()
{
    const auto corners = [](const engine::ui::RectTransform& r)
    {
        const auto c = r.GetWorldCorners();
        engine::Rect box{c[0].x, c[0].y, 0, 0};
        float right = c[0].x, top = c[0].y;
        for (const engine::Vector3& p : c)
        {
            box.x = std::min(box.x, p.x);
            box.y = std::min(box.y, p.y);
            right = std::max(right, p.x);
            top = std::max(top, p.y);
        }
        box.width = right - box.x;
        box.height = top - box.y;
        return box;
    };
    engine::ui::RectTransform* l = left.Get();
    engine::ui::RectTransform* r = right.Get();
    engine::ui::RectTransform* band = topBand.Get();
    engine::ui::RectTransform* form = Rect();
    if (!l || !r || !band || !form) return std::nullopt;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // A column slid out of the screen leaves its side free.
    float x0 = std::clamp(corners(*l).xMax(), 0.0f, width);
    float x1 = std::clamp(corners(*r).xMin(), 0.0f, width);
    // Under the band and what the slots put there (the task panel hangs lower than the band), above the
    // foot's buttons and the form's own bottom (the banner is under it).
    float y1 = std::min(corners(*band).yMin(), height);
    float y0 = std::max(corners(*form).yMin(), 0.0f);
    for (const engine::Ref<MainFormSlot>& s : m_slots)
    {
        const MainFormSlot* slot = s.Get();
        if (!slot || !slot->IsShown()) continue;
        const engine::Rect at = corners(slot->Rect());
        // (A slot waiting out of sight above or below the screen takes none of it.)
        if (slot->Desc().place == MainFormPlace::Top && at.yMin() < height) y1 = std::min(y1, at.yMin());
        if (slot->Desc().place == MainFormPlace::Foot && at.yMax() > 0) y0 = std::max(y0, at.yMax());
    }
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

bool UIMainForm::CoversWorld()
{
    if (AllBackImg && AllBackImg->GetGameObject().ActiveInHierarchy()) return true;
    for (const MaskView* veil : GetGameObject().GetComponentsInChildren<MaskView>())
        if (veil->GetGameObject().ActiveInHierarchy()) return true;
    return false;
}

void UIMainForm::ShowLeftandRight()
{
    if (engine::ui::RectTransform* l = left.Get()) engine::DOLocalMoveX(*l, leftColumnPos.x, 1).SetTarget(*l);
    if (engine::ui::RectTransform* r = right.Get())
        engine::DOLocalMoveX(*r, rightColumnPos.x, 1).SetTarget(*r);
    if (engine::ui::RectTransform* t = topBand.Get()) engine::DOLocalMoveY(*t, topBandPos.y, 1).SetTarget(*t);
}

} // namespace Quindle
