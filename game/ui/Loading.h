// A scene component that loads the match-3 scene straight away.
#pragma once

#include "engine/core/Component.h"

namespace Quindle
{

class Loading : public engine::Component
{
public:
    static constexpr const char* SceneName = "CandyGameScene";

protected:
    void Start() override;
};

} // namespace Quindle
