// Hooks that tests and headless screenshots use to reach screens no flow of the game opens yet, named by
// QUINDLE_TEST_HOOK. Each feature adds its own to the registry's `TestHookList` (the gift balloon, the colour
// bomb and the offer of more moves over a level, `--level N`, once its board takes moves; the infinite
// stack's offer, pickup and information dialog, the conversation and picture stories, the first-look choice,
// the props screen's draw, the scratch card, the line manager, "unlock-pad:ID", the automatic collecting's
// offer and the level button's guide once the world plays); start-up adds the ones over the services and the
// screens: "video-advert" opens the in-house video advert (promotion 1) once the idle world runs, as the
// debug panel will; "privacy-page", "licence-page" and "feedback-page" open that page in the full-screen web
// view as the settings do, "policy-panel" the privacy page in the policy panel as the launch page does, and
// "offline-page" a page with the network gone, once the world plays; "refill-lives" opens the refill of lives
// over the world alone, so that its life flights can be photographed.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/core/TestHookList.h"

namespace Quindle
{

class GameRegistry;

class TestHooks : public engine::Component
{
public:
    static constexpr const char* EnvironmentVariable = "QUINDLE_TEST_HOOK";

    // Start-up's own hooks.
    static void Register(GameRegistry& registry);

    void Awake() override;
    void Update() override;

private:
    TestHook::Step m_step;
    TestHookGate m_gate = TestHookGate::World;
    bool m_done = false;
};

} // namespace Quindle
