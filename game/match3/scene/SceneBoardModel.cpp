// Taking the board model from the scene.
#include "game/match3/scene/SceneBoardModel.h"

#include <algorithm>

#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/scene/CandyGameScene.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;
using Model::PieceKind;

namespace
{
// Copies a resting scene board into a BoardModel, or stops at the first thing the model does not
// play and returns words naming it; nullptr means success. Take refuses whole-board obstacles
// first, then sizes the model's arrays, then walks the cells, using TakeCell for the level's
// record and TakePiece for the tile lying there, and fills in colours, goals and random numbers
// last. A refusal during the walk leaves the model partly filled, so the result must be tested
// before the model is used.
const char* TakeCell(const CandyLevelTile& record, Model::ModelCell& cell,
                     std::vector<WeightedGeneratorType>& deals)
{
    if (record.coverType != CoverType::None || record.topCoverType != TopCoverType::None) return "a cover";
    if (record.teleportType != TeleportType::None) return "a portal";
    if (record.isCollector) return "a collector";
    switch (record.elementType)
    {
    case ElementType::None:
        break;
    case ElementType::Ice:
        cell.ice = 1;
        break;
    case ElementType::Ice2:
        cell.ice = 2;
        break;
    case ElementType::Ice3:
        cell.ice = 3;
        break;
    default:
        return "an element under a piece";
    }
    cell.onBoard = true;
    cell.topBorder = record.topBorder;
    cell.bottomBorder = record.bottomBorder;
    cell.leftBorder = record.leftBorder;
    cell.rightBorder = record.rightBorder;
    cell.generator = record.isGenerator;
    // A cell that is no generator is done here, and its deals stay empty as Take set them.
    if (!record.isGenerator) return nullptr;
    if (std::find(record.availableGeneratorTypesWeightingSpecial.begin(),
                  record.availableGeneratorTypesWeightingSpecial.end(),
                  true) != record.availableGeneratorTypesWeightingSpecial.end())
        return "a generator feeding a goal";
    deals = WeightedGeneratorType::CreateWeightedGeneratorType(record.availableGeneratorTypes,
                                                               record.availableGeneratorTypesWeighting);
    // With no collectables to come, a generator deals none.
    std::erase_if(deals, [](const WeightedGeneratorType& e) { return e.type == GeneratorType::Gold; });
    // Gold has been erased by now, so a generator of Random and Gold passes while one with another
    // kind left is refused. An empty list passes too.
    for (const WeightedGeneratorType& e : deals)
        if (e.type != GeneratorType::Random) return "a generator of other kinds than random candies";
    return nullptr;
}

const char* TakePiece(const Tile& tile, Model::ModelPiece& piece)
{
    if (tile.lockGravity || tile.lockExplosion) return "a piece held";
    const Candy* candy = tile.AsCandy();
    // The colour is written before the kind is known; the colour bomb and the fly candy overwrite
    // it with -1 below.
    if (candy) piece.color = static_cast<std::int8_t>(candy->color);
    switch (tile.Kind())
    {
    case TileKind::Candy:
        piece.kind = PieceKind::Candy;
        break;
    case TileKind::StripedCandy:
        // The cast rests on Kind() having answered StripedCandy.
        piece.kind = static_cast<const StripedCandy&>(tile).direction == StripeDirection::Vertical
                         ? PieceKind::VerticalStriped
                         : PieceKind::HorizontalStriped;
        break;
    case TileKind::WrappedCandy:
        piece.kind = PieceKind::Wrapped;
        break;
    case TileKind::ColorBomb:
        piece.kind = PieceKind::ColorBomb;
        piece.color = -1;
        break;
    case TileKind::FlyCandy:
        piece.kind = PieceKind::Fly;
        piece.color = -1;
        break;
    default:
        return "a piece that is not a candy";
    }
    return nullptr;
}
} // namespace

const char* SceneBoardModel::Take(const CandyGameScene& scene, Model::BoardModel& model)
{
    const CandyBoard& board = scene.board;
    if (!board.level) return "no level";
    const CandyLevel& level = *board.level;
    // The sides are tested first, so the size_t conversion below never sees a zero or negative
    // side. At most 32767 cells pass: 181 by 181 is 32761 and is taken, 182 by 181 is 32942 and is
    // refused.
    if (level.width <= 0 || level.height <= 0 || level.width * level.height > 0x7fff)
        return "a board too large";
    // A list may hold references to nothing; only one that still gives an object counts as an
    // obstacle.
    const auto any = [](const auto& refs)
    { return std::any_of(refs.begin(), refs.end(), [](const auto& r) { return r.Get() != nullptr; }); };
    if (any(board.multiTiles)) return "a blocker over several cells";
    if (any(board.curtains)) return "a curtain";
    // TakeCell drops Gold from the generators on the strength of this check, so the two belong
    // together.
    if (!scene.factory.remainCollectables.empty()) return "collectables to come";
    if (!scene.IsBonusLevel() && scene.combos.comboMode == ComboTuning::Mode::Inhibit &&
        scene.combos.InhibitionComboMoves != 0)
        return "generators holding back combos";

    model.width = level.width;
    model.height = level.height;
    const std::size_t n = static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height);
    // Assigning defaults wipes what an earlier Take left, so a model can be filled again. One
    // index serves cells, pieces, deals and the board's tiles alike.
    model.cells.assign(n, {});
    model.pieces.assign(n, {});
    model.deals.assign(n, {});
    model.clock = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        const CandyLevelTile* record = level.Cell(static_cast<int>(i));
        // The tile list may be shorter than the level; a cell past its end counts as empty.
        const Tile* tile = i < board.tiles.size() ? board.tiles[i].Get() : nullptr;
        if (!record)
        {
            if (tile) return "a piece in a hole";
            continue;
        }
        if (const char* why = TakeCell(*record, model.cells[i], model.deals[i])) return why;
        if (!tile) continue;
        Model::ModelPiece& piece = model.pieces[i];
        if (const char* why = TakePiece(*tile, piece)) return why;
        // A piece without a path has not fallen and keeps its defaults. A path that is not
        // finished means the board is not at rest.
        if (const TilePath* path = scene.gravity.FindTilePath(tile))
        {
            if (!path->isFinish) return "a piece in the air";
            piece.fell = true;
            piece.restedAt = path->FinishTimeStamp;
            // The clock ends at the latest landing: pieces that rested at 3.2 and 4.5 leave it at
            // 4.5, and a board where nothing fell leaves it at 0.
            model.clock = std::max(model.clock, piece.restedAt);
        }
    }

    // Nothing from here on can refuse the board.
    model.levelColors = scene.factory.LevelColors();
    model.candyGoals.clear();
    // Goals of other classes are passed over without refusing the board.
    for (const auto& goal : level.goals)
        if (goal && goal->Class() == GoalClass::CollectCandy)
        {
            const auto& g = static_cast<const CollectCandyGoal&>(*goal);
            model.candyGoals.push_back({g.candyType, g.amount});
        }
    const CandyGameState& state = scene.counters.gameState;
    for (int c = 0; c < CandyColorCount; ++c)
        model.collected[static_cast<std::size_t>(c)] =
            state.Read(state.collectedCandies, static_cast<CandyColor>(c));
    model.random = scene.random;
    return nullptr;
}

} // namespace Pombrel::Game::Scenes
