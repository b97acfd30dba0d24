// The idle world's controller: start-up from the saved state, the fixed-step moves, the registries and the
// unlock of paid price floors up to the next level.
#include "game/world/level/GameManager.h"
#include "game/world/kernel/WorldSeat.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/app/RunReport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/resource/Asset.h"
#include "framework/ui/UIManager.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ObjectExtensions.h"
#include "game/core/ProxyManager.h"
#include "game/core/TransformUtility.h"
#include "game/datatables/DRLevel.h"
#include "game/datatables/DRProps.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltCManagerProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/economy/UserProxy.h"
#include "game/resources/AssetTableRegistry.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/resources/ResourceExtension.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/AdExpManagerV512.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/analytics/MilestoneEvents.h"
#include "game/services/forms/ScoreGuideUI.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/forms/CheckNetwalkDialog.h"
#include "game/world/boosts/AutoCollectSlot.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/Floor.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldScreens.h"
#include "game/world/level/CameraSight.h"
#include "game/world/level/LevelEnvironment.h"
#include "game/world/level/LevelIncomeManager.h"
#include "game/world/lifts/LiftBase.h"
#include "game/world/lifts/UpDownLift.h"
#include "game/world/lines/CBeltManager.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/lines/Worker.h"
#include "game/world/media/WorldSound.h"
#include "game/world/pads/PriceFloor.h"
#include "game/world/player/Boss.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/player/Joystick.h"
#include "game/world/player/PlayerBuffHelper.h"
#include "game/world/player/Transportation.h"
#include "game/world/stores/StoreUnits.h"
#include "game/world/widgets/CarryProgressBar.h"

namespace Quindle
{

namespace
{
// Runs a level of the idle world, from the saved state to the change to the next level. Awake
// makes this world known to its helpers; Start then loads the level's row and layout, and from
// them the character, the environment and the saved buildings and price floors. Units enter the
// lists and the registry through OnElementCreate and leave through OnUnitRecycle.
// CreateUnlockBuilding turns a paid price floor into buildings and updates the saved lists, which
// InitBuildings reads back. EnterNewLevel clears the world and repeats the set-up in the same
// order, since the layout must be loaded before anything is placed.
constexpr int DefaultSkinAssetId = 24000;
constexpr int UnlockSoundId = 2009;

UserProxy* User()
{
    return ProxyManager::Get<UserProxy>();
}

BuildingProxy* Buildings()
{
    return ProxyManager::Get<BuildingProxy>();
}

// Gives 1 when there is no user data, so callers compare the number without a null check. It is
// read afresh at each call: in EnterNewLevel the answer changes once AddLevel has run, which is
// why that method keeps the old number in `before`.
int CurrentLevelNumber()
{
    const UserProxy* user = User();
    return user ? user->Level() : 1;
}

bool StartsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

// An id the asset table lacks gives an empty string. That matches neither of the prefixes tested
// in this code, so an unknown asset counts as neither a belt nor a worker.
std::string AssetNameOf(int assetId)
{
    const auto info = AssetTableRegistry::AssetInfoByAssetID(assetId);
    return info ? info->NameWithoutExtension() : std::string();
}

framework::SettingManager& Settings()
{
    return ProxyManager::Settings();
}
// How high a staged piece's pictures reach above its ground, in its own units (the top of its highest
// picture, a billboard or a character's part; its parts are only turned about the vertical, which leaves
// heights as they are).
float PictureTop(const engine::Transform& piece)
{
    // Starting from zero means that a piece without visible pictures, or with pictures below its
    // ground, gives 0. ShowBuildingUnlockBubble takes 0 as "no height limit".
    float top = 0;
    for (engine::Renderer2D* r : piece.GetGameObject().GetComponentsInChildren<engine::Renderer2D>())
    {
        const engine::SpritePtr* slot = r->SpriteSlot();
        if (!slot || !*slot || !r->IsActiveAndEnabled()) continue;
        const engine::Sprite& s = **slot;
        const auto* billboard = dynamic_cast<const engine::BillboardRenderer*>(r);
        const float h =
            billboard && billboard->size.x > 0 && billboard->size.y > 0 ? billboard->size.y : s.WorldSize().y;
        // The part of the picture above its pivot: 2 high with a pivot at 0.25 reaches 1.5. The
        // loop carries that height up through the parents, so 1.5 under a local scale of 2 at
        // height 1 becomes 1 + 2 * 1.5 = 4. It stops before `piece`, whose own scale the caller
        // applies.
        float y = h * (1 - s.pivot.y);
        for (const engine::Transform* t = &r->GetTransform(); t && t != &piece; t = t->GetParent())
            y = t->GetLocalPosition().y + t->GetLocalScale().y * y;
        top = std::max(top, y);
    }
    return top;
}

} // namespace

GameManager* GameManager::Instance()
{
    return s_instance.Get();
}

LevelIncome* GameManager::Income() const
{
    return LevelIncomeManager::Instance();
}

void GameManager::StopBossMoving()
{
    if (Joystick* joystick = Joystick::Existing()) joystick->StopBossMoving();
}

// Asks the environment's own surface for a bake. Before an environment stands, or if it has no
// surface component, the call does nothing.
void GameManager::RebakeGround()
{
    if (LevelEnvironment* env = environment.Get())
        if (auto* surface = env->GetGameObject().GetComponent<engine::NavSurface>()) surface->RequestBake();
}

// ---- Life

void GameManager::Awake()
{
    s_instance = this;
    WorldSeat::Seat(*this);
    m_registry.Reset();
    UnitCreator::Instance().world = this;
    // A joystick the floating layer made for an earlier level walks this level's character now.
    if (Joystick* joystick = Joystick::Existing()) joystick->EnterWorld(*this);
    // The forms open over this level's world from now on, and ask it.
    if (framework::UIManager* ui = GameEntry::UI())
        if (engine::GameObject* root = ui->InstanceRoot()) ShowScreensOver(*root, *this);
    screenRect = {0, 0, static_cast<float>(engine::Screen::Width()),
                  static_cast<float>(engine::Screen::Height())};
    if (engine::Camera* camera = mainCamera.Get()) TransformUtility::ScenceCamera = camera;
    RegisterReport();
}

void GameManager::OnDestroy()
{
    // The section's callback belongs to this manager, so it goes with it. The id also serves as
    // the "registered" mark that RegisterReport tests, hence the reset to zero.
    if (m_reportSection) engine::RunReport::RemoveSection(m_reportSection);
    m_reportSection = 0;
    // Cleared only while the creator still points here: if another manager has taken the place in
    // its own Awake, its link must survive the end of this one.
    if (UnitCreator::HasInstance() && UnitCreator::Instance().world == this)
        UnitCreator::Instance().world = nullptr;
}

void GameManager::LoadCurrentLevel()
{
    const auto* table = ProxyManager::Table<DRLevel>();
    const int level = CurrentLevelNumber();
    // A missing row leaves the layout null as well, so a layout that is there proves that the row
    // is too. Start and EnterNewLevel rely on this when they test the layout alone.
    m_currentLevel = table ? table->GetDataRow(level) : nullptr;
    m_currentLevelConfig = m_currentLevel ? LevelConfig::Load(m_currentLevel->LevelConfigId()) : nullptr;
    if (!m_currentLevel)
        engine::Log::Error("World level " + std::to_string(level) + " has no row in the level table");
    if (PrefabPoolManager* pools = UnitCreator::Pools()) pools->InitForLevel(level);
}

void GameManager::Start()
{
    UserProxy* user = User();
    BuildingProxy* buildings = Buildings();
    if (user) user->ProcessOldUserBeforeCombineLv2();
    // A set flag moves the player up one level before LoadCurrentLevel reads the number. Dropping
    // the building list makes the code below take the new-level branch, and clearing the flag
    // keeps the step from being repeated at the next start. At the highest level the flag has no
    // effect.
    if (Settings().GetBool(Constant::Setting::HasUnlockedLiftInTheLastLevel) && user &&
        user->Level() < LevelConfig::LevelCount())
    {
        user->AddLevel(1);
        if (buildings) buildings->Buildings.reset();
        Settings().SetBool(Constant::Setting::HasUnlockedLiftInTheLastLevel, false);
    }
    LoadCurrentLevel();
    // This exit must come before the set-up: InitEnvironment dereferences the layout without a
    // test of its own, and both branches below use the building proxy.
    if (!m_currentLevelConfig || !buildings)
    {
        engine::Log::Error("The idle world cannot start: its level has no layout");
        return;
    }
    // A saved building list means a level in progress.
    if (buildings->Buildings)
    {
        engine::Transform* root = buildingRoot.Get();
        // The layout gives places relative to the building root, while the character is made
        // without a parent, so the point is turned into a world position first. Without a root the
        // two are taken as the same.
        InitPlayer(root ? root->TransformPoint(m_currentLevelConfig->PlayerInitPosition)
                        : m_currentLevelConfig->PlayerInitPosition);
        if (Boss* b = boss()) InitCamera(b->GetTransform());
        InitEnvironment(false);
        SetGameState(GameState::Playing);
    }
    else
    {
        // Hands the new layout to the proxy. InitBuildings below makes the units from the proxy's
        // lists, so a new level and a saved one share that path from there on.
        buildings->EnterNewLevel(m_currentLevelConfig->ToStageLayout());
        FeaturesEnterNewLevel();
        InitPlayer();
        InitEnvironment(true);
        SetGameState(GameState::Prepare);
        AnalyticsEvents::RecordNoviceLevel1(1);
        AnalyticsEvents::RecordHomePageShow();
    }
    InitBuildings();
    GuideProgress::Instance().Init();
    if (LevelIncomeManager* income = LevelIncomeManager::Instance()) income->Init();
    // Sent after the character, the environment, the buildings and the income have been set up, so
    // that a listener can look them up at once.
    EventManager::Instance().NotifyEvent(Constant::Event::GameManagerInitiated);
    if (CurrentLevelNumber() > 1)
    {
        CPAdManager::Instance()->showBannerAD("success_banner");
        AdExpManagerV512::Instance()->StartInterstitialExpV512();
    }
    if (RewardedPropsManager* props = RewardedPropsManager::Instance()) props->Init();
    MilestoneEvents::RecordLevelMilestone();
}

// ---- Queries

const BuildingPoolTransform* GameManager::GetBuildingPoolTransform(int id) const
{
    return m_currentLevelConfig ? m_currentLevelConfig->FindBuilding(id) : nullptr;
}

const PriceFloorPoolTransform* GameManager::GetPriceFloorPoolTransform(int id) const
{
    return m_currentLevelConfig ? m_currentLevelConfig->FindPriceFloor(id) : nullptr;
}

PriceFloor* GameManager::GetPriceFloorByID(int priceid) const
{
    // Finds a pad that stands in the world now. A floor that the layout has but that is not yet
    // pending, or is already unlocked, gives null here though GetPriceFloorPoolTransform still
    // knows it. Dead references are passed over.
    for (const auto& ref : m_pricesFloorList)
        if (PriceFloor* p = ref.Get(); p && p->unlockItemId == priceid) return p;
    return nullptr;
}

Building* GameManager::GetBuildingByID(int buildid) const
{
    // Returns the first live match. An id can be there twice for a moment: when
    // CreateUnlockBuilding opens an area block, the new unit and the standing block share it.
    for (const auto& ref : m_buildings)
        if (Building* b = ref.Get(); b && b->buildingId == buildid) return b;
    return nullptr;
}

Boss* GameManager::boss() const
{
    return m_boss.Get();
}

// While the character rides, the vehicle is what moves, so its transform stands for the player.
// Code that moves or follows the player should ask here and not take the character's own
// transform.
engine::Transform* GameManager::GetBossTransform() const
{
    Boss* b = boss();
    if (!b) return nullptr;
    if (Transportation* t = b->curTransportation()) return &t->GetTransform();
    return &b->GetTransform();
}

bool GameManager::IsInView(const engine::Transform& node) const
{
    // Tests the node's origin and not its extent, so a large object whose middle is off the screen
    // counts as out of view. The left and bottom edges belong to the view and the right and top
    // ones do not: on a screen 1080 wide, x = 0 is in and x = 1080 is out.
    const engine::Vector2 p = TransformUtility::WorldToScreenPoint(node.GetPosition());
    return p.x >= screenRect.x && p.y >= screenRect.y && p.x < screenRect.xMax() && p.y < screenRect.yMax();
}

int GameManager::SelectProductMachineId() const
{
    const int belts = m_registry.Count<ConveyorBelt>();
    const int workers = m_registry.Count<Worker>();
    // Without workers, one belt still gives 1, as no belt does; otherwise the answer is one past
    // the belts standing. So 1 belt and 0 workers give 1, 1 belt and 1 worker give 2, and 3 belts
    // give 4 with or without workers.
    if (belts <= 1 && workers == 0) return 1;
    return belts + 1;
}

// ---- State

void GameManager::SetGameState(GameState state)
{
    // A drag in progress ends when play stops or starts.
    if (Joystick* joystick = Joystick::Existing()) joystick->OnMouseUp();
    Boss* b = boss();
    switch (state)
    {
    case GameState::Success:
        if (b) b->HideCollider(true);
        break;
    case GameState::Playing:
        if (b) b->HideCollider(false);
        // Play takes the camera back from whatever SetTarget or the Prepare state gave it.
        cameraTarget = GetBossTransform();
        m_CameLook = E_CameLook::BossSetting;
        break;
    case GameState::Prepare:
        // Without a lift the camera keeps its present target. The look is left as it is in this
        // state; Playing sets it again.
        if (UpDownLift* lift = upDownLift.Get()) cameraTarget = &lift->GetTransform();
        if (b) b->HideCollider(true);
        break;
    case GameState::Guide:
        break;
    }
    m_gameState = state;
    if (state == GameState::Playing && !m_playedOnce)
    {
        // Floors whose saved payment already covers their price (or that are free) unlock now.
        m_playedOnce = true;
        // The flag is already set at this point, so an unlock that leads back to Playing does not
        // start a second pass. EnterNewLevel clears it, which gives the next level a pass of its
        // own.
        CheckAndAutoTrigerZeroPriceFloor();
    }
}

void GameManager::SetBoss()
{
    cameraTarget = GetBossTransform();
    m_CameLook = E_CameLook::BossSetting;
}

// Stays in force until SetBoss, the Playing state or another call replaces it. The look None holds
// the camera still while the node lives; if the node is null or gone, FollowCamera turns to the
// player with the normal setting, whatever look was given.
void GameManager::SetTarget(engine::Transform* node, E_CameLook look)
{
    cameraTarget = node;
    m_CameLook = look;
}

// ---- Player

const DRProps* GameManager::EquippedRow(int slot) const
{
    // The callers here use slot 1 for the outfit and slot 2 for the vehicle. The result may be
    // null, and they then fall back to the default outfit or to walking.
    const PropsPort* props = Props();
    return props ? props->Equipped(slot) : nullptr;
}

void GameManager::FeaturesEnterNewLevel()
{
    // Start and EnterNewLevel both call this after the proxy has taken the new layout and before
    // the character is made, so a step finds the new saved state but no new units yet. Entries
    // without a function are skipped.
    if (const WorldServices* services = Services())
        for (const auto& [feature, step] : services->newLevel)
            if (step) step(*this);
}

void GameManager::InitPlayer(std::optional<engine::Vector3> position)
{
    engine::Vector3 at = position.value_or(engine::Vector3{});
    if (Boss* old = boss(); old && !position)
    {
        // The place is read before the recycle, because OnUnitRecycle sends the unit back to its
        // pool and its position may then no longer be the player's. This is how a change of outfit
        // keeps the character where it stood.
        at = old->GetTransform().GetPosition();
        old->DoRecycle();
    }
    else if (old)
        old->DoRecycle();
    const DRProps* skin = EquippedRow(1);
    const int asset = skin ? skin->AssetId() : DefaultSkinAssetId;
    // An equipped outfit that cannot be made is replaced by the default one below. If the default
    // fails too, m_boss stays null, which the later steps here allow for.
    m_boss = UnitCreator::Instance().CreateUnit<Boss>(asset, nullptr, at, {});
    if (!m_boss && asset != DefaultSkinAssetId)
        m_boss = UnitCreator::Instance().CreateUnit<Boss>(DefaultSkinAssetId, nullptr, at, {});
    // The goods the inventory lists are in the character's hands again: after a restart, or a change of
    // outfit, whose old character let go of its units but not of the goods.
    if (Boss* b = boss()) b->RestoreCarriedGoods();
    ChangeTransportation();
    if (PlayerBuffHelper* buffs = GetComponent<PlayerBuffHelper>()) buffs->Init();
    // Comes after the goods are restored, since the bar shows the count and capacity that the new
    // character's carry helper reports.
    ResetCarryProgressBar();
}

void GameManager::ChangeTransportation()
{
    Boss* b = boss();
    if (!b) return;
    const DRProps* vehicle = EquippedRow(2);
    // A row with id 0 means the same as no row: the character walks.
    if (vehicle && vehicle->Id() != 0)
    {
        // The old vehicle goes before the new one is made. The new one then takes the character's
        // x and z but height 0, so that it stands on the ground even if the character sat higher.
        if (Transportation* old = b->curTransportation()) old->DoRecycle();
        const engine::Vector3 p = b->GetTransform().GetPosition();
        auto* t = UnitCreator::Instance().CreateUnit<Transportation>(vehicle->AssetId(), nullptr,
                                                                     {p.x, 0, p.z}, {});
        if (t)
        {
            b->SetCurTransportation(t);
            t->Init(*b, vehicle);
        }
    }
    else
    {
        // Detached before the vehicle is recycled, so that a character parented to it does not go
        // along. Without a parent the local height is the world height, so 0 puts the character on
        // the ground.
        engine::Transform& bt = b->GetTransform();
        bt.SetParent(nullptr, true);
        ObjectExtensions::SetLocalPositionY(bt, 0);
        if (Transportation* old = b->curTransportation()) old->DoRecycle();
        b->SetCurTransportation(nullptr);
    }
    // What stands for the player has changed between character and vehicle, or from one vehicle to
    // another, so the camera must be given the new transform. The look stays as it was.
    cameraTarget = GetBossTransform();
}

// ---- Environment and camera

void GameManager::InitEnvironment(bool liftdown)
{
    // Comes before the early returns, so a bubble from before is taken down even if no environment
    // can be made.
    HideBuildingUnlockBubble();
    engine::Transform* root = buildingRoot.Get();
    if (!m_currentLevel || !root) return;
    const auto tmpl =
        ResourceExtension::LoadAssetSync<engine::Template>(m_currentLevel->EnvironmentAssetId());
    if (!tmpl)
    {
        engine::Log::Error("World level " + std::to_string(m_currentLevel->Id()) +
                           " has no environment (asset " +
                           std::to_string(m_currentLevel->EnvironmentAssetId()) + ")");
        return;
    }
    engine::GameObject* go = engine::Instantiate(tmpl, root);
    environment = go ? go->GetComponent<LevelEnvironment>() : nullptr;
    if (LevelEnvironment* env = environment.Get())
    {
        // The world is handed over before Build and Init, so that what those two set up can
        // already ask for it.
        HandWorld(env->GetGameObject(), *this);
        env->Build(*m_currentLevelConfig);
        env->Init(liftdown);
        // A level entered by the lift starts with the camera there. Otherwise the camera stays
        // where the caller put it; Start has already placed it at the character.
        if (liftdown)
            if (engine::Transform* lift = env->liftPosition()) InitCamera(*lift);
    }
}

void GameManager::InitCamera(const engine::Transform& reference)
{
    InitCamera(reference.GetPosition());
}

// Puts the camera in place at once, with the normal setting's offset and angle. FollowCamera later
// changes the position alone, so the angle set here stays until this is called again or other code
// turns the camera.
void GameManager::InitCamera(engine::Vector3 reference)
{
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    camera->GetTransform().SetPosition(reference + cameraSetting.GameCamera.RelativePosition);
    camera->GetTransform().SetEulerAngles(cameraSetting.GameCamera.EularAngle);
}

void GameManager::FixedUpdate()
{
    // The character moves first, so that the camera follows its place of this step and not of the
    // one before. The camera keeps following in the other states too, when Move is not called.
    if (m_gameState == GameState::Playing)
        if (Boss* b = boss()) b->Move();
    FollowCamera();
}

void GameManager::FollowCamera()
{
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    engine::Transform* target = cameraTarget.Get();
    const PlayerCameraSetting* setting = &cameraSetting;
    // The look counts only while there is a live target. If the target has been destroyed or was
    // never set, the player is followed with the normal setting.
    if (target)
    {
        if (m_CameLook == E_CameLook::None) return;
        if (m_CameLook == E_CameLook::CenterSetting) setting = &LookCentercameraSetting;
    }
    else
        target = GetBossTransform();
    if (!target) return;
    engine::Transform& ct = camera->GetTransform();
    // The share of the remaining way covered in this step. With a step of 0.02 s it is 0.08: of a
    // gap of 10 units the camera covers 0.8, then 0.736 of the 9.2 left, so it slows as it nears.
    // The clamp keeps a step longer than a quarter second from carrying it past the goal.
    const float t = engine::Mathf::Clamp(engine::Time::FixedDeltaTime() * 4, 0.0f, 1.0f);
    engine::Vector3 goal = target->GetPosition() + setting->GameCamera.RelativePosition;
    // The camera leans so that what a guide points at is not under the main screen's columns, its counters
    // or its foot, while what it follows (the character, or a tour's sight) stays in view too.
    const auto pointed = CameraSight::Pointed();
    if (pointed && mainform)
        if (const auto clear = mainform->WorldInSight())
        {
            // The view is taken from `goal`, where the camera is heading, and not from where it is
            // now. Measured from the moving camera, the lean would change with its own effect and
            // could swing back and forth.
            const CameraSight::View view{goal,
                                         ct.Right(),
                                         ct.Up(),
                                         camera->UnitsPerPixel(),
                                         static_cast<float>(engine::Screen::Width()),
                                         static_cast<float>(engine::Screen::Height())};
            // Added to the goal and not to the camera, so the lean is eased in and out by the same
            // step below.
            goal += CameraSight::Lean(view, *pointed, target->GetPosition(), *clear);
        }
    ct.SetPosition(ct.GetPosition() + (goal - ct.GetPosition()) * t);
}

void GameManager::Update()
{
    if (engine::Time::FrameCount() % NetworkCheckFrames == 0) CheckNetwalkDialog::CheckNetwork();
}

// ---- Buildings and price floors

void GameManager::InitBuildings()
{
    // Events left from before are withdrawn, since their callbacks act on the lines and the slot.
    // CheckStartAutoCollect also makes no offer while one of the three is active, so a leftover
    // would hold back this level's first offer.
    if (RewardedPropsManager* props = RewardedPropsManager::Instance())
    {
        props->UnregistRewardedPropsEvent(RewardedPropsEventType::AutoCollectMoney);
        props->UnregistRewardedPropsEvent(RewardedPropsEventType::AutoCollectMoneyShow);
        props->UnregistRewardedPropsEvent(RewardedPropsEventType::AutoCollectMoneyShowInterval);
    }
    BuildingProxy* proxy = Buildings();
    if (!proxy || !proxy->Buildings || !m_currentLevelConfig) return;
    engine::Transform* root = buildingRoot.Get();
    // A saved record whose building or price floor this level's layout lacks is dropped (and logged), so that
    // a stale save cannot make the level restart again and again.
    bool dropped = false;
    const std::vector<BuildingData> saved = *proxy->Buildings;
    std::vector<BuildingData> kept;
    for (const BuildingData& data : saved)
    {
        if (!GetBuildingPoolTransform(data.id))
        {
            engine::Log::Error("The saved world has building " + std::to_string(data.id) +
                               ", which the layout of this level lacks; the record is dropped");
            dropped = true;
            continue;
        }
        kept.push_back(data);
    }
    // The cleaned list is in place before the first building is made, so a unit that looks up the
    // saved buildings during its set-up does not meet a dropped record.
    if (dropped) proxy->Buildings = kept;
    for (const BuildingData& data : kept)
        UnitCreator::Instance().CreateBuilding(data, root, true, false);
    // Walked as a copy, so that the proxy's own list may change while price floors are being made
    // from it.
    const std::vector<UnlockBuildingData> pending = proxy->UnlockBuildings;
    std::vector<UnlockBuildingData> keptPending;
    for (const UnlockBuildingData& record : pending)
    {
        const PriceFloorPoolTransform* config = GetPriceFloorPoolTransform(record.id);
        if (!config)
        {
            engine::Log::Error("The saved world has price floor " + std::to_string(record.id) +
                               ", which the layout of this level lacks; the record is dropped");
            dropped = true;
            continue;
        }
        keptPending.push_back(record);
        CreatePriceFloor(*config, record, false);
    }
    // `dropped` covers both loops, so one stale building is enough to have both lists written. A
    // clean start writes nothing here.
    if (dropped)
    {
        proxy->UnlockBuildings = keptPending;
        proxy->SaveBoth();
    }
}

void GameManager::CreatePriceFloor(const PriceFloorPoolTransform& config, const UnlockBuildingData& record,
                                   bool anim)
{
    const engine::Quaternion r = config.LocalRotation;
    auto* floor = UnitCreator::Instance().CreateUnit<PriceFloor>(
        config.AssetId, buildingRoot.Get(), config.LocalPos, r.EulerAngles(), config.LocalScale, true, anim);
    // A pad that cannot be made leaves its record pending in the saved list, so InitBuildings
    // tries again at a later start.
    if (!floor)
    {
        engine::Log::Error("Price floor " + std::to_string(config.Index) + " of asset " +
                           std::to_string(config.AssetId) + " cannot be made");
        return;
    }
    // Init runs before the pad is listed, so GetPriceFloorByID does not meet one that has not been
    // set up. OnElementCreate does not fill this list, so a pad made by another way would have to
    // be added by hand.
    floor->Init(config, record);
    m_pricesFloorList.emplace_back(floor);
}

// Makes pending the floors named by one that has just been unlocked. It changes the saved lists
// without writing them; CreateUnlockBuilding saves afterwards.
void GameManager::CheckUnlockDependence(const PriceFloorPoolTransform& floor)
{
    BuildingProxy* proxy = Buildings();
    if (!proxy) return;
    for (int id : floor.UnlockDependence)
    {
        // A floor already pending (or unlocked) is not added a second time.
        const bool pending = std::any_of(proxy->UnlockBuildings.begin(), proxy->UnlockBuildings.end(),
                                         [id](const UnlockBuildingData& d) { return d.id == id; });
        const auto& unlocked = proxy->buildingModel().UnlockedItemIds;
        const bool done = unlocked && std::find(unlocked->begin(), unlocked->end(), id) != unlocked->end();
        if (pending || done) continue;
        const PriceFloorPoolTransform* config = GetPriceFloorPoolTransform(id);
        // An id that this level's layout lacks is passed over without a record, so it cannot reach
        // the save.
        if (!config) continue;
        const UnlockBuildingData record = UnlockBuildingData::Create(id);
        proxy->UnlockBuildings.push_back(record);
        CreatePriceFloor(*config, record, true);
    }
}

void GameManager::RemovePriceFloor(int id)
{
    // Takes the pad off the list without recycling the unit, and sweeps out dead references on the
    // way.
    std::erase_if(m_pricesFloorList,
                  [id](const engine::Ref<PriceFloor>& r) { return !r || r->unlockItemId == id; });
}

void GameManager::CreateUnlockBuilding(const UnlockBuildingData& given)
{
    // A copy: the unlock takes its own entry off the building list, where a caller's reference may point.
    const UnlockBuildingData data = given;
    BuildingProxy* proxy = Buildings();
    const int level = CurrentLevelNumber();
    const PriceFloorPoolTransform* config = GetPriceFloorPoolTransform(data.id);
    if (!proxy || !config) return;
    // Copied as well, because CheckUnlockDependence needs the entry near the end, after the steps
    // between have made units and set off whatever follows from that.
    const PriceFloorPoolTransform floor = *config;
    if (!proxy->Buildings) proxy->Buildings.emplace();
    bool beltCreated = false;
    int workers = 0;
    engine::Transform* root = buildingRoot.Get();
    for (int id : floor.UnlockItems)
    {
        BuildingData record = BuildingData::Create(id);
        // This building starts with an amount of 20 of resource type 12. The two lists are read as
        // pairs, so both must grow together.
        if (level == 4 && id == 27)
        {
            record.resourceCount.push_back(20);
            record.resourceType.push_back(12);
        }
        // The record goes into the saved world first, so that the building's set-up works on the saved copy.
        proxy->Buildings->push_back(record);
        Building* b = UnitCreator::Instance().CreateBuilding(record, root, true, true);
        // The record pushed above stays though no unit was made, so InitBuildings tries this
        // building again at a later start.
        if (!b) continue;
        // Belts and workers are told apart by how their asset's name begins, not by class.
        // Renaming such an asset would change what is counted and reported here and in
        // CheckLevelProgress.
        const std::string name = AssetNameOf(b->buildingPoolTransform.AssetId);
        if (StartsWith(name, "ConveyorBelt"))
        {
            AnalyticsEvents::RecordLineMachineUnlock(id);
            MilestoneEvents::RecordMachineUnlockMilestone();
            beltCreated = true;
        }
        // The flag is false until a worker has been reported, so the first sends 0 and later ones
        // send 1. EnterNewLevel sets it back when the level goes up. The registry test keeps a
        // worker out of the count while no Worker is registered.
        if (m_registry.Count<Worker>() > 0 && StartsWith(name, "Worker"))
        {
            AnalyticsEvents::RecordLineStaffUnlock(id, IsFirstUnlockWorker ? 1 : 0);
            IsFirstUnlockWorker = true;
            ++workers;
        }
        if (dynamic_cast<Floor*>(b))
        {
            GuideTargets::RemovePoint(667);
            GuideProgress::Instance().SetTimerTryPriceFloorGuide();
        }
        if (dynamic_cast<AreaBlock*>(b))
        {
            // The new unit only says which block opens: the standing block with that id goes.
            b->DoRecycle();
            for (auto& ref : m_buildings)
                if (Building* standing = ref.Get(); standing && standing != b && standing->buildingId == id)
                {
                    // The walk ends right after this call: hiding the block may recycle it, and
                    // OnUnitRecycle would then change the very list the loop is in.
                    if (auto* block = dynamic_cast<AreaBlock*>(standing)) block->HideAreaBlock();
                    break;
                }
            std::erase_if(m_buildings,
                          [id](const engine::Ref<Building>& r) { return !r || r->buildingId == id; });
            // Removes the record pushed above together with the one the standing block had, since
            // both carry this id. Were either left, the block would stand again after a restart.
            std::erase_if(*proxy->Buildings, [id](const BuildingData& d) { return d.id == id; });
        }
    }
    // A floor that brings a belt counts as a machine alone, even if workers come with it. Two
    // workers without a belt record two staff milestones; a belt with two workers records none.
    if (!beltCreated)
        for (int i = 0; i < workers; ++i)
            MilestoneEvents::RecordStaffUnlockMilestone();
    else if (level >= 2 && mainform)
        mainform->AddLevelProgresss();
    WorldSound::Play(UnlockSoundId);
    // Must come before CheckUnlockDependence, which reads the pending and unlocked ids that this
    // call brings up to date.
    proxy->UnlockBuilding(data.id);
    // After these two floors the next pads are not made here, unlike after the others, whose
    // dependents appear at once.
    const bool tutorialOpensNext = (level == 1 && data.id == 1003) || (level == 2 && data.id == 1027);
    if (tutorialOpensNext)
        engine::Log::Debug("The tutorial opens the price floors after " + std::to_string(data.id));
    else
        CheckUnlockDependence(floor);
    // Sent while the pad is still listed, so a listener can look it up by its id; RemovePriceFloor
    // follows.
    EventManager::Instance().NotifyEvent(Constant::Event::OnUnlockAnItem, {EventArg(data.id)});
    RemovePriceFloor(data.id);
    // One save at the end covers the new buildings, the finished floor and the floors made
    // pending. Until then the changes are in memory.
    proxy->SaveBoth();
    // The rating prompt is offered only when it is due (once after a rating, twice after "later", a day
    // apart).
    if (level == 3) ScoreGuideUI::Show();
    // The store's button waits for the second level.
    if (mainform) mainform->ShowSlot("Store", level != 1);
    if (level != 1) Settings().SetBool(Constant::Setting::HasUnlockedDoubleRevenue, true);
}

void GameManager::CheckAndAutoTrigerZeroPriceFloor()
{
    // A copy, because an unlock removes its own pad from the list and may add new ones. Pads that
    // appear during the pass are not visited by it.
    const auto floors = m_pricesFloorList;
    for (const auto& ref : floors)
        if (PriceFloor* p = ref.Get()) p->CheckPriceUnlock();
}

// Counts the floors that the standing belts reach, filling them in order. A floor begun counts in
// full: with {2, 3} and 3 belts, the first leaves 1 and the second takes it below zero, so the
// result is 2. Two belts give 1 and none give 0. Belts beyond the sum do not raise it above the
// number of floors.
int GameManager::LevelProgress(const std::vector<int>& beltsPerFloor, int beltsStanding)
{
    int belts = beltsStanding;
    int progress = 0;
    for (std::size_t i = 0; i < beltsPerFloor.size() && belts > 0; ++i)
    {
        belts -= beltsPerFloor[i];
        ++progress;
    }
    return progress;
}

void GameManager::CheckLevelProgress()
{
    if (!m_currentLevelConfig) return;
    std::vector<int> counts;
    for (const auto& floor : m_currentLevelConfig->allPriceConfig)
    {
        int n = 0;
        for (int id : floor.UnlockItems)
            if (const BuildingPoolTransform* b = GetBuildingPoolTransform(id);
                b && StartsWith(AssetNameOf(b->AssetId), "ConveyorBelt"))
                ++n;
        // A price floor that builds no belt is no step of the bar. The rest keep the layout's
        // order, which LevelProgress takes as the order of filling.
        if (n > 0) counts.push_back(n);
    }
    int belts = 0;
    // Belts outside the building root are left out, and without a root none count.
    for (TUnit* belt : m_registry.Units<ConveyorBelt>())
        if (buildingRoot && belt->GetTransform().IsChildOf(buildingRoot.Get())) ++belts;
    const int progress = LevelProgress(counts, belts);
    // Kept for Report, which needs the numbers even when there is no main form to show them.
    m_levelProgress = {progress, static_cast<int>(counts.size())};
    if (mainform) mainform->UpdateLevelProgress(progress, static_cast<int>(counts.size()));
}

void GameManager::ClearRes()
{
    m_buildings.clear();
    // The walk goes over a copy, so the member list may change while units are despawned.
    const auto elements = m_allElements;
    PrefabPoolManager* pools = UnitCreator::Pools();
    for (const auto& ref : elements)
        if (TUnit* unit = ref.Get())
        {
            // Unsubscribed before the despawn, so that OnUnitRecycle cannot answer for a unit
            // handled here: it would search the lists for each one and despawn it a second time.
            unit->UnsubscribeRecycle(TUnitRecycle::Bind<&GameManager::OnUnitRecycle>(this));
            if (pools) pools->Despawn(*unit);
        }
    m_allElements.clear();
    m_registry.Clear();
    GuideTargets::RemoveAllSteps();
    m_pricesFloorList.clear();
    if (LevelEnvironment* env = environment.Get()) engine::Destroy(&env->GetGameObject());
    environment.Reset();
    goUpLift.Reset();
    upDownLift.Reset();
    // Comes last, when the units have gone back, so that the purge can reach what this level used.
    if (pools) pools->PurgeNotResident();
}

void GameManager::EnterNewLevel(bool addLevel)
{
    ClearRes();
    UserProxy* user = User();
    // Taken before the level goes up. The guide steps to finish and the size of the step depend on
    // the level being left.
    const int before = CurrentLevelNumber();
    if (before == 1)
    {
        if (Boss* b = boss()) b->CloseInfiniteStackMode();
        EventManager::Instance().NotifyEvent(Constant::Event::ShowInfiniteStackBtn,
                                             {EventArg(false), EventArg(nullptr)});
    }
    else if (before == 2)
        GuideProgress::Instance().NextGuide(4);
    else if (before == (ABTestManager::IsV320Homeland() ? 3 : 4))
        // The car steps end with the floor they belong to, whether or not the player did them.
        for (int step : {9, 10, 11})
            GuideProgress::Instance().NextGuide(step);
    // With `addLevel` false, or at the highest level, the number stays and the same level is set
    // up afresh.
    if (addLevel && user && before < LevelConfig::LevelCount())
    {
        user->AddPlayUserLevel(1);
        int step = 1;
        // The first advance from level 2 or above goes up by two if
        // ABTestManager::HasExpensiveLevel is false: from 2 to 4. The setting written here makes
        // later advances go by one again. AddPlayUserLevel has counted one in either case.
        if (before >= 2 && !Settings().GetBool(Constant::Setting::HasSkipExpensiveLevel) &&
            !ABTestManager::HasExpensiveLevel())
        {
            Settings().SetBool(Constant::Setting::HasSkipExpensiveLevel, true);
            step = 2;
        }
        user->AddLevel(step);
        IsFirstUnlockWorker = false;
    }
    if (CurrentLevelNumber() > 1)
    {
        CPAdManager::Instance()->showBannerAD("success_banner");
        AdExpManagerV512::Instance()->StartInterstitialExpV512();
    }
    AnalyticsEvents::RecordHomePageShow();
    Settings().SetBool(Constant::Setting::HasBoxOfDiamondsInNewFloor, true);
    // Must follow the change of level, since it reads the number again. The steps after it keep
    // Start's order for a new level: saved lists, features, character, environment, buildings.
    LoadCurrentLevel();
    if (!m_currentLevelConfig) return;
    if (BuildingProxy* proxy = Buildings()) proxy->EnterNewLevel(m_currentLevelConfig->ToStageLayout());
    FeaturesEnterNewLevel();
    InitPlayer();
    InitEnvironment(true);
    InitBuildings();
    // Lets the first change to Playing in the new level check its price floors, which
    // InitBuildings has made by then.
    m_playedOnce = false;
    SetGameState(GameState::Prepare);
    EventManager::Instance().NotifyEvent(Constant::Event::GameManagerInitiated);
    MilestoneEvents::RecordLevelMilestone();
    // Counts belts in the world, so it has to wait until InitBuildings has put them there.
    CheckLevelProgress();
    if (WorldMainForm* form = mainform)
    {
        form->HideLevelProgress();
        GuideProgress::StopLineGuide();
        GuideProgress::SetIsCanOpenSettlementClerkGuide(true);
        form->RefreshSlots();
        if (AutoCollectSlot* autoCollect = AutoCollectSlot::Of(form)) autoCollect->EnterNewLevel();
        form->ShowLevelProgress();
    }
}

// ---- The unlock bubble

void GameManager::ShowBuildingUnlockBubble(const PriceFloorPoolTransform& unlockItem,
                                           const engine::Transform& unlockPlace)
{
    OpenPlayerSkinRendererCamera();
    PrefabPoolManager* pools = UnitCreator::Pools();
    if (BuildingRenderBubble* old = buildingRenderBubble.Get())
    {
        // A tween still running would go on changing the transform after the bubble is back in its
        // pool. The staged pieces leave before the bubble too, as they hang under it when it has
        // no other stage to offer.
        engine::Tweens::Kill(old->GetTransform());
        UnstageBubbleBuildings();
        old->DoRecycle();
    }
    auto* bubble = UnitCreator::Instance().CreateUnit<BuildingRenderBubble>(
        BubbleAssetId, buildingRoot.Get(), unlockPlace.GetPosition() + engine::Vector3{0, 4, 0},
        {LookAtCamera::Tilt, 0, 0}, {0.5f, 0.5f, 0.5f});
    if (!bubble) return;
    buildingRenderBubble = bubble;
    engine::Transform& bt = bubble->GetTransform();
    // Turned like the camera, so that moving it towards the camera draws it over the world without moving it
    // on the screen.
    if (engine::Camera* camera = mainCamera.Get()) bt.SetRotation(camera->GetTransform().GetRotation());
    bt.SetPosition(bt.GetPosition() - bt.Forward() * 20);
    // The bubble's own stage is preferred, then the shared render point, then the bubble itself.
    // Centring and fitting at the end are done for the first of these alone; on the others the
    // pieces keep the layout's size.
    engine::Transform* stage =
        bubble->stage.Get() ? bubble->stage.Get()
                            : (unlockBuildingRenderPoint.Get() ? unlockBuildingRenderPoint.Get() : &bt);
    engine::Vector3 reference;
    bool first = true;
    // The footprint of what is staged, in the stage's ground plane, and how high it stands.
    engine::Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    float height = 0;
    for (std::size_t i = 0; i < unlockItem.UnlockItems.size(); ++i)
    {
        const BuildingPoolTransform* config = GetBuildingPoolTransform(unlockItem.UnlockItems[i]);
        if (!config) continue;
        if (i == 0) reference = config->LocalPos;
        // Scenery (the range of its assets) and the barriers that go away are no part of what is built.
        if ((config->AssetId >= 21022 && config->AssetId <= 21098) || config->AssetId == AreaBlock::AssetId ||
            config->AssetId == StoreUnits::Block)
            continue;
        // A preview lives in this world as the units the creator makes do.
        auto* preview =
            pools ? dynamic_cast<Building*>(pools->Spawn(config->AssetId, [this](PoolPrefabBase& made)
                                                         { HandWorld(made.GetGameObject(), *this); }))
                  : nullptr;
        if (!preview) continue;
        engine::Transform& pt = preview->GetTransform();
        // Parented first, because the place, turn and scale set next are local to the stage.
        pt.SetParent(stage, false);
        const engine::Vector3 at = i == 0 || first ? engine::Vector3{} : config->LocalPos - reference;
        pt.SetLocalPosition(at);
        pt.SetLocalRotation(config->LocalRotation);
        pt.SetLocalScale(config->LocalScale);
        // A staged piece is there to be looked at, so its work is stopped before it is listed.
        // UnstageBubbleBuildings returns pieces from this list, so one left out of it would stay
        // on the stage.
        preview->StopWorking();
        buildingsInRenderBubble.emplace_back(preview);
        // A piece with a sorting group of its own (a worker, a visitor) would sort as one in the world's
        // layer, under the bubble's picture, with only what stands out over its edge to be seen: while it is
        // staged, the stage's group sorts it over the bubble.
        for (engine::SortingGroup* group :
             preview->GetGameObject().GetComponentsInChildren<engine::SortingGroup>())
        {
            group->SetEnabled(false);
            groupsOffInRenderBubble.emplace_back(group);
        }
        // PictureTop leaves out the piece's own scale, so it is applied here. The absolute value
        // keeps a mirrored piece from giving a negative height.
        height = std::max(height, PictureTop(pt) * std::fabs(config->LocalScale.y));
        first = false;
        // Half the piece's footprint, taken from its scale but at least half a unit. At x = 2 a
        // scale of 3 covers 0.5 to 3.5, while a scale of 0.4 counts as 1 and covers 1.5 to 2.5.
        // The y of these vectors holds the ground's z.
        const engine::Vector2 half{std::max(std::fabs(config->LocalScale.x), 1.0f) * 0.5f,
                                   std::max(std::fabs(config->LocalScale.z), 1.0f) * 0.5f};
        low = {std::min(low.x, at.x - half.x), std::min(low.y, at.z - half.y)};
        high = {std::max(high.x, at.x + half.x), std::max(high.y, at.z + half.y)};
    }
    // A pad that builds only scenery has nothing to show: no bubble rather than an empty one.
    if (buildingsInRenderBubble.empty())
    {
        // Undoes the opening at the top of the method, which HideBuildingUnlockBubble would
        // otherwise do; with the reference reset, there is no bubble left for it to find.
        ClosePlayerSkinRendererCamera();
        bubble->DoRecycle();
        buildingRenderBubble.Reset();
        return;
    }
    if (stage == bubble->stage.Get())
    {
        // The stage shows the pieces as the world does (turned like the building), centred and shrunk to fit.
        const engine::Vector2 centre = (low + high) * 0.5f;
        // The longer side decides, so the whole footprint fits in either direction. From (-0.5,
        // -0.5) to (3.5, 0.5) the centre is (1.5, 0) and the extent 4.
        const float extent = std::max({high.x - low.x, high.y - low.y, 1.0f});
        for (const auto& ref : buildingsInRenderBubble)
            if (Building* b = ref.Get())
                b->GetTransform().SetLocalPosition(b->GetTransform().GetLocalPosition() -
                                                   engine::Vector3{centre.x, 0, centre.y});
        if (engine::Transform* root = buildingRoot.Get()) stage->SetRotation(root->GetRotation());
        // As wide as the stage, and no taller than the bubble: a worker alone is narrow but tall.
        float fit = bubble->stageWidth / extent;
        // The smaller factor wins. With an extent of 4 on a stage 2 wide the width allows 0.5; a
        // height of 5 under a limit of 2 allows 0.4, so 0.4 is used on the three axes alike.
        if (height > 0) fit = std::min(fit, bubble->stageHeight / height);
        stage->SetLocalScale({fit, fit, fit});
    }
}

void GameManager::HideBuildingUnlockBubble()
{
    currentPriceFloor.Reset();
    GuideProgress::Instance().SetTimerTryPriceFloorGuide();
    ClosePlayerSkinRendererCamera();
    if (BuildingRenderBubble* bubble = buildingRenderBubble.Get())
    {
        // The bubble may be gone before the 0.2 s are over, so the tween's end looks it up again
        // through a Ref.
        engine::Ref<BuildingRenderBubble> ref(bubble);
        engine::DOScale(bubble->GetTransform(), 0, 0.2f)
            .OnComplete(
                [ref]
                {
                    if (BuildingRenderBubble* b = ref.Get()) b->DoRecycle();
                });
    }
    // Let go at once, while the old bubble is still shrinking. One shown within those 0.2 s then
    // takes the member for itself, and the old one is recycled through the Ref in its own tween.
    buildingRenderBubble.Reset();
    // The pieces do not wait for the tween, so the bubble no longer holds them when it goes back
    // to its pool.
    UnstageBubbleBuildings();
}

void GameManager::UnstageBubbleBuildings()
{
    // Back to the pool as the world has them, with their own sorting groups on again.
    for (const auto& ref : groupsOffInRenderBubble)
        if (engine::SortingGroup* group = ref.Get()) group->SetEnabled(true);
    groupsOffInRenderBubble.clear();
    PrefabPoolManager* pools = UnitCreator::Pools();
    for (const auto& ref : buildingsInRenderBubble)
        if (Building* b = ref.Get(); b && pools) pools->Despawn(*b);
    buildingsInRenderBubble.clear();
}

void GameManager::SetBubbleSize(float scale)
{
    if (BuildingRenderBubble* bubble = buildingRenderBubble.Get())
        bubble->GetTransform().SetLocalScale({scale, scale, scale});
}

// ---- Carry bar

void GameManager::SetCarryProgressBar(CarryProgressBar* bar)
{
    m_carryProgressBar = bar;
    ResetCarryProgressBar();
}

CarryProgressBar* GameManager::carryProgressBar() const
{
    return m_carryProgressBar.Get();
}

void GameManager::ResetCarryProgressBar()
{
    // Called both when the bar arrives and when a character is made, so whichever comes later
    // fills in the numbers. With either missing, nothing is shown yet.
    CarryProgressBar* bar = m_carryProgressBar.Get();
    Boss* b = boss();
    CarryItemHelper* carry = b ? b->Carry() : nullptr;
    if (bar && carry) bar->SetCount(carry->resourceCount(), carry->capacity());
}

// ---- Auto collect

CBeltManager* GameManager::CreatCBeltManager(engine::Transform* parent, engine::Vector3 position,
                                             engine::Vector3 euler)
{
    std::vector<CBeltManagerType> present;
    // A recycled manager may still be in the registry; its kind counts as free again.
    for (CBeltManager* m : m_registry.Units<CBeltManager>())
        if (!m->recyled) present.push_back(m->GetCBeltManagerType());
    const std::vector<CBeltManagerType> free = CBeltManager::MissingKinds(present);
    if (free.empty()) return nullptr;
    // The empty case has returned above, so there is at least one kind to draw from. The kind's
    // number is added to the base asset id below, so the order of the enum must match the order of
    // the assets.
    const CBeltManagerType kind =
        free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    return UnitCreator::Instance().CreateUnit<CBeltManager>(
        CBeltManager::AssetIdBase + static_cast<int>(kind), parent, position, euler);
}

void GameManager::CheckStartAutoCollect()
{
    RewardedPropsManager* props = RewardedPropsManager::Instance();
    if (!props || CurrentLevelNumber() < 2 || m_registry.Count<ConveyorBelt>() < 1) return;
    using T = RewardedPropsEventType;
    // The offer, the collecting and the pause after it are three events that follow one another.
    // While one of them is active a new offer would overlap, so nothing is started.
    if (props->IsRewardedPropsEventActive(T::AutoCollectMoneyShow) ||
        props->IsRewardedPropsEventActive(T::AutoCollectMoney) ||
        props->IsRewardedPropsEventActive(T::AutoCollectMoneyShowInterval))
        return;
    // A slot that takes the offer itself ends the matter here. Otherwise an event is registered,
    // and its callback shows the offer on the slot the main form has at that time.
    if (AutoCollectSlot* slot = AutoCollectSlot::Of(mainform); slot && slot->Offer()) return;
    engine::Ref<GameManager> self(this);
    props->RegistRewardedPropsEvent(T::AutoCollectMoneyShow, {},
                                    [self]
                                    {
                                        if (GameManager* gm = self.Get())
                                            if (AutoCollectSlot* slot = AutoCollectSlot::Of(gm->mainform))
                                                slot->ShowOffer();
                                    });
}

void GameManager::StartAutoCollect()
{
    RewardedPropsManager* props = RewardedPropsManager::Instance();
    if (!props) return;
    // The guide gets a target when the registry can name a single clerk; otherwise collecting
    // starts without it.
    if (TUnit* clerk = m_registry.Single<SettlementClerk>())
        GuideProgress::Instance().GuideAutoCollectCash(&clerk->GetTransform());
    if (AutoCollectSlot* slot = AutoCollectSlot::Of(mainform)) slot->ShowCountDown();
    LineKinds::AutoCollect(*this, true);
    // The callbacks below may run after this level's manager is gone. They hold a Ref, so they
    // then do nothing and do not touch a destroyed object.
    engine::Ref<GameManager> self(this);
    props->RegistRewardedPropsEvent(RewardedPropsEventType::AutoCollectMoney, {},
                                    [self]
                                    {
                                        GameManager* gm = self.Get();
                                        if (!gm) return;
                                        // The counterpart of the switch-on above. The pause is
                                        // registered from inside this callback, so it starts after
                                        // the collecting and not along with it, and its own
                                        // callback brings the offer back.
                                        LineKinds::AutoCollect(*gm, false);
                                        if (RewardedPropsManager* p = RewardedPropsManager::Instance())
                                            p->RegistRewardedPropsEvent(
                                                RewardedPropsEventType::AutoCollectMoneyShowInterval, {},
                                                [self]
                                                {
                                                    if (GameManager* g = self.Get())
                                                        if (AutoCollectSlot* slot =
                                                                AutoCollectSlot::Of(g->mainform))
                                                            slot->ShowOffer();
                                                });
                                    });
}

// ---- Skin chooser

void GameManager::OpenPlayerSkinRendererCamera()
{
    if (engine::Transform* stage = chooseSkinRenderPoint.Get()) stage->GetGameObject().SetActive(true);
}

void GameManager::ClosePlayerSkinRendererCamera()
{
    if (engine::Transform* stage = chooseSkinRenderPoint.Get()) stage->GetGameObject().SetActive(false);
}

Boss* GameManager::PreviewBoss() const
{
    return m_PreviewBoss.Get();
}

void GameManager::ShowPlayerSkin(const DRProps& skin)
{
    // Removes the earlier preview along with its vehicle, so a newly shown outfit starts without
    // one until ShowTransport is called.
    CleanPrelayer();
    engine::Transform* stage = chooseSkinRenderPoint.Get();
    auto* preview = UnitCreator::Instance().CreateUnit<Boss>(skin.AssetId(), stage, {}, {}, {1, 1, 1}, true);
    if (!preview) return;
    if (skin.OldId() == 9) preview->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
    m_PreviewBoss = preview;
}

void GameManager::ShowTransport(const DRProps* transport)
{
    // With no vehicle given, or no preview standing yet, the equipped outfit is shown afresh. If a
    // preview is there and a vehicle is given, the outfit being tried on stays.
    if (!transport || !m_PreviewBoss)
        if (const DRProps* skin = EquippedRow(1)) ShowPlayerSkin(*skin);
    if (!transport) return;
    Boss* preview = m_PreviewBoss.Get();
    if (!preview) return;
    if (Transportation* old = m_PreTrans.Get()) old->DoRecycle();
    m_PreTrans.Reset();
    // A row with id 0 leaves the preview on foot: the old vehicle has gone and none replaces it.
    // The idle pose below is still set, so that it fits walking as well.
    if (transport->Id() != 0)
    {
        auto* t = UnitCreator::Instance().CreateUnit<Transportation>(
            transport->AssetId(), chooseSkinRenderPoint.Get(), {}, {}, {1, 1, 1}, true);
        if (t)
        {
            t->Init(*preview, transport);
            m_PreTrans = t;
        }
    }
    preview->PreSetIdel(transport->Id());
}

void GameManager::CleanPrelayer()
{
    if (Transportation* t = m_PreTrans.Get()) t->DoRecycle();
    if (Boss* b = m_PreviewBoss.Get()) b->DoRecycle();
    // Both references are cleared, so that ShowTransport sees that no preview stands and makes
    // one.
    m_PreTrans.Reset();
    m_PreviewBoss.Reset();
}

// ---- Registries

void GameManager::OnElementCreate(TUnit& unit)
{
    m_allElements.emplace_back(&unit);
    if (auto* b = dynamic_cast<Building*>(&unit)) m_buildings.emplace_back(b);
    // Paired with the unsubscribe in OnUnitRecycle and ClearRes. Pooled units come through here
    // again, and without that pairing a reused one would be handled twice at its next recycle.
    unit.SubscribeRecycle(TUnitRecycle::Bind<&GameManager::OnUnitRecycle>(this));
    m_registry.Add(unit, *this);
}

void GameManager::OnUnitRecycle(TUnit& unit)
{
    std::erase_if(m_allElements, [&unit](const engine::Ref<TUnit>& r) { return !r || r.Get() == &unit; });
    // A building back in its pool is no longer one of the level's: lookups must not find it.
    std::erase_if(m_buildings, [&unit](const engine::Ref<Building>& r) { return !r || r.Get() == &unit; });
    std::erase_if(m_pricesFloorList,
                  [&unit](const engine::Ref<PriceFloor>& r) { return !r || r.Get() == &unit; });
    m_registry.Remove(unit);
    unit.UnsubscribeRecycle(TUnitRecycle::Bind<&GameManager::OnUnitRecycle>(this));
    // Comes last, when the lists, the registry and the subscription no longer hold the unit.
    // Whatever the pool does with it then meets no leftover entry.
    if (PrefabPoolManager* pools = UnitCreator::Pools()) pools->Despawn(unit);
}

// ---- Report

void GameManager::RegisterReport()
{
    // A section id that is not zero means the section is already there, so a second call does not
    // add another.
    if (m_reportSection) return;
    engine::Ref<GameManager> self(this);
    m_reportSection = engine::RunReport::AddSection("world",
                                                    [self]
                                                    {
                                                        GameManager* gm = self.Get();
                                                        // A report asked for after the manager is gone gets
                                                        // a JSON null in place of the section.
                                                        if (!gm) return nlohmann::json(nullptr);
                                                        return gm->Report();
                                                    });
}

nlohmann::json GameManager::Report() const
{
    // Indexed by the enum's number, so these names must follow the order of GameState and grow
    // with it.
    static const char* const states[] = {"Prepare", "Playing", "Success", "Guide"};
    nlohmann::json j;
    j["level"] = CurrentLevelNumber();
    j["state"] = states[static_cast<int>(m_gameState)];
    if (Boss* b = boss())
    {
        const engine::Vector3 p = b->GetTransform().GetPosition();
        // The place in the building root's own space can be compared directly with the positions
        // in the layout. Without a root the world position is repeated. Both are rounded to two
        // decimals below: 3.14159 becomes 3.14.
        const engine::Vector3 local = buildingRoot ? buildingRoot->InverseTransformPoint(p) : p;
        j["boss"] = {
            {"position",
             {std::round(p.x * 100) / 100, std::round(p.y * 100) / 100, std::round(p.z * 100) / 100}},
            {"local",
             {std::round(local.x * 100) / 100, std::round(local.y * 100) / 100,
              std::round(local.z * 100) / 100}},
            {"moving", b->IsMoving()}};
    }
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    // Written as text, so that a large decimal amount is not pressed into a floating-point number.
    j["cash"] = items ? items->ItemDecimalCount(ItemProxy::CashId).ToString() : "0";
    nlohmann::json buildings = nlohmann::json::array();
    for (const auto& ref : m_buildings)
        if (Building* b = ref.Get())
            buildings.push_back({{"id", b->buildingId}, {"asset", b->buildingPoolTransform.AssetId}});
    j["buildings"] = buildings;
    nlohmann::json pending = nlohmann::json::array();
    if (const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>())
    {
        for (const UnlockBuildingData& d : proxy->UnlockBuildings)
        {
            nlohmann::json f = {{"id", d.id}, {"paid", d.paid}};
            // The price comes from the standing pad, so a pending record whose pad could not be
            // made is listed without one.
            if (const PriceFloor* floor = GetPriceFloorByID(d.id)) f["price"] = floor->price;
            pending.push_back(f);
        }
        // A list that has not been started is reported as an empty array, so a reader need not
        // tell the two apart. Without a building proxy the key is absent.
        j["unlocked"] = proxy->buildingModel().UnlockedItemIds
                            ? nlohmann::json(*proxy->buildingModel().UnlockedItemIds)
                            : nlohmann::json::array();
    }
    j["pending"] = pending;
    j["levelProgress"] = {m_levelProgress.first, m_levelProgress.second};
    // These parts write straight into the top level, so one with the name of a key set above
    // replaces it.
    for (const auto& [name, part] : UnitKinds::Reports())
        if (part) j[name] = part(*this);
    if (const WorldServices* services = Services())
    {
        for (const auto& [name, part] : services->report)
            if (part) j[name] = part(*this);
        // A name that has a whole part in `report` keeps that part; its single entries are
        // gathered by Section only when there is none.
        for (const auto& [name, entries] : services->reportEntries)
            if (!services->report.count(name)) j[name] = services->Section(name, *this);
    }
    return j;
}

} // namespace Quindle
