// Fly candy targets and flyers: each cell's worth to the goals, the bookings of flyers in the air, the
// searches for a lone fly candy and for one that carries a striped or wrapped candy, and the flyer pool.
#include "game/match3/scene/FlyCandyFlights.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/model/CandyGoal.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/ElementTypeUtils.h"
#include "game/match3/scene/TurnContext.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
constexpr int P(FlyDstPriority p)
{
    return static_cast<int>(p);
}

// What a cell with this element is worth to an unfinished goal for it. Thicker layers score 15
// against 25, so a cell with a single layer wins over them. A worth of 0 raises nothing in
// SetPriorityBiggerThan.
int ElementWorth(ElementType type)
{
    switch (type)
    {
    case ElementType::Ice:
    case ElementType::Lawn:
    case ElementType::Cotton:
        return 25;
    case ElementType::Ice2:
    case ElementType::Ice3:
    case ElementType::Lawn2:
        return 15;
    default:
        return 0;
    }
}

// The same scale for covers: the double vine scores below the single one.
int CoverWorth(CoverType type)
{
    switch (type)
    {
    case CoverType::Monster:
    case CoverType::Vine:
        return 25;
    case CoverType::Vine2:
        return 15;
    default:
        return 0;
    }
}

// Both vine strengths count as one cover, so a goal for Vine also values Vine2. None matches
// nothing, not even None.
bool SameCover(CoverType a, CoverType b)
{
    const auto base = [](CoverType t) { return t == CoverType::Vine2 ? CoverType::Vine : t; };
    return a != CoverType::None && base(a) == base(b);
}

// Hits needed to clear the cover. An uncovered cell also gives 1, which does no harm because the
// caller takes the largest of several counts.
int CoverHits(CoverType type)
{
    return type == CoverType::Vine2 ? 2 : 1;
}

const SpecialBlockTile* SpecialBlockRecord(const CandyLevelTile* cell)
{
    return cell && cell->Class() == LevelTileClass::SpecialBlock ? static_cast<const SpecialBlockTile*>(cell)
                                                                 : nullptr;
}
} // namespace

// Raises a value and does not lower it: 15 becomes 25, but 25 stays when 15 is offered. A value of
// 0 marks a cell that may not be chosen, and no goal can lift it.
void FlyCandyFlights::SetPriorityBiggerThan(std::vector<int>& list, int index, int priority)
{
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    int& value = list[static_cast<std::size_t>(index)];
    if (value > 0 && value < priority) value = priority;
}

// Bookings last as long as some flyer is in the air. Each search calls this first, so leftovers of
// finished flights do not push flyers away from good cells.
void FlyCandyFlights::CheckFlyDstIndex()
{
    if (!m_turn.flags.Get(Flag::FlyCandyFlying)) flyingDstIndexDict.clear();
}

// Builds one value for each cell in three passes: a base value, then raises from the unfinished
// goals, then a cut for cells already served. The cut has to come last, or a goal would raise a
// served cell again.
std::vector<int> FlyCandyFlights::GetBoardPriorityList(FlyMovement::MovementType movementType,
                                                       bool floorEffect) const
{
    const CandyBoard& board = m_turn.board;
    std::vector<int> list;
    if (!board.level) return list;
    const int width = board.level->width;
    const int cells = width * board.level->height;
    list.assign(static_cast<std::size_t>(cells), 0);
    for (int i = 0; i < cells; ++i)
    {
        const CandyLevelTile* cell = board.level->Cell(i);
        const Tile* piece = board.GetTileAt(i);
        int& value = list[static_cast<std::size_t>(i)];
        // Missing and empty cells and those under a curtain stay at 0, which bars them from the
        // later passes as well.
        if (!cell || CandyBoard::IsEmptyBlock(cell) || board.IsTileCoverCurtain(i)) continue;
        if (const SpecialBlockTile* block = SpecialBlockRecord(cell);
            block && (block->type == SpecialBlockType::Unbreakable ||
                      block->type == SpecialBlockType::UnbreakableHole))
            continue;
        // A cell with an element, a cover or a piece gets a different base value from a bare one,
        // even when no goal wants it.
        if (cell->elementType != ElementType::None || cell->coverType != CoverType::None || piece)
            value = P(FlyDstPriority::NotTargetGood);
        else
            value = P(FlyDstPriority::NotTargetEmpty);
    }

    const CandyGameState& state = m_turn.counters.gameState;
    for (const auto& goal : board.level->goals)
    {
        // A goal that is already met no longer attracts flyers.
        if (!goal || goal->IsComplete(state)) continue;
        for (int i = 0; i < cells; ++i)
        {
            const CandyLevelTile* cell = board.level->Cell(i);
            if (!cell) continue;
            Tile* piece = board.GetTileAt(i);
            switch (goal->Class())
            {
            case GoalClass::CollectCandy:
            {
                const auto* g = static_cast<const CollectCandyGoal*>(goal.get());
                const Candy* candy = piece ? piece->AsCandy() : nullptr;
                // The candy has to be of the goal's colour, able to match in a line, and not one
                // that explodes on a click.
                if (candy && !candy->CanClickExplode() && candy->CanHorizontalOrVerticalMatch() &&
                    candy->color == g->candyType)
                    SetPriorityBiggerThan(list, i, P(FlyDstPriority::CurtainTargetCandy));
                break;
            }
            case GoalClass::CollectMovableBlock:
            {
                const auto* g = static_cast<const CollectMovableBlockGoal*>(goal.get());
                // Several goals may value the same cell; the highest value stays.
                if (piece && piece->GetMovableBlockType() == g->blockType)
                    SetPriorityBiggerThan(list, i, P(FlyDstPriority::HardGood));
                break;
            }
            case GoalClass::CollectSpecialBlock:
            {
                const auto* g = static_cast<const CollectSpecialBlockGoal*>(goal.get());
                if (const SpecialBlockTile* block = SpecialBlockRecord(cell);
                    block && block->type == g->specialBlockType)
                    SetPriorityBiggerThan(list, i, P(FlyDstPriority::HardGood));
                break;
            }
            case GoalClass::CollectElement:
            {
                const auto* g = static_cast<const CollectElementGoal*>(goal.get());
                if (g->elementType == ElementType::Floor)
                {
                    // A lone flyer, or one that brings the floor along, looks for cells still
                    // without floor. Any other flyer gives the cells that already have floor a
                    // value instead.
                    const bool seek = floorEffect || movementType == FlyMovement::MovementType::SingleFly;
                    if (seek && cell->elementType != ElementType::Floor)
                        SetPriorityBiggerThan(list, i, P(FlyDstPriority::CurtainTargetCandy));
                    else if (!seek && cell->elementType == ElementType::Floor)
                        SetPriorityBiggerThan(list, i, P(FlyDstPriority::SoftGood));
                }
                else if (cell->elementType != ElementType::None &&
                         ElementTypeUtils::IsSame(cell->elementType, g->elementType))
                    SetPriorityBiggerThan(list, i, ElementWorth(cell->elementType));
                break;
            }
            case GoalClass::CollectCover:
            {
                const auto* g = static_cast<const CollectCoverGoal*>(goal.get());
                if (SameCover(cell->coverType, g->coverType))
                    SetPriorityBiggerThan(list, i, CoverWorth(cell->coverType));
                break;
            }
            default:
                break;
            }
        }
    }

    // Cells that the flyers already in the air will clear are served.
    for (int i = 0; i < cells; ++i)
    {
        const auto it = flyingDstIndexDict.find(i);
        if (it == flyingDstIndexDict.end()) continue;
        const CandyLevelTile* cell = board.level->Cell(i);
        // A cell is served once enough flyers are booked to clear its toughest layer. A Vine2
        // cover needs two: one booking leaves the cell at its value, the second marks it as
        // selected.
        int hits = 1;
        if (cell)
            hits = std::max(
                {hits, ElementTypeUtils::GetExplosionTimes(cell->elementType), CoverHits(cell->coverType)});
        int& value = list[static_cast<std::size_t>(i)];
        // Cells at 0 are left out, so a booking cannot turn a barred cell into a possible one.
        if (it->second >= hits && value > 0) value = P(FlyDstPriority::HasBeenSelected);
    }
    return list;
}

// Picks one cell and books it. Every successful search therefore counts as a flyer under way, so
// call it for flights that will be sent. An empty list gives (-1, -1) and books nothing.
engine::Vector2Int FlyCandyFlights::ChooseRandomResult(const std::vector<int>& selectedIndexList)
{
    const int width = m_turn.board.Width();
    if (selectedIndexList.empty() || width <= 0) return {-1, -1};
    const int pick = selectedIndexList[static_cast<std::size_t>(
        m_turn.random.Range(0, static_cast<int>(selectedIndexList.size())))];
    ++flyingDstIndexDict[pick];
    // Turns the index back into a position: 22 on a board 9 wide is (4, 2).
    return {pick % width, pick / width};
}

// Keeps the candidates with the highest priority and leaves ties to chance. The indexes must lie
// within priorityList. With no candidates, kept stays empty and the result is (-1, -1).
engine::Vector2Int FlyCandyFlights::FilterBestPriorityPos(const std::vector<int>& priorityList,
                                                          const std::vector<int>& selectedIndexList)
{
    int best = -1;
    for (const int i : selectedIndexList)
        best = std::max(best, priorityList[static_cast<std::size_t>(i)]);
    std::vector<int> kept;
    for (const int i : selectedIndexList)
        if (priorityList[static_cast<std::size_t>(i)] == best) kept.push_back(i);
    return ChooseRandomResult(kept);
}

// The search for a flyer that carries nothing: the single best cell counts, whatever lies around
// it.
engine::Vector2Int FlyCandyFlights::FindBestFlyingDst()
{
    CheckFlyDstIndex();
    const std::vector<int> list = GetBoardPriorityList(FlyMovement::MovementType::SingleFly, false);
    // An empty list stands for 0 and so ends at the next test, like a board where no cell scores 2
    // or more.
    const int best = list.empty() ? 0 : *std::max_element(list.begin(), list.end());
    if (best < 2) return {-1, -1};
    std::vector<int> cells;
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[static_cast<std::size_t>(i)] == best) cells.push_back(i);
    return ChooseRandomResult(cells);
}

// Tells whether a blast over this cell helps a goal; the worths 15 and 25 both pass. Floor cells
// do not count, whatever their value. The index must be inside the list.
bool FlyCandyFlights::IsTarget(const std::vector<int>& list, int index) const
{
    const CandyLevelTile* cell = m_turn.board.level ? m_turn.board.level->Cell(index) : nullptr;
    return list[static_cast<std::size_t>(index)] > 9 && (!cell || cell->elementType != ElementType::Floor);
}

// Counts the targets in every row or column, gathers the cells of the fullest lines, and lets the
// highest priority decide where to land. If the counts are 2, 4 and 4, the cells of both lines
// with 4 compete.
engine::Vector2Int FlyCandyFlights::BestLine(bool vertical, bool floorEffect)
{
    CheckFlyDstIndex();
    const CandyBoard& board = m_turn.board;
    if (!board.level) return {-1, -1};
    const int width = board.level->width, height = board.level->height;
    const std::vector<int> list =
        GetBoardPriorityList(vertical ? FlyMovement::MovementType::WithVerticalStriped
                                      : FlyMovement::MovementType::WithHorizontalStriped,
                             floorEffect);
    const int lines = vertical ? width : height;
    const int length = vertical ? height : width;
    // Walks along a column or a row with the same loop: on a board 9 wide, step 2 of column 4 and
    // step 4 of row 2 both give index 22.
    const auto index = [&](int line, int k) { return vertical ? line + width * k : k + width * line; };
    std::vector<int> counts(static_cast<std::size_t>(lines), 0);
    for (int line = 0; line < lines; ++line)
        for (int k = 0; k < length; ++k)
            if (IsTarget(list, index(line, k))) ++counts[static_cast<std::size_t>(line)];
    // If no line has a target, most is 0, every line ties and priority alone decides.
    const int most = *std::max_element(counts.begin(), counts.end());
    std::vector<int> cells;
    for (int line = 0; line < lines; ++line)
    {
        if (counts[static_cast<std::size_t>(line)] != most) continue;
        // The bound is lower than in IsTarget: the line's blast does the work, so the landing cell
        // need not be a target itself.
        for (int k = 0; k < length; ++k)
            if (list[static_cast<std::size_t>(index(line, k))] > 2) cells.push_back(index(line, k));
    }
    if (cells.empty()) return {-1, -1};
    return FilterBestPriorityPos(list, cells);
}

engine::Vector2Int FlyCandyFlights::FindBestFlyingDstForHorizontalStriped(bool floorEffect)
{
    return BestLine(false, floorEffect);
}

engine::Vector2Int FlyCandyFlights::FindBestFlyingDstForVerticalStriped(bool floorEffect)
{
    return BestLine(true, floorEffect);
}

// Scores each possible centre by the targets in a diamond around it, since a wrapped candy works
// over an area. Unlike the line search, the centre itself needs a value above 9.
engine::Vector2Int FlyCandyFlights::FindBestFlyingDstForWrapped(bool floorEffect)
{
    CheckFlyDstIndex();
    const CandyBoard& board = m_turn.board;
    if (!board.level) return {-1, -1};
    const int width = board.level->width, height = board.level->height;
    const std::vector<int> list = GetBoardPriorityList(FlyMovement::MovementType::WithWrapped, floorEffect);
    // Starts below 0 so that a centre whose diamond holds no counted target, such as a lone floor
    // cell, can still be kept.
    int bestScore = -1;
    std::vector<int> centres;
    for (int i = 0; i < width * height; ++i)
    {
        if (list[static_cast<std::size_t>(i)] <= 9) continue;
        const int cx = i % width, cy = i / width;
        int score = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
            {
                const int x = cx + dx, y = cy + dy;
                // Steps sideways and up or down may add up to 2, which makes 13 cells in open
                // board. Cells over the edge are dropped: a corner has 6 left.
                if (std::abs(dx) + std::abs(dy) > 2 || x < 0 || y < 0 || x >= width || y >= height) continue;
                if (IsTarget(list, x + width * y)) ++score;
            }
        if (score > bestScore)
        {
            // A better score throws away the centres gathered so far; equal scores collect below
            // and are split by priority.
            bestScore = score;
            centres.clear();
        }
        if (score == bestScore) centres.push_back(i);
    }
    if (centres.empty()) return {-1, -1};
    return FilterBestPriorityPos(list, centres);
}

// --- Flyers --------------------------------------------------------------------------------------

FlyMovement* FlyCandyFlights::TakeFlyer(engine::Vector3 from)
{
    engine::Transform* root = m_turn.board.rootObject.Get();
    // A null result tells Send to land without a flight.
    if (!root) return nullptr;
    FlyMovement* flyer = nullptr;
    // An inactive object is a free flyer. The pool grows when all are in the air, so its size
    // follows the largest number seen flying at once.
    for (const auto& ref : m_flyers)
        if (ref && !ref->GetGameObject().ActiveSelf())
        {
            flyer = ref.Get();
            break;
        }
    if (!flyer)
    {
        engine::GameObject* obj = engine::GameObject::Create("FlyMovement", root);
        auto& body = obj->AddComponent<engine::SpriteRenderer>();
        body.sortingLayer = 2;
        body.sortingOrder = 30;
        body.sprite = Tile::SpriteFor("CandyGame/FlyNew");
        // The carried candy is a child of the flyer, so it moves and turns along; its sorting
        // order of 31 draws it over the body at 30.
        engine::GameObject* payload = engine::GameObject::Create("Bomb", &obj->GetTransform());
        payload->GetTransform().SetLocalPosition({0, -0.1f, 0});
        payload->GetTransform().SetLocalScale({0.7f, 0.7f, 1});
        auto& bomb = payload->AddComponent<engine::SpriteRenderer>();
        bomb.sortingLayer = 2;
        bomb.sortingOrder = 31;
        flyer = &obj->AddComponent<FlyMovement>();
        // The flyer needs its payload renderer and both pictures before FlyTo can show what it
        // carries.
        flyer->bomb = &bomb;
        flyer->striped = Tile::SpriteFor("CandyGame/RedHorizontalStripedNew");
        flyer->wrapped = Tile::SpriteFor("CandyGame/RedWrappedNew");
        m_flyers.emplace_back(flyer);
    }
    // Switching it on also marks it as taken for the next search of the pool.
    flyer->GetGameObject().SetActive(true);
    flyer->GetTransform().SetPosition({from.x, from.y, 0});
    // A reused flyer may still be turned from its last flight.
    flyer->GetTransform().SetLocalRotation(engine::Quaternion::identity());
    return flyer;
}

void FlyCandyFlights::ReturnFlyer(FlyMovement* flyer)
{
    // Send passes null here when a flight lands without a flyer.
    if (!flyer) return;
    // Motion still running has to stop before the object is free, or it would go on moving the
    // flyer on its next trip.
    engine::DOKill(flyer->GetTransform());
    flyer->GetGameObject().SetActive(false);
}

// Raises the flying flag, sends a flyer off and runs land on arrival. The flag goes up before
// anything can land, so that its decrease in landed has a matching increase.
void FlyCandyFlights::Send(engine::Vector3 from, engine::Vector2Int dst, FlyMovement::MovementType type,
                           FlyMovement::FindBestPos chooser, FlyMovement::EndAction land)
{
    m_turn.flags.Add(Flag::FlyCandyFlying);
    // The turn may be gone when the flyer arrives; the handle lets the callback notice this and do
    // nothing, land included.
    TurnHandle sceneRef = m_turn.Handle();
    auto landed =
        [sceneRef, land = std::move(land)](FlyMovement* flyer, engine::Vector2Int cell, engine::Vector3 at)
    {
        if (!sceneRef) return;
        // The flag and the flyer are given back before land runs, so a landing that starts another
        // flight can reuse this flyer and, after the last one, searches with fresh bookings.
        sceneRef->flags.Minus(Flag::FlyCandyFlying);
        sceneRef->flights.ReturnFlyer(flyer);
        if (land) land(cell, at);
    };
    FlyMovement* flyer = TakeFlyer(from);
    if (!flyer)
    {
        // A board without a root (a bare test board) lands at once.
        const engine::Vector2 at = m_turn.board.CellWorldPosition(dst.x, dst.y);
        // Takes the same callback as a real flight, so the flag is balanced here too.
        landed(nullptr, dst, {at.x, at.y, 0});
        return;
    }
    // The flyer may be destroyed on the way, so the callback keeps a reference and not the
    // pointer.
    engine::Ref<FlyMovement> flyerRef(flyer);
    flyer->FlyTo(
        m_turn.pieces, dst,
        [flyerRef, landed](engine::Vector2Int cell, engine::Vector3 at) { landed(flyerRef.Get(), cell, at); },
        std::move(chooser), type);
}

// Stops and parks every flyer but keeps the objects for reuse. Bookings go too, since the flights
// they stood for are called off.
void FlyCandyFlights::Clear()
{
    for (const auto& ref : m_flyers)
        ReturnFlyer(ref.Get());
    flyingDstIndexDict.clear();
}

} // namespace Pombrel::Game::Scenes
