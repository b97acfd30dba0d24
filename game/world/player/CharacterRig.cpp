// Facing of a character's drawn parts.
#include "game/world/player/CharacterRig.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "game/core/ObjectExtensions.h"

namespace Quindle
{

void CharacterRig::LateUpdate()
{
    const engine::Camera* camera = engine::Camera::Main();
    engine::Transform& self = GetTransform();
    if (camera) self.SetRotation(camera->GetTransform().GetRotation());
    engine::Transform* o = owner.Get();
    if (!o)
    {
        // Without an owner to follow the character always shows its face.
        for (const auto& ref : frontOnly)
            if (engine::Transform* t = ref.Get()) t->GetGameObject().SetActive(true);
        for (const auto& ref : backOnly)
            if (engine::Transform* t = ref.Get()) t->GetGameObject().SetActive(false);
        return;
    }
    if (!camera) return;
    const engine::Vector3 forward = o->Forward();
    const engine::Vector3 right = camera->GetTransform().Right();
    engine::Vector3 depth = camera->GetTransform().Forward();
    depth.y = 0;
    const float side = engine::Vector3::Dot(forward, right);
    const float away = engine::Vector3::Dot(forward, depth.Normalized());
    // Keep the last way when the character faces straight at or away from the camera.
    if (std::fabs(side) > 0.1f) m_left = side < 0;
    m_away = away > 0.5f;
    ObjectExtensions::SetLocalScaleX(self, std::fabs(self.GetLocalScale().x) * (m_left ? -1.0f : 1.0f));
    for (const auto& ref : frontOnly)
        if (engine::Transform* t = ref.Get()) t->GetGameObject().SetActive(!m_away);
    for (const auto& ref : backOnly)
        if (engine::Transform* t = ref.Get()) t->GetGameObject().SetActive(m_away);
}

} // namespace Quindle
