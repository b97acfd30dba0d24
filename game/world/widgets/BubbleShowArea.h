// The trigger zone around a price floor that shows its unlock bubble while the player stands in it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/world/kernel/UnlockBubble.h"

namespace Quindle
{

class BubbleShowArea : public engine::Component, public engine::TriggerListener
{
public:
    RoleRef<UnlockBubble> priceFloor;

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace Quindle
