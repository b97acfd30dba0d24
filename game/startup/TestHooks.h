// Hooks that tests and headless screenshots use to reach screens no flow of the game opens yet:
// QUINDLE_TEST_HOOK=video-advert opens the in-house video advert (promotion 1) once the idle world runs,
// as the debug panel will.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Quindle
{

class TestHooks : public engine::Component
{
public:
    static constexpr const char* EnvironmentVariable = "QUINDLE_TEST_HOOK";

    void Awake() override;
    void Update() override;

private:
    std::string m_hook;
    bool m_done = false;
};

} // namespace Quindle
