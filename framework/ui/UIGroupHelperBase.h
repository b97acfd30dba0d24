// The component that stands for a UI group in the scene: it learns the group's depth.
#pragma once

#include "engine/core/Component.h"

namespace framework
{

// The manager makes one object per group under its instance root and puts the group's helper on it.
// The game's helper orders the group's canvas by the depth.
class UIGroupHelperBase : public engine::Component
{
public:
    virtual void SetDepth(int /*depth*/) {}
};

} // namespace framework
