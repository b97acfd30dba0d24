// Listens to every form opening and closing (a place for diagnostics; it keeps nothing).
#pragma once

#include "game/core/Singleton.h"

namespace Quindle
{

class UIFormMonitor : public Singleton<UIFormMonitor>
{
public:
    // Registers one listener for 300 and one for 301; called once while the game preloads.
    void Init();
};

} // namespace Quindle
