// The line upgrade screen.
#include "game/world/lines/forms/UICBeltUpgrade.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/event/EventManager.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/datatables/DRItem.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltCManagerProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/resources/EffectBase.h"
#include "game/services/ABTestManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/CameraScale.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lines/CBeltUpgradeSlot.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/forms/CBeltUpgradeCell.h"
#include "game/world/lines/forms/UICBetUpgradeItem.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/Joystick.h"

namespace Quindle
{

namespace
{
// Task-guide kinds of the second floor that these upgrades count towards.
constexpr int TaskHireAiPorter = 202;
constexpr int TaskUpgradeLine = 203;
// Reported once per paid level of the line; kinds 205 and 207 are reported TaskCountFor times per
// level, and the hire kinds only when the new unit was really made.
constexpr int TaskUpgradeAiPorter = 205;
constexpr int TaskHireOverseer = 206;
constexpr int TaskUpgradeOverseer = 207;
constexpr int LevelUpEffectAssetId = 12017;

// Level 1 stands in when there is no user data, and that keeps the agents' rows hidden, since
// AgentRowsOffered needs a level above 1.
int WorldLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

// Kept apart from WorldLevel: the choice of guide goes mostly by this value, while the offer of
// agents' rows and the arrows go by WorldLevel.
int MaxLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->MaxLevel() : 1;
}

WorldMainForm* MainForm(World* world)
{
    return world ? world->mainform : nullptr;
}

void FireCamera(std::unique_ptr<CameraScaleEvent> e)
{
    if (framework::EventManager* events = GameEntry::Event()) events->FireNow(nullptr, std::move(e));
}

// Moves a hand back and forth between two points, half a second each way, until its tween is
// killed. SetTarget ties the tween to the hand, which is what lets a later Kill(hand) find it.
void HandLoop(engine::ui::RectTransform& hand, engine::Vector2 from, engine::Vector2 to)
{
    hand.GetGameObject().SetActive(true);
    // An endless loop from an earlier guide would go on writing the position and fight the new
    // one, so it ends before the start point is set.
    engine::Tweens::Kill(hand);
    hand.SetAnchoredPosition(from);
    engine::DOAnchorPos(hand, to, 0.5f)
        .SetEase(engine::Ease::InSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(hand);
}

// Gives how many times one agent level counts towards its task. The level passed in is the one
// just reached: with the test group on, going from 4 to 5 counts 4 times and from 5 to 6 counts 5
// times; outside the group it is 1.
int TaskCountFor(int level)
{
    if (!ABTestManager::IsV509_2AiPorterAndOverseerLevelNum()) return 1;
    return level <= 5 ? 4 : 5;
}
} // namespace

// True once the screen has been closed through Close(), which stores the flag. False therefore
// means a first visit, and OpenDialogAction and LineSuccess use it that way to run the guide.
bool UICBeltUpgrade::IsShowBeltUpgrade()
{
    return ProxyManager::Settings().GetBool(ShowBeltUpgradeKey, false);
}

void UICBeltUpgrade::SetIsShowBeltUpgrade(bool value)
{
    ProxyManager::Settings().SetBool(ShowBeltUpgradeKey, value);
}

void UICBeltUpgrade::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    // The listeners hold this reference instead of a bare pointer and test it on each click, so a
    // click that finds no form does nothing.
    const engine::Ref<UICBeltUpgrade> self(this);
    for (const auto* b : {&Close1Btn, &Close2Btn})
        if (engine::ui::Button* button = b->Get())
            button->onClick.AddListener(
                [self]
                {
                    if (UICBeltUpgrade* f = self.Get()) f->Close();
                });
    if (engine::ui::Button* next = NextBtn.Get())
        next->onClick.AddListener(
            [self]
            {
                if (UICBeltUpgrade* f = self.Get()) f->ClickNextBtn();
            });
    if (engine::ui::Button* previous = PreBtn.Get())
        previous->onClick.AddListener(
            [self]
            {
                if (UICBeltUpgrade* f = self.Get()) f->ClickPreviewBtn();
            });
}

void UICBeltUpgrade::OnOpen(const framework::UserData& userData)
{
    const auto* data = framework::UserDataAs<UICBeltUpgradeData>(userData);
    // Missing data, or data of another type, gives the defaults: building 0, all three row kinds
    // listed and no manager rows.
    m_Data = data ? *data : UICBeltUpgradeData{};
    OpenDialogAction(m_Data);
    // Paired with RemoveEventListener in OnClose, which names the same event and the same
    // "UICBeltUpgrade" string; change both together.
    AddEventListener(Constant::Event::VideoTicketChange,
                     EventManager::EventDelegate::Bind<&UICBeltUpgrade::TicketChange>(this),
                     "UICBeltUpgrade");
    if (engine::Transform* mask = ClickMaskObj.Get()) mask->GetGameObject().SetActive(false);
}

// Does the real work of opening: stores the request, finds the line, fills the rows, then sets
// camera, guide, arrows and red point. The line must be found before anything that reads
// m_ConveyorBelt, and OnClose undoes the changes made here to the world and the main form.
void UICBeltUpgrade::OpenDialogAction(const UICBeltUpgradeData& data)
{
    // OnOpen passes m_Data itself, which makes this a harmless self-assignment; data from any
    // other caller is stored here, and the methods below read it from the member.
    m_Data = data;
    CBBulidingId = data.buildingId;
    // Emptied first because InitConveyorBelt leaves the reference alone when it fails; otherwise
    // the previous line would stay on screen under the new id.
    m_ConveyorBelt.Reset();
    AnalyticsEvents::RecordFactoryNewUpShow();
    // The base class is opened here and not in OnOpen, so it runs for every caller of this method.
    // It gets empty user data, as the request is already in m_Data.
    BaseDialog::OnOpen(framework::UserData());
    if (Joystick* stick = Joystick::Existing()) stick->StopBossMoving();
    // Comes before RefreshUpgradeCell, which hands the line, its item and its product row to the
    // cells.
    InitConveyorBelt();
    RefreshUpgradeCell();
    if (WorldMainForm* form = MainForm(WorldOf(*this))) form->HideLeftandRight();
    GuideTargets::RemovePoint(10);
    GuideTargets::RemovePoint(203);
    if (ConveyorBelt* belt = m_ConveyorBelt.Get())
    {
        FireCamera(CameraScaleEvent::ChangeScale(9, 0.5f));
        if (World* gm = WorldOf(*this)) gm->SetTarget(belt->GetCenterTrans(), E_CameLook::CenterSetting);
        // The line's own upgrade floor is hidden while the screen is up; OnClose shows it again.
        belt->ShowOrHideLevUpFloor(false);
    }
    // Both hands are hidden before a guide is chosen, because ShowGuide switches the player's hand
    // on again and a reused form may still show one from last time.
    if (engine::ui::RectTransform* hand = playerHand.Get()) hand->GetGameObject().SetActive(false);
    if (engine::ui::RectTransform* hand = GuildHand.Get()) hand->GetGameObject().SetActive(false);
    if (data.managerRows)
        ; // the guide points at the line's own row, which the manager's screen does not show
    else if (!IsShowBeltUpgrade() && MaxLevel() == 1)
        ShowGuide(true);
    else if (MaxLevel() == 2 && !GuideProgress::IsHadGuidedToRecruitment())
        ShowGuide(false);
    // Reads the guide progress and m_Data.managerRows, and finds the current line by CBBulidingId,
    // so it needs the request stored above.
    RefreshNextPreBtnState();
    if (ConveyorBelt* belt = m_ConveyorBelt.Get())
    {
        CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
        const CBLevelData* record = levels ? &levels->GetCBLevelData(belt->buildingId) : nullptr;
        // The list of upgradable lines is needed only for its size: the analytics call is told
        // whether there is more than one.
        const std::size_t upgradable =
            CBeltUpgradeHelper::Instance().GetCanUpgradeCBelts(WorldOf(*this)).size();
        AnalyticsEvents::RecordProductLineUpgradePop(
            dRConveyoProduct ? dRConveyoProduct->ProductName() : std::string(), belt->GetLevel(),
            belt->WorkerCount(), ProductLineUpgradeFromName(data.productLineUpgradeFromType), upgradable > 1,
            record ? record->CBeltAIPorterLev : 0, record ? record->CBeltOverseerLev : 0,
            BeltUpgradeCell ? BeltUpgradeCell->LineRecordModeStr() : "video",
            AIPorterUpgradeCell ? AIPorterUpgradeCell->PorterBtnRecordStr() : "none",
            OverseerUpgradeCell ? OverseerUpgradeCell->OverSeerBtnRecordStr() : "none");
    }
    if (engine::ui::RectTransform* red = RedPointRectT.Get())
    {
        const bool shown = data.redPointGuideType != CBeltUpgradeRedPointGuideType::Null;
        red->GetGameObject().SetActive(shown);
        // Each step of the enum's value lowers the dot by 110: a value of 1 gives y = -136 and 2
        // gives y = -246. The x of 66 is the one the layout gives the dot.
        if (shown) red->SetAnchoredPosition({66, -110.0f * static_cast<float>(data.redPointGuideType) - 26});
    }
}

// Turns CBBulidingId into the line, its product row and its item. On failure it logs and returns
// with m_ConveyorBelt still empty, and the other methods treat an empty line as nothing to do.
void UICBeltUpgrade::InitConveyorBelt()
{
    World* gm = WorldOf(*this);
    // The cast also gives null when the id belongs to a building that is not a production line, so
    // that case ends in the same error as an unknown id.
    auto* belt = gm ? dynamic_cast<ConveyorBelt*>(gm->GetBuildingByID(CBBulidingId)) : nullptr;
    if (!belt)
    {
        engine::Log::Error("The line upgrade screen found no production line " +
                           std::to_string(CBBulidingId));
        return;
    }
    m_ConveyorBelt = belt;
    // This one product number is the key for both lookups: it is compared with TrueProduct() in
    // the product table and used as the row id in the item table.
    const int product = belt->TrueProductOfLine();
    const auto* products = ProxyManager::Table<DRConveyoProduct>();
    dRConveyoProduct = products ? products->GetDataRow([product](const DRConveyoProduct& r)
                                                       { return r.TrueProduct() == product; })
                                : nullptr;
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    // Stays null when the proxy, its table or the row is missing. The form holds a plain pointer
    // to a table row and does not own it.
    m_CreateItem = items && items->ItemTables ? items->ItemTables->GetDataRow(product) : nullptr;
}

bool UICBeltUpgrade::AgentRowsOffered() const
{
    // The rows of belt agents the world cannot make yet would take payment for nothing.
    return WorldLevel() > 1 && UnitCreator::Instance().CanMake(MadeUnit::BeltPorter) &&
           UnitCreator::Instance().CanMake(MadeUnit::BeltOverseer);
}

// Shows the rows that apply, fills them and hooks up what a successful payment does. It can run
// any number of times while the screen is open: on a ticket change and after each upgrade it draws
// everything again from the current levels.
void UICBeltUpgrade::RefreshUpgradeCell()
{
    ConveyorBelt* belt = m_ConveyorBelt.Get();
    const auto listed = [this](UpgradeCellType t)
    { return std::find(m_Data.CellType.begin(), m_Data.CellType.end(), t) != m_Data.CellType.end(); };
    const engine::Ref<UICBeltUpgrade> self(this);
    if (CBeltUpgradeCell* line = BeltUpgradeCell.Get())
    {
        // The list in m_Data.CellType decides about the line's row alone; the agents' rows below
        // follow the agents flag.
        line->GetGameObject().SetActive(listed(UpgradeCellType::CBelt));
        if (listed(UpgradeCellType::CBelt))
        {
            line->RefreshUI(belt, m_CreateItem, dRConveyoProduct, m_Data.productLineUpgradeFromType);
            // Set anew on each refresh, replacing the previous callback, so a payment leads to one
            // LineSuccess however often the row was refreshed.
            line->SuccessBlock = [self]
            {
                if (UICBeltUpgrade* f = self.Get()) f->LineSuccess();
            };
        }
    }
    // Both agents' rows appear or vanish together, and the manager's screen never has them.
    const bool agents = AgentRowsOffered() && !m_Data.managerRows;
    for (CBeltUpgradeCell* cell : {AIPorterUpgradeCell.Get(), OverseerUpgradeCell.Get()})
    {
        if (!cell) continue;
        cell->GetGameObject().SetActive(agents);
        if (!agents) continue;
        cell->RefreshUI(belt, m_CreateItem, dRConveyoProduct, m_Data.productLineUpgradeFromType);
        // Worked out now and captured by value, so the callback need not reach back into the cell
        // to learn which agent was paid for.
        const bool overseer = cell->Type == UpgradeCellType::Overseer;
        cell->SuccessBlock = [self, overseer]
        {
            if (UICBeltUpgrade* f = self.Get()) f->AgentSuccess(overseer);
        };
    }
    for (const auto& item : ManagerItems)
        if (UICBetUpgradeItem* row = item.Get()) row->GetGameObject().SetActive(m_Data.managerRows);
    if (m_Data.managerRows) FreshManagerItems();
    // Must come last: it stacks the rows by their active state, which the lines above have just
    // set.
    FitSheet();
}

// The two prices come from different sources: cash from the world's level, diamonds from the level
// this improvement has reached on this line. Without the manager data every row is left as it was.
void UICBeltUpgrade::FreshManagerItems()
{
    CBeltCManagerProxy* managers = ProxyManager::Get<CBeltCManagerProxy>();
    for (const auto& item : ManagerItems)
    {
        UICBetUpgradeItem* row = item.Get();
        if (!row || !managers) continue;
        const CBCUpgradeType type = row->_CBCUpgradeType;
        const int level = managers->GetCurrentUpgradeLevel(CBBulidingId, type);
        row->SetItem(type, UICBetUpgradeItem::CashPrice(WorldLevel()), UICBetUpgradeItem::DiamondPrice(level),
                     *this, level != 0, UICBetUpgradeItem::EffectText(type, level));
    }
}

// With the line's row alone the sheet is 150 + 250 + 10 = 410 high, with three agent-screen rows
// 910, and with the manager's three rows alone 150 + 930 + 10 = 1090.
void UICBeltUpgrade::FitSheet()
{
    // The rows shown stack from the sheet's top, and the sheet is as tall as they need.
    float y = SheetTop;
    int shown = 0;
    const auto stack = [&](engine::Component* row, float height)
    {
        // A hidden row takes no room: y stays where it is, so the next shown row moves up into the
        // gap.
        if (!row || !row->GetGameObject().ActiveSelf()) return;
        auto& rect = static_cast<engine::ui::RectTransform&>(row->GetTransform());
        // Only y is changed. It is negative because the rows hang from the sheet's top edge and y
        // counts the room already used below it.
        rect.SetAnchoredPosition({rect.GetAnchoredPosition().x, -y});
        y += height;
        ++shown;
    };
    for (CBeltUpgradeCell* cell :
         {BeltUpgradeCell.Get(), AIPorterUpgradeCell.Get(), OverseerUpgradeCell.Get()})
        stack(cell, RowHeight);
    for (const auto& item : ManagerItems)
        stack(item.Get(), ManagerRowHeight);
    // With no row shown the sheet keeps the height of one line row, 410, instead of shrinking to
    // its header.
    const float height = (shown > 0 ? y : SheetTop + RowHeight) + SheetFoot;
    // The background is a child with a size of its own, so it has to be given the same height as
    // the panel. The layout must keep the name "Background" for this lookup to work.
    for (engine::Transform* t : {panel.Get(), panel ? panel->Find("Background") : nullptr})
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(t))
            rect->SetSizeDelta({rect->GetSizeDelta().x, height});
}

// Starts the pointing hand at a row's payment, prepares the second hand and closes the way out for
// GuideWayOutSeconds. With true the hand moves between y = 12 and 32, with false between 120 and
// 140, the added 55 included.
void UICBeltUpgrade::ShowGuide(bool isPosDown)
{
    const float y1 = isPosDown ? -43.0f : 65.0f;
    const float y2 = isPosDown ? -23.0f : 85.0f;
    if (engine::ui::RectTransform* hand = playerHand.Get())
        HandLoop(*hand, {55, y1 + noVipAddVectorY}, {15, y2 + noVipAddVectorY});
    if (engine::ui::RectTransform* hand = GuildHand.Get())
    {
        // The second hand is set moving here but not made visible; SetGuideClosing does that once
        // the player has paid.
        engine::Tweens::Kill(*hand);
        hand->SetAnchoredPosition({-50, -43});
        engine::DOAnchorPos(*hand, {-30, -33}, 0.5f)
            .SetEase(engine::Ease::InSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(*hand);
    }
    // One close button is hidden and the other stays visible but dead. SetGuideClosing or the
    // timer below restores both, whichever comes first.
    if (engine::ui::Button* c2 = Close2Btn.Get()) c2->GetGameObject().SetActive(false);
    if (engine::ui::Button* c1 = Close1Btn.Get()) c1->SetInteractable(false);
    if (engine::Engine* e = engine::Engine::Current())
    {
        const engine::Ref<UICBeltUpgrade> self(this);
        engine::TimerService::Options options;
        options.owner = this;
        e->Timers().Register(
            GuideWayOutSeconds,
            [self]
            {
                UICBeltUpgrade* form = self.Get();
                if (!form) return;
                if (engine::ui::Button* c2 = form->Close2Btn.Get()) c2->GetGameObject().SetActive(true);
                if (engine::ui::Button* c1 = form->Close1Btn.Get()) c1->SetInteractable(true);
            },
            options);
    }
}

// Second half of the guide, after the payment: the pointing hand goes, both ways out come back,
// and the hand by the close button appears. Its movement was started by ShowGuide.
void UICBeltUpgrade::SetGuideClosing()
{
    if (engine::ui::RectTransform* hand = playerHand.Get()) hand->GetGameObject().SetActive(false);
    if (engine::ui::Button* c2 = Close2Btn.Get()) c2->GetGameObject().SetActive(true);
    if (engine::ui::Button* c1 = Close1Btn.Get()) c1->SetInteractable(true);
    if (engine::ui::RectTransform* hand = GuildHand.Get()) hand->GetGameObject().SetActive(true);
}

// A call for another kind than the one this screen was opened with is ignored, so paying in one
// row does not remove a dot that points at a different one.
void UICBeltUpgrade::TryClearRedPoint(CBeltUpgradeRedPointGuideType type)
{
    if (type != m_Data.redPointGuideType) return;
    if (engine::ui::RectTransform* red = RedPointRectT.Get()) red->GetGameObject().SetActive(false);
}

void UICBeltUpgrade::TicketChange(const EventArgList&)
{
    RefreshUpgradeCell();
}

void UICBeltUpgrade::LevUpRefresh()
{
    if (WorldMainForm* form = MainForm(WorldOf(*this))) form->RefreshSlot(CBeltUpgradeSlot::SlotName);
}

// Raises the line by one level and tells the world about it. Without the level data or the line it
// returns before anything has changed.
void UICBeltUpgrade::LevUp()
{
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    ConveyorBelt* belt = m_ConveyorBelt.Get();
    if (!levels || !belt) return;
    // The stored level goes up first, so that the slot refresh, the line and the level pop-up
    // below all run after the record has changed.
    levels->SetDataLevelUp(CBBulidingId);
    WorldSound::Play(UpgradeSoundId);
    LevUpRefresh();
    belt->LevelUp(true);
    GuideProgress::TryDoneTaskGuide(TaskUpgradeLine);
    // The empty last argument means no callback: the camera is already on the line, while the
    // agents' upgrades pass ShowCameraFollow here.
    CBeltUpgradeHelper::Instance().TryShowLevelPointUI(UpgradeCellType::CBelt, belt, m_CreateItem, {});
}

void UICBeltUpgrade::LineSuccess()
{
    ConveyorBelt* belt = m_ConveyorBelt.Get();
    if (!belt) return;
    // Read before LevUp, because the bar has to start from the old level.
    const int L = belt->GetLevel();
    LevUp();
    if (!IsShowBeltUpgrade() && MaxLevel() <= 2) SetGuideClosing();
    const CBeltUpgradeHelper& rules = CBeltUpgradeHelper::Instance();
    const engine::Ref<UICBeltUpgrade> self(this);
    if (CBeltUpgradeCell* cell = BeltUpgradeCell.Get())
        cell->MovingProgress(
            rules.GetSliderValue(UpgradeCellType::CBelt, L, belt),
            rules.GetSliderValue(UpgradeCellType::CBelt, std::min(L + 1, belt->GetLevel()), belt),
            [self]
            {
                if (UICBeltUpgrade* f = self.Get()) f->RefreshUpgradeCell();
            });
    // Looked up after LevUp, so the event reports the levels as they stand after the payment, like
    // belt->GetLevel() below.
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    const CBLevelData* record = levels ? &levels->GetCBLevelData(belt->buildingId) : nullptr;
    AnalyticsEvents::RecordProductLineUpgradeSuccess(
        dRConveyoProduct ? dRConveyoProduct->ProductName() : std::string(), belt->GetLevel(),
        belt->WorkerCount(), "video", engine::Decimal(0), record ? record->CBeltAIPorterLev : 0,
        record ? record->CBeltOverseerLev : 0, "line", "");
    EventManager::Instance().NotifyEvent(Constant::Event::BeltUpgraded);
}

// Raises the porter's level and then either creates him or marks the upgrade on the unit already
// there. LevOverseer follows the same steps with the overseer's data, so a change here usually
// belongs there too.
void UICBeltUpgrade::LevAiporter()
{
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    ConveyorBelt* belt = m_ConveyorBelt.Get();
    if (!levels || !belt) return;
    levels->SetAiporterLevelUp(CBBulidingId);
    WorldSound::Play(UpgradeSoundId);
    // Read after the raise, so 1 means he has just been hired and anything higher means he was
    // already working.
    const int P = levels->GetCurrentCBeltAIPorterLevel(CBBulidingId);
    if (P == 1)
    {
        // The hire counts for the task only if the unit was really created.
        if (belt->CreatCBeltAIPorter()) GuideProgress::TryDoneTaskGuide(TaskHireAiPorter);
    }
    else if (TUnit* porter = belt->CBeltAIPorter())
    {
        if (EffectBase* fx = UnitCreator::Instance().CreateEffect(LevelUpEffectAssetId, nullptr))
            fx->GetTransform().SetPosition(porter->GetTransform().GetPosition());
        // Reached only when the line has its porter; with no unit there is neither an effect nor
        // any task progress.
        for (int i = 0; i < TaskCountFor(P); ++i)
            GuideProgress::TryDoneTaskGuide(TaskUpgradeAiPorter);
    }
    const engine::Ref<UICBeltUpgrade> self(this);
    CBeltUpgradeHelper::Instance().TryShowLevelPointUI(UpgradeCellType::AIPorter, belt, m_CreateItem,
                                                       [self]
                                                       {
                                                           if (UICBeltUpgrade* f = self.Get())
                                                               f->ShowCameraFollow(UpgradeCellType::AIPorter);
                                                       });
}

// The overseer's counterpart of LevAiporter: level 1 creates him, higher levels play the effect on
// him and count the upgrade task TaskCountFor times.
void UICBeltUpgrade::LevOverseer()
{
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    ConveyorBelt* belt = m_ConveyorBelt.Get();
    if (!levels || !belt) return;
    levels->SetOverseerDataLevelUp(CBBulidingId);
    WorldSound::Play(UpgradeSoundId);
    const int O = levels->GetCurrentCBeltOverseerLevel(CBBulidingId);
    if (O == 1)
    {
        if (belt->CreatCBeltOverseer()) GuideProgress::TryDoneTaskGuide(TaskHireOverseer);
    }
    else if (TUnit* overseer = belt->CBeltOverseer())
    {
        if (EffectBase* fx = UnitCreator::Instance().CreateEffect(LevelUpEffectAssetId, nullptr))
            fx->GetTransform().SetPosition(overseer->GetTransform().GetPosition());
        for (int i = 0; i < TaskCountFor(O); ++i)
            GuideProgress::TryDoneTaskGuide(TaskUpgradeOverseer);
    }
    const engine::Ref<UICBeltUpgrade> self(this);
    CBeltUpgradeHelper::Instance().TryShowLevelPointUI(UpgradeCellType::Overseer, belt, m_CreateItem,
                                                       [self]
                                                       {
                                                           if (UICBeltUpgrade* f = self.Get())
                                                               f->ShowCameraFollow(UpgradeCellType::Overseer);
                                                       });
}

// Handles a successful payment for either agent: raises the level, moves the guides on, then
// brings the row up to date. The level is read on both sides of the raise because the bar needs
// its two ends.
void UICBeltUpgrade::AgentSuccess(bool overseer)
{
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    ConveyorBelt* belt = m_ConveyorBelt.Get();
    if (!levels || !belt) return;
    const int before = overseer ? levels->GetCurrentCBeltOverseerLevel(CBBulidingId)
                                : levels->GetCurrentCBeltAIPorterLevel(CBBulidingId);
    if (overseer)
        LevOverseer();
    else
        LevAiporter();
    const int now = overseer ? levels->GetCurrentCBeltOverseerLevel(CBBulidingId)
                             : levels->GetCurrentCBeltAIPorterLevel(CBBulidingId);
    if (MaxLevel() == 2)
    {
        // The first porter hired, before the overseer guide is done, makes the world check what
        // depends on floor 1027, and the result is saved at once.
        if (!overseer && now == 1 && !GuideProgress::IsHadGuidedToOverseer())
            if (World* gm = WorldOf(*this))
                if (const PriceFloorPoolTransform* floor = gm->GetPriceFloorPoolTransform(Level2GuideFloor))
                {
                    gm->CheckUnlockDependence(*floor);
                    if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>()) proxy->SaveUnlockData();
                }
        if (!overseer && !GuideProgress::IsHadGuidedToRecruitment())
        {
            // Stored before the next guide starts, so the recruitment guide does not come back
            // when the screen is opened again. ShowGuide(true) then sets the hand going once more
            // if the overseer is still to be guided to.
            GuideProgress::SetIsHadGuidedToRecruitment(true);
            if (!GuideProgress::IsHadGuidedToOverseer()) ShowGuide(true);
        }
    }
    // Paying for the overseer ends the whole guide: the flag is stored, the way out returns, and
    // the hand by the close button shows.
    if (overseer && WorldLevel() == 2 && !GuideProgress::IsHadGuidedToOverseer())
    {
        GuideProgress::SetIsHadGuidedToOverseer(true);
        SetGuideClosing();
    }
    const engine::Ref<UICBeltUpgrade> self(this);
    const auto refresh = [self]
    {
        if (UICBeltUpgrade* f = self.Get()) f->RefreshUpgradeCell();
    };
    CBeltUpgradeCell* cell = overseer ? OverseerUpgradeCell.Get() : AIPorterUpgradeCell.Get();
    const UpgradeCellType type = overseer ? UpgradeCellType::Overseer : UpgradeCellType::AIPorter;
    // A new hire has no earlier stage for the bar to start from, so the row is redrawn at once.
    // From 0 to 1 there is no movement; from 3 to 4 the bar moves first and the refresh follows.
    if (now <= 1 || !cell)
    {
        refresh();
        return;
    }
    const CBeltUpgradeHelper& rules = CBeltUpgradeHelper::Instance();
    cell->MovingProgress(rules.GetSliderValue(type, before, belt), rules.GetSliderValue(type, now, belt),
                         refresh);
}

// Turns the camera to the agent, then brings it back to the line after CameraReturnSeconds. If the
// unit is missing the camera stays where it is, though the sound and the timer still run.
void UICBeltUpgrade::ShowCameraFollow(UpgradeCellType cellType)
{
    ConveyorBelt* belt = m_ConveyorBelt.Get();
    World* gm = WorldOf(*this);
    if (!belt || !gm) return;
    TUnit* agent = cellType == UpgradeCellType::Overseer ? belt->CBeltOverseer() : belt->CBeltAIPorter();
    if (agent) gm->SetTarget(&agent->GetTransform(), E_CameLook::CenterSetting);
    WorldSound::Play(FocusSoundId);
    // A second upgrade within the delay restarts it; otherwise the older timer would pull the
    // camera off the new agent too early.
    if (CameraFollowDelayTimer) CameraFollowDelayTimer->Cancel();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    const engine::Ref<UICBeltUpgrade> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    CameraFollowDelayTimer = e->Timers().Register(
        CameraReturnSeconds,
        [self]
        {
            UICBeltUpgrade* f = self.Get();
            if (!f) return;
            if (engine::Transform* mask = f->ClickMaskObj.Get()) mask->GetGameObject().SetActive(false);
            // A form that is no longer visible must not pull the camera back to its line, since
            // OnClose has handed the view on by then.
            if (f->GetGameObject().ActiveInHierarchy())
                if (ConveyorBelt* b = f->m_ConveyorBelt.Get())
                    if (World* g = WorldOf(*f)) g->SetTarget(b->GetCenterTrans(), E_CameLook::CenterSetting);
        },
        options);
}

// Both arrows are hidden first, so every early return below leaves them hidden.
void UICBeltUpgrade::RefreshNextPreBtnState()
{
    if (engine::ui::Button* b = PreBtn.Get()) b->GetGameObject().SetActive(false);
    if (engine::ui::Button* b = NextBtn.Get()) b->GetGameObject().SetActive(false);
    // The manager's screen is his line's: it steps to no other.
    if (m_Data.managerRows) return;
    // On world level 2 the arrows stay away until both guides are done, which keeps the player on
    // the line being explained.
    if (WorldLevel() == 2 &&
        !(GuideProgress::IsHadGuidedToOverseer() && GuideProgress::IsHadGuidedToRecruitment()))
        return;
    const std::vector<ConveyorBelt*>& lines =
        CBeltUpgradeHelper::Instance().GetCanUpgradeCBelts(WorldOf(*this));
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [this](ConveyorBelt* b) { return b->buildingId == CBBulidingId; });
    if (it == lines.end()) return;
    const auto at = it - lines.begin();
    // With three lines, the first has only the next arrow, the middle one both, and the last only
    // the previous one, as 2 + 1 < 3 is false.
    if (engine::ui::Button* b = PreBtn.Get()) b->GetGameObject().SetActive(at > 0);
    if (engine::ui::Button* b = NextBtn.Get())
        b->GetGameObject().SetActive(at + 1 < static_cast<long>(lines.size()));
}

// Moves to the neighbouring upgradable line, -1 for back and 1 for on, by closing this form and
// opening the dialog for the other id. At either end of the list nothing happens.
void UICBeltUpgrade::StepTo(int direction)
{
    World* gm = WorldOf(*this);
    // A line at its top level is handled apart from the list search: the screen closes in full and
    // the upgrade slot is asked to open one instead.
    if (CBeltUpgradeHelper::Instance().IsLevelMax(CBBulidingId))
    {
        Close();
        if (MainForm(gm))
            CBeltUpgradeSlot::OpenUpgrade(gm, true, static_cast<int>(CBeltUpgradeRedPointGuideType::Null));
        return;
    }
    // Taken as a copy, unlike in RefreshNextPreBtnState, so the list in hand stays the same
    // whatever the helper does later in this method.
    const std::vector<ConveyorBelt*> lines = CBeltUpgradeHelper::Instance().GetCanUpgradeCBelts(gm);
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [this](ConveyorBelt* b) { return b->buildingId == CBBulidingId; });
    if (it == lines.end()) return;
    const long at = (it - lines.begin()) + direction;
    if (at < 0 || at >= static_cast<long>(lines.size())) return;
    ConveyorBelt* neighbour = lines[static_cast<std::size_t>(at)];
    if (gm) gm->SetTarget(neighbour->GetCenterTrans(), E_CameLook::CenterSetting);
    // The id and the index are taken while this form still stands for the old line; the index is
    // the place of the line being left, not of the new one.
    const int id = neighbour->buildingId;
    const int index = GetCBeltIndex();
    // Names the base version on purpose of skipping Close() below: stepping to another line
    // neither stores the "shown" flag there nor records a click on close.
    UGuiForm::Close(true);
    CBeltUpgradeHelper::Instance().OpenUpgradeDialog(id, ProductLineUpgradeFromType::change,
                                                     CBeltUpgradeRedPointGuideType::Null);
    AnalyticsEvents::RecordProductLineUpgradeChange(index);
}

void UICBeltUpgrade::ClickNextBtn()
{
    StepTo(1);
}

void UICBeltUpgrade::ClickPreviewBtn()
{
    StepTo(-1);
}

// Counts the upgraded lines up to and including the current one, so places start at 1. If the
// registry holds an unupgraded line, then B, then C, the answer for C is 2. A current line that is
// itself not upgraded adds nothing, so 0 is possible; -1 means no world or no such line.
int UICBeltUpgrade::GetCBeltIndex() const
{
    const World* gm = WorldOf(*this);
    if (!gm) return -1;
    int count = 0;
    for (ConveyorBelt* belt : gm->Registry().Units<ConveyorBelt>())
    {
        const int asset = belt->buildingPoolTransform.AssetId;
        if (asset != ConveyorBelt::NotUpgradedAssetA && asset != ConveyorBelt::NotUpgradedAssetB) ++count;
        if (belt->buildingId == CBBulidingId) return count;
    }
    return -1;
}

// The player's way out: closes the form, stores that the screen has been seen, and records the
// click. The clean-up of world and camera is in OnClose, which also serves closings that do not
// pass through here.
void UICBeltUpgrade::Close()
{
    ConveyorBelt* belt = m_ConveyorBelt.Get();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    const int level = belt ? belt->GetLevel() : 1;
    const int max = levels ? levels->GetCbeltLevelMax() : 20;
    BaseDialog::Close();
    SetIsShowBeltUpgrade(true);
    if (engine::ui::RectTransform* hand = GuildHand.Get()) hand->GetGameObject().SetActive(false);
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const CBLevelData* record = levels && belt ? &levels->GetCBLevelData(belt->buildingId) : nullptr;
    // The next level is held to the maximum: at 19 of 20 it reports 20, and at 20 of 20 it reports
    // 20 again.
    AnalyticsEvents::RecordProductLineUpgradePopClick(
        dRConveyoProduct ? dRConveyoProduct->ProductName() : std::string(), level, std::min(level + 1, max),
        user && user->Diamond() >= 0, belt ? belt->WorkerCount() : 0, "close", engine::Decimal(0),
        record ? record->CBeltAIPorterLev : 0, record ? record->CBeltOverseerLev : 0, "",
        ProductLineUpgradeFromName(m_Data.productLineUpgradeFromType));
}

// Undoes what OpenDialogAction did to the camera, the line's floor and the main form, and drops
// the listener and the timer. It must cope with an empty line and with no world.
void UICBeltUpgrade::OnClose(bool isShutdown, const framework::UserData& userData)
{
    FireCamera(CameraScaleEvent::ResetScale());
    World* gm = WorldOf(*this);
    if (gm) gm->SetBoss();
    if (ConveyorBelt* belt = m_ConveyorBelt.Get()) belt->ShowOrHideLevUpFloor(true);
    auto& settings = ProxyManager::Settings();
    // Runs once, on world level 1: the stored key stops it from repeating, and the unlock check
    // for floor 1003 is saved straight away.
    if (WorldLevel() == 1 && !settings.GetBool(GuideUpgradeLevel1Key, false) && gm)
    {
        settings.SetBool(GuideUpgradeLevel1Key, true);
        if (const PriceFloorPoolTransform* floor = gm->GetPriceFloorPoolTransform(Level1GuideFloor))
        {
            gm->CheckUnlockDependence(*floor);
            if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>()) proxy->SaveUnlockData();
        }
    }
    if (WorldMainForm* form = MainForm(gm))
    {
        form->ShowLeftandRight();
        form->RefreshSlot(CBeltUpgradeSlot::SlotName);
    }
    // Skipped at shutdown, when play is not to be resumed.
    if (gm && !isShutdown) gm->SetGameState(GameState::Playing);
    RemoveEventListener(Constant::Event::VideoTicketChange, "UICBeltUpgrade");
    if (engine::Transform* mask = ClickMaskObj.Get()) mask->GetGameObject().SetActive(false);
    // Without this the pending return would still fire after closing; the handle is then dropped
    // so the next opening starts without a timer.
    if (CameraFollowDelayTimer) CameraFollowDelayTimer->Cancel();
    CameraFollowDelayTimer.reset();
    BaseDialog::OnClose(isShutdown, userData);
}

} // namespace Quindle
