// A belt's own porter: an AI porter that lives beside its line, fetches only that line's goods and goes back
// to its spot when there is nothing to fetch. Its level on the belt sets its look, load and speed; from level
// 10 it pushes a cart.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/kernel/UnitCreator.h"

namespace Quindle
{

class ConveyorBelt;

class CBeltAIPorter : public AIPorter, public ServesBuilding
{
public:
    static constexpr float BaseSpeed = 2.6f;
    static constexpr int CartFromLevel = 10;

    engine::Ref<ConveyorBelt> conveyorBeltOwner;
    int levelNum = 1;
    std::vector<engine::Ref<engine::Animator>> levelObjs;
    std::vector<engine::Ref<engine::GameObject>> levelCarObjs;
    engine::Vector3 initPos;
    float baseSpeed = BaseSpeed;

    void InitCBeltAIPorter(ConveyorBelt& belt, engine::Vector3 pos);
    // Serves the belt it was made for from where it was made.
    void Serve(Building& building, engine::Vector3 position) override;
    void RefreshLevelView();
    void MoveToInitPos();
    bool IsPushCart() const override;
    bool IsHadPointMove() override;
    void IdleMove() override { MoveToInitPos(); }
    void OnUpdate(float delta) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

private:
    int BeltLevel() const;
};

} // namespace Quindle
