// One icon of the goal panel: the goal's picture, the amount still to clear, a tick once it is met, and the
// small effects when a piece that counts for it flies in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match3/model/CandyGoal.h"
#include "game/match3/model/PieceKinds.h"

namespace Pombrel::Game::Common
{

class Tile;
class CandyGameState;

// A short burst of sparkles over an icon; it tells how long it has run.
class GoalSparkle : public engine::Component
{
public:
    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }
    float Time() const { return m_time; }

protected:
    void Update() override;

private:
    bool m_playing = false;
    float m_time = 0;
};

class GoalUiElement : public engine::Component
{
public:
    // The size an icon rests at (the panel makes icons at 0.8; coin goals start at 0.9 and come back to it).
    static constexpr float RestScale = 0.8f;
    // Arrival effects of all icons are at least this far apart.
    static constexpr double ReachGoalSpacingSeconds = 0.1;

    // Binds the goal and the level, and sets the picture, the target and the text.
    virtual void Fill(CandyGoal* goal, int level);
    virtual std::string GetAmountText(const CandyGoal* goal, int amount) const;
    // Re-reads the counters; with `hasAnimAndSound` a goal that becomes met plays its sound.
    virtual void UpdateGoal(const CandyGameState& state, bool hasAnimAndSound);

    // Binds a goal without touching the picture or the numbers.
    void SetCurrentCandyGoal(CandyGoal* goal) { currentCandyGoal = goal; }
    void HideAmount();
    int GetTargetAmount() const { return targetAmount; }
    int GetCurrentAmount() const { return currentAmount; }
    int GetRemainAmount() const { return targetAmount - currentAmount; }
    int GetSurplusAmount() const { return std::max(0, targetAmount - currentAmount); }
    // The target grows (pieces of an element goal multiplied on the board); the goal's too.
    void AddTargetAmout(int n);
    void SetCompletedTick(bool completed);
    // Clouds on the running board, or in the level's file.
    int GetCloudAmount(bool isGameSceneCloud) const;

    bool IsTargetGoal(const Tile* tile) const;
    bool IsTargetGoal(ElementType e) const;
    bool IsTargetGoal(CoverType c) const;
    bool IsTargetGoal(CandyColor c) const;
    bool IsTargetGoal(SpecialBlockType s) const;
    bool IsTargetGoal(CollectableType c) const;
    bool IsTargetGoal(MovableBlockType m) const;
    bool IsTargetGoal(ObstacleType o) const;
    bool IsTargetGoal(const CandyGoal* other) const;

    void PlayParticle();
    // Remembers the arrival effect of a coin flying in; `ReachGoal` shows it where it lands.
    void ReadyForReachGoal(const std::string& effectTemplate, const Tile* tile);
    void ReachGoal(engine::Vector3 position);
    // A springy settle back to the rest size; a bounce cuts the previous one short.
    void Bounce();
    // The shared time of the last arrival effect (tests move it).
    static double& LastReachGoalTime();

    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> amountText;
    engine::Ref<engine::ui::Graphic> tickImage;
    std::vector<engine::Ref<engine::GameObject>> goalUIParticles;
    engine::Ref<GoalSparkle> particle;

    CandyGoal* currentCandyGoal = nullptr;
    int currentLevel = 0;
    int targetAmount = 0;
    int currentAmount = 0;
    bool isCompleted = false;
    bool showCompleteStick = true;
    bool forceUpdate = false;
    // The template of the arrival effect to show next, or empty.
    std::string reachGoalPool;
    engine::Sequence scaleSequence;
    // How many "GoalAchieved" plays the icon has had (the met-goal pop).
    int achievedPlays = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    // The picture of a texture name (the suffixed name first for the newer art).
    void SetPicture(const std::string& name, bool suffixed, bool onlySuffixed);
    void PlayAchieved(engine::Transform& target);
};

} // namespace Pombrel::Game::Common
