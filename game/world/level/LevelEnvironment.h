// A world level's scenery: the ground and walls of its storey, its lifts and arrival, built from the
// level's layout; it runs the level's opening (the stories of the first visits, the arrival advert, the
// lift's arrival and the level-2 treasure box).
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/world/kernel/PictureStory.h"
#include "game/world/kernel/WorldMember.h"

namespace Quindle
{

class ComeFromBase;
class TUnit;
struct LevelConfig;
class UpDownLift;

// The level hands its world to the environment before the layout is built, and the environment hands it on to
// the parts it places.
class LevelEnvironment : public engine::Component, public WorldMember
{
public:
    static constexpr int TreasureDiamonds = 100;
    static constexpr int TreasureGuidePointId = 668;

    engine::Ref<UpDownLift> lift;
    engine::Ref<ComeFromBase> arrival;
    // The tutorial's treasure box this floor dropped in, while it stands.
    engine::Ref<TUnit> guideTreasureBox;
    bool Liftdown = false;
    // Where the player reappears when another screen put it back (set before the world is entered).
    static inline std::optional<engine::Vector3> initBossPos;
    static inline std::optional<engine::Vector3> initBossAngle;

    static bool IsStoryShowLevel1();
    static bool IsStoryShowLevel2();
    engine::Transform* liftPosition() const;

    // Makes the level's shell and its parts from the layout.
    void Build(const LevelConfig& config);
    void Init(bool liftdown);
    void NormalInit(bool isShowAdStory);

private:
    void RunStory(std::function<void()> action, int formId);
    // A picture story of these pages; without one the action runs at once.
    void RunPictureStory(std::function<void()> action, PictureStory::Pages pages);
    // A conversation story of the floors by its scene; without one the action runs at once.
    void RunConversation(std::function<void()> action, int storyType);
};

} // namespace Quindle
