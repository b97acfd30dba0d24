// The automatic-collecting marker.
#include "game/world/widgets/AutoCollectCash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Quindle
{

// Counts the collects since the marker last spawned and answers each with a punch and four sparks.
void AutoCollectCash::OnSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnSpawn(ppm);
    m_collects = 0;
}

void AutoCollectCash::PlayCollectEfect()
{
    ++m_collects;
    engine::Transform& t = GetTransform();
    // Ends the running punch at its final scale, so that quick sales do not start a new one from a
    // half-stretched marker.
    engine::Tweens::Kill(t, true);
    engine::DOPunchScale(t, {0.15f, 0.2f, 0.15f}, 0.3f, 6, 1).SetTarget(t);
    if (auto* sparks = GetComponentInChildren<engine::ParticleSystem>()) sparks->Emit(4);
}

} // namespace Quindle
