// What the world asks of the main screen. The main form implements it and hands itself to the world
// controller when it opens; while none is there every call is skipped. The feature buttons on it are slots
// (MainFormHost): the world reaches them by name, or a feature's part on its slot by type.
#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/ui/MainFormSlots.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class World;

class WorldMainForm : public MainFormHost
{
public:
    // The props guide's kinds and the guide panels the world asks the form to show.
    static constexpr int PropsGuideGacha = 3;
    static constexpr int InfiniteStackGuide = 10509;
    // The slot of the level button: the world presses it to take the road into the next level.
    static constexpr const char* LevelButtonSlot = "CandyGameButton";

    virtual void UpdateLevelProgress(int done, int total) { (void)done, (void)total; }
    virtual void HideLevelProgress() {}
    virtual void ShowLevelProgress() {}
    virtual void AddLevelProgresss() {}
    virtual void StartPropsGuide(int kind) { (void)kind; }
    // A guide panel shown over the form (its asset id); null when the form shows none.
    virtual engine::Transform* ShowGuidePanel(int assetId)
    {
        (void)assetId;
        return nullptr;
    }
    virtual void HideLeftandRight() {}
    virtual void ShowLeftandRight() {}
    // The part of the screen the form leaves the world in sight (pixels, y up, from the bottom left):
    // between its side columns, under its counters and the band under them, above its foot. None when the
    // form covers nothing.
    virtual std::optional<engine::Rect> WorldInSight() { return std::nullopt; }
    // Whether something of the form lies over the world now (its folding list's dim, a tip's veil): the
    // world's own pointers wait under it.
    virtual bool CoversWorld() { return false; }

    // The world the form stands over, handed to it as it opens; none before, or once that world is gone. The
    // features' slots and the screens opened from them ask it of the world.
    World* world() const { return m_world.Get(); }

protected:
    engine::Ref<World> m_world;
};

} // namespace Quindle
