// The tile factory: building the board from the level, choosing pieces and colours, and pieces' way back
// to their pools.
#include "game/match3/scene/TileFactory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/GuideTargets.h"
#include "game/match3/blockers/BlockerRegistry.h"
#include "game/match3/blockers/Curtain.h"
#include "game/match3/blockers/MultiTile.h"
#include "game/match3/model/WeightedGeneratorType.h"
#include "game/match3/pieces/Blank.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/pieces/Match.h"
#include "game/match3/pieces/ObjectPool.h"
#include "game/match3/scene/BoardAnchors.h"
#include "game/match3/scene/TurnContext.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
// Fills the board from the level and supplies pieces during play, taking them from pools and
// giving them back. BuildBoard lays the pieces, recolours random candies that stand in lines, then
// adds layers, curtains and blockers over several cells. In play, CreateTile picks a generator
// kind, CreateTileByGenetorType turns it into a piece, and SeatOnCell ties that piece to its cell.
// The methods share the board and the random source in m_turn, the collectables still to come and
// the list of random candies. Spawn can give null, so callers must cope with a cell left empty.
std::string CellName(int x, int y)
{
    return std::to_string(x) + "_" + std::to_string(y);
}

// True only when both pieces are candies that can take part in line matches and have the same
// colour; null pieces give false. color is written only on success, so its value means nothing
// after a false.
bool SameColorCandies(const Tile* a, const Tile* b, CandyColor& color)
{
    const Candy* ca = a ? a->AsCandy() : nullptr;
    const Candy* cb = b ? b->AsCandy() : nullptr;
    if (!ca || !cb || !ca->CanHorizontalOrVerticalMatch() || !cb->CanHorizontalOrVerticalMatch())
        return false;
    if (ca->color != cb->color) return false;
    color = ca->color;
    return true;
}

// Can leave the list empty. CreateTileByGenetorType therefore has Blue ready for a draw that finds
// nothing, and ChangeRandomTileColorWhenCanEliminate tests the list before it draws.
void RemoveColor(std::vector<WeightedCandyColor>& list, CandyColor color)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [color](const WeightedCandyColor& e) { return e.color == color; }),
               list.end());
}

// What the missing-pool warning calls a layer's pieces.
const char* LayerPieceName(CellLayer layer)
{
    return layer == CellLayer::Cover ? "cover" : "element";
}
} // namespace

// --- The board from the level --------------------------------------------------------------------

void TileFactory::BuildBoard()
{
    CandyBoard& board = m_turn.board;
    CandyLevel& level = *board.level;
    // Nothing of the old board may go on moving over the new one.
    for (const auto* list : {&board.tiles, &board.cachedTiles})
        for (const engine::Ref<Tile>& ref : *list)
            if (Tile* t = ref.Get())
            {
                // The piece's own transform and its mainTrans are separate tween targets, so both
                // are stopped. It has to happen before board.Clear, while the lists still name the
                // old pieces.
                engine::DOKill(t->GetTransform());
                if (t->mainTrans) engine::DOKill(*t->mainTrans);
            }
    needCreateCollectable = false;
    waitToCreateCollectable = 0;

    const int width = level.width;
    const int height = level.height;
    board.Clear();
    remainCollectables.clear();
    // One entry goes in for each collectable a goal asks for, so a goal of 3 lists its kind three
    // times. A negative amount is raised to 0 first, because the cast to size_t would turn it into
    // a huge count.
    for (const auto& goal : level.goals)
        if (goal && goal->Class() == GoalClass::CollectCollectable)
        {
            const auto* g = static_cast<const CollectCollectableGoal*>(goal.get());
            remainCollectables.insert(remainCollectables.end(),
                                      static_cast<std::size_t>(std::max(0, g->amount)), g->collectableType);
        }

    tilePool->ResetAll();
    m_turn.gravity.tileAnimTimeDic.clear();
    randomTile.clear();

    // Pieces first, so each random candy sees the ones to its left and above.
    const float pitchX = board.tileW + board.horizontalSpacing;
    const float pitchY = board.tileH + board.verticalSpacing;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // The piece is seated through SeatOnCell, but tilePositions is still empty here and
            // tiles has no slot for this cell yet. The bounds tests there skip both writes, which
            // is why the position is set and the slot appended in this loop.
            Tile* tile = CreateTileFromLevel(level.Cell(x + y * width), x, y);
            if (tile)
            {
                tile->GetTransform().SetPosition(
                    {static_cast<float>(x) * pitchX, -static_cast<float>(y) * pitchY, 0});
                // A collectable that the level itself places is struck off the list of those still
                // to come. With a goal of 3 and one standing on the board from the start, 2 are
                // left for the generators.
                if (const auto* cell = level.Cell(x + y * width);
                    cell && cell->Class() == LevelTileClass::Collectable)
                {
                    const auto type = static_cast<const CollectableTile*>(cell)->type;
                    const auto it = std::find(remainCollectables.begin(), remainCollectables.end(), type);
                    if (it != remainCollectables.end()) remainCollectables.erase(it);
                }
            }
            // Appended even when tile is null: the slot number is the cell index x + y * width,
            // and one missing entry would shift the cells after it.
            board.tiles.emplace_back(tile);
            board.cachedTiles.emplace_back();
        }

    // While the cells were being filled, a random candy could be compared only with pieces to its
    // left and above. Now that the neighbours on the right and below stand too, the lines they
    // form can be broken. A replacement copies the position of the candy it replaces, and the loop
    // below then moves it to its final place.
    ChangeRandomSprite();

    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    board.tilePositions.reserve(cells);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // The earlier positions came from the tile pitch alone. These are stored row by row,
            // so SeatOnCell and PlaceLayerPiece can look one up by cell index.
            const engine::Vector2 p = board.CellWorldPosition(x, y);
            board.tilePositions.push_back(p);
            if (Tile* tile = board.tiles[static_cast<std::size_t>(x + y * width)].Get())
                tile->GetTransform().SetPosition(p);
            // The tutorials find the cells they point at by name.
            Quindle::GuideTargets::Put(BoardAnchors::Cell(x + y * width),
                                       {Quindle::GuideTargets::Kind::BoardCell, {p.x, p.y, 0}});
        }

    // The cells' layers: what lies under each piece, the cell's blank marker, then what covers it.
    board.tileCurtainTag.assign(cells, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::size_t index = static_cast<std::size_t>(x + y * width);
            const CandyLevelTile* cell = level.Cell(static_cast<int>(index));
            // A cell without level data gets no layers and no blank marker, and its curtain tag
            // stays 0.
            if (!cell) continue;
            if (const BlockerKind* element = board.blockers->Find(cell->elementType))
                PlaceLayerPiece(*element, x, y);
            if (Tile* blank = Spawn(tilePool->blankPool.Get(), "blank"))
            {
                blank->x = x;
                blank->y = y;
                blank->GetTransform().SetPosition(board.tilePositions[index]);
                board.blanks[index] = engine::Ref<Blank>(static_cast<Blank*>(blank));
            }
            if (const BlockerKind* cover = board.blockers->Find(cell->coverType))
                PlaceLayerPiece(*cover, x, y);
            board.tileCurtainTag[index] = cell->topCoverType == TopCoverType::Curtain ? 1 : 0;
        }

    // Both calls rest on the loops above: curtains average the entries of tilePositions, and
    // blockers over several cells gather their parts from board.tiles.
    BuildCurtains();
    BuildMultiTiles();
    // Kinds that join cells up (perfume closets) once every piece stands.
    board.blockers->ForEach([this](const BlockerKind& kind) { kind.BoardBuilt(m_turn.pieces); });
    board.FindZeroPoint();
}

// Sets one curtain piece over the cells of each record, skipping records that name none. If no
// curtain can be had the whole method ends, as the later records would ask the same pool.
void TileFactory::BuildCurtains()
{
    CandyBoard& board = m_turn.board;
    CandyLevel& level = *board.level;
    for (const CurtainData& data : level.curtainDatas)
    {
        if (data.curtainIndex.empty()) continue;
        Core::ObjectPool* pool = tilePool ? tilePool->GetCurtainPool() : nullptr;
        engine::GameObject* obj = pool ? pool->GetObject() : nullptr;
        Curtain* curtain = obj ? obj->GetComponent<Curtain>() : nullptr;
        if (!curtain) return;
        // Over the middle of its cells, which it keeps under cover until it opens.
        engine::Vector2 sum{};
        int n = 0;
        for (const int index : data.curtainIndex)
        {
            CandyLevelTile* cell = level.Cell(index);
            if (!cell) continue;
            // Marked in the level as well as in the tag list, so the two agree even where only the
            // curtain record names this cell.
            cell->topCoverType = TopCoverType::Curtain;
            board.tileCurtainTag[static_cast<std::size_t>(index)] = 1;
            sum += board.tilePositions[static_cast<std::size_t>(index)];
            ++n;
        }
        // None of the indexes led to a level cell. The unused piece goes back to its pool, and the
        // division below is not reached with n at 0.
        if (n == 0)
        {
            pool->ReturnObject(obj);
            continue;
        }
        // The sum becomes the mean of the cell positions: over cells in columns 1 and 2 the
        // curtain sits at column 1.5.
        sum *= 1.0f / static_cast<float>(n);
        curtain->GetTransform().SetPosition({sum.x, sum.y, 0});
        curtain->SetData(&data);
        board.curtains.emplace_back(curtain);
    }
}

// Joins pieces that already stand on the board under one owner for each record. It creates no
// parts itself, so it has to run after the pieces have been laid.
void TileFactory::BuildMultiTiles()
{
    CandyBoard& board = m_turn.board;
    const CandyLevel& level = *board.level;
    for (const auto& record : level.bigObjects)
    {
        if (!record || !tilePool) continue;
        // The parts already stand on the record's cells; the owner takes them in the record's order.
        std::vector<Tile*> parts;
        // Cells without a piece are passed over, so parts can be shorter than the record's list. A
        // record with no parts at all gets no owner.
        for (const int index : record->tiles)
            if (Tile* part = board.GetTileAt(index)) parts.push_back(part);
        if (parts.empty()) continue;
        // A null owner means that no kind took the record. The build then goes on with a warning,
        // and nothing is added to multiTiles.
        if (MultiTile* owner = MultiTileFactory::Create(*tilePool, *record, parts))
            board.multiTiles.emplace_back(owner);
        else
            engine::Log::Warning("CandyGameScene: level " + std::to_string(level.id) +
                                 " has a blocker over several cells that no kind builds");
    }
}

// --- Pieces --------------------------------------------------------------------------------------

Tile* TileFactory::Spawn(Core::ObjectPool* pool, const char* what)
{
    // A missing pool is reported the first time it is met under a name and passed over quietly
    // after that; otherwise filling a board could log the same line for cell after cell. The
    // caller gets null.
    if (!pool)
    {
        if (std::find(m_loggedMissingPools.begin(), m_loggedMissingPools.end(), what) ==
            m_loggedMissingPools.end())
        {
            m_loggedMissingPools.emplace_back(what);
            engine::Log::Warning(std::string("CandyGameScene: no pool for ") + what +
                                 "; the cell stays empty");
        }
        return nullptr;
    }
    engine::GameObject* obj = pool->GetObject();
    Tile* tile = obj ? obj->GetComponent<Tile>() : nullptr;
    // An object without a Tile cannot serve as a piece. It is handed back so the pool does not
    // lose it, and the caller gets null.
    if (obj && !tile)
    {
        engine::Log::Error(std::string("CandyGameScene: the ") + what + " pool holds no piece");
        pool->ReturnObject(obj);
    }
    return tile;
}

// Without tilePool a null pool goes to Spawn, which turns it into a warning and a null piece.
Tile* TileFactory::SpawnCandy(CandyColor color)
{
    return Spawn(tilePool ? tilePool->GetCandyPool(color) : nullptr, "candy");
}

// Null stands both for a type with no registered kind and for a missing tilePool. Spawn treats
// either as a missing pool.
template <typename BlockType> Core::ObjectPool* TileFactory::BlockPool(BlockType type) const
{
    const BlockerKind* kind = m_turn.board.blockers->Find(type);
    return kind && tilePool ? kind->Pool(*tilePool) : nullptr;
}

// Returns a list of its own on each call, so callers can strike colours from it without changing
// the level. With no level the list is empty.
std::vector<WeightedCandyColor> TileFactory::LevelColors() const
{
    const CandyLevel* level = m_turn.board.level.get();
    if (!level) return {};
    return WeightedCandyColor::CreateWeightedCandyColors(level->availableColors,
                                                         level->availableColorsWeighting);
}

// Seats a piece that goes into play: Init runs and the cell's slot in tiles is filled. What the
// slot held before is overwritten and not returned to a pool, so an old piece has to go through
// ReturnObject separately.
void TileFactory::OnCreateTile(Tile* tile, int x, int y)
{
    SeatOnCell(tile, x, y, true, m_turn.board.tiles);
}

// Seats a piece in cachedTiles instead. Init is not run, and the cell's slot in tiles keeps the
// piece it has.
void TileFactory::OnCreateCachedTile(Tile* tile, int x, int y)
{
    SeatOnCell(tile, x, y, false, m_turn.board.cachedTiles);
}

// Gives the piece its coordinates, name, position and list slot together, so that they agree. A
// cell off the board leaves the piece untouched. The slot is x + width * y: on a board 9 wide,
// cell (4, 2) is slot 4 + 18 = 22.
void TileFactory::SeatOnCell(Tile* tile, int x, int y, bool init, std::vector<engine::Ref<Tile>>& list)
{
    const CandyBoard& board = m_turn.board;
    if (!tile || !board.CheckBoardX(x) || !board.CheckBoardY(y)) return;
    tile->x = x;
    tile->y = y;
    tile->GetGameObject().SetName(CellName(x, y));
    if (init) tile->Init();
    const std::size_t index = static_cast<std::size_t>(x + board.level->width * y);
    if (index < board.tilePositions.size()) tile->GetTransform().SetPosition(board.tilePositions[index]);
    if (index < list.size()) list[index] = tile;
}

// Checks the layer and the cell before calling Spawn, so a kind without a layer or a cell off the
// board takes nothing from a pool. The piece is stored in board.layers and not in tiles, which
// lets a cell hold its ordinary piece along with an element and a cover.
Tile* TileFactory::PlaceLayerPiece(const BlockerKind& kind, int x, int y)
{
    CandyBoard& board = m_turn.board;
    const std::optional<CellLayer> layer = kind.Type().Layer();
    if (!layer || !board.CheckBoardX(x) || !board.CheckBoardY(y)) return nullptr;
    Tile* piece = Spawn(tilePool ? kind.Pool(*tilePool) : nullptr, LayerPieceName(*layer));
    if (!piece) return nullptr;
    const std::size_t index = static_cast<std::size_t>(x + board.level->width * y);
    piece->x = x;
    piece->y = y;
    if (index < board.tilePositions.size()) piece->GetTransform().SetPosition(board.tilePositions[index]);
    kind.Placed(*piece, board.GetCandyLevelTile(x, y), x, y);
    board.layers.Set(*layer, index, piece);
    return piece;
}

// Turns one level record into a piece on its cell. Random and changeable candies go through
// CreateTile, which seats them itself; the other kinds leave the switch and are seated at the end.
// Null comes back for a missing, Base or Empty record and when a pool gives nothing.
Tile* TileFactory::CreateTileFromLevel(const CandyLevelTile* levelTile, int x, int y)
{
    if (!levelTile || !tilePool) return nullptr;
    Tile* tile = nullptr;
    const BlockerKind* block = nullptr;
    switch (levelTile->Class())
    {
    case LevelTileClass::Candy:
    {
        const CandyType type = static_cast<const CandyTile*>(levelTile)->type;
        // Both calls to CreateTile pass false for runtime, which keeps goal feeding, the
        // collectable roll and the dealt colour rounds out of building the board.
        if (type == CandyType::Changeable)
        {
            const std::vector<GeneratorType> changeable{GeneratorType::Changeable};
            return CreateTile(x, y, false, &changeable);
        }
        if (type == CandyType::Random) return CreateTile(x, y, false);
        // The remaining candy types are cast straight to a colour, so the numbers of CandyType and
        // CandyColor have to stay in step.
        tile = SpawnCandy(static_cast<CandyColor>(type));
        break;
    }
    case LevelTileClass::SpecialCandy:
    {
        // Types 0 to 17 hold shape and colour in one number: 0 to 5 are horizontal stripes, 6 to
        // 11 vertical stripes and 12 to 17 wrapped, with the remainder by 6 as the colour. Type 14
        // is thus a wrapped candy of colour 2. Reordering the enum would change what levels show.
        const int type = static_cast<int>(static_cast<const SpecialCandyTile*>(levelTile)->type);
        if (type <= 17)
        {
            const auto color = static_cast<CandyColor>(type % 6);
            if (type < 6)
                tile =
                    Spawn(tilePool->GetStripedCandyPool(StripeDirection::Horizontal, color), "striped candy");
            else if (type < 12)
                tile =
                    Spawn(tilePool->GetStripedCandyPool(StripeDirection::Vertical, color), "striped candy");
            else
                tile = Spawn(tilePool->GetWrappedCandyPool(color), "wrapped candy");
        }
        else if (type == static_cast<int>(SpecialCandyType::ColorBomb))
            tile = Spawn(tilePool->colorBombPool.Get(), "colour bomb");
        else if (type == static_cast<int>(SpecialCandyType::Fly))
            tile = Spawn(tilePool->flyCandyPool.Get(), "fly candy");
        else
        {
            // What is left are specials with an open colour, drawn by the level's weights. Blue
            // steps in when the draw finds nothing. A type that is neither of the two random
            // stripes becomes a wrapped candy.
            const auto colors = LevelColors();
            const WeightedCandyColor* pick = WeightedColorList::Random(colors, m_turn.random);
            const CandyColor color = pick ? pick->color : CandyColor::Blue;
            if (type == static_cast<int>(SpecialCandyType::RandomHorizontalStriped))
                tile =
                    Spawn(tilePool->GetStripedCandyPool(StripeDirection::Horizontal, color), "striped candy");
            else if (type == static_cast<int>(SpecialCandyType::RandomVerticalStriped))
                tile =
                    Spawn(tilePool->GetStripedCandyPool(StripeDirection::Vertical, color), "striped candy");
            else
                tile = Spawn(tilePool->GetWrappedCandyPool(color), "wrapped candy");
        }
        break;
    }
    case LevelTileClass::SpecialBlock:
        // The kind is kept in block so that Placed can run after the switch, once the piece is
        // seated on its cell.
        block = m_turn.board.blockers->Find(static_cast<const SpecialBlockTile*>(levelTile)->type);
        tile = Spawn(block ? block->Pool(*tilePool) : nullptr, "special block");
        break;
    case LevelTileClass::MovableBlock:
        block = m_turn.board.blockers->Find(static_cast<const MovableBlockTile*>(levelTile)->type);
        tile = Spawn(block ? block->Pool(*tilePool) : nullptr, "movable block");
        break;
    case LevelTileClass::Collectable:
        tile = Spawn(tilePool->GetCollectablePool(static_cast<const CollectableTile*>(levelTile)->type),
                     "collectable");
        break;
    case LevelTileClass::DroppableBlock:
        tile = Spawn(tilePool->GetDroppableBlockPool(static_cast<const DroppableBlockTile*>(levelTile)->type),
                     "droppable block");
        break;
    case LevelTileClass::Base:
    case LevelTileClass::Empty:
        return nullptr;
    }
    // OnCreateTile ignores null, so a pool that gave no piece needs no separate test here.
    OnCreateTile(tile, x, y);
    if (block && tile) block->Placed(*tile, levelTile, x, y);
    return tile;
}

// Counts the unfinished collect goals for a colour. The number matters beyond the yes or no,
// because callers enter the colour once for each such goal. count is set to 0 first, so it can be
// read after a false as well.
bool TileFactory::IsUncompletedCandyGoalColor(CandyColor color, int& count) const
{
    count = 0;
    const CandyLevel* level = m_turn.board.level.get();
    if (!level) return false;
    for (const auto& goal : level->goals)
        if (goal && goal->Class() == GoalClass::CollectCandy &&
            static_cast<const CollectCandyGoal*>(goal.get())->candyType == color &&
            !goal->IsComplete(m_turn.counters.gameState))
            ++count;
    return count > 0;
}

// Counts pieces in tiles whose movable type is among the given kinds. Empty cells and pieces that
// are no movable block are passed over.
int TileFactory::CountMovableBlocksOnBoard(std::initializer_list<MovableBlockType> kinds) const
{
    int count = 0;
    for (const auto& ref : m_turn.board.tiles)
    {
        const Tile* tile = ref.Get();
        if (!tile) continue;
        const auto kind = tile->GetMovableBlockType();
        if (kind && std::find(kinds.begin(), kinds.end(), *kind) != kinds.end()) ++count;
    }
    return count;
}

// Tells whether enough blocks for a goal exist already, so that its generator can rest. Pieces on
// the board are added to those collected: for a goal of 10, 6 on the board and 4 collected give
// true, 5 and 4 give false. Other goal classes and block types give false, so their generators
// keep feeding.
bool TileFactory::CheckGeneratorTileCreateNum(const CandyGoal& goal) const
{
    if (goal.Class() != GoalClass::CollectMovableBlock) return false;
    const auto& g = static_cast<const CollectMovableBlockGoal&>(goal);
    const CandyGameState& gameState = m_turn.counters.gameState;
    const auto collected = [&](MovableBlockType t)
    { return gameState.Read(gameState.collectedMovableBlocks, t); };
    int total = 0;
    switch (g.blockType)
    {
    // Three pearl types on the board count towards the total, while the collected number is read
    // under Pearl4. The vase case likewise counts two types and reads the collected number under
    // Vase2.
    case MovableBlockType::Pearl4:
        total = CountMovableBlocksOnBoard(
                    {MovableBlockType::Pearl, MovableBlockType::Pearl2, MovableBlockType::Pearl3}) +
                collected(MovableBlockType::Pearl4);
        break;
    case MovableBlockType::Vase:
        total = CountMovableBlocksOnBoard({MovableBlockType::Vase, MovableBlockType::Vase2}) +
                collected(MovableBlockType::Vase2);
        break;
    case MovableBlockType::MovableSnow:
        total = CountMovableBlocksOnBoard({MovableBlockType::MovableSnow}) +
                collected(MovableBlockType::MovableSnow);
        break;
    default:
        return false;
    }
    return total >= g.amount;
}

// Draws one entry from the collectables still to come and uses it up. Because the list has one
// entry for each piece, a kind with two left is twice as likely as a kind with one. tilePool has
// to be set, which both callers check beforehand.
Tile* TileFactory::TakeRemainCollectable()
{
    if (remainCollectables.empty()) return nullptr;
    const int i = m_turn.random.Range(0, static_cast<int>(remainCollectables.size()));
    const CollectableType type = remainCollectables[static_cast<std::size_t>(i)];
    remainCollectables.erase(remainCollectables.begin() + i);
    // With one collectable on its way, nothing is waiting any more, and CreateTile goes back to
    // its chance roll.
    needCreateCollectable = false;
    waitToCreateCollectable = 0;
    return Spawn(tilePool->GetCollectablePool(type), "collectable");
}

// Picks what a cell receives, in three steps that each run only if the one before did not decide:
// goal-kind generators, then the collectables still to come, then an ordinary draw from the
// generator's types. The first two work only at runtime. The piece is seated on its cell before it
// is returned; null means that there was no level or no pool, or that no piece came of the choice.
Tile* TileFactory::CreateTile(int x, int y, bool runtime, const std::vector<GeneratorType>* types,
                              const std::vector<float>* weights, const std::vector<bool>* special)
{
    const CandyLevel* level = m_turn.board.level.get();
    if (!level || !tilePool) return nullptr;
    // Static, because w refers to it for the rest of the call when no weights are given.
    static const std::vector<float> noWeights;
    const std::vector<float>& w = weights ? *weights : noWeights;
    Tile* tile = nullptr;
    bool decided = false;

    // Goal-kind generators feed their goals until enough is on the board or collected.
    if (runtime && special && types && !special->empty())
    {
        const auto all = WeightedGeneratorType::CreateWeightedGeneratorType(*types, w);
        std::vector<WeightedGeneratorType> choices;
        bool paired = false;
        for (std::size_t i = 0; i < all.size(); ++i)
        {
            // special runs parallel to the types and may be shorter; a type beyond its end counts
            // as a plain one.
            const bool goalKind = i < special->size() && (*special)[i];
            if (!goalKind) continue;
            const std::string name(EnumName(all[i].type));
            // A generator finds its goal by name: the goal's type string has to equal the
            // generator's enum name, so renaming either breaks the link. A kind with two open
            // goals is entered twice and gains that much more weight in the draw.
            for (const auto& goal : level->goals)
                if (goal && goal->GetTypeString() == name)
                {
                    paired = true;
                    if (!CheckGeneratorTileCreateNum(*goal)) choices.push_back(all[i]);
                }
        }
        // One pairing, even with a goal already met, settles the choice here, and the plain kinds
        // join the draw. Goal kinds without a goal in this level are left out. If nothing was
        // paired, choices is dropped and the later steps decide.
        if (paired)
        {
            for (std::size_t i = 0; i < all.size(); ++i)
                if (!(i < special->size() && (*special)[i])) choices.push_back(all[i]);
            const WeightedGeneratorType* pick = WeightedGeneratorList::Random(choices, m_turn.random);
            // With every paired goal met and no plain kinds left, a random candy.
            tile = CreateTileByGenetorType(x, y, runtime,
                                           static_cast<int>(pick ? pick->type : GeneratorType::Random));
            decided = true;
        }
    }

    if (!decided && runtime && !remainCollectables.empty() &&
        (level->globalGenerateCollectable ||
         (types && std::find(types->begin(), types->end(), GeneratorType::Gold) != types->end())))
    {
        // Range leaves out its upper bound, so the roll is 0 to 99, and a collectableChance of 30
        // passes on 0 to 30. A collectable already waiting needs no luck, but the roll is drawn
        // all the same.
        const int roll = m_turn.random.Range(0, 100);
        if ((needCreateCollectable && waitToCreateCollectable > 0) || level->collectableChance >= roll)
        {
            tile = TakeRemainCollectable();
            decided = true;
        }
    }

    if (!decided)
    {
        GeneratorType type = GeneratorType::Random;
        // At the move counts the difficulty chose, a generator deals its colours in a round.
        GeneratorType round = GeneratorType::Random;
        const bool inhibited = runtime && types &&
                               m_turn.combos.GetGeneratorTypeByInhibitionCombo(
                                   m_turn.counters.usePerform, x + level->width * y, *types, round);
        if (inhibited)
            type = round;
        else if (types && !types->empty())
        {
            // Gold leaves the draw once no collectables remain. Picking it would make
            // TakeRemainCollectable return null and leave the cell without a piece.
            auto list = WeightedGeneratorType::CreateWeightedGeneratorType(*types, w);
            if (remainCollectables.empty())
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [](const WeightedGeneratorType& e)
                                          { return e.type == GeneratorType::Gold; }),
                           list.end());
            // When the draw finds nothing, type stays Random and the cell still gets a candy.
            if (const WeightedGeneratorType* pick = WeightedGeneratorList::Random(list, m_turn.random))
                type = pick->type;
        }
        tile = CreateTileByGenetorType(x, y, runtime, static_cast<int>(type));
    }

    if (tile)
    {
        OnCreateTile(tile, x, y);
        // Only an entry that already exists under this piece's ID is set back to 0; none is added
        // for a piece the map does not know.
        auto& animTimes = m_turn.gravity.tileAnimTimeDic;
        const auto it = animTimes.find(tile->GetInstanceID());
        if (it != animTimes.end()) it->second = 0;
    }
    return tile;
}

// Makes a piece for a generator number but does not seat it: CreateTile and ReplaceTile do that
// afterwards. x and y serve only to look at the neighbours when a colour has to be drawn.
Tile* TileFactory::CreateTileByGenetorType(int x, int y, bool runtime, int generatorTypeNum)
{
    const CandyBoard& board = m_turn.board;
    if (!board.level || !tilePool) return nullptr;
    const auto type = static_cast<GeneratorType>(generatorTypeNum);
    // Numbers 5 to 28 carry a fixed colour in four runs of six: 5 to 10 plain, 11 to 16 horizontal
    // stripes, 17 to 22 vertical stripes, 23 to 28 wrapped. So 18 is a vertical stripe. The
    // comparisons depend on the enum keeping this order.
    if (generatorTypeNum >= 5 && generatorTypeNum <= 28)
    {
        const CandyColor color = GeneratorColor(type);
        if (generatorTypeNum <= 10) return SpawnCandy(color);
        if (generatorTypeNum <= 16)
            return Spawn(tilePool->GetStripedCandyPool(StripeDirection::Horizontal, color), "striped candy");
        if (generatorTypeNum <= 22)
            return Spawn(tilePool->GetStripedCandyPool(StripeDirection::Vertical, color), "striped candy");
        return Spawn(tilePool->GetWrappedCandyPool(color), "wrapped candy");
    }
    switch (type)
    {
    case GeneratorType::ColorBomb:
        return Spawn(tilePool->colorBombPool.Get(), "colour bomb");
    case GeneratorType::Fly:
        return Spawn(tilePool->flyCandyPool.Get(), "fly candy");
    case GeneratorType::MovableSnow:
        return Spawn(BlockPool(MovableBlockType::MovableSnow), "movable block");
    case GeneratorType::Vase:
        return Spawn(BlockPool(MovableBlockType::Vase), "movable block");
    case GeneratorType::Pearl:
        return Spawn(BlockPool(MovableBlockType::Pearl), "movable block");
    case GeneratorType::Cushion:
        return Spawn(BlockPool(MovableBlockType::Cushion), "movable block");
    case GeneratorType::Juice1:
        return Spawn(BlockPool(MovableBlockType::Juice1), "movable block");
    case GeneratorType::Juice2:
        return Spawn(BlockPool(MovableBlockType::Juice2), "movable block");
    case GeneratorType::Coin:
        return Spawn(tilePool->GetDroppableBlockPool(DroppableBlockType::Coin), "droppable block");
    case GeneratorType::Gold:
        return TakeRemainCollectable();
    // These kinds still need a colour, so they leave the switch for the draw below, while a number
    // that no case knows ends in null.
    case GeneratorType::Random:
    case GeneratorType::RandomHorizontalStriped:
    case GeneratorType::RandomVerticalStriped:
    case GeneratorType::RandomWrapped:
    case GeneratorType::Changeable:
        break;
    default:
        return nullptr;
    }

    // A colour that would not complete a line with the two pieces to the left or the two above.
    const int roll = m_turn.random.Range(0, 100);
    // Only the left and upper sides are tested, because in BuildBoard the cells to the right and
    // below are not filled yet. A neighbour off the board or without a candy strikes out nothing.
    auto candidates = LevelColors();
    CandyColor pair{};
    if (SameColorCandies(board.GetTile(x - 1, y), board.GetTile(x - 2, y), pair))
        RemoveColor(candidates, pair);
    if (SameColorCandies(board.GetTile(x, y - 1), board.GetTile(x, y - 2), pair))
        RemoveColor(candidates, pair);
    std::vector<WeightedCandyColor> preferred;
    // Goal colours are favoured only during play and only on a low enough roll: with a rate of 20,
    // rolls 0 to 20 qualify. If none of them can be used, preferred stays empty and the ordinary
    // candidates are drawn from.
    if (runtime && !goalCandyColors.empty() && roll <= goalCreateExtraRate)
        for (CandyColor goalColor : goalCandyColors)
        {
            // The search runs over the reduced candidates, so a goal colour that would complete a
            // line here is not brought back.
            const WeightedCandyColor* entry = WeightedColorList::Search(&candidates, goalColor);
            int goals = 0;
            if (!entry || !IsUncompletedCandyGoalColor(goalColor, goals)) continue;
            // Entered once for each open goal, so a colour wanted by two goals outweighs one of
            // equal weight wanted by a single goal.
            preferred.insert(preferred.end(), static_cast<std::size_t>(goals), *entry);
        }
    const WeightedCandyColor* pick = !preferred.empty()
                                         ? WeightedColorList::Random(preferred, m_turn.random)
                                         : WeightedColorList::Random(candidates, m_turn.random);
    const CandyColor color = pick ? pick->color : CandyColor::Blue;
    switch (type)
    {
    // Remembered because ChangeRandomSprite recolours only the candies in this list; striped,
    // wrapped and changeable ones are not entered.
    case GeneratorType::Random:
    {
        Tile* candy = SpawnCandy(color);
        if (candy) randomTile.emplace_back(candy);
        return candy;
    }
    case GeneratorType::RandomHorizontalStriped:
        return Spawn(tilePool->GetStripedCandyPool(StripeDirection::Horizontal, color), "striped candy");
    case GeneratorType::RandomVerticalStriped:
        return Spawn(tilePool->GetStripedCandyPool(StripeDirection::Vertical, color), "striped candy");
    case GeneratorType::RandomWrapped:
        return Spawn(tilePool->GetWrappedCandyPool(color), "wrapped candy");
    default:
        return Spawn(tilePool->GetChangeableCandyPool(color), "changeable candy");
    }
}

// --- Colours -------------------------------------------------------------------------------------

CandyColor TileFactory::GetRandomColor(int x, int y, CandyColor oldColor, bool runtime)
{
    // Chooses a new colour for a piece already on the board. Unlike CreateTileByGenetorType, it
    // looks at neighbours on all sides and ignores the level's colour weights.
    const CandyBoard& board = m_turn.board;
    const int roll = m_turn.random.Range(0, 100);
    std::vector<CandyColor> choices = board.level ? board.level->availableColors : std::vector<CandyColor>{};
    // Offsets of the two neighbours that would make a line of three with this cell: both before
    // it, both after it, or one on each side. Used along the row and the column, they give six
    // tests.
    const std::pair<int, int> pairs[] = {{-1, -2}, {1, 2}, {-1, 1}};
    CandyColor pair{};
    for (const auto& [a, b] : pairs)
    {
        if (SameColorCandies(board.GetTile(x + a, y), board.GetTile(x + b, y), pair))
            choices.erase(std::remove(choices.begin(), choices.end(), pair), choices.end());
        if (SameColorCandies(board.GetTile(x, y + a), board.GetTile(x, y + b), pair))
            choices.erase(std::remove(choices.begin(), choices.end(), pair), choices.end());
    }
    std::vector<CandyColor> goalList;
    if (runtime && !goalCandyColors.empty() && roll <= goalCreateExtraRate)
        for (CandyColor goalColor : goalCandyColors)
        {
            int goals = 0;
            if (std::find(choices.begin(), choices.end(), goalColor) == choices.end() ||
                !IsUncompletedCandyGoalColor(goalColor, goals))
                continue;
            goalList.insert(goalList.end(), static_cast<std::size_t>(goals), goalColor);
        }
    // Every colour of the level would make a match here (a level of two colours between two pairs): one of
    // the level's own colours still, whose match the board then clears. A colour the level lacks has no
    // candies to fall with, and the cell would never fill.
    if (choices.empty() && board.level) choices = board.level->availableColors;
    // Goal colours, when there are some, replace the ordinary choices altogether. Both lists are
    // local, so the erase below does not touch the level.
    std::vector<CandyColor>& from = goalList.empty() ? choices : goalList;
    if (from.empty()) return CandyColor::Blue;
    // The old colour goes out only while another entry remains, so the list cannot become empty
    // before the draw. With a single entry the old colour may come back, and ChangeChangeableCandy
    // has to expect that.
    if (from.size() > 1)
        if (const auto it = std::find(from.begin(), from.end(), oldColor); it != from.end()) from.erase(it);
    return from[static_cast<std::size_t>(m_turn.random.Range(0, static_cast<int>(from.size())))];
}

// Each entry in the level's colour list has the same chance; weights and neighbours play no part.
// Blue is the answer when there is no level or no colour.
CandyColor TileFactory::GetRandomCandyColor()
{
    const CandyLevel* level = m_turn.board.level.get();
    if (!level || level->availableColors.empty()) return CandyColor::Blue;
    return level->availableColors[static_cast<std::size_t>(
        m_turn.random.Range(0, static_cast<int>(level->availableColors.size())))];
}

// Draws among the different colours now on the board, not among the candies. With twenty candies
// of one colour and one of another, each colour has an even chance. A board without candies logs
// an error and gives Blue.
CandyColor TileFactory::GetCurrentSceneCandyColor()
{
    std::vector<CandyColor> colors;
    for (const auto& ref : m_turn.board.tiles)
        if (const Tile* tile = ref.Get())
            if (const Candy* candy = tile->AsCandy();
                candy && std::find(colors.begin(), colors.end(), candy->color) == colors.end())
                colors.push_back(candy->color);
    if (colors.empty())
    {
        engine::Log::Error("Current Scene not CandyColor!");
        return CandyColor::Blue;
    }
    return colors[static_cast<std::size_t>(m_turn.random.Range(0, static_cast<int>(colors.size())))];
}

// Also false when either piece is null or no candy, so after a true both can be used as candies.
bool TileFactory::CheckColorSame(const Tile* first, const Tile* second)
{
    CandyColor color{};
    return SameColorCandies(first, second, color);
}

// Collects the colours that would complete a line of three on the piece's cell, from the three
// pairs along its row and the three along its column. The piece's own colour is not looked at. A
// colour found by several pairs is listed once, and null gives an empty list.
std::vector<CandyColor> TileFactory::GetRuleOutColor(const Tile* tile) const
{
    std::vector<CandyColor> out;
    if (!tile) return out;
    const CandyBoard& board = m_turn.board;
    const int x = tile->x, y = tile->y;
    const std::pair<int, int> pairs[] = {{-1, -2}, {-1, 1}, {1, 2}};
    CandyColor color{};
    auto add = [&](const Tile* a, const Tile* b)
    {
        if (SameColorCandies(a, b, color) && std::find(out.begin(), out.end(), color) == out.end())
            out.push_back(color);
    };
    for (const auto& [a, b] : pairs)
        add(board.GetTile(x + a, y), board.GetTile(x + b, y));
    for (const auto& [a, b] : pairs)
        add(board.GetTile(x, y + a), board.GetTile(x, y + b));
    return out;
}

// Tests one possible line of three and, if all three pieces match, puts a candy of another colour
// in the place of currentTile. The result is the piece to go on with, so the caller has to carry
// it into its next test: currentTile may have gone back to its pool.
Tile* TileFactory::ChangeRandomTileColorWhenCanEliminate(Tile* firstTile, Tile* secondTile, Tile* currentTile,
                                                         const std::vector<CandyColor>& ruleOutColors)
{
    // Without a line nothing changes. Past this test currentTile is known to be a candy, so
    // reading its colour below is valid.
    if (!CheckColorSame(firstTile, secondTile) || !CheckColorSame(firstTile, currentTile)) return currentTile;
    const CandyColor current = currentTile->AsCandy()->color;
    auto choices = LevelColors();
    for (CandyColor c : ruleOutColors)
        RemoveColor(choices, c);
    // The drawing loop below ends only when it meets a different colour, so there has to be at
    // least one before it starts.
    const bool other = std::any_of(choices.begin(), choices.end(),
                                   [current](const WeightedCandyColor& e) { return e.color != current; });
    if (!other) return secondTile;
    // Draws again until the colour differs. Entries are picked by position, so the level's weights
    // do not count here.
    CandyColor next = current;
    while (next == current)
        next =
            choices[static_cast<std::size_t>(m_turn.random.Range(0, static_cast<int>(choices.size())))].color;

    Tile* fresh = SpawnCandy(next);
    if (!fresh) return currentTile;
    // Cell and position are read before ReturnObject gives the old candy up, as the replacement
    // takes over both.
    const int x = currentTile->x, y = currentTile->y;
    const engine::Vector3 at = currentTile->GetTransform().GetPosition();
    // The entry is swapped in place. ChangeRandomSprite is walking this list by index, so its
    // length and order must not change.
    for (auto& ref : randomTile)
        if (ref.Get() == currentTile)
        {
            ref = fresh;
            break;
        }
    ReturnObject(currentTile);
    fresh->GetTransform().SetPosition(at);
    fresh->x = x;
    fresh->y = y;
    fresh->GetGameObject().SetName(CellName(x, y));
    CandyBoard& board = m_turn.board;
    // A negative index means the cell is not on the board, and then no slot is written.
    const int index = board.GetTileIndex(x, y);
    if (index >= 0) board.tiles[static_cast<std::size_t>(index)] = fresh;
    return fresh;
}

// Goes through the random candies and breaks the lines of three they stand in. Each replacement is
// written to the board at once, so candies later in the list are tested against the new colours.
void TileFactory::ChangeRandomSprite()
{
    const CandyBoard& board = m_turn.board;
    for (std::size_t i = 0; i < randomTile.size(); ++i)
    {
        Tile* candy = randomTile[i].Get();
        if (!candy) continue;
        const int x = candy->x, y = candy->y;
        // Worked out once for all six tests, because only this cell changes during them and its
        // neighbours stay as they are. A colour outside this list completes none of the six lines.
        const auto ruleOut = GetRuleOutColor(candy);
        Tile* current = candy;
        // Each result feeds the next test, since the candy in the cell may have been replaced. The
        // six calls cover the same pairs as GetRuleOutColor: one piece on each side, two before
        // and two after, along the row and then the column.
        current = ChangeRandomTileColorWhenCanEliminate(board.GetTile(x - 1, y), board.GetTile(x + 1, y),
                                                        current, ruleOut);
        current = ChangeRandomTileColorWhenCanEliminate(board.GetTile(x - 2, y), board.GetTile(x - 1, y),
                                                        current, ruleOut);
        current = ChangeRandomTileColorWhenCanEliminate(board.GetTile(x + 1, y), board.GetTile(x + 2, y),
                                                        current, ruleOut);
        current = ChangeRandomTileColorWhenCanEliminate(board.GetTile(x, y - 1), board.GetTile(x, y + 1),
                                                        current, ruleOut);
        current = ChangeRandomTileColorWhenCanEliminate(board.GetTile(x, y - 2), board.GetTile(x, y - 1),
                                                        current, ruleOut);
        ChangeRandomTileColorWhenCanEliminate(board.GetTile(x, y + 1), board.GetTile(x, y + 2), current,
                                              ruleOut);
    }
}

// Gives the changeable candies on the board a new colour, once for each time
// CanChangeChangeableCandy is raised. A candy is replaced by a piece from the pool of its new
// colour instead of being recoloured.
void TileFactory::ChangeChangeableCandy()
{
    CandyBoard& board = m_turn.board;
    if (!CanChangeChangeableCandy || !board.level || !tilePool) return;
    bool changed = false;
    for (std::size_t i = 0; i < board.tiles.size(); ++i)
    {
        Tile* old = board.tiles[i].Get();
        if (!old || old->Kind() != TileKind::ChangeableCandy) continue;
        const int x = old->x, y = old->y;
        const CandyColor oldColor = old->AsCandy()->color;
        CandyColor next = GetRandomColor(x, y, oldColor, true);
        // Up to three draws in all. GetRandomColor returns the old colour only when its final list
        // holds nothing else, but a fresh roll can switch between goal colours and ordinary ones
        // and so open another choice.
        for (int draw = 1; draw < 3 && next == oldColor; ++draw)
            next = GetRandomColor(x, y, oldColor, true);
        if (next == oldColor)
            engine::Log::Error("======= ChangeChangeableCandy " + std::to_string(x) + "," +
                               std::to_string(y) + "  " + std::string(EnumName(next)));
        Tile* fresh = Spawn(tilePool->GetChangeableCandyPool(next), "changeable candy");
        // The new piece is fetched before the old one is given up, so when the pool has nothing
        // the cell keeps its candy.
        if (!fresh) continue;
        ReturnObject(old);
        OnCreateTile(fresh, x, y);
        fresh->FadeIn(nullptr);
        auto& animTimes = m_turn.gravity.tileAnimTimeDic;
        if (auto it = animTimes.find(fresh->GetInstanceID()); it != animTimes.end()) it->second = 0;
        changed = true;
    }
    // Matches are handled once, after the loop, when the whole board has its new colours. Doing it
    // inside the loop could change tiles while it is being walked.
    if (changed) m_turn.matches.HandleMatches(false, false, true);
    // Lowered even when no candy changed, so a second call does nothing until the flag is raised
    // again.
    CanChangeChangeableCandy = false;
}

// --- Specials ------------------------------------------------------------------------------------

Tile* TileFactory::SpawnSpecial(Core::ObjectPool* pool, const char* what, int x, int y, bool isCachedTile)
{
    // The cell is tested before Spawn, so a call for a cell off the board takes nothing from the
    // pool.
    if (!m_turn.board.CheckBoardX(x) || !m_turn.board.CheckBoardY(y)) return nullptr;
    Tile* tile = Spawn(pool, what);
    // A cached piece comes back unseated, with no cell, name or list slot given to it here.
    // OnCreateCachedTile is the method that seats one.
    if (tile && !isCachedTile) OnCreateTile(tile, x, y);
    return tile;
}

// Null comes back without tilePool, for a cell off the board or when the pool gives nothing; the
// other special makers below behave alike.
Tile* TileFactory::CreateHorizontalStripedTile(int x, int y, CandyColor color, bool isCachedTile,
                                               bool /*isPlayerMatch*/)
{
    if (!tilePool) return nullptr;
    return SpawnSpecial(tilePool->GetStripedCandyPool(StripeDirection::Horizontal, color), "striped candy", x,
                        y, isCachedTile);
}

Tile* TileFactory::CreateVerticalStripedTile(int x, int y, CandyColor color, bool isCachedTile,
                                             bool /*isPlayerMatch*/)
{
    if (!tilePool) return nullptr;
    return SpawnSpecial(tilePool->GetStripedCandyPool(StripeDirection::Vertical, color), "striped candy", x,
                        y, isCachedTile);
}

Tile* TileFactory::CreateWrappedTile(int x, int y, CandyColor color, bool isCachedTile,
                                     bool /*isPlayerMatch*/)
{
    if (!tilePool) return nullptr;
    return SpawnSpecial(tilePool->GetWrappedCandyPool(color), "wrapped candy", x, y, isCachedTile);
}

Tile* TileFactory::CreateFlyTile(int x, int y, bool isCachedTile, bool /*isPlayerMatch*/)
{
    if (!tilePool) return nullptr;
    return SpawnSpecial(tilePool->flyCandyPool.Get(), "fly candy", x, y, isCachedTile);
}

Tile* TileFactory::CreateColorBomb(int x, int y, bool isCachedTile, bool /*isPlayerMatch*/)
{
    if (!tilePool) return nullptr;
    Tile* bomb = SpawnSpecial(tilePool->colorBombPool.Get(), "colour bomb", x, y, isCachedTile);
    // Cleared on each bomb handed out, since a pooled piece may still carry the flag from an
    // earlier use. The cast relies on colorBombPool holding only colour bombs.
    if (bomb) static_cast<CandyColorBomb*>(bomb)->isExploded = false;
    return bomb;
}

// Exchanges a piece that stands on the board for one of the given generator kind, marks the new
// one as a reward and shows the booster effect on it. Null means that no exchange took place.
Tile* TileFactory::ReplaceTile(Tile* tile, GeneratorType type)
{
    CandyBoard& board = m_turn.board;
    if (!tile || board.IndexOf(tile) < 0) return nullptr;
    const int x = tile->x, y = tile->y;
    // Made while the old piece still stands: if nothing comes, the method ends here and the old
    // piece keeps its cell.
    Tile* fresh = CreateTileByGenetorType(x, y, true, static_cast<int>(type));
    if (!fresh) return nullptr;
    ReturnObject(tile);
    // The old piece leaves the list before the new one is seated, and the seating then fills the
    // same cell from the saved x and y.
    board.RemoveFromTiles(tile);
    OnCreateTile(fresh, x, y);
    fresh->generateByReward = true;
    m_turn.ShowEffect(BoardEffect::BoardBooster, fresh->GetTransform().GetPosition());
    return fresh;
}

// Plays the birth of a special from a match, and calls finish once when it ends. special must not
// be null and must already be in its place, because its position is read at once as the point
// where the copies gather.
void TileFactory::TileSpawnAnimation(Tile* special, const Match& match, std::function<void()> finish)
{
    constexpr float gather = 0.28f;
    const engine::Vector3 at = special->GetTransform().GetPosition();
    // Copies of the matched candies shrink into the special's cell.
    for (const engine::Ref<Tile>& ref : match.tiles)
    {
        // Only candies get a copy. A vanished piece, another kind or a pool with nothing to give
        // is skipped, and the rest of the animation goes on without it.
        const Candy* candy = ref ? ref->AsCandy() : nullptr;
        Core::ObjectPool* pool = candy && tilePool ? tilePool->GetCandyPool(candy->color) : nullptr;
        engine::GameObject* obj = pool ? pool->GetObject() : nullptr;
        Tile* copy = obj ? obj->GetComponent<Tile>() : nullptr;
        if (!copy) continue;
        copy->GetTransform().SetPosition(candy->GetTransform().GetPosition());
        // Holds a Ref and not a bare pointer, because the callback runs later. ReturnObject
        // accepts the null that Get gives if the copy is gone by then.
        engine::Ref<Tile> copyRef(copy);
        engine::DOMove(copy->GetTransform(), at, gather)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([this, copyRef] { ReturnObject(copyRef.Get()); });
        if (copy->mainTrans) engine::DOScale(*copy->mainTrans, 0.0f, gather).SetEase(engine::Ease::InQuad);
    }
    // The special grows once they have arrived. Its flag must fall however the animation ends, or the
    // fall that waits on it would never start.
    auto done = std::make_shared<bool>(false);
    // Handed to both OnComplete and OnKill below. The flag is shared through a pointer, so the
    // copies of this callback see the same value and finish runs only for the first of them.
    auto end = [done, finish = std::move(finish)]
    {
        if (*done) return;
        *done = true;
        if (finish) finish();
    };
    engine::Ref<Tile> specialRef(special);
    // Hidden at scale 0 while the copies travel, so the special does not show before they arrive.
    if (special->mainTrans) special->mainTrans->SetLocalScale({0, 0, 1});
    engine::Sequence seq = engine::Tweens::Sequence();
    // Bound to the special's transform, so the DOKill in ReturnObject or BuildBoard reaches this
    // sequence too and finish is still called through OnKill.
    seq.SetTarget(special->GetTransform());
    seq.AppendInterval(gather);
    // After 0.28 s the special appears at 1.2 times its size and then settles to 1 in 0.1 s, about
    // 0.38 s in all. Without mainTrans only the wait remains.
    seq.AppendCallback(
        [specialRef]
        {
            if (specialRef && specialRef->mainTrans) specialRef->mainTrans->SetLocalScale({1.2f, 1.2f, 1});
        });
    if (special->mainTrans) seq.Append(engine::DOScale(*special->mainTrans, 1.0f, 0.1f));
    seq.OnComplete(end);
    seq.OnKill(end);
}

// --- Back to the pools ---------------------------------------------------------------------------

void TileFactory::ReturnObject(Tile* tile)
{
    // Takes a piece out of use and hands it to the pool it came from. The board's lists are not
    // touched, so the caller has to refill or clear the slot that named it. Null is accepted.
    if (!tile) return;
    tile->OnDeSpawn();
    // Tweens are stopped before the object is pooled. One still running would go on moving or
    // scaling the piece after the pool had given it out again.
    engine::DOKill(tile->GetTransform());
    if (tile->mainTrans) engine::DOKill(*tile->mainTrans);
    // The fall's record of this piece is closed before the object is pooled, so a path from this
    // use is not carried into the next.
    m_turn.gravity.FinishPath(tile);
    engine::GameObject& obj = tile->GetGameObject();
    // An object that belongs to no pool is only switched off; it is not destroyed.
    if (auto* pooled = obj.GetComponent<Core::PooledObject>(); pooled && pooled->pool)
        pooled->pool->ReturnObject(&obj);
    else
        obj.SetActive(false);
}

// An empty cell is no trouble, since ReturnObject ignores null. The slot in tiles still names the
// piece afterwards.
void TileFactory::ReturnObjectIndex(int index)
{
    ReturnObject(m_turn.board.GetTileAt(index));
}

} // namespace Pombrel::Game::Scenes
