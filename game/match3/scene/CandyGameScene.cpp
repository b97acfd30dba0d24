// The scene controller's board: indexing, flags, set-up from the level, the piece factory and match
// detection.
#include "game/match3/scene/CandyGameScene.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/pieces/Blank.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/pieces/Element.h"
#include "game/match3/pieces/FlyCandy.h"
#include "game/match3/pieces/MatchGrid.h"
#include "game/match3/pieces/ObjectPool.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/pieces/WrappedCandy.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

const std::vector<std::string> CandyGameScene::Flag::BlockUserInputFlags{SwapTile,
                                                                         FlyShoe,
                                                                         FlyMusicalNote,
                                                                         ExpandCloud,
                                                                         ExplodeColorBombWithBomb,
                                                                         ExplodeColorBombWithCandy,
                                                                         OnRoundPlay,
                                                                         AddBoardBooster,
                                                                         StripedBombExplode,
                                                                         FlyCandyFlying};
const std::vector<std::string> CandyGameScene::Flag::BlockExtraPropFlags{
    DropTile, MatchCandy, FlyShoe, ExpandCloud, FlyMusicalNote, StripedBombExplode};
const std::vector<std::string> CandyGameScene::Flag::BlockDropItemFlags{
    ExplodeColorBombWithBomb, StripedBombExplode, MatchTileCreatingBooster, FlyCandyFlying};
const std::vector<std::string> CandyGameScene::Flag::BlockSpawnGoodFlags{OnRoundPlay,
                                                                         AddBoardBooster,
                                                                         SwapTile,
                                                                         ExplodeColorBombWithBomb,
                                                                         ExplodeColorBombWithCandy,
                                                                         DropTile,
                                                                         MatchCandy,
                                                                         StripedBombExplode,
                                                                         FlyCandyFlying};

namespace
{
engine::Ref<CandyGameScene>& Live()
{
    static engine::Ref<CandyGameScene> instance;
    return instance;
}

std::string CellName(int x, int y)
{
    return std::to_string(x) + "_" + std::to_string(y);
}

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

void RemoveColor(std::vector<WeightedCandyColor>& list, CandyColor color)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [color](const WeightedCandyColor& e) { return e.color == color; }),
               list.end());
}
} // namespace

CandyGameScene* CandyGameScene::Instance()
{
    return Live().Get();
}

void CandyGameScene::Awake()
{
    Live() = engine::Ref<CandyGameScene>(this);
    if (!tilePool) tilePool = GetGameObject().GetComponentInChildren<TilePool>(true);
}

void CandyGameScene::OnDestroy()
{
    if (Instance() == this) Live().Reset();
}

// --- Procedure -----------------------------------------------------------------------------------

void CandyGameScene::SwitchProcedure(GameProcedure procedure)
{
    engine::Log::Info("CandyGameScene procedure " + std::to_string(static_cast<int>(gameProcedure)) + " -> " +
                      std::to_string(static_cast<int>(procedure)));
    gameProcedure = procedure;
}

bool CandyGameScene::IsBonusLevel() const
{
    return level && level->levelType == Common::LevelType::Bonus;
}

int CandyGameScene::GetMoveCount() const
{
    if (level && level->limitType == LimitType::Time) return -1;
    const int moves = currentLimit < 1 ? realLeftLimit : currentLimit;
    return std::max(0, moves);
}

// --- Flags ---------------------------------------------------------------------------------------

bool CandyGameScene::GetFlag(const std::string& name) const
{
    const auto it = flagDict.find(name);
    return it != flagDict.end() && it->second > 0;
}

int CandyGameScene::GetFlagCount(const std::string& name) const
{
    const auto it = flagDict.find(name);
    return it == flagDict.end() ? 0 : it->second;
}

bool CandyGameScene::GetFlags(const std::vector<std::string>& names) const
{
    return std::any_of(names.begin(), names.end(), [this](const std::string& n) { return GetFlag(n); });
}

void CandyGameScene::MinusFlagCount(const std::string& name)
{
    const auto it = flagDict.find(name);
    if (it != flagDict.end() && it->second > 0) --it->second;
}

// --- Board queries -------------------------------------------------------------------------------

int CandyGameScene::GetTileIndex(int x, int y) const
{
    if (!CheckBoardX(x) || !CheckBoardY(y)) return -1;
    const int index = x + level->width * y;
    return index < static_cast<int>(tiles.size()) ? index : -1;
}

Tile* CandyGameScene::GetTile(int x, int y) const
{
    const int index = GetTileIndex(x, y);
    return index < 0 ? nullptr : tiles[static_cast<std::size_t>(index)].Get();
}

Tile* CandyGameScene::GetTileAt(int index) const
{
    return index >= 0 && index < static_cast<int>(tiles.size()) ? tiles[static_cast<std::size_t>(index)].Get()
                                                                : nullptr;
}

Tile* CandyGameScene::GetCachedTile(int x, int y) const
{
    if (!CheckBoardX(x) || !CheckBoardY(y)) return nullptr;
    const std::size_t index = static_cast<std::size_t>(x + level->width * y);
    return index < cachedTiles.size() ? cachedTiles[index].Get() : nullptr;
}

CandyLevelTile* CandyGameScene::GetCandyLevelTile(int x, int y) const
{
    if (!CheckBoardX(x) || !CheckBoardY(y)) return nullptr;
    return level->Cell(x + level->width * y);
}

bool CandyGameScene::CanMatchTile(int x, int y) const
{
    const CandyLevelTile* cell = GetCandyLevelTile(x, y);
    return !(cell && cell->coverType == CoverType::Monster);
}

Candy* CandyGameScene::GetCandy(int x, int y) const
{
    if (!CanMatchTile(x, y)) return nullptr;
    Tile* tile = GetTile(x, y);
    Candy* candy = tile ? tile->AsCandy() : nullptr;
    return candy && candy->CanHorizontalOrVerticalMatch() ? candy : nullptr;
}

Candy* CandyGameScene::GetSameColorCandy(int x, int y, CandyColor color) const
{
    Candy* candy = GetCandy(x, y);
    return candy && candy->color == color ? candy : nullptr;
}

void CandyGameScene::AddCandyToMatchIfSameColor(Match& match, int x, int y, CandyColor color) const
{
    if (Candy* candy = GetSameColorCandy(x, y, color)) match.AddTile(candy);
}

bool CandyGameScene::IsCoveredTile(int x, int y) const
{
    const CandyLevelTile* cell = GetCandyLevelTile(x, y);
    return cell && (cell->coverType != CoverType::None || cell->topCoverType != TopCoverType::None);
}

bool CandyGameScene::IsTileCoverCurtain(int index) const
{
    return index >= 0 && index < static_cast<int>(tileCurtainTag.size()) &&
           tileCurtainTag[static_cast<std::size_t>(index)] != 0;
}

bool CandyGameScene::IsTileCoverCurtain(int x, int y) const
{
    if (!CheckBoardX(x) || !CheckBoardY(y)) return false;
    return IsTileCoverCurtain(x + level->width * y);
}

bool CandyGameScene::IsEmpty(int x, int y) const
{
    if (!CheckBoardX(x) || !CheckBoardY(y)) return true;
    return GetCandyLevelTile(x, y) == nullptr;
}

bool CandyGameScene::IsCollector(int x, int y) const
{
    const CandyLevelTile* cell = GetCandyLevelTile(x, y);
    return cell && cell->isCollector;
}

bool CandyGameScene::IsTileCover(int x, int y) const
{
    if (!CheckBoardX(x) || !CheckBoardY(y)) return false;
    const std::size_t index = static_cast<std::size_t>(x + level->width * y);
    return (index < vines.size() && vines[index]) || (index < monsters.size() && monsters[index]);
}

bool CandyGameScene::IsNormalCandy(const Tile* tile)
{
    if (!tile) return false;
    const TileKind k = tile->Kind();
    return k == TileKind::Candy || k == TileKind::ChangeableCandy;
}

bool CandyGameScene::IsSpecialCandy(const Tile* tile)
{
    if (!tile) return false;
    const TileKind k = tile->Kind();
    return k == TileKind::StripedCandy || k == TileKind::WrappedCandy || k == TileKind::FlyCandy ||
           k == TileKind::ColorBomb;
}

engine::Vector2 CandyGameScene::CellWorldPosition(int x, int y) const
{
    if (!level) return {};
    const float pitchX = tileW + horizontalSpacing;
    const float pitchY = tileH + verticalSpacing;
    const float centerY = boardCenter ? boardCenter->GetPosition().y : 0.0f;
    return {pitchX * static_cast<float>(x) - pitchX * static_cast<float>(level->width - 1) / 2.0f,
            centerY + pitchY * static_cast<float>(level->height - 1) / 2.0f - pitchY * static_cast<float>(y)};
}

// --- Level and board set-up ----------------------------------------------------------------------

bool CandyGameScene::LoadLevel(int levelNumber, LevelReadError* error)
{
    currentSelectLevel = levelNumber;
    level = LevelConfigManager::LoadLevel(levelNumber, error);
    return level != nullptr;
}

bool CandyGameScene::BuildBoard()
{
    if (!level)
    {
        engine::Log::Error("CandyGameScene: no level to build a board from");
        return false;
    }
    if (!tilePool)
    {
        engine::Log::Error("CandyGameScene: no tile pool");
        return false;
    }
    ++m_boardSerial;
    gameProcedure = GameProcedure::NoStart;
    accSuggestedMatchTime = accCheckRegeneratingTime = accAutoTime = 0;
    consecutiveCascades = TotalSpawnMusicalNoteCnt = currentLimit = usePerform = 0;
    gameState.Reset();
    SkipRemainStepCount = realLeftLimit = 0;
    needCreateCollectable = false;
    waitToCreateCollectable = 0;
    ClearFlag();
    operaType = OperationType::None;
    // Nothing of the old board may go on moving over the new one.
    for (auto& [id, path] : tilePathDic)
        if (Tile* t = path.tile.Get()) engine::DOKill(t->GetTransform());
    for (const auto* list : {&tiles, &cachedTiles})
        for (const engine::Ref<Tile>& ref : *list)
            if (Tile* t = ref.Get())
            {
                engine::DOKill(t->GetTransform());
                if (t->mainTrans) engine::DOKill(*t->mainTrans);
            }
    tilePathDic.clear();

    const int width = level->width;
    const int height = level->height;
    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    tiles.clear();
    tiles.reserve(cells);
    cachedTiles.clear();
    cachedTiles.reserve(cells);
    for (auto* list : {&ices, &ices2, &ices3, &floor, &vines, &monsters})
        list->assign(cells, {});
    lawn.clear();
    lawn2.clear();
    cotton.clear();
    blanks.assign(cells, {});
    tileCurtainTag.clear();
    remainCollectables.clear();

    for (const auto& goal : level->goals)
        if (goal && goal->Class() == GoalClass::CollectCollectable)
        {
            const auto* g = static_cast<const CollectCollectableGoal*>(goal.get());
            remainCollectables.insert(remainCollectables.end(),
                                      static_cast<std::size_t>(std::max(0, g->amount)), g->collectableType);
        }

    tilePool->ResetAll();
    extraCoinTileList.clear();
    tilePositions.clear();
    tileAnimTimeDic.clear();
    randomTile.clear();

    // Pieces first, so each random candy sees the ones to its left and above.
    const float pitchX = tileW + horizontalSpacing;
    const float pitchY = tileH + verticalSpacing;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            Tile* tile = CreateTileFromLevel(level->Cell(x + y * width), x, y);
            if (tile)
            {
                tile->GetTransform().SetPosition(
                    {static_cast<float>(x) * pitchX, -static_cast<float>(y) * pitchY, 0});
                if (const auto* cell = level->Cell(x + y * width);
                    cell && cell->Class() == LevelTileClass::Collectable)
                {
                    const auto type = static_cast<const CollectableTile*>(cell)->type;
                    const auto it = std::find(remainCollectables.begin(), remainCollectables.end(), type);
                    if (it != remainCollectables.end()) remainCollectables.erase(it);
                }
            }
            tiles.emplace_back(tile);
            cachedTiles.emplace_back();
        }

    ChangeRandomSprite();

    tilePositions.reserve(cells);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const engine::Vector2 p = CellWorldPosition(x, y);
            tilePositions.push_back(p);
            if (Tile* tile = tiles[static_cast<std::size_t>(x + y * width)].Get())
                tile->GetTransform().SetPosition(p);
        }

    tileCurtainTag.assign(cells, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::size_t index = static_cast<std::size_t>(x + y * width);
            const CandyLevelTile* cell = level->Cell(static_cast<int>(index));
            if (!cell) continue;
            const engine::Vector3 at = tilePositions[index];
            if (cell->elementType != ElementType::None)
                if (Tile* element = Spawn(tilePool->GetElementPool(cell->elementType), "element"))
                {
                    element->x = x;
                    element->y = y;
                    element->GetTransform().SetPosition(at);
                    switch (cell->elementType)
                    {
                    case ElementType::Ice:
                        ices[index] = element;
                        break;
                    case ElementType::Ice2:
                        ices2[index] = element;
                        break;
                    case ElementType::Ice3:
                        ices3[index] = element;
                        break;
                    case ElementType::Floor:
                        element->GetGameObject().SetName("floor_" + CellName(x, y));
                        floor[index] = element;
                        break;
                    default:
                        break;
                    }
                }
            if (Tile* blank = Spawn(tilePool->blankPool.Get(), "blank"))
            {
                blank->x = x;
                blank->y = y;
                blank->GetTransform().SetPosition(at);
                blanks[index] = engine::Ref<Blank>(static_cast<Blank*>(blank));
            }
            if (cell->coverType != CoverType::None)
                if (Tile* cover = Spawn(tilePool->GetCoverPool(cell->coverType), "cover"))
                {
                    cover->x = x;
                    cover->y = y;
                    cover->GetTransform().SetPosition(at);
                    (cell->coverType == CoverType::Monster ? monsters : vines)[index] = cover;
                }
            tileCurtainTag[index] = cell->topCoverType == TopCoverType::Curtain ? 1 : 0;
        }

    float best = 1000;
    zeroPoint = {};
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        if (!tiles[i]) continue;
        const float d = tilePositions[i].SqrMagnitude();
        if (d < best)
        {
            best = d;
            zeroPoint = {static_cast<int>(i) % width, static_cast<int>(i) / width};
        }
    }
    return true;
}

// --- Matches -------------------------------------------------------------------------------------

std::vector<Match> CandyGameScene::DetectAllMatches() const
{
    std::vector<Match> matches;
    if (!level) return matches;
    const MatchGrid grid(*this);
    auto t = tShapedMatchDetector.DetectMatches(grid);
    auto l = lShapedMatchDetector.DetectMatches(grid);
    const auto o = oshapedMatchDetector.DetectMatches(grid);
    auto h = horizontalMatchDetector.DetectMatches(grid);
    auto v = verticalMatchDetector.DetectMatches(grid);
    auto h3 = horizontal3MatchDetector.DetectMatches(grid);
    auto v3 = vertical3MatchDetector.DetectMatches(grid);
    engine::Log::Debug("o_matchs=" + std::to_string(o.size()));
    AddMatches(matches, std::move(t));
    AddMatches(matches, std::move(l));
    AddMatches(matches, std::move(h));
    AddMatches(matches, std::move(v));
    AddMatches(matches, std::move(h3));
    AddMatches(matches, std::move(v3));
    return matches;
}

void CandyGameScene::AddMatches(std::vector<Match>& matches, std::vector<Match>&& matchesToAdd)
{
    for (Match& candidate : matchesToAdd)
    {
        const bool shared = std::any_of(matches.begin(), matches.end(),
                                        [&](const Match& kept) { return kept.SharesTileWith(candidate); });
        if (!shared) matches.push_back(std::move(candidate));
    }
}

// --- Piece factory -------------------------------------------------------------------------------

Tile* CandyGameScene::Spawn(Core::ObjectPool* pool, const char* what)
{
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
    if (obj && !tile)
    {
        engine::Log::Error(std::string("CandyGameScene: the ") + what + " pool holds no piece");
        pool->ReturnObject(obj);
    }
    return tile;
}

Tile* CandyGameScene::SpawnCandy(CandyColor color)
{
    return Spawn(tilePool ? tilePool->GetCandyPool(color) : nullptr, "candy");
}

std::vector<WeightedCandyColor> CandyGameScene::LevelColors() const
{
    if (!level) return {};
    return WeightedCandyColor::CreateWeightedCandyColors(level->availableColors,
                                                         level->availableColorsWeighting);
}

void CandyGameScene::OnCreateTile(Tile* tile, int x, int y)
{
    if (!tile || !CheckBoardX(x) || !CheckBoardY(y)) return;
    tile->x = x;
    tile->y = y;
    tile->GetGameObject().SetName(CellName(x, y));
    tile->Init();
    const std::size_t index = static_cast<std::size_t>(x + level->width * y);
    if (index < tilePositions.size()) tile->GetTransform().SetPosition(tilePositions[index]);
    if (index < tiles.size()) tiles[index] = tile;
}

Tile* CandyGameScene::CreateTileFromLevel(const CandyLevelTile* levelTile, int x, int y)
{
    if (!levelTile || !tilePool) return nullptr;
    Tile* tile = nullptr;
    switch (levelTile->Class())
    {
    case LevelTileClass::Candy:
    {
        const CandyType type = static_cast<const CandyTile*>(levelTile)->type;
        if (type == CandyType::Changeable)
        {
            const std::vector<GeneratorType> changeable{GeneratorType::Changeable};
            return CreateTile(x, y, false, &changeable);
        }
        if (type == CandyType::Random) return CreateTile(x, y, false);
        tile = SpawnCandy(static_cast<CandyColor>(type));
        break;
    }
    case LevelTileClass::SpecialCandy:
    {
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
            const auto colors = LevelColors();
            const WeightedCandyColor* pick = WeightedColorList::Random(colors, random);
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
        tile = Spawn(tilePool->GetSpecialBlockPool(static_cast<const SpecialBlockTile*>(levelTile)->type),
                     "special block");
        break;
    case LevelTileClass::MovableBlock:
        tile = Spawn(tilePool->GetMovableBlockPool(static_cast<const MovableBlockTile*>(levelTile)->type),
                     "movable block");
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
    OnCreateTile(tile, x, y);
    return tile;
}

bool CandyGameScene::IsUncompletedCandyGoalColor(CandyColor color, int& count) const
{
    count = 0;
    if (!level) return false;
    for (const auto& goal : level->goals)
        if (goal && goal->Class() == GoalClass::CollectCandy &&
            static_cast<const CollectCandyGoal*>(goal.get())->candyType == color &&
            !goal->IsComplete(gameState))
            ++count;
    return count > 0;
}

int CandyGameScene::CountMovableBlocksOnBoard(std::initializer_list<MovableBlockType> kinds) const
{
    int count = 0;
    for (const auto& ref : tiles)
    {
        const Tile* tile = ref.Get();
        if (!tile) continue;
        const auto kind = tile->GetMovableBlockType();
        if (kind && std::find(kinds.begin(), kinds.end(), *kind) != kinds.end()) ++count;
    }
    return count;
}

bool CandyGameScene::CheckGeneratorTileCreateNum(const CandyGoal& goal) const
{
    if (goal.Class() != GoalClass::CollectMovableBlock) return false;
    const auto& g = static_cast<const CollectMovableBlockGoal&>(goal);
    const auto collected = [&](MovableBlockType t)
    { return gameState.Read(gameState.collectedMovableBlocks, t); };
    int total = 0;
    switch (g.blockType)
    {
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

Tile* CandyGameScene::TakeRemainCollectable()
{
    if (remainCollectables.empty()) return nullptr;
    const int i = random.Range(0, static_cast<int>(remainCollectables.size()));
    const CollectableType type = remainCollectables[static_cast<std::size_t>(i)];
    remainCollectables.erase(remainCollectables.begin() + i);
    needCreateCollectable = false;
    waitToCreateCollectable = 0;
    return Spawn(tilePool->GetCollectablePool(type), "collectable");
}

Tile* CandyGameScene::CreateTile(int x, int y, bool runtime, const std::vector<GeneratorType>* types,
                                 const std::vector<float>* weights, const std::vector<bool>* special)
{
    if (!level || !tilePool) return nullptr;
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
            const bool goalKind = i < special->size() && (*special)[i];
            if (!goalKind) continue;
            const std::string name(EnumName(all[i].type));
            for (const auto& goal : level->goals)
                if (goal && goal->GetTypeString() == name)
                {
                    paired = true;
                    if (!CheckGeneratorTileCreateNum(*goal)) choices.push_back(all[i]);
                }
        }
        if (paired)
        {
            for (std::size_t i = 0; i < all.size(); ++i)
                if (!(i < special->size() && (*special)[i])) choices.push_back(all[i]);
            const WeightedGeneratorType* pick = WeightedGeneratorList::Random(choices, random);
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
        const int roll = random.Range(0, 100);
        if ((needCreateCollectable && waitToCreateCollectable > 0) || level->collectableChance >= roll)
        {
            tile = TakeRemainCollectable();
            decided = true;
        }
    }

    if (!decided)
    {
        GeneratorType type = GeneratorType::Random;
        if (types && !types->empty())
        {
            auto list = WeightedGeneratorType::CreateWeightedGeneratorType(*types, w);
            if (remainCollectables.empty())
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [](const WeightedGeneratorType& e)
                                          { return e.type == GeneratorType::Gold; }),
                           list.end());
            if (const WeightedGeneratorType* pick = WeightedGeneratorList::Random(list, random))
                type = pick->type;
        }
        tile = CreateTileByGenetorType(x, y, runtime, static_cast<int>(type));
    }

    if (tile)
    {
        OnCreateTile(tile, x, y);
        const auto it = tileAnimTimeDic.find(tile->GetInstanceID());
        if (it != tileAnimTimeDic.end()) it->second = 0;
    }
    return tile;
}

Tile* CandyGameScene::CreateTileByGenetorType(int x, int y, bool runtime, int generatorTypeNum)
{
    if (!level || !tilePool) return nullptr;
    const auto type = static_cast<GeneratorType>(generatorTypeNum);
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
        return Spawn(tilePool->GetMovableBlockPool(MovableBlockType::MovableSnow), "movable block");
    case GeneratorType::Vase:
        return Spawn(tilePool->GetMovableBlockPool(MovableBlockType::Vase), "movable block");
    case GeneratorType::Pearl:
        return Spawn(tilePool->GetMovableBlockPool(MovableBlockType::Pearl), "movable block");
    case GeneratorType::Cushion:
        return Spawn(tilePool->GetMovableBlockPool(MovableBlockType::Cushion), "movable block");
    case GeneratorType::Juice1:
        return Spawn(tilePool->GetMovableBlockPool(MovableBlockType::Juice1), "movable block");
    case GeneratorType::Juice2:
        return Spawn(tilePool->GetMovableBlockPool(MovableBlockType::Juice2), "movable block");
    case GeneratorType::Coin:
        return Spawn(tilePool->GetDroppableBlockPool(DroppableBlockType::Coin), "droppable block");
    case GeneratorType::Gold:
        return TakeRemainCollectable();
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
    const int roll = random.Range(0, 100);
    auto candidates = LevelColors();
    CandyColor pair{};
    if (SameColorCandies(GetTile(x - 1, y), GetTile(x - 2, y), pair)) RemoveColor(candidates, pair);
    if (SameColorCandies(GetTile(x, y - 1), GetTile(x, y - 2), pair)) RemoveColor(candidates, pair);
    std::vector<WeightedCandyColor> preferred;
    if (runtime && !goalCandyColors.empty() && roll <= goalCreateExtraRate)
        for (CandyColor goalColor : goalCandyColors)
        {
            const WeightedCandyColor* entry = WeightedColorList::Search(&candidates, goalColor);
            int goals = 0;
            if (!entry || !IsUncompletedCandyGoalColor(goalColor, goals)) continue;
            preferred.insert(preferred.end(), static_cast<std::size_t>(goals), *entry);
        }
    const WeightedCandyColor* pick = !preferred.empty() ? WeightedColorList::Random(preferred, random)
                                                        : WeightedColorList::Random(candidates, random);
    const CandyColor color = pick ? pick->color : CandyColor::Blue;
    switch (type)
    {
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

CandyColor CandyGameScene::GetRandomColor(int x, int y, CandyColor oldColor, bool runtime)
{
    const int roll = random.Range(0, 100);
    std::vector<CandyColor> choices = level ? level->availableColors : std::vector<CandyColor>{};
    const std::pair<int, int> pairs[] = {{-1, -2}, {1, 2}, {-1, 1}};
    CandyColor pair{};
    for (const auto& [a, b] : pairs)
    {
        if (SameColorCandies(GetTile(x + a, y), GetTile(x + b, y), pair))
            choices.erase(std::remove(choices.begin(), choices.end(), pair), choices.end());
        if (SameColorCandies(GetTile(x, y + a), GetTile(x, y + b), pair))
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
    std::vector<CandyColor>& from = goalList.empty() ? choices : goalList;
    if (from.empty()) return CandyColor::Blue;
    if (from.size() > 1)
        if (const auto it = std::find(from.begin(), from.end(), oldColor); it != from.end()) from.erase(it);
    return from[static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())))];
}

CandyColor CandyGameScene::GetRandomCandyColor()
{
    if (!level || level->availableColors.empty()) return CandyColor::Blue;
    return level->availableColors[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(level->availableColors.size())))];
}

CandyColor CandyGameScene::GetCurrentSceneCandyColor()
{
    std::vector<CandyColor> colors;
    for (const auto& ref : tiles)
        if (const Tile* tile = ref.Get())
            if (const Candy* candy = tile->AsCandy();
                candy && std::find(colors.begin(), colors.end(), candy->color) == colors.end())
                colors.push_back(candy->color);
    if (colors.empty())
    {
        engine::Log::Error("Current Scene not CandyColor!");
        return CandyColor::Blue;
    }
    return colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(colors.size())))];
}

CandyColor CandyGameScene::GetMaxNumColor(int& colorNum) const
{
    int counts[CandyColorCount] = {};
    for (const auto& ref : tiles)
        if (const Tile* tile = ref.Get())
            if (const Candy* candy = tile->AsCandy(); candy && candy->CanHorizontalOrVerticalMatch())
                ++counts[static_cast<int>(candy->color)];
    int best = 0;
    for (int c = 1; c < CandyColorCount; ++c)
        if (counts[c] > counts[best]) best = c;
    colorNum = counts[best];
    return static_cast<CandyColor>(best);
}

bool CandyGameScene::CheckColorSame(const Tile* first, const Tile* second)
{
    CandyColor color{};
    return SameColorCandies(first, second, color);
}

std::vector<CandyColor> CandyGameScene::GetRuleOutColor(const Tile* tile) const
{
    std::vector<CandyColor> out;
    if (!tile) return out;
    const int x = tile->x, y = tile->y;
    const std::pair<int, int> pairs[] = {{-1, -2}, {-1, 1}, {1, 2}};
    CandyColor color{};
    auto add = [&](const Tile* a, const Tile* b)
    {
        if (SameColorCandies(a, b, color) && std::find(out.begin(), out.end(), color) == out.end())
            out.push_back(color);
    };
    for (const auto& [a, b] : pairs)
        add(GetTile(x + a, y), GetTile(x + b, y));
    for (const auto& [a, b] : pairs)
        add(GetTile(x, y + a), GetTile(x, y + b));
    return out;
}

Tile* CandyGameScene::ChangeRandomTileColorWhenCanEliminate(Tile* firstTile, Tile* secondTile,
                                                            Tile* currentTile,
                                                            const std::vector<CandyColor>& ruleOutColors)
{
    if (!CheckColorSame(firstTile, secondTile) || !CheckColorSame(firstTile, currentTile)) return currentTile;
    const CandyColor current = currentTile->AsCandy()->color;
    auto choices = LevelColors();
    for (CandyColor c : ruleOutColors)
        RemoveColor(choices, c);
    const bool other = std::any_of(choices.begin(), choices.end(),
                                   [current](const WeightedCandyColor& e) { return e.color != current; });
    if (!other) return secondTile;
    CandyColor next = current;
    while (next == current)
        next = choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))].color;

    Tile* fresh = SpawnCandy(next);
    if (!fresh) return currentTile;
    const int x = currentTile->x, y = currentTile->y;
    const engine::Vector3 at = currentTile->GetTransform().GetPosition();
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
    const int index = GetTileIndex(x, y);
    if (index >= 0) tiles[static_cast<std::size_t>(index)] = fresh;
    return fresh;
}

void CandyGameScene::ChangeRandomSprite()
{
    for (std::size_t i = 0; i < randomTile.size(); ++i)
    {
        Tile* candy = randomTile[i].Get();
        if (!candy) continue;
        const int x = candy->x, y = candy->y;
        const auto ruleOut = GetRuleOutColor(candy);
        Tile* current = candy;
        current =
            ChangeRandomTileColorWhenCanEliminate(GetTile(x - 1, y), GetTile(x + 1, y), current, ruleOut);
        current =
            ChangeRandomTileColorWhenCanEliminate(GetTile(x - 2, y), GetTile(x - 1, y), current, ruleOut);
        current =
            ChangeRandomTileColorWhenCanEliminate(GetTile(x + 1, y), GetTile(x + 2, y), current, ruleOut);
        current =
            ChangeRandomTileColorWhenCanEliminate(GetTile(x, y - 1), GetTile(x, y + 1), current, ruleOut);
        current =
            ChangeRandomTileColorWhenCanEliminate(GetTile(x, y - 2), GetTile(x, y - 1), current, ruleOut);
        ChangeRandomTileColorWhenCanEliminate(GetTile(x, y + 1), GetTile(x, y + 2), current, ruleOut);
    }
}

void CandyGameScene::ReturnObject(Tile* tile)
{
    if (!tile) return;
    tile->OnDeSpawn();
    engine::DOKill(tile->GetTransform());
    if (tile->mainTrans) engine::DOKill(*tile->mainTrans);
    const auto path = tilePathDic.find(tile->GetInstanceID());
    if (path != tilePathDic.end()) path->second.isFinish = true;
    engine::GameObject& obj = tile->GetGameObject();
    if (auto* pooled = obj.GetComponent<Core::PooledObject>(); pooled && pooled->pool)
        pooled->pool->ReturnObject(&obj);
    else
        obj.SetActive(false);
}

void CandyGameScene::ReturnObjectIndex(int index)
{
    ReturnObject(GetTileAt(index));
}

void CandyGameScene::RemoveFromTiles(Tile* tile)
{
    if (!tile) return;
    for (auto& ref : tiles)
        if (ref.Get() == tile)
        {
            ref.Reset();
            return;
        }
}

} // namespace Pombrel::Game::Scenes
