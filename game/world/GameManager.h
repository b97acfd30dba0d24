// The one controller of the idle world: it builds the level from the saved state, places the player's
// character and the camera, runs the world's state, moves player and camera at the fixed step, keeps the
// registries of live units and carries out the unlock of paid price floors, up to the next level.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/economy/BuildingModel.h"
#include "game/world/LevelConfig.h"
#include "game/world/PlayerCameraSetting.h"
#include "game/world/UnitRegistry.h"

namespace engine
{
class Camera;
class SortingGroup;
class Transform;
} // namespace engine

namespace Quindle
{

class Boss;
class Building;
class CBeltManager;
class BuildingRenderBubble;
class CarryProgressBar;
class DRLevel;
class DRProps;
class LevelEnvironment;
class LiftBase;
class PriceFloor;
class TUnit;
class Transportation;
class UpDownLift;
class WorldMainForm;

enum class GameState : std::int32_t
{
    Prepare = 0, // entering a level: camera on the lift, the character's contact volume off
    Playing = 1,
    Success = 2,
    Guide = 3, // a scripted camera moment
};

enum class E_CameLook
{
    None = 0,
    BossSetting = 1,
    CenterSetting = 2,
};

class GameManager : public engine::Component
{
public:
    // The unlock bubble's unit.
    static constexpr int BubbleAssetId = 10502;
    static constexpr int NetworkCheckFrames = 100;

    static GameManager* Instance();

    // ---- Scene links and settings
    PlayerCameraSetting cameraSetting;
    PlayerCameraSetting LookCentercameraSetting;
    engine::Ref<engine::Transform> cameraTarget;
    E_CameLook m_CameLook = E_CameLook::BossSetting;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Transform> buildingRoot;
    engine::Ref<engine::Transform> unlockBuildingRenderPoint;
    engine::Ref<engine::Transform> chooseSkinRenderPoint;
    engine::Ref<LiftBase> goUpLift;
    engine::Ref<UpDownLift> upDownLift;
    engine::Ref<LevelEnvironment> environment;
    // The main screen, set by that form while it is open.
    WorldMainForm* mainform = nullptr;
    bool IsFirstUnlockWorker = false;
    bool IsFirstUnlockBelt = false;
    engine::Rect screenRect;

    // ---- State
    GameState gameState() const { return m_gameState; }
    void SetGameState(GameState state);
    Boss* boss() const;
    const std::vector<engine::Ref<Building>>& buildings() const { return m_buildings; }
    const std::vector<engine::Ref<TUnit>>& AllElements() const { return m_allElements; }
    const std::vector<engine::Ref<PriceFloor>>& PricesFloorList() const { return m_pricesFloorList; }
    engine::Ref<PriceFloor> currentPriceFloor;
    const DRLevel* currentLevel() const { return m_currentLevel; }
    const LevelConfig* currentLevelConfig() const { return m_currentLevelConfig.get(); }
    UnitRegistry& Registry() { return m_registry; }
    const UnitRegistry& Registry() const { return m_registry; }

    // ---- Queries (none when absent)
    const BuildingPoolTransform* GetBuildingPoolTransform(int id) const;
    const PriceFloorPoolTransform* GetPriceFloorPoolTransform(int id) const;
    PriceFloor* GetPriceFloorByID(int priceid) const;
    Building* GetBuildingByID(int buildid) const;
    // The player's vehicle when riding, else the character.
    engine::Transform* GetBossTransform() const;
    bool IsInView(const engine::Transform& node) const;
    int SelectProductMachineId() const;

    // ---- Commands
    void SetBoss();
    void SetTarget(engine::Transform* node, E_CameLook look);
    void InitPlayer(std::optional<engine::Vector3> position = std::nullopt);
    void ChangeTransportation();
    void InitEnvironment(bool liftdown);
    void InitCamera(const engine::Transform& reference);
    void InitCamera(engine::Vector3 reference);
    void InitBuildings();
    void EnterNewLevel(bool addLevel);
    void CheckLevelProgress();
    // The floors of the level's progress done: the belts each price floor unlocks (floors without belts left
    // out), taken in order from the belts standing. Belts beyond the floors' own (a floor's extra belts)
    // leave the progress full, never at 0.
    static int LevelProgress(const std::vector<int>& beltsPerFloor, int beltsStanding);
    void CreateUnlockBuilding(const UnlockBuildingData& data);
    void CheckUnlockDependence(const PriceFloorPoolTransform& floor);
    void ClearRes();
    void ShowBuildingUnlockBubble(const PriceFloorPoolTransform& unlockItem,
                                  const engine::Transform& unlockPlace);
    void HideBuildingUnlockBubble();
    void SetBubbleSize(float scale);
    void CheckAndAutoTrigerZeroPriceFloor();
    void SetCarryProgressBar(CarryProgressBar* bar);
    CarryProgressBar* carryProgressBar() const;
    void ResetCarryProgressBar();
    // A belt manager of a kind no live manager has, chosen at random; null when every kind is in the world.
    CBeltManager* CreatCBeltManager(engine::Transform* parent, engine::Vector3 position,
                                    engine::Vector3 euler);
    void CheckStartAutoCollect();
    void StartAutoCollect();
    // Skin chooser previews.
    void OpenPlayerSkinRendererCamera();
    void ClosePlayerSkinRendererCamera();
    void ShowPlayerSkin(const DRProps& skin);
    void ShowTransport(const DRProps* transport);
    void CleanPrelayer();
    Boss* PreviewBoss() const;

    // From the unit factory, and the recycle event of every unit made through it.
    void OnElementCreate(TUnit& unit);
    void OnUnitRecycle(TUnit& unit);

    static const DRProps* EquippedRow(int slot);
    // What the run report shows of the world, with the parts the features add by name to the wiring.
    nlohmann::json Report() const;
    std::pair<int, int> LevelProgress() const { return m_levelProgress; }
    // The number of world levels (rows of the level table).
    static int LevelCount();
    // The layout of a level-configuration asset id, read and cached; null (logged) when it cannot be read.
    static std::shared_ptr<const LevelConfig> LoadLevelConfig(int levelConfigId);
    static void ForgetLevelConfigs();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void LoadCurrentLevel();
    void CreatePriceFloor(const PriceFloorPoolTransform& config, const UnlockBuildingData& record, bool anim);
    void FollowCamera();
    void RemovePriceFloor(int id);
    void RegisterReport();

    static inline engine::Ref<GameManager> s_instance;
    GameState m_gameState = GameState::Prepare;
    engine::Ref<Boss> m_boss;
    engine::Ref<Boss> m_PreviewBoss;
    engine::Ref<Transportation> m_PreTrans;
    std::vector<engine::Ref<TUnit>> m_allElements;
    std::vector<engine::Ref<Building>> m_buildings;
    std::vector<engine::Ref<PriceFloor>> m_pricesFloorList;
    engine::Ref<BuildingRenderBubble> buildingRenderBubble;
    std::vector<engine::Ref<Building>> buildingsInRenderBubble;
    // Gives the bubble's pieces back to their pools as the world has them.
    void UnstageBubbleBuildings();
    // The staged pieces' own sorting groups (a worker's, a visitor's), off while they stand in the bubble.
    std::vector<engine::Ref<engine::SortingGroup>> groupsOffInRenderBubble;
    engine::Ref<CarryProgressBar> m_carryProgressBar;
    UnitRegistry m_registry;
    const DRLevel* m_currentLevel = nullptr;
    std::shared_ptr<const LevelConfig> m_currentLevelConfig;
    bool m_playedOnce = false;
    std::pair<int, int> m_levelProgress{0, 0};
    int m_reportSection = 0;
};

} // namespace Quindle
