// The bubble zone.
#include "game/world/widgets/BubbleShowArea.h"

#include "engine/core/GameObject.h"

namespace Quindle
{

namespace
{
// Passes the player's trigger events to the UnlockBubble found at or above this object on Awake:
// entering shows the bubble, staying updates its scale and leaving hides it. Other colliders, or a
// missing bubble, make the events do nothing.
bool IsPlayer(const engine::Collider& other)
{
    return other.GetGameObject().CompareTag("Player");
}
} // namespace

void BubbleShowArea::Awake()
{
    priceFloor = GetComponentInParent<UnlockBubble>();
}

void BubbleShowArea::OnTriggerEnter(engine::Collider& other)
{
    if (UnlockBubble* p = priceFloor.Get(); p && IsPlayer(other)) p->ShowUnlockBubble();
}

void BubbleShowArea::OnTriggerStay(engine::Collider& other)
{
    if (UnlockBubble* p = priceFloor.Get(); p && IsPlayer(other)) p->SetUnlockBubbleScale();
}

void BubbleShowArea::OnTriggerExit(engine::Collider& other)
{
    if (UnlockBubble* p = priceFloor.Get(); p && IsPlayer(other)) p->HideUnlockBubble();
}

} // namespace Quindle
