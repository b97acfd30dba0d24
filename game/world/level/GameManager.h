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
#include "game/world/kernel/LevelConfig.h"
#include "game/world/kernel/PlayerCameraSetting.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/World.h"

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

class GameManager : public World
{
public:
    // The unlock bubble's unit.
    static constexpr int BubbleAssetId = 10502;
    static constexpr int NetworkCheckFrames = 100;

    static GameManager* Instance();

    // ---- State
    GameState gameState() const override { return m_gameState; }
    void SetGameState(GameState state) override;
    Boss* boss() const override;
    const std::vector<engine::Ref<Building>>& buildings() const override { return m_buildings; }
    const std::vector<engine::Ref<TUnit>>& AllElements() const override { return m_allElements; }
    const std::vector<engine::Ref<PriceFloor>>& PricesFloorList() const override { return m_pricesFloorList; }
    const DRLevel* currentLevel() const override { return m_currentLevel; }
    const LevelConfig* currentLevelConfig() const override { return m_currentLevelConfig.get(); }
    UnitRegistry& Registry() override { return m_registry; }
    const UnitRegistry& Registry() const override { return m_registry; }

    // ---- Queries (none when absent)
    const BuildingPoolTransform* GetBuildingPoolTransform(int id) const override;
    const PriceFloorPoolTransform* GetPriceFloorPoolTransform(int id) const override;
    PriceFloor* GetPriceFloorByID(int priceid) const override;
    Building* GetBuildingByID(int buildid) const override;
    // The player's vehicle when riding, else the character.
    engine::Transform* GetBossTransform() const override;
    bool IsInView(const engine::Transform& node) const override;
    int SelectProductMachineId() const override;

    // ---- Commands
    void SetBoss() override;
    void SetTarget(engine::Transform* node, E_CameLook look) override;
    void InitPlayer(std::optional<engine::Vector3> position = std::nullopt);
    void ChangeTransportation() override;
    void InitEnvironment(bool liftdown);
    void InitCamera(const engine::Transform& reference);
    void InitCamera(engine::Vector3 reference);
    void InitBuildings();
    void EnterNewLevel(bool addLevel) override;
    void CheckLevelProgress() override;
    // The floors of the level's progress done: the belts each price floor unlocks (floors without belts left
    // out), taken in order from the belts standing. Belts beyond the floors' own (a floor's extra belts)
    // leave the progress full, never at 0.
    static int LevelProgress(const std::vector<int>& beltsPerFloor, int beltsStanding);
    void CreateUnlockBuilding(const UnlockBuildingData& data) override;
    void CheckUnlockDependence(const PriceFloorPoolTransform& floor) override;
    void ClearRes();
    void ShowBuildingUnlockBubble(const PriceFloorPoolTransform& unlockItem,
                                  const engine::Transform& unlockPlace) override;
    void HideBuildingUnlockBubble() override;
    void SetBubbleSize(float scale) override;
    void CheckAndAutoTrigerZeroPriceFloor() override;
    void SetCarryProgressBar(CarryProgressBar* bar) override;
    CarryProgressBar* carryProgressBar() const override;
    void ResetCarryProgressBar() override;
    // A belt manager of a kind no live manager has, chosen at random; null when every kind is in the world.
    CBeltManager* CreatCBeltManager(engine::Transform* parent, engine::Vector3 position,
                                    engine::Vector3 euler) override;
    void CheckStartAutoCollect() override;
    void StartAutoCollect() override;
    // Skin chooser previews.
    void OpenPlayerSkinRendererCamera() override;
    void ClosePlayerSkinRendererCamera() override;
    void ShowPlayerSkin(const DRProps& skin) override;
    void ShowTransport(const DRProps* transport) override;
    void CleanPrelayer() override;
    void DressPlayer() override { InitPlayer(); }
    void StopBossMoving() override;
    Boss* PreviewBoss() const override;

    // From the unit factory, and the recycle event of every unit made through it.
    void OnElementCreate(TUnit& unit) override;
    void OnUnitRecycle(TUnit& unit) override;

    const DRProps* EquippedRow(int slot) const;
    // Each feature's state of the world level starts again.
    void FeaturesEnterNewLevel();
    // What the run report shows of the world, with the parts the features add by name to the wiring.
    nlohmann::json Report() const override;
    LevelIncome* Income() const override;
    void RebakeGround() override;
    std::pair<int, int> LevelProgress() const override { return m_levelProgress; }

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
