// What the world's screens stand on. The level's world, as it wakes, puts it on the root the forms open
// under, so a form, and any part of one (a row of a list, a button's slot), finds the world it is shown over
// with WorldOf, as a unit's part finds its unit's. The root is kept across levels, so a form left open (the
// floating layer) follows each new level's world; one opened over no world (the puzzle's, a test's without a
// level) finds none and skips the world's steps.
#pragma once

#include "engine/core/Component.h"
#include "game/world/kernel/WorldMember.h"

namespace engine
{
class GameObject;
}

namespace Quindle
{

class WorldScreens : public engine::Component, public WorldMember
{
public:
    WorldScreens() { ++s_alive; }
    ~WorldScreens() override { --s_alive; }
    // How many there are: none before a world first shows its screens, so that what asks for them every
    // frame (the offline notice over a puzzle level) need not look through the root's components.
    static int Alive() { return s_alive; }

private:
    static inline int s_alive = 0;
};

// Puts the screens under `root` over `world`: WorldOf a form under it answers `world` from now on.
void ShowScreensOver(engine::GameObject& root, World& world);
// The screens a form stands on, none outside them. A callback that may run once the form is gone, or in a
// later level, keeps these and asks their world() when it runs.
WorldScreens* ScreensOf(const engine::Component& part);
// The world the screens under `root` (the forms' root) are shown over: what is about to open a form of the
// world from outside any form asks it. None before a level's world woke, or once it is gone.
World* WorldOverScreens(const engine::GameObject& root);

} // namespace Quindle
