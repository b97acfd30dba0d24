// The boosters by type, and the bomb, the magic wand and the board boosters.
#include "game/match3/pieces/CandyBooster.h"

#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "game/match3/model/CandyGoal.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/BombBoosterExtension.h"
#include "game/match3/pieces/ColorBombBooster.h"
#include "game/match3/pieces/ExplosionData.h"
#include "game/match3/pieces/RocketBooster.h"

namespace Pombrel::Game::Common
{

using Scenes::Board;
using Scenes::BoardRef;
using Scenes::Flag;

// A missing piece counts as one that cannot be taken, so callers may pass null.
bool CandyBooster::CanExplodeTile(const Tile* tile) const
{
    // Collectables only leave the board at its bottom.
    return tile && tile->destructable && !tile->IsCollectable();
}

// The class names do not follow the type names: Lollipop makes the horizontal bomb, Switch the
// vertical one, and MagicWand makes `LollipopBooster`. Go by this table when tracing a booster.
// The result can be null and has to be checked.
std::unique_ptr<CandyBooster> CandyBooster::Create(CandyBoosterType type)
{
    switch (type)
    {
    case CandyBoosterType::Lollipop:
        return std::make_unique<HorizontalBombBooster>();
    case CandyBoosterType::Bomb:
        return std::make_unique<BombBooster>();
    case CandyBoosterType::Switch:
        return std::make_unique<VerticalBombBooster>();
    case CandyBoosterType::ColorBomb:
        return std::make_unique<ColorBombBooster>();
    case CandyBoosterType::MagicWand:
        return std::make_unique<LollipopBooster>();
    // The five board boosters share one class, which keeps the type to choose the special piece in
    // `Resolve`.
    case CandyBoosterType::BoardHorizontalBomb:
    case CandyBoosterType::BoardVerticalBomb:
    case CandyBoosterType::BoardRoundBomb:
    case CandyBoosterType::BoardColorBomb:
    case CandyBoosterType::BoardFlyBomb:
        return std::make_unique<BoardItemBooster>(type);
    case CandyBoosterType::Step5:
        break;
    }
    return nullptr;
}

bool BombBooster::Resolve(Board& scene, Tile& tile)
{
    // The blast spreads floor only if the tapped piece has floor and that floor could extend from
    // it.
    const bool floor = scene.HasFloor(&tile) && scene.CouldExtendFloor(&tile);
    BombBoosterExtension::Explode(tile.x, tile.y, scene, floor, false, false, nullptr);
    return true;
}

namespace
{
// Without a level the answer is no, and empty goal entries are skipped. The class is tested before
// the cast, which is valid only for element goals.
bool LevelHasFloorGoal(const Board& scene)
{
    if (!scene.Level()) return false;
    for (const auto& goal : scene.Level()->goals)
        if (goal && goal->Class() == GoalClass::CollectElement &&
            static_cast<const CollectElementGoal*>(goal.get())->elementType == ElementType::Floor)
            return true;
    return false;
}

// Takes the cell and not the piece, since the piece may have left it during the wait; whatever is
// there after 0.76 s is struck.
engine::Routine WandStrike(BoardRef sceneRef, unsigned serial, engine::Vector2Int cell)
{
    co_await engine::WaitForSeconds(LollipopBooster::StrikeSeconds);
    if (!sceneRef || sceneRef->BoardSerial() != serial) co_return;
    Board& scene = *sceneRef;
    ExplosionData data;
    data.id = scene.NewExplosionId();
    data.SetTilePos(cell);
    data.explosionType = ExplosionType::Bomb;
    data.sound.clear();
    // Unlike the bomb booster, the wand decides this by the level's goals and not by the floor
    // under the cell.
    data.floorAffect = LevelHasFloorGoal(scene);
    scene.ExplodeTiles(data);
    scene.BuzzRootObject(0.7f);
    // Releases the hold that `Resolve` took, after the strike and before the fall starts.
    scene.MinusFlagCount(Flag::StripedBombExplode);
    scene.ApplyGravity();
}
} // namespace

bool LollipopBooster::Resolve(Board& scene, Tile& tile)
{
    scene.ShowEffect(Scenes::BoardEffect::MagicWand, tile.GetTransform().GetPosition());
    // The turn is held while the wand swings, so that nothing settles or moves before it strikes.
    scene.AddFlagCount(Flag::StripedBombExplode);
    scene.RunRoutine(WandStrike(BoardRef(&scene), scene.BoardSerial(), tile.pos()));
    return true;
}

// Translates the booster type into a generator type and swaps the piece on the board for what that
// generates, with no blast.
bool BoardItemBooster::Resolve(Board& scene, Tile& tile)
{
    GeneratorType type;
    switch (boosterType)
    {
    case CandyBoosterType::BoardHorizontalBomb:
        type = GeneratorType::RandomHorizontalStriped;
        break;
    case CandyBoosterType::BoardVerticalBomb:
        type = GeneratorType::RandomVerticalStriped;
        break;
    case CandyBoosterType::BoardRoundBomb:
        type = GeneratorType::RandomWrapped;
        break;
    case CandyBoosterType::BoardColorBomb:
        type = GeneratorType::ColorBomb;
        break;
    case CandyBoosterType::BoardFlyBomb:
        type = GeneratorType::Fly;
        break;
    // Any other type leaves the board alone and reports the booster as unused; it also means
    // `type` is always set when it is read below.
    default:
        return false;
    }
    // When no replacement piece comes back, the result is false and the booster is not spent.
    return scene.ReplaceTile(&tile, type) != nullptr;
}

} // namespace Pombrel::Game::Common
