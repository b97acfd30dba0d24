// The ends of removed pieces: into a curtain, towards the goal panel, or straight back to the pool.
#include "game/match3/scene/GoalTargets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/match3/blockers/BlockTypeUtils.h"
#include "game/match3/blockers/Curtain.h"
#include "game/match3/blockers/DroppableBlock.h"
#include "game/match3/blockers/MovableBlock.h"
#include "game/match3/blockers/SpecialBlock.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/ElementTypeUtils.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/match3/scene/TurnContext.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
// Pieces whose goal only bounces when they go: they break where they stand rather than fly.
bool StaysWhereItBreaks(const Tile& tile)
{
    // The result decides what TargetAction hands to FlyToGoal: true sends an empty sprite name, so
    // the goal bounces and no picture travels. Snow and Statue are tested through BaseType, while
    // Cloud is tested against the block's own type. A tile that is not a special block gives
    // false.
    if (const SpecialBlock* block = tile.AsSpecialBlock())
    {
        const SpecialBlockType base = SpecialBlockTypeUtils::BaseType(block->type);
        return base == SpecialBlockType::Snow || base == SpecialBlockType::Statue ||
               block->type == SpecialBlockType::Cloud;
    }
    return false;
}

// Returns the first place in the goal list whose class is `cls` and which passes `test`, or -1.
// The class comparison is what makes the static_cast valid, so a caller must pair `Goal` with its
// own `cls`. With two matching goals the earlier one wins.
template <typename Goal, typename Test> int FindGoal(const CandyLevel* level, GoalClass cls, Test&& test)
{
    if (!level) return -1;
    // Null entries are skipped but keep their place, so the index returned can be used directly on
    // level->goals, as GoalComplete and UpdateElementGoal do.
    for (std::size_t i = 0; i < level->goals.size(); ++i)
        if (const CandyGoal* goal = level->goals[i].get(); goal && goal->Class() == cls)
            if (test(static_cast<const Goal&>(*goal))) return static_cast<int>(i);
    return -1;
}
} // namespace

// The kinds are tried in turn and the first that fits decides: a candy without a colour goal ends
// with -1 and is not tried as a block.
int GoalTargets::GoalFor(const Tile& tile) const
{
    const CandyLevel* level = m_turn.board.level.get();
    if (const Candy* candy = tile.AsCandy())
    {
        // A candy that cannot match in a line counts for no colour goal, even when its colour is
        // wanted.
        if (!candy->CanHorizontalOrVerticalMatch()) return -1;
        return FindGoal<CollectCandyGoal>(level, GoalClass::CollectCandy,
                                          [&](const CollectCandyGoal& g)
                                          { return g.candyType == candy->color; });
    }
    if (const SpecialBlock* block = tile.AsSpecialBlock())
        return FindGoal<CollectSpecialBlockGoal>(
            level, GoalClass::CollectSpecialBlock,
            [&](const CollectSpecialBlockGoal& g)
            { return SpecialBlockTypeUtils::IsSame(g.specialBlockType, block->type); });
    if (const MovableBlock* block = tile.AsMovableBlock())
        return FindGoal<CollectMovableBlockGoal>(
            level, GoalClass::CollectMovableBlock,
            [&](const CollectMovableBlockGoal& g)
            { return MovableBlockTypeUtils::IsSame(g.blockType, block->type); });
    // Any droppable block leads to the first coin goal, since the test accepts every goal of that
    // class.
    if (tile.AsDroppableBlock())
        return FindGoal<CollectCoinGoal>(level, GoalClass::CollectCoin,
                                         [](const CollectCoinGoal&) { return true; });
    return -1;
}

int GoalTargets::GoalFor(ElementType element) const
{
    return FindGoal<CollectElementGoal>(m_turn.board.level.get(), GoalClass::CollectElement,
                                        [&](const CollectElementGoal& g)
                                        { return ElementTypeUtils::IsSame(g.elementType, element); });
}

int GoalTargets::GoalFor(CoverType cover) const
{
    return FindGoal<CollectCoverGoal>(m_turn.board.level.get(), GoalClass::CollectCover,
                                      [&](const CollectCoverGoal& g)
                                      { return CoverTypeUtils::IsSame(g.coverType, cover); });
}

// Obstacles are compared by exact type, where elements, covers and blocks go through their IsSame
// helpers.
int GoalTargets::GoalFor(ObstacleType obstacle) const
{
    return FindGoal<CollectObstacleGoal>(m_turn.board.level.get(), GoalClass::CollectObstacle,
                                         [&](const CollectObstacleGoal& g)
                                         { return g.obstacleType == obstacle; });
}

// The same test as for a special block on a tile, for callers that have only the type.
int GoalTargets::GoalFor(SpecialBlockType block) const
{
    return FindGoal<CollectSpecialBlockGoal>(
        m_turn.board.level.get(), GoalClass::CollectSpecialBlock,
        [&](const CollectSpecialBlockGoal& g)
        { return SpecialBlockTypeUtils::IsSame(g.specialBlockType, block); });
}

bool GoalTargets::GoalComplete(int goal) const
{
    const CandyLevel* level = m_turn.board.level.get();
    // Takes GoalFor's result unchecked: -1 gives false. With three goals, 0 to 2 pass this line
    // and 3 does not.
    if (!level || goal < 0 || goal >= static_cast<int>(level->goals.size())) return false;
    const CandyGoal* g = level->goals[static_cast<std::size_t>(goal)].get();
    return g && g->IsComplete(m_turn.counters.gameState);
}

void GoalTargets::FlyToGoal(int goal, const std::string& sprite, engine::Vector3 from,
                            GoalFlightStyle style) const
{
    // A goal of -1 or an absent listener makes this a no-op, so callers pass GoalFor's result
    // straight in. The listener gets a sprite name and a start position, not the piece, which lets
    // callers return the piece to its pool right after.
    if (goal >= 0 && m_turn.listeners.onGoalFlight)
        m_turn.listeners.onGoalFlight({goal, sprite, from, style});
}

float GoalTargets::FlightSeconds(GoalFlightStyle style, float distance, float randomTerm)
{
    // Also the rate for a style the switch does not list.
    float perUnit = 1.0f / 10.0f;
    switch (style)
    {
    case GoalFlightStyle::Piece:
        perUnit = 1.0f / 10.0f;
        break;
    case GoalFlightStyle::Collectable:
    case GoalFlightStyle::Photo:
    case GoalFlightStyle::Bone:
        perUnit = 1.0f / 12.0f;
        break;
    case GoalFlightStyle::Puppy:
        perUnit = 0.0625f;
        break;
    }
    // For Piece, 5 units with a term of -0.15 take 0.5 - 0.15 = 0.35 seconds; 1 unit with the same
    // term would give -0.05 and is raised to 0.
    return std::max(0.0f, distance * perUnit + randomTerm);
}

float GoalTargets::FlightJitter(GoalFlightStyle style)
{
    // The `||` binds before the `?:`, so Piece and Collectable both get 0.15 and the other styles
    // 0.08.
    return style == GoalFlightStyle::Piece || style == GoalFlightStyle::Collectable ? 0.15f : 0.08f;
}

// Takes the piece over: on each path it goes back to the factory, at once or when its flight into
// a curtain lands, so the caller must not use it afterwards. A curtain comes before a goal, and a
// candy that a curtain takes sends nothing to the goal panel.
void GoalTargets::TargetAction(Tile* tile, bool onlyDestroySelf)
{
    if (!tile) return;
    if (!onlyDestroySelf)
        if (Curtain* curtain = GetTargetCurtain(tile))
        {
            // Books the place at departure, while ReduceCount waits for the landing. With
            // fakeRemainCount at 1, the first candy lowers it to 0 and a second one removed during
            // that flight no longer finds this curtain.
            --curtain->fakeRemainCount;
            DoCurtainTargetAction(tile, *curtain);
            return;
        }
    if (!onlyDestroySelf)
        if (const int goal = GoalFor(*tile); goal >= 0)
            FlyToGoal(goal, StaysWhereItBreaks(*tile) ? std::string() : tile->spriteName,
                      tile->GetTransform().GetPosition());
    // Must stay last: the sprite name and position above are read from the piece before the pool
    // gets it back. Pieces that no goal wants come here too.
    m_turn.factory.ReturnObject(tile);
}

// The layer's goal is looked up by cover type, not from the piece, and curtains are not asked. The
// piece goes back to the pool even when no goal wants it.
void GoalTargets::TargetLayerAction(Tile* piece, CoverType cover)
{
    if (!piece) return;
    // A vine that only thins bounces its goal; the last layer and a monster fly.
    FlyToGoal(GoalFor(cover), cover == CoverType::Vine2 ? std::string() : piece->spriteName,
              piece->GetTransform().GetPosition());
    m_turn.factory.ReturnObject(piece);
}

void GoalTargets::TargetLayerAction(Tile* piece, ElementType element)
{
    if (!piece) return;
    // Ice and lawn break where they lie.
    const bool flies = element == ElementType::Cotton;
    FlyToGoal(GoalFor(element), flies ? piece->spriteName : std::string(),
              piece->GetTransform().GetPosition());
    m_turn.factory.ReturnObject(piece);
}

Curtain* GoalTargets::GetTargetCurtain(const Tile* tile) const
{
    if (!tile || m_turn.board.curtains.empty()) return nullptr;
    const Candy* candy = tile->AsCandy();
    if (!candy || candy->CanClickExplode() || !CandyBoard::IsNormalCandy(tile)) return nullptr;
    Curtain* best = nullptr;
    for (const auto& ref : m_turn.board.curtains)
    {
        Curtain* c = ref.Get();
        if (!c || !c->GetGameObject().ActiveInHierarchy()) continue;
        // Both counts must be at least 1: remainCount for what is still to be collected,
        // fakeRemainCount for places not yet booked by candies in flight.
        if (c->remainCount < 1 || c->fakeRemainCount < 1 || c->GetCollectColor() != candy->color) continue;
        // The strict comparison keeps the earlier curtain on a tie: levels 2, 3, 3 give the second
        // curtain.
        if (!best || c->GetCurtainLevel() > best->GetCurtainLevel()) best = c;
    }
    return best;
}

// Expects TargetAction to have booked the place already. From here this method owns the piece and
// returns it to the pool itself.
void GoalTargets::DoCurtainTargetAction(Tile* tile, Curtain& curtain)
{
    engine::Transform* target = curtain.target.Get();
    // Without a point to fly to, the curtain is counted and the piece returned at once, with no
    // flight and no sound.
    if (!target)
    {
        curtain.ReduceCount();
        m_turn.factory.ReturnObject(tile);
        return;
    }
    // The candy itself flies into the card, drawn over the curtain on its way.
    engine::SpriteRenderer* body = tile->mainRenderer.Get();
    // Kept for the landing, so that the piece goes back to its pool with the order it had before
    // the flight.
    const int order = body ? body->sortingOrder : 0;
    if (body) body->sortingOrder = 50;
    const engine::Vector3 to = target->GetPosition();
    const engine::Vector3 from = tile->GetTransform().GetPosition();
    // Five units a second with up to 0.15 seconds either way. Two units take 0.25 to 0.55 seconds;
    // half a unit with -0.15 would give -0.05 and is raised to 0.05, so the tween keeps a positive
    // length.
    const float d = std::max(0.05f, (to - from).Magnitude() / 5.0f + m_turn.random.Range(-0.15f, 0.15f));
    const engine::Ref<Tile> tileRef(tile);
    const engine::Ref<Curtain> curtainRef(&curtain);
    // Remembered so that the landing can tell whether the board is still the one the candy left
    // from.
    const unsigned serial = m_turn.level.BoardSerial();
    engine::Sequence seq = engine::Tweens::Sequence();
    seq.SetTarget(tile->GetTransform());
    seq.Append(engine::DOMove(tile->GetTransform(), to, d).SetEase(engine::Ease::InQuad));
    if (tile->mainTrans)
    {
        // Swells, then shrinks during the move. With d = 0.5 it grows to 1.1 until 0.1 seconds,
        // and the shrink to 0.8 runs from 0.09 to 0.49, overlapping the growth slightly and ending
        // just before the landing.
        seq.Join(engine::DOScale(*tile->mainTrans, 1.1f, 0.2f * d));
        seq.Insert(0.18f * d, engine::DOScale(*tile->mainTrans, 0.8f, 0.8f * d));
    }
    const auto land = [this, tileRef, curtainRef, order, serial]
    {
        // On a changed board the landing does nothing at all: no count, no return to the pool, no
        // sound.
        if (m_turn.level.BoardSerial() != serial) return;
        if (curtainRef) curtainRef->ReduceCount();
        // Piece and curtain are checked separately, so the loss of one does not stop the other
        // from being finished.
        if (Tile* t = tileRef.Get())
        {
            if (t->mainRenderer) t->mainRenderer->sortingOrder = order;
            m_turn.factory.ReturnObject(t);
        }
        ThreeMatchSoundManager::PlaySound("CurtainCollect");
    };
    seq.OnComplete(land);
}

// Counts at once and leaves the piece with the caller: it is neither moved nor returned to the
// pool.
bool GoalTargets::TargetCurtainActionWithoutAnim(Tile* tile)
{
    Curtain* curtain = GetTargetCurtain(tile);
    if (!curtain) return false;
    curtain->ReduceCount();
    return true;
}

void GoalTargets::TargetActionWithoutAnim(Tile* tile)
{
    // A candy that a curtain takes stops here and does not reach the game state's counters below.
    // Null is tested first.
    if (!tile || TargetCurtainActionWithoutAnim(tile)) return;
    tile->UpdateGameState(m_turn.counters.gameState);
    if (m_turn.listeners.onGoalsChanged) m_turn.listeners.onGoalsChanged();
}

// Each cast below relies on the class its case has just matched. An empty string means there is no
// picture for the goal.
std::string GoalTargets::GoalIcon(const CandyGoal& goal)
{
    switch (goal.Class())
    {
    case GoalClass::CollectCandy:
        return CandySpriteName(static_cast<const CollectCandyGoal&>(goal).candyType);
    case GoalClass::CollectElement:
        // Going through BaseType lets the variants of an element share one picture.
        switch (ElementTypeUtils::BaseType(static_cast<const CollectElementGoal&>(goal).elementType))
        {
        case ElementType::Ice:
            return CandySpriteLibrary::IceGoal;
        case ElementType::Lawn:
            return "CandyGame/LawnNew";
        case ElementType::Cotton:
            return "CandyGame/CottonNew";
        case ElementType::Floor:
            return "CandyGame/Floor/floor_0000New";
        default:
            return {};
        }
    case GoalClass::CollectCover:
        // Every cover goal other than Monster shows the vine.
        return static_cast<const CollectCoverGoal&>(goal).coverType == CoverType::Monster
                   ? "CandyGame/MonsterNew"
                   : "CandyGame/VineNew";
    case GoalClass::CollectSpecialBlock:
        switch (SpecialBlockTypeUtils::BaseType(
            static_cast<const CollectSpecialBlockGoal&>(goal).specialBlockType))
        {
        case SpecialBlockType::Snow:
            return "CandyGame/SnowNew";
        case SpecialBlockType::Statue:
            return "CandyGame/StatueNew3";
        case SpecialBlockType::Cloud:
            return "CandyGame/CloudNew";
        case SpecialBlockType::ColorBox:
            return "CandyGame/RedBoxNew";
        case SpecialBlockType::IcePillar:
            return "CandyGame/rulerNew3";
        case SpecialBlockType::Bush:
            return "CandyGame/BushNew";
        case SpecialBlockType::SafeBox:
            return "CandyGame/SafeBoxNew";
        case SpecialBlockType::Garland:
            return "CandyGame/GarlandHeadNew";
        case SpecialBlockType::ShoesBox1:
            return "CandyGame/ShoesBoxNew1";
        case SpecialBlockType::Phonograph:
            return "CandyGame/PhonographNew";
        case SpecialBlockType::Cupboard:
            return "CandyGame/NailCabinetNew";
        default:
            return {};
        }
    case GoalClass::CollectMovableBlock:
        // Unlike elements and special blocks, a movable type not listed here still gets a picture,
        // the closed jewel box.
        switch (MovableBlockTypeUtils::BaseType(static_cast<const CollectMovableBlockGoal&>(goal).blockType))
        {
        case MovableBlockType::MovableSnow:
            return "CandyGame/MovableSnowNew";
        case MovableBlockType::Vase:
            return "CandyGame/VaseNew";
        case MovableBlockType::Pearl:
            return "CandyGame/PearlNew3";
        case MovableBlockType::Cushion:
            return "CandyGame/CushionNew";
        case MovableBlockType::Juice1:
            return "CandyGame/JuiceNew";
        case MovableBlockType::MusicalNote:
            return "CandyGame/MusicalNoteNew1";
        default:
            return "CandyGame/JewelBoxCloseNew";
        }
    case GoalClass::CollectObstacle:
        switch (static_cast<const CollectObstacleGoal&>(goal).obstacleType)
        {
        case ObstacleType::Photo:
            return "CandyGame/PhotoNew";
        case ObstacleType::Perfume:
            return "CandyGame/PerfumePurpleNew";
        case ObstacleType::Bone:
            return "CandyGame/BoneNew";
        case ObstacleType::Plate:
            return "CandyGame/NailNew";
        case ObstacleType::Jewel:
            return "CandyGame/JewelBoxOpenNew";
        case ObstacleType::Dog:
            return "CandyGame/PuppyNew";
        case ObstacleType::Wine:
            return "CandyGame/WineGlassNew";
        }
        // Reached by an obstacle type that has no case above.
        return {};
    case GoalClass::DestroyAllCloud:
        return "CandyGame/CloudNew";
    case GoalClass::CollectCoin:
    case GoalClass::CollectExtraCoin:
        return "CandyGame/CoinNew";
    case GoalClass::CollectCollectable:
        return "CandyGame/GoldNew";
    }
    return {};
}

void GoalTargets::UpdateElementGoal(ElementType element, int addTargetNum)
{
    const int goal = GoalFor(element);
    // A goal of 0 or more also proves that the level exists, because FindGoal gives -1 without
    // one; the dereference below depends on that.
    if (goal >= 0 && addTargetNum != 0)
        m_turn.board.level->goals[static_cast<std::size_t>(goal)]->AddAmount(addTargetNum);
    // Told even when no goal matched or the amount was 0.
    if (m_turn.listeners.onGoalsChanged) m_turn.listeners.onGoalsChanged();
}

} // namespace Pombrel::Game::Scenes
