// The line manager: a figure beside each line that has one on the player's floor (the lines' improvement
// table). While the player stands by him he cheers and the purchases made meanwhile carry his line's place;
// after a second there he opens the line's upgrade screen with his three improvements for the line. He goes
// with his line.
#pragma once

#include "engine/core/Object.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/LeaderFigure.h"

namespace Quindle
{

class ConveyorBelt;

class CBeltCManager : public LeaderFigure
{
public:
    static constexpr int AssetId = 20091;
    static constexpr int EffectAssetId = 12005;
    static constexpr float GrowSeconds = 0.5f;
    static constexpr float StartScale = 0.2f;
    // Where he stands, in his line's own axes: right of the belt, between its upgrade pad and the place of
    // the powered managers.
    static constexpr float SideOffset = 2.5f;
    static constexpr float AlongFromStart = 3.6f;

    ConveyorBelt* conveyorBeltOwner() const { return m_belt.Get(); }

    // Binds him to his line: he turns to it and grows in where he stands.
    void InitCBeltManager(ConveyorBelt& belt);
    // Puts a line manager beside a line of the world that has one on this floor; null when it has none.
    static CBeltCManager* CreateFor(ConveyorBelt& belt);
    // The same once a line that has just come has grown to its size.
    static void ComeTo(ConveyorBelt& belt);

    void OnSpawn(PrefabPoolManager& ppm) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

protected:
    const char* ArriveState() const override { return "UsePower"; }
    int UpgradeForm() const override;
    framework::UserData UpgradeData() const override;
    void OnUpdate(float delta) override;

private:
    engine::Ref<ConveyorBelt> m_belt;
    bool m_bound = false;
};

// Parts of the managers' scene objects: a building of the world with nothing of its own to do.
class Encouraging : public Building
{
};
class Manager : public Encouraging
{
};

} // namespace Quindle
