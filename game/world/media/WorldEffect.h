// A pooled burst of the world (dust, glows, coins, the unlock sparkle): its particle systems play when it is
// made and it goes back to its pool once they have all finished.
#pragma once

#include "game/resources/EffectBase.h"

namespace Quindle
{

class WorldEffect : public EffectBase
{
public:
    // Plays every particle system of the effect from the start.
    void PlayAll();
    bool IsPlaying() const;

protected:
    void Update() override;
};

} // namespace Quindle
