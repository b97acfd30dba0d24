// Lays out the size-fitted parts under its object at the end of the frame it is shown in, so that texts and
// rows filled while it was hidden have their final size from the next frame on (code that measures them then
// reads what is drawn).
#pragma once

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace Quindle
{

class RebuildLayoutOnEnable : public engine::Component
{
protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine Rebuild();
};

} // namespace Quindle
