// The world a unit lives in: what every unit of a level may ask of it and tell it (the state of play, the
// player's character, the camera's target, the level's layout and the live units, the unlock of price
// floors). The level's controller is the one world; the unit creator hands it to each unit as the unit is
// spawned, so a unit asks its own world rather than a global, and a unit out of any world (a test's, a
// preview) finds none.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/economy/BuildingModel.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/kernel/PlayerCameraSetting.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/WorldPorts.h"
#include "game/world/kernel/WorldServices.h"

namespace engine
{
class Camera;
class Transform;
} // namespace engine

namespace Quindle
{

class Boss;
class Building;
class CBeltManager;
class CarryProgressBar;
class DRLevel;
class DRProps;
class LevelEnvironment;
class LevelIncome;
class LiftBase;
class PriceFloor;
class TUnit;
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

class World : public engine::Component
{
public:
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
    engine::Ref<PriceFloor> currentPriceFloor;

    // ---- State
    virtual GameState gameState() const = 0;
    virtual void SetGameState(GameState state) = 0;
    virtual Boss* boss() const = 0;
    virtual const std::vector<engine::Ref<Building>>& buildings() const = 0;
    virtual const std::vector<engine::Ref<TUnit>>& AllElements() const = 0;
    virtual const std::vector<engine::Ref<PriceFloor>>& PricesFloorList() const = 0;
    virtual const DRLevel* currentLevel() const = 0;
    virtual const LevelConfig* currentLevelConfig() const = 0;
    virtual UnitRegistry& Registry() = 0;
    virtual const UnitRegistry& Registry() const = 0;
    virtual std::pair<int, int> LevelProgress() const = 0;

    // ---- Queries (none when absent)
    virtual const BuildingPoolTransform* GetBuildingPoolTransform(int id) const = 0;
    virtual const PriceFloorPoolTransform* GetPriceFloorPoolTransform(int id) const = 0;
    virtual PriceFloor* GetPriceFloorByID(int priceid) const = 0;
    virtual Building* GetBuildingByID(int buildid) const = 0;
    // The player's vehicle when riding, else the character.
    virtual engine::Transform* GetBossTransform() const = 0;
    virtual bool IsInView(const engine::Transform& node) const = 0;
    virtual int SelectProductMachineId() const = 0;

    // ---- Commands
    virtual void SetBoss() = 0;
    virtual void SetTarget(engine::Transform* node, E_CameLook look) = 0;
    virtual void ChangeTransportation() = 0;
    virtual void EnterNewLevel(bool addLevel) = 0;
    virtual void CheckLevelProgress() = 0;
    virtual void CreateUnlockBuilding(const UnlockBuildingData& data) = 0;
    virtual void CheckUnlockDependence(const PriceFloorPoolTransform& floor) = 0;
    virtual void ShowBuildingUnlockBubble(const PriceFloorPoolTransform& unlockItem,
                                          const engine::Transform& unlockPlace) = 0;
    virtual void HideBuildingUnlockBubble() = 0;
    virtual void SetBubbleSize(float scale) = 0;
    virtual void CheckAndAutoTrigerZeroPriceFloor() = 0;
    virtual void SetCarryProgressBar(CarryProgressBar* bar) = 0;
    virtual CarryProgressBar* carryProgressBar() const = 0;
    virtual void ResetCarryProgressBar() = 0;
    // A belt manager of a kind no live manager has, chosen at random; null when every kind is in the world.
    virtual CBeltManager* CreatCBeltManager(engine::Transform* parent, engine::Vector3 position,
                                            engine::Vector3 euler) = 0;
    virtual void CheckStartAutoCollect() = 0;
    virtual void StartAutoCollect() = 0;
    // Skin chooser previews.
    virtual void OpenPlayerSkinRendererCamera() = 0;
    virtual void ClosePlayerSkinRendererCamera() = 0;
    virtual void ShowPlayerSkin(const DRProps& skin) = 0;
    virtual void ShowTransport(const DRProps* transport) = 0;
    virtual void CleanPrelayer() = 0;
    // The character dressed again in what it wears now (its skin, its vehicle), where it stands.
    virtual void DressPlayer() = 0;
    // The character stops where it stands and the joystick lets go of it, as an offer or an advert opens.
    virtual void StopBossMoving() = 0;
    virtual Boss* PreviewBoss() const = 0;

    // From the unit factory, and the recycle event of every unit made through it.
    virtual void OnElementCreate(TUnit& unit) = 0;
    virtual void OnUnitRecycle(TUnit& unit) = 0;

    // What the run report shows of the world.
    virtual nlohmann::json Report() const = 0;
    // The income of the world levels, which the sales points pay into and the orders read; none while it is
    // not there.
    virtual LevelIncome* Income() const = 0;
    // The ground people walk on is baked again before the next way is found (a building now stands where they
    // walked, an opening lets them through).
    virtual void RebakeGround() = 0;

    // ---- Ports: what the features around the world serve it (none: the world skips the step)
    const PuzzlePort* Puzzle() const { return m_puzzle.get(); }
    StoryPort* Stories() const
    {
        return m_stories ? m_stories.get() : m_services ? m_services->stories.get() : nullptr;
    }
    PropsPort* Props() const { return m_services ? m_services->props.get() : nullptr; }
    GuidePort* Guides() const { return m_services ? m_services->guides.get() : nullptr; }
    OfferPort* Offers() const { return m_services ? m_services->offers.get() : nullptr; }
    const DoubleRevenuePort* DoubleRevenue() const
    {
        return m_services ? m_services->doubleRevenue.get() : nullptr;
    }
    ProductChoicePort* ProductChoice() const
    {
        return m_services ? m_services->productChoice.get() : nullptr;
    }
    // What the features serve (their ports, units, new-level steps and report parts); none in a test's world.
    const WorldServices* Services() const { return m_services; }
    void ServePuzzle(std::unique_ptr<PuzzlePort> port) { m_puzzle = std::move(port); }
    void ServeStories(std::unique_ptr<StoryPort> port) { m_stories = std::move(port); }
    // The features' gathered services, which outlive the world.
    void Serve(const WorldServices& services) { m_services = &services; }

private:
    std::unique_ptr<PuzzlePort> m_puzzle;
    std::unique_ptr<StoryPort> m_stories;
    const WorldServices* m_services = nullptr;
};

} // namespace Quindle
