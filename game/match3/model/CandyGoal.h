// A level's goals: what the player must clear, and how much of it is left against the tallies.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/match3/model/CandyGameState.h"

namespace Pombrel::Game::Common
{

enum class GoalClass : int
{
    CollectCandy,
    CollectObstacle,
    CollectElement,
    CollectCover,
    CollectSpecialBlock,
    CollectCollectable,
    DestroyAllCloud,
    CollectMovableBlock,
    CollectCoin,
    CollectExtraCoin,
};

class CandyGoal
{
public:
    virtual ~CandyGoal() = default;
    virtual GoalClass Class() const = 0;

    // The goal as a short key-value text, `"Red":9`.
    virtual std::string ToString() const = 0;
    virtual bool IsComplete(const CandyGameState& state) const = 0;
    // What is left, as a key-value text; never negative.
    virtual std::string GetLeftAmountString(const CandyGameState& state) const = 0;
    // The number that text ends with, for the level's HUD, which reads every goal each frame.
    virtual long long LeftAmount(const CandyGameState& state) const;
    // Raises the target during play.
    virtual void AddAmount(int addCount) = 0;
    // The name of the goal's kind, matched against generator type names.
    virtual std::string GetTypeString() const = 0;
};

// `"{name}":{amount}`
std::string GoalText(std::string_view name, long long amount);

// The goals that count one kind of the tallies against a target.
template <typename K, GoalClass C> class CountedGoal : public CandyGoal
{
public:
    GoalClass Class() const override { return C; }
    std::string ToString() const override { return GoalText(EnumName(Kind()), amount); }
    bool IsComplete(const CandyGameState& state) const override { return Count(state) >= amount; }
    std::string GetLeftAmountString(const CandyGameState& state) const override
    {
        const long long left = static_cast<long long>(amount) - Count(state);
        return GoalText(EnumName(Kind()), left > 0 ? left : 0);
    }
    long long LeftAmount(const CandyGameState& state) const override
    {
        const long long left = static_cast<long long>(amount) - Count(state);
        return left > 0 ? left : 0;
    }
    void AddAmount(int addCount) override { amount += addCount; }
    std::string GetTypeString() const override { return std::string(EnumName(Kind())); }

    virtual K Kind() const = 0;
    virtual std::int32_t Count(const CandyGameState& state) const = 0;

    int amount = 0;
};

// A counted goal read straight from one of the state's tallies, keyed by the goal's own kind.
template <typename K, GoalClass C, std::map<K, std::int32_t> CandyGameState::*Tally>
class TalliedGoal : public CountedGoal<K, C>
{
public:
    std::int32_t Count(const CandyGameState& s) const override { return s.Read(s.*Tally, this->Kind()); }
};

class CollectCandyGoal
    : public TalliedGoal<CandyColor, GoalClass::CollectCandy, &CandyGameState::collectedCandies>
{
public:
    CandyColor Kind() const override { return candyType; }
    CandyColor candyType = CandyColor::Blue;
};

class CollectObstacleGoal
    : public TalliedGoal<ObstacleType, GoalClass::CollectObstacle, &CandyGameState::collectedObstacle>
{
public:
    ObstacleType Kind() const override { return obstacleType; }
    ObstacleType obstacleType = ObstacleType::Photo;
};

class CollectElementGoal
    : public TalliedGoal<ElementType, GoalClass::CollectElement, &CandyGameState::collectedElements>
{
public:
    ElementType Kind() const override { return elementType; }
    ElementType elementType = ElementType::None;
};

class CollectCoverGoal
    : public TalliedGoal<CoverType, GoalClass::CollectCover, &CandyGameState::collectedCovers>
{
public:
    CoverType Kind() const override { return coverType; }
    CoverType coverType = CoverType::None;
};

class CollectSpecialBlockGoal : public TalliedGoal<SpecialBlockType, GoalClass::CollectSpecialBlock,
                                                   &CandyGameState::collectedSpecialBlocks>
{
public:
    SpecialBlockType Kind() const override { return specialBlockType; }
    SpecialBlockType specialBlockType = SpecialBlockType::Snow;
};

class CollectCollectableGoal : public TalliedGoal<CollectableType, GoalClass::CollectCollectable,
                                                  &CandyGameState::collectedCollectables>
{
public:
    CollectableType Kind() const override { return collectableType; }
    CollectableType collectableType = CollectableType::Gold;
};

class CollectMovableBlockGoal : public TalliedGoal<MovableBlockType, GoalClass::CollectMovableBlock,
                                                   &CandyGameState::collectedMovableBlocks>
{
public:
    MovableBlockType Kind() const override { return blockType; }
    // A vase is collected as its cracked stage and a four-stage pearl as its third stage, so those are
    // the counts that complete the goal, and the ones its remaining amount is read from: a met goal
    // shows nothing left.
    std::int32_t Count(const CandyGameState& s) const override;
    std::string GetTypeString() const override;
    MovableBlockType blockType = MovableBlockType::MovableSnow;
};

class DestroyAllCloudGoal : public CandyGoal
{
public:
    GoalClass Class() const override { return GoalClass::DestroyAllCloud; }
    std::string ToString() const override { return "\"cloud\":1"; }
    // Set once by the goal panel after the last cloud has gone.
    bool IsComplete(const CandyGameState&) const override { return completed; }
    // Nothing is left once the goal is met.
    std::string GetLeftAmountString(const CandyGameState&) const override
    {
        return completed ? "\"cloud\":0" : "\"cloud\":1";
    }
    void AddAmount(int) override {}
    std::string GetTypeString() const override { return {}; }
    bool completed = false;
};

// Met only once the moves have run out; the coins collected are the reward, not the target.
class CollectCoinGoal : public CandyGoal
{
public:
    GoalClass Class() const override { return GoalClass::CollectCoin; }
    std::string ToString() const override { return "\"coin\":0"; }
    bool IsComplete(const CandyGameState& state) const override { return state.consumeAllMoves; }
    std::string GetLeftAmountString(const CandyGameState& state) const override
    {
        return GoalText("coin", state.Read(state.collectedDroppableBlocks, DroppableBlockType::Coin));
    }
    void AddAmount(int) override {}
    std::string GetTypeString() const override { return {}; }
};

// Shown alone in the goal panel while a won level pays out its remaining moves as coins.
class CollectExtraCoinGoal : public CollectCoinGoal
{
public:
    GoalClass Class() const override { return GoalClass::CollectExtraCoin; }
};

using GoalList = std::vector<std::unique_ptr<CandyGoal>>;

// True when no goal answers false.
bool AllGoalsComplete(const GoalList& goals, const CandyGameState& state);
// "{" + each goal's text joined by "," + "}", "{}" for none.
std::string GetTileString(const GoalList& goals);
// The same with each goal's remaining amount.
std::string GetTileLeftString(const GoalList& goals, const CandyGameState& state);

} // namespace Pombrel::Game::Common
