// The world's guide arrows and the line to the hand-in place.
#include "game/guides/newuser/UINormalGuide.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/LineRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/ui/UIManager.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/core/TransformUtility.h"
#include "game/core/UIFormType.h"
#include "game/core/UIServices.h"
#include "game/guides/newuser/GuideType.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/level/CameraSight.h"
#include "game/world/lines/GearSettlementPart.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// Made up front by EnsureLine. With a period of 1 (0.55 + 0.45) they cover a line of up to 13
// units, and UpdateLine adds more for a longer one.
constexpr int DashCount = 14;
// Bounds what a far target can create; past about 78 units the end of the line nearest the player
// goes undashed.
constexpr std::size_t MaxDashes = 80;
constexpr float DashLength = 0.55f;
constexpr float DashGap = 0.45f;
// A whole dash and gap scroll by every 1.3 s.
constexpr float DashScrollSeconds = 1.3f;

// The anchors' names of the numbered points; -1 when the name is none.
int PointKey(const std::string& name)
{
    // The prefix is point 0's name without its last character, so this relies on that name ending
    // in the single digit 0. Were it "P0", the prefix would be "P" and "P12" would give 12.
    const std::string prefix = GuideTargets::PointName(0).substr(0, GuideTargets::PointName(0).size() - 1);
    if (name.compare(0, prefix.size(), prefix) != 0) return -1;
    try
    {
        return std::stoi(name.substr(prefix.size()));
    }
    catch (...)
    {
        // std::stoi throws when no number follows the prefix or when it does not fit an int. Both
        // end as -1, which TakeAnchors skips.
        return -1;
    }
}
} // namespace

void UINormalGuide::BuildLayout(engine::GameObject& root)
{
    BuildArrows(root, root.AddComponent<UINormalGuide>());
}

void UINormalGuide::BuildArrows(engine::GameObject& root, UINormalGuide& form)
{
    B::Fill(root);
    GameObject& edge = B::Child(root, "EdgeArrows");
    B::Fill(edge);
    GameObject& right = B::Child(edge, "RightPoint");
    // RightPoint and LeftPoint draw nothing. They hold the anchors and offsets that OnUpdate
    // copies to the arrow when it changes sides.
    form.RightPoint = &B::Place(right, {1, 0.5f}, {-90, 0}, {10, 10});
    GameObject& left = B::Child(edge, "LeftPoint");
    form.LeftPoint = &B::Place(left, {0, 0.5f}, {90, 0}, {10, 10});
    engine::ui::Image& arrow = B::Picture(edge, "ArrowRectT", "arrow_right", {1, 0.5f}, {-90, 0}, {130, 130});
    // The arrow must not swallow taps meant for what lies beneath it.
    arrow.raycastTarget = false;
    form.ArrowRectT = &engine::ui::RectOf(arrow.GetGameObject());
    arrow.GetGameObject().SetActive(false);
}

// Gives null without a UI manager or when the form found is not of this class; the static entry
// points then do nothing.
UINormalGuide* UINormalGuide::Current()
{
    framework::UIManager* ui = UIServices::Get().ui;
    if (!ui) return nullptr;
    return dynamic_cast<UINormalGuide*>(UIComponentExtend::GetUIForm(*ui, FormId));
}

void UINormalGuide::OnInit(const framework::UserData& userData)
{
    UGuiForm::OnInit(userData);
    // Sets currentKey to -1 and isStop to true, the idle state in which AddNewGuidePoint starts
    // guiding at once.
    StopGuidePoint();
}

void UINormalGuide::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    // The overlay opens with the world, often after a dialog that the world's start opened (the sign-in, the
    // offline reward): it goes under them, so that its edge arrow never draws over a dialog.
    if (framework::UIManager* ui = UIServices::Get().ui) ui->SendUIFormToBack(*this);
    // Clears just this form's table, not the shared one as RemoveAllGuidePoint would: points that
    // the world put there before the form opened must survive for TakeAnchors below to pick up.
    // Stopping comes before that, so that the first point taken starts its arrow.
    DicGuidePoints.Clear();
    StopGuidePoint();
    TakeAnchors();
}

void UINormalGuide::OnClose(bool isShutdown, const framework::UserData& userData)
{
    // Goes first because it also stops the bobbing tween and the timer, which must not outlive the
    // arrow destroyed below.
    RemoveAllGuidePoint();
    HideLine();
    isOpenSettlementClerkGuide = false;
    // The arrow and the line are objects of the scene, not children of this form, so closing the
    // form has to destroy them itself.
    if (GameObject* arrow = GuideSceneTransf.Get()) engine::Destroy(arrow);
    GuideSceneTransf.Reset();
    arrowModel.Reset();
    if (GameObject* line = lineRoot.Get()) engine::Destroy(line);
    lineRoot.Reset();
    dashes.clear();
    UGuiForm::OnClose(isShutdown, userData);
}

// ---- Entry points

void UINormalGuide::SetGuidePointS(int key, engine::Vector3 point, bool autoClose)
{
    if (UINormalGuide* form = Current()) form->AddNewGuidePoint(key, point, autoClose);
}

void UINormalGuide::RemoveGuidePointS(int key)
{
    if (UINormalGuide* form = Current()) form->RemoveGuidePoint(key);
}

void UINormalGuide::RemoveAllGuidePointS()
{
    if (UINormalGuide* form = Current()) form->RemoveAllGuidePoint();
}

bool UINormalGuide::HadGuide()
{
    const UINormalGuide* form = Current();
    return form && !form->DicGuidePoints.Empty();
}

// While a point is being guided and the boss exists, OnUpdate decides the arrow's visibility again
// each frame, so a value set here lasts until then.
void UINormalGuide::SetUIArrowActive(bool isActive)
{
    UINormalGuide* form = Current();
    if (!form || !form->ArrowRectT) return;
    form->ArrowRectT->GetGameObject().SetActive(isActive);
    if (isActive && form->RightPoint)
        form->ArrowRectT->SetAnchoredPosition(form->RightPoint->GetAnchoredPosition());
}

void UINormalGuide::SetWorkerSleepGuidePoint(engine::Vector3 point, const std::string& workerName)
{
    UINormalGuide* form = Current();
    // The stored flag makes this hint a one-time matter: once it is set, later sleeping workers
    // get no arrow.
    if (!form || ProxyManager::Settings().GetBool(FirstWorkerSleepKey, false)) return;
    firstWokerSleepGuideName = workerName;
    ProxyManager::Settings().SetBool(FirstWorkerSleepKey, true);
    // Empties the table first so that guiding is idle and the sleeping worker is pointed at
    // immediately instead of waiting behind earlier points.
    form->RemoveAllGuidePoint();
    form->AddNewGuidePoint(Key(GuideType::HitSleepWorker), point, true);
}

void UINormalGuide::StopWorkerSleepGuidePoint(const std::string& workerName)
{
    UINormalGuide* form = Current();
    // The name must match the worker the hint was given for; another worker waking leaves the
    // arrow alone.
    if (!form || workerName != firstWokerSleepGuideName ||
        !ProxyManager::Settings().GetBool(FirstWorkerSleepKey, false))
        return;
    form->RemoveGuidePoint(Key(GuideType::HitSleepWorker));
}

void UINormalGuide::StartLineGuideS(ItemCollectType itemCollectType)
{
    UINormalGuide* form = Current();
    if (!form) return;
    form->settlementCollectType = static_cast<int>(itemCollectType);
    // The dashes are made hidden. UpdateLine shows them once GuideProgress allows the line too and
    // a target is found.
    form->isOpenSettlementClerkGuide = true;
    form->EnsureLine();
}

void UINormalGuide::StopLineGuideS()
{
    UINormalGuide* form = Current();
    if (!form) return;
    form->isOpenSettlementClerkGuide = false;
    GuideProgress::SetIsCanOpenSettlementClerkGuide(false);
    // UpdateLine returns early once the flags are off, so without this the last drawn dashes would
    // stay on the ground.
    form->HideLine();
}

// ---- The table

void UINormalGuide::AddNewGuidePoint(int key, engine::Vector3 point, bool autoClose)
{
    // A refused add ends here and changes neither the shared points nor the arrow.
    if (!DicGuidePoints.Add(key, point, autoClose)) return;
    // The world's side of the table knows the point too (it asks for it by key).
    if (SharesAnchors() && !GuideTargets::HasPoint(key)) GuideTargets::PutPoint(key, point, autoClose);
    // While another point is being guided, the new one just waits in the table until
    // RemoveGuidePoint reaches it. If the table was empty, First() is the point just added, so
    // autoClose is its own.
    if (isStop)
        if (const auto first = DicGuidePoints.First()) GuidePoint(first->key, autoClose);
    if (key == Key(GuideType::EnoughCoinToLift)) AnalyticsEvents::RecordPassGuideShow();
}

void UINormalGuide::RemoveGuidePoint(int key)
{
    DicGuidePoints.Remove(key);
    // The shared point has to go as well, or TakeAnchors would add the same key again on the next
    // frame.
    if (SharesAnchors()) GuideTargets::RemovePoint(key);
    if (DicGuidePoints.Empty())
    {
        StopGuidePoint();
        return;
    }
    // The next point keeps the closing it was asked with: one that waits for its owner goes on waiting.
    const auto first = DicGuidePoints.First();
    // If the removed point was merely waiting, the first one may already be current; GuidePoint
    // then returns at once and its timer runs on undisturbed.
    GuidePoint(first->key, first->autoClose);
}

void UINormalGuide::RemoveAllGuidePoint()
{
    if (SharesAnchors())
        for (int key : DicGuidePoints.Keys())
            GuideTargets::RemovePoint(key);
    // Cleared after the loop above, which still needs the keys to take the shared points away.
    DicGuidePoints.Clear();
    StopGuidePoint();
}

// Makes one point of the table the current one: camera, closing timer and scene arrow all follow
// it. A key that is already current or is not in the table changes nothing.
void UINormalGuide::GuidePoint(int key, bool autoClose)
{
    if (key == currentKey) return;
    const GuidePointTable::Point* point = DicGuidePoints.Find(key);
    if (!point) return;
    currentKey = key;
    guidePonit = point->position;
    isStop = false;
    // The world's camera keeps it in sight of the player.
    if (SharesAnchors()) CameraSight::Point(guidePonit);
    // The timer's callback removes whichever point is current when it fires, so one left over from
    // the previous point would close this one too early.
    if (timerCloseGuide) timerCloseGuide->Cancel();
    timerCloseGuide.reset();
    if (autoClose)
        if (engine::Engine* e = engine::Engine::Current())
        {
            engine::TimerService::Options options;
            options.owner = this;
            const engine::Ref<UINormalGuide> self(this);
            timerCloseGuide = e->Timers().Register(
                AutoCloseSeconds,
                [self]
                {
                    // Looked up when the timer fires, since the form may be gone by then.
                    // PriceFloorGuide stays even if it was added with autoClose.
                    UINormalGuide* form = self.Get();
                    if (!form || form->currentKey == -1 ||
                        form->currentKey == Key(GuideType::PriceFloorGuide))
                        return;
                    form->RemoveGuidePoint(form->currentKey);
                },
                options);
        }
    ShowSceneArrow();
}

// Returns to the idle state but leaves the table as it is; callers empty it themselves or call
// this once it is empty.
void UINormalGuide::StopGuidePoint()
{
    currentKey = -1;
    isStop = true;
    if (SharesAnchors()) CameraSight::Point(std::nullopt);
    if (timerCloseGuide) timerCloseGuide->Cancel();
    timerCloseGuide.reset();
    HideSceneArrow();
    if (ArrowRectT) ArrowRectT->GetGameObject().SetActive(false);
}

engine::Transform* UINormalGuide::GetGuideSceneTransf()
{
    if (!GuideSceneTransf)
    {
        // The arrow lives in the world's scene (and goes with it); it is made again when next needed.
        GameObject* go = GameObject::Create("GuideSceneTransf");
        // The picture hangs on a child one unit up, so the bob can move the child while the root
        // keeps the point's position.
        GameObject& model = WorldVisuals::Child(*go, "Arrow", {0, 1, 0});
        WorldVisuals::Billboard(model, "Art", "guide_arrow", {}, {1.3f, 1.5f}, WorldLayers::Bubble, 50);
        GuideSceneTransf = go;
        arrowModel = &model.GetTransform();
        go->SetActive(false);
    }
    return &GuideSceneTransf->GetTransform();
}

void UINormalGuide::ShowSceneArrow()
{
    engine::Transform* arrow = GetGuideSceneTransf();
    arrow->GetGameObject().SetActive(true);
    arrow->SetPosition(guidePonit + engine::Vector3{0, ArrowLift, 0});
    arrow->SetLocalScale({1, 1, 1});
    // The old bob must end before the child is put back to its start. The new tween's goal is
    // worked out from the child's world height, so the root is placed first as well. For a point
    // at height 0 the child swings between ArrowLift + 1 and ArrowLift, half a second each way.
    arrowBob.Kill();
    if (engine::Transform* model = arrowModel.Get())
    {
        model->SetLocalPosition({0, 1, 0});
        arrowBob =
            engine::DOMoveY(*model, model->GetPosition().y - 1, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        arrowBob.SetTarget(*model);
    }
}

void UINormalGuide::HideSceneArrow()
{
    arrowBob.Kill();
    if (GameObject* arrow = GuideSceneTransf.Get()) arrow->SetActive(false);
}

bool UINormalGuide::IsEdgeArrowShown() const
{
    return ArrowRectT && ArrowRectT->GetGameObject().ActiveSelf();
}

// The direction from "to" towards "from" on the ground plane, in degrees from -90 to 270; height
// is ignored. An offset of (3, 3) in x and z gives 45; (-3, 3) gives atan(-1) = -45, plus 180, so
// 135. Equal x is handled apart to avoid dividing by zero, and two equal places give 90.
float UINormalGuide::GetAngle(engine::Vector3 from, engine::Vector3 to)
{
    const float dx = from.x - to.x;
    const float dz = from.z - to.z;
    if (dx == 0) return dz >= 0 ? 90.0f : 270.0f;
    return std::atan(dz / dx) * 57.29578f + (dx > 0 ? 0.0f : 180.0f);
}

// ---- Per frame

void UINormalGuide::TakeAnchors()
{
    if (!SharesAnchors()) return;
    // Points the world took away (its own removal of a key it set).
    for (int key : DicGuidePoints.Keys())
        if (!GuideTargets::HasPoint(key)) RemoveGuidePoint(key);
    // Pads count as points too when their names carry a number. Keys already in the table are
    // passed over, so running this each frame adds nothing twice.
    for (GuideTargets::Kind kind : {GuideTargets::Kind::Point, GuideTargets::Kind::Pad})
        for (const std::string& name : GuideTargets::Named(kind))
        {
            const int key = PointKey(name);
            if (key < 0 || DicGuidePoints.Has(key)) continue;
            if (const GuideTargets::Anchor* anchor = GuideTargets::Find(name))
                AddNewGuidePoint(key, anchor->Where(), anchor->flag);
        }
}

void UINormalGuide::OnUpdate(float elapsed, float realElapsed)
{
    UGuiForm::OnUpdate(elapsed, realElapsed);
    TakeAnchors();
    // Runs before the early return below, because the line does not depend on a guide point being
    // current.
    UpdateLine(elapsed);
    World* gm = WorldOf(*this);
    const Boss* boss = gm ? gm->boss() : nullptr;
    if (!boss || isStop) return;
    const engine::Vector3 character = boss->GetTransform().GetPosition();
    // The edge arrow turns towards the point and shows while the point is off the screen.
    if (engine::ui::RectTransform* arrow = ArrowRectT.Get())
    {
        const float a = GetAngle(guidePonit, character);
        // Angles of exactly 90 or 270, a point with the same x as the player, fall to the left
        // side.
        const bool toTheRight = a > -90 && a < 90;
        const engine::ui::RectTransform* place = toTheRight ? RightPoint.Get() : LeftPoint.Get();
        if (place)
        {
            // Anchors go before the anchored position, which is measured from them.
            arrow->SetAnchorMin(place->GetAnchorMin());
            arrow->SetAnchorMax(place->GetAnchorMax());
            arrow->SetAnchoredPosition(place->GetAnchoredPosition());
        }
        // It stands inside the main screen's columns, where it hides none of their buttons.
        if (WorldMainForm* form = gm->mainform)
            if (const auto clear = form->WorldInSight(); clear && place)
            {
                // Screen pixels per canvas unit, from the place's own box.
                const auto corners = place->GetWorldCorners();
                // A place 10 units wide that covers 20 pixels gives a scale of 2. The inset below
                // turns half the arrow's width plus the margin into pixels with it; a place
                // without width counts as 1.
                const float scale = place->GetRect().width > 0
                                        ? (corners[2].x - corners[0].x) / place->GetRect().width
                                        : 1.0f;
                const float inset = (arrow->GetRect().width * 0.5f + ArrowMargin) * scale;
                // The clamp just pushes the arrow inwards: one that already stands far enough
                // inside the clear area keeps its x.
                const float x = toTheRight ? std::min(clear->xMax() - inset, arrow->GetPosition().x)
                                           : std::max(clear->xMin() + inset, arrow->GetPosition().x);
                arrow->SetPosition({x, clear->center().y, arrow->GetPosition().z});
            }
        arrow->SetLocalEulerAngles({0, 0, a});
        const engine::Vector2 screen = TransformUtility::WorldToScreenPoint(guidePonit);
        const bool outside = screen.x < 0 || screen.y < 0 || screen.x > engine::Screen::Width() ||
                             screen.y > engine::Screen::Height();
        // Held hidden while a story tells the floor's start (the world's opening turns it off and on), and
        // while a screen, a tutorial's veil or the main screen's open list lies over the world.
        const bool covered =
            UIComponentExtend::IsDialogShown() ||
            UIComponentExtend::HasUIForm(*UIServices::Get().ui, UIFormType::NewUserGuideUI) ||
            (gm->mainform && gm->mainform->CoversWorld());
        arrow->GetGameObject().SetActive(outside && GuideProgress::UIArrowActive() && !covered);
    }
    if (currentKey == -1) return;
    // A full 3D distance, so a difference in height counts towards it too.
    const float d = (guidePonit - character).Magnitude();
    const bool seat = currentKey == Key(GuideType::StoreSeat1) || currentKey == Key(GuideType::StoreSeat2);
    // Reaching these two does not remove them; they last until their owner or the closing timer
    // does. Seats are tested against a distance of their own.
    const bool stays =
        currentKey == Key(GuideType::LevUpConveyorBelt) || currentKey == Key(GuideType::Level_2_aiporter);
    if (!seat && !stays && d < ArriveDistance)
        RemoveGuidePoint(currentKey);
    else if (seat && d < SeatArriveDistance)
        RemoveGuidePoint(currentKey);
}

// ---- The line to the hand-in place

void UINormalGuide::EnsureLine()
{
    if (lineRoot) return;
    GameObject* go = GameObject::Create("GuideLine");
    go->SetLayer(0); // the world's "Default" layer
    // The line can vanish with its scene, leaving references to dead dashes here; they must go
    // before the new ones are counted.
    dashes.clear();
    // Set before the loop, because AddDash does nothing without a root.
    lineRoot = go;
    for (int i = 0; i < DashCount; ++i)
        AddDash();
}

void UINormalGuide::AddDash()
{
    GameObject* root = lineRoot.Get();
    if (!root) return;
    GameObject& dash = WorldVisuals::Child(*root, "Dash");
    auto& line = dash.AddComponent<engine::LineRenderer>();
    line.startWidth = line.endWidth = 0.28f;
    line.startColor = line.endColor = engine::Color(1, 1, 1, 0.85f);
    line.sortingLayer = WorldLayers::Decal;
    line.sortingOrder = 5;
    dash.SetActive(false);
    dashes.emplace_back(&line);
}

void UINormalGuide::HideLine()
{
    for (const auto& dash : dashes)
        if (engine::LineRenderer* d = dash.Get()) d->GetGameObject().SetActive(false);
}

void UINormalGuide::UpdateLine(float elapsed)
{
    if (!isOpenSettlementClerkGuide || !GuideProgress::IsCanOpenSettlementClerkGuide()) return;
    World* gm = WorldOf(*this);
    if (!gm || gm->Registry().Count<SettlementClerk>() == 0) return;
    const Boss* boss = gm->boss();
    if (!boss) return;
    std::optional<engine::Vector3> target;
    // Stack items lead to the first settlement clerk; other types lead to the first gear part that
    // collects the same type.
    if (settlementCollectType == static_cast<int>(ItemCollectType::Stack))
    {
        const std::vector<SettlementClerk*> clerks = gm->Registry().Units<SettlementClerk>();
        if (!clerks.empty()) target = clerks.front()->GetAIWorkerFindPoint(1);
    }
    else
        for (GearSettlementPart* part : gm->Registry().Units<GearSettlementPart>())
            if (static_cast<int>(part->itemCollectType) == settlementCollectType)
            {
                target = part->GetAiPorterFindPos(true);
                break;
            }
    // The line stays as it was while its end cannot be found.
    if (!target) return;
    EnsureLine();
    const engine::Vector3 c = boss->GetTransform().GetPosition();
    // Both ends are put at height 0.5, so the line lies flat and its length is the ground
    // distance. Dashes are measured from this end, the target's.
    const engine::Vector3 a{target->x, 0.5f, target->z};
    const engine::Vector3 b{c.x, 0.5f, c.z};
    const engine::Vector3 along = b - a;
    const float length = along.Magnitude();
    // With the player exactly on the target the direction stays zero instead of dividing by zero.
    const engine::Vector3 dir = length > 0 ? along * (1 / length) : engine::Vector3{};
    const float period = DashLength + DashGap;
    // One dash more than the length needs, as the first starts up to a period before the line: a
    // length of 20 calls for 21.
    while (static_cast<float>(dashes.size()) * period < length + period && dashes.size() < MaxDashes)
        AddDash();
    // Wrapping at one period does not show, since each dash then stands where its neighbour was.
    dashPhase = std::fmod(dashPhase + elapsed / DashScrollSeconds * period, period);
    for (int i = 0; i < static_cast<int>(dashes.size()); ++i)
    {
        engine::LineRenderer* dash = dashes[static_cast<std::size_t>(i)].Get();
        if (!dash) continue;
        // With a phase of 0.7, dash 0 runs from -0.3 to 0.25 and is drawn from 0 to 0.25. Cutting
        // at both ends lets dashes slide in and out without sticking out past the target or the
        // player.
        const float s = dashPhase + static_cast<float>(i) * period - period;
        const float e = s + DashLength;
        const bool shown = e > 0 && s < length;
        dash->GetGameObject().SetActive(shown);
        if (shown) dash->SetPositions(a + dir * std::max(s, 0.0f), a + dir * std::min(e, length));
    }
}

} // namespace Quindle
