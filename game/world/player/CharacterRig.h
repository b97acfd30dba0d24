// The drawn parts of a character turned to the screen: it faces left or right (mirrored) and shows its back
// when it walks away, following the way its owner faces in the world.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine
{
class SpriteRenderer;
class Transform;
} // namespace engine

namespace Quindle
{

class CharacterRig : public engine::Component
{
public:
    // The object whose facing the rig follows (the character's root); without one the face is always shown.
    engine::Ref<engine::Transform> owner;
    // Parts shown only from the front (the face) or only from the back.
    std::vector<engine::Ref<engine::Transform>> frontOnly;
    std::vector<engine::Ref<engine::Transform>> backOnly;
    bool FacingLeft() const { return m_left; }
    bool FacingAway() const { return m_away; }

protected:
    void LateUpdate() override;

private:
    bool m_left = false;
    bool m_away = false;
};

} // namespace Quindle
