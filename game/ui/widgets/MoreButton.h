// Folds the main screen's opened group of buttons back at the next touch anywhere.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace Quindle
{

class MoreButton : public engine::Component
{
public:
    static constexpr float FoldDelay = 0.1f;
    // What folding does; the main screen sets it.
    std::function<void()> fold;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitForTouch();
    engine::RoutineHandle m_wait;
};

} // namespace Quindle
