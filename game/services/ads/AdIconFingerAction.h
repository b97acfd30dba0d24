// A pointing finger on an advert icon that wags every ten seconds while the icon is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"

namespace Quindle
{

class AdIconFingerAction : public engine::Component
{
public:
    static constexpr float WaitSeconds = 10;
    engine::Ref<engine::Transform> finger;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Wag();

    bool m_wagging = false;
};

} // namespace Quindle
