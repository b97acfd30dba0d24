// A vehicle the character rides: it carries the character on its seat and moves by the character's rule.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/world/kernel/TUnit.h"

namespace engine
{
class Animator;
class Collider;
} // namespace engine

namespace Quindle
{

class Boss;
class DRProps;

class Transportation : public TUnit
{
public:
    engine::Ref<engine::Transform> packBasketPoint;
    engine::Ref<engine::Transform> mountPoint;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Boss> boss;
    engine::Ref<engine::Collider> selfCollider;

    void OnInit(PrefabPoolManager& ppm) override;
    void Init(Boss& rider, const DRProps* props);
    void SetMove(bool move);
    void Move(engine::Vector2 velocity, float speedRate);
    void HideCollider(bool hide);
    void PlayAnimator(const std::string& animaStr);
    static engine::Vector3 GetBossLocalPos(int oldId);
    static engine::Vector3 GetBossLocalPos(const DRProps& props);
};

} // namespace Quindle
