// The marker that stands on a cash pile while automatic collecting runs: sales go straight to the wallet,
// and each one makes the marker give a little hop.
#pragma once

#include "game/world/kernel/TUnit.h"

namespace Quindle
{

class AutoCollectCash : public TUnit
{
public:
    static constexpr int AssetId = 21018;
    void PlayCollectEfect();
    int Collects() const { return m_collects; }

    void OnSpawn(PrefabPoolManager& ppm) override;

private:
    int m_collects = 0;
};

} // namespace Quindle
