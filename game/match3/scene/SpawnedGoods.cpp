// Goods that blockers hand out: spreading lawn and cotton, growing clouds, thrown notes and shoes.
#include "game/match3/scene/SpawnedGoods.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/blockers/BlockTypeUtils.h"
#include "game/match3/blockers/BlockerRegistry.h"
#include "game/match3/blockers/CloudKind.h"
#include "game/match3/blockers/PhonographKind.h"
#include "game/match3/blockers/ShoeBoxKind.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/ThreeMatchLevelHelper.h"
#include "game/match3/scene/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
// A cell whose blocker keeps lawn and cotton off it.
bool KeepsSpreadOff(const Tile* piece)
{
    const SpecialBlock* block = piece ? piece->AsSpecialBlock() : nullptr;
    return block && (!block->destructable || SpecialBlockTypeUtils::Unbreakable(block->type) ||
                     block->type == SpecialBlockType::Bush);
}

constexpr float ThrowSeconds = 1.0f;
} // namespace

void SpawnedGoods::Reset()
{
    allReplaceingList.clear();
    CurrentFlyingMusicalNoteCount = 0;
    TotalSpawnMusicalNoteCnt = 0;
    CurrentFlyingBoxCount = 0;
}

// --- Lawn and cotton -----------------------------------------------------------------------------

void SpawnedGoods::CreateLawn(int startX, int startY, int endX, int endY, float centerX, float centerY)
{
    for (int y = startY; y <= endY; ++y)
        for (int x = startX; x <= endX; ++x)
        {
            const float dx = std::fabs(centerX - static_cast<float>(x));
            const float dy = std::fabs(centerY - static_cast<float>(y));
            float delay = 1.0f;
            if (dx >= 1.3f) delay += (dx - 1.3f) * 0.5f;
            if (dy >= 1.3f) delay += (dy - 1.3f) * 0.5f;
            m_scene.DelayAction(delay, [this, x, y] { SpreadLawnAt(x, y); });
        }
}

void SpawnedGoods::SpreadLawnAt(int x, int y)
{
    CandyBoard& board = m_scene.board;
    CandyLevelTile* cell = board.GetCandyLevelTile(x, y);
    // A hole is not part of the board: nothing grows there.
    if (!cell) return;
    if (KeepsSpreadOff(board.GetTile(x, y)))
    {
        m_scene.goalTargets.UpdateElementGoal(ElementType::Lawn, 0);
        return;
    }
    const std::size_t index = static_cast<std::size_t>(x + board.Width() * y);
    const BlockerKind* lawn2 = board.blockers->Find(ElementType::Lawn2);
    if (cell->elementType == ElementType::None || cell->elementType == ElementType::Lawn)
    {
        const bool fresh = cell->elementType == ElementType::None;
        if (!fresh)
        {
            m_scene.ReturnObject(board.layers.At(CellLayer::Element, index));
            board.layers.Set(CellLayer::Element, index, nullptr);
        }
        cell->elementType = ElementType::Lawn2;
        if (lawn2) m_scene.factory.PlaceLayerPiece(*lawn2, x, y);
        m_scene.goalTargets.UpdateElementGoal(ElementType::Lawn, fresh ? 1 : 0);
        return;
    }
    m_scene.goalTargets.UpdateElementGoal(ElementType::Lawn, 0);
}

void SpawnedGoods::CreateCotton(int startX, int startY, int endX, int endY, float centerX, float centerY)
{
    const CandyBoard& board = m_scene.board;
    if (board.level)
    {
        const float pitch = board.tileW + board.horizontalSpacing;
        const engine::Vector2 origin = board.CellWorldPosition(0, 0);
        ShowBlockerFx("SpreadCotton", {origin.x + (centerX - 0.5f) * pitch, origin.y - (centerY - 0.5f) * pitch, 0});
    }
    for (int y = startY; y <= endY; ++y)
        for (int x = startX; x <= endX; ++x)
            SpreadCottonAt(x, y);
}

void SpawnedGoods::SpreadCottonAt(int x, int y)
{
    CandyBoard& board = m_scene.board;
    CandyLevelTile* cell = board.GetCandyLevelTile(x, y);
    if (!cell) return;
    if (KeepsSpreadOff(board.GetTile(x, y)))
    {
        m_scene.goalTargets.UpdateElementGoal(ElementType::Cotton, 0);
        return;
    }
    if (cell->elementType != ElementType::None) return;
    cell->elementType = ElementType::Cotton;
    if (const BlockerKind* cotton = board.blockers->Find(ElementType::Cotton))
        m_scene.factory.PlaceLayerPiece(*cotton, x, y);
    m_scene.goalTargets.UpdateElementGoal(ElementType::Cotton, 1);
}

// --- Clouds --------------------------------------------------------------------------------------

Tile* SpawnedGoods::CreateCloud(int x, int y)
{
    m_scene.SetFlag(Flag::ExpandCloud, false);
    const BlockerKind* kind = m_scene.board.blockers->Find(SpecialBlockType::Cloud);
    Tile* cloud = m_scene.factory.Spawn(kind && m_scene.factory.tilePool ? kind->Pool(*m_scene.factory.tilePool) : nullptr,
                                        "cloud");
    if (cloud) m_scene.OnCreateTile(cloud, x, y);
    return cloud;
}

void SpawnedGoods::ExpandCloud()
{
    if (m_scene.GetFlag(Flag::CloudHasExploded) || !m_scene.explosions.CanExpendCloud ||
        m_scene.GetFlag(Flag::ExpandCloud))
        return;
    CandyBoard& board = m_scene.board;
    std::vector<Tile*> sources;
    for (const auto& ref : board.tiles)
        if (const SpecialBlock* block = ref ? ref->AsSpecialBlock() : nullptr;
            block && (block->type == SpecialBlockType::Cloud || block->type == SpecialBlockType::CloudCreater))
            sources.push_back(ref.Get());
    if (sources.empty()) return;
    Core::ThreeMatchLevelHelper::Shuffle(sources, m_scene.random);
    for (Tile* source : sources)
    {
        const int x = source->x, y = source->y;
        const bool maker = source->AsSpecialBlock()->type == SpecialBlockType::CloudCreater;
        std::vector<engine::Vector2Int> next;
        if (maker)
        {
            for (const CloudCreaterDirectionType d : Core::ThreeMatchLevelHelper::CloudDirections(board.GetCandyLevelTile(x, y)))
                switch (d)
                {
                case CloudCreaterDirectionType::Up:
                    next.push_back({x, y - 1});
                    break;
                case CloudCreaterDirectionType::Down:
                    next.push_back({x, y + 1});
                    break;
                case CloudCreaterDirectionType::Left:
                    next.push_back({x - 1, y});
                    break;
                default:
                    next.push_back({x + 1, y});
                    break;
                }
            Core::ThreeMatchLevelHelper::Shuffle(next, m_scene.random);
        }
        else
            next = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const engine::Vector2Int n : next)
        {
            Tile* piece = board.GetTile(n.x, n.y);
            if (!piece || piece->AsMovableBlock() || piece->AsSpecialBlock() || board.IsCoveredTile(n.x, n.y) ||
                board.IsTileCoverCurtain(n.x, n.y))
                continue;
            const CloudCreaterDirectionType direction = n.y == y - 1   ? CloudCreaterDirectionType::Up
                                                        : n.y == y + 1 ? CloudCreaterDirectionType::Down
                                                        : n.x == x - 1 ? CloudCreaterDirectionType::Left
                                                                       : CloudCreaterDirectionType::Right;
            m_scene.SetFlag(Flag::ExpandCloud, true);
            const engine::Ref<Tile> target(piece);
            const int index = n.x + board.Width() * n.y;
            auto completion = [this, target, index, n]
            {
                CandyBoard& b = m_scene.board;
                // The neighbour gives its cell to the cloud.
                if (target && b.GetTileAt(index) == target.Get())
                {
                    m_scene.ReturnObject(target.Get());
                    b.tiles[static_cast<std::size_t>(index)].Reset();
                }
                if (!b.GetTileAt(index)) CreateCloud(n.x, n.y);
                m_scene.SetFlag(Flag::ExpandCloud, false);
                ThreeMatchSoundManager::PlaySound("CloudExpand");
                if (m_scene.listeners.onGoalsChanged) m_scene.listeners.onGoalsChanged();
            };
            if (maker)
                static_cast<CloudCreater*>(source)->PlayAnimation(direction, completion);
            else
                static_cast<Cloud*>(source)->PlayAnimation(direction, completion);
            m_scene.explosions.CanExpendCloud = false;
            if (m_scene.listeners.onGoalsChanged) m_scene.listeners.onGoalsChanged();
            return;
        }
    }
}

// --- Thrown goods --------------------------------------------------------------------------------

bool SpawnedGoods::InReplaceList(const Tile* tile) const
{
    return std::any_of(allReplaceingList.begin(), allReplaceingList.end(),
                       [tile](const engine::Ref<Tile>& r) { return r.Get() == tile; });
}

void SpawnedGoods::LeaveReplaceList(const Tile* tile)
{
    allReplaceingList.erase(std::remove_if(allReplaceingList.begin(), allReplaceingList.end(),
                                           [tile](const engine::Ref<Tile>& r) { return !r || r.Get() == tile; }),
                            allReplaceingList.end());
}

std::vector<Candy*> SpawnedGoods::GetCanReplaceCandy(int filterColorMask) const
{
    std::vector<Candy*> out;
    const CandyBoard& board = m_scene.board;
    for (const auto& ref : board.tiles)
    {
        Tile* t = ref.Get();
        if (!t || t->Kind() != TileKind::Candy) continue;
        Candy* candy = t->AsCandy();
        if (board.IsTileCover(t->x, t->y) || board.IsCoveredTile(t->x, t->y) || board.IsTileCoverCurtain(t->x, t->y))
            continue;
        if (!candy->CanHorizontalOrVerticalMatch() || InReplaceList(candy)) continue;
        if (filterColorMask & (1 << static_cast<int>(candy->color))) continue;
        out.push_back(candy);
    }
    return out;
}

bool SpawnedGoods::SpawnMusicalNotes(Tile* phonograph, int spawnCount)
{
    m_scene.SetFlag(Flag::StartFlyTile, true);
    const CandyLevel* level = m_scene.board.level.get();
    const CollectMovableBlockGoal* goal = level ? level->GetMovableBlockGoal(MovableBlockType::MusicalNote) : nullptr;
    auto* machine = dynamic_cast<Phonograph*>(phonograph);
    if (!goal || !machine)
    {
        m_scene.SetFlag(Flag::StartFlyTile, false);
        return false;
    }
    std::vector<Candy*> candidates = GetCanReplaceCandy(0);
    int n = std::min(spawnCount, goal->amount - TotalSpawnMusicalNoteCnt);
    n = std::min(n, static_cast<int>(candidates.size()));
    if (n < 1)
    {
        machine->IsSpawningShoes = false;
        machine->ChangeCurrenyLayer(machine->Layers);
        m_scene.SetFlag(Flag::StartFlyTile, false);
        return false;
    }
    const BlockerKind* noteKind = m_scene.board.blockers->Find(MovableBlockType::MusicalNote);
    Core::ObjectPool* notePool = noteKind && m_scene.factory.tilePool ? noteKind->Pool(*m_scene.factory.tilePool) : nullptr;
    const engine::Ref<Tile> machineRef(machine);
    const unsigned serial = m_scene.BoardSerial();
    for (int i = 0; i < n; ++i)
    {
        // Each candidate once: drawn from those not yet taken.
        const int pick = m_scene.random.Range(0, static_cast<int>(candidates.size()));
        Candy* candy = candidates[static_cast<std::size_t>(pick)];
        candidates.erase(candidates.begin() + pick);
        allReplaceingList.emplace_back(candy);
        ++CurrentFlyingMusicalNoteCount;
        m_scene.SetFlag(Flag::FlyMusicalNote, true);
        Tile* flyer = m_scene.factory.Spawn(notePool, "musical note");
        const engine::Ref<Tile> candyRef(candy);
        const int cx = candy->x, cy = candy->y;
        const auto land = [this, serial, machineRef, candyRef, cx, cy, notePool](Tile* flying)
        {
            if (m_scene.BoardSerial() != serial) return;
            if (flying) m_scene.ReturnObject(flying);
            CandyBoard& b = m_scene.board;
            const int index = b.GetTileIndex(cx, cy);
            if (index >= 0)
            {
                Tile* now = b.GetTileAt(index);
                ShowBlockerFx("NoteLanding", {b.tilePositions[static_cast<std::size_t>(index)].x,
                                              b.tilePositions[static_cast<std::size_t>(index)].y, 0});
                // The candy turns into the note; a cloud that took the cell keeps it, and so does any
                // other piece that came meanwhile.
                if (candyRef && now == candyRef.Get())
                {
                    m_scene.ReturnObject(now);
                    b.tiles[static_cast<std::size_t>(index)].Reset();
                    now = nullptr;
                }
                if (!now)
                    if (Tile* note = m_scene.factory.Spawn(notePool, "musical note")) m_scene.OnCreateTile(note, cx, cy);
            }
            LeaveReplaceList(candyRef.Get());
            if (--CurrentFlyingMusicalNoteCount <= 0)
            {
                CurrentFlyingMusicalNoteCount = 0;
                m_scene.SetFlag(Flag::FlyMusicalNote, false);
            }
            if (machineRef) machineRef->IsSpawningShoes = false;
        };
        if (!flyer)
        {
            land(nullptr);
            continue;
        }
        const engine::Vector3 from = machine->GetTransform().GetPosition();
        flyer->GetTransform().SetPosition(from);
        const engine::Ref<Tile> flyerRef(flyer);
        engine::DOJump(flyer->GetTransform(), candy->GetTransform().GetPosition(), 1, 1, ThrowSeconds)
            .SetEase(engine::Ease::InOutCubic)
            .OnComplete([land, flyerRef] { land(flyerRef.Get()); });
    }
    m_scene.DelayAction(0.15f,
                        [this, machineRef]
                        {
                            if (auto* p = dynamic_cast<Phonograph*>(machineRef.Get())) p->ChangeCurrenyLayer(p->Layers);
                            m_scene.SetFlag(Flag::StartFlyTile, false);
                        });
    TotalSpawnMusicalNoteCnt += n;
    return TotalSpawnMusicalNoteCnt >= goal->amount;
}

void SpawnedGoods::SpawnMultiShoesAsync(Tile* shoeBox, std::function<void()> /*completion*/)
{
    if (shoeBox) m_scene.StartRoutine(SpawnMultiShoes(engine::Ref<Tile>(shoeBox)));
}

engine::Routine SpawnedGoods::SpawnMultiShoes(engine::Ref<Tile> shoeBox)
{
    const unsigned serial = m_scene.BoardSerial();
    m_scene.SetFlag(Flag::StartFlyTile, true);
    co_await engine::WaitForSeconds(0.5);
    co_await engine::WaitWhile([this] { return m_scene.GetFlags(TurnFlags::BlockSpawnGoodFlags); });
    auto* box = dynamic_cast<SpawnShoeBox*>(shoeBox.Get());
    if (!box || m_scene.BoardSerial() != serial)
    {
        m_scene.SetFlag(Flag::StartFlyTile, false);
        co_return;
    }
    // How many: the cell's bounds, both ends included, else three to six.
    int low = 3, high = 6;
    if (const auto* cell = m_scene.GetCandyLevelTile(box->x, box->y); cell && cell->Class() == LevelTileClass::SpecialBlock)
    {
        const auto* rec = static_cast<const SpecialBlockTile*>(cell);
        if (rec->ShoeBoxCountMax > 0 && rec->ShoeBoxCountMin > 0)
        {
            low = std::min(rec->ShoeBoxCountMin, rec->ShoeBoxCountMax);
            high = rec->ShoeBoxCountMax;
        }
    }
    std::vector<Candy*> candidates = GetCanReplaceCandy(1 << static_cast<int>(CandyColor::Red));
    const int count = std::min(static_cast<int>(candidates.size()), m_scene.random.Range(low, high + 1));
    if (count == 0) box->IsSpawningShoes = false;
    for (int i = 0; i < count; ++i)
    {
        const int pick = m_scene.random.Range(0, static_cast<int>(candidates.size()));
        Candy* candy = candidates[static_cast<std::size_t>(pick)];
        candidates.erase(candidates.begin() + pick);
        allReplaceingList.emplace_back(candy);
        ++CurrentFlyingBoxCount;
        m_scene.SetFlag(Flag::FlyShoe, true);
        Tile* shoe = m_scene.factory.SpawnCandy(CandyColor::Red);
        const engine::Ref<Tile> candyRef(candy);
        const int cx = candy->x, cy = candy->y;
        const auto land = [this, serial, shoeBox, candyRef, cx, cy](Tile* flying)
        {
            if (m_scene.BoardSerial() != serial) return;
            if (flying)
            {
                if (flying->mainRenderer) flying->mainRenderer->sortingOrder = 10;
                m_scene.ReturnObject(flying);
            }
            CandyBoard& b = m_scene.board;
            const int index = b.GetTileIndex(cx, cy);
            if (index >= 0)
            {
                Tile* now = b.GetTileAt(index);
                ShowBlockerFx("ShoeLanding", {b.tilePositions[static_cast<std::size_t>(index)].x,
                                              b.tilePositions[static_cast<std::size_t>(index)].y, 0});
                if (candyRef && now == candyRef.Get())
                {
                    m_scene.ReturnObject(now);
                    b.tiles[static_cast<std::size_t>(index)].Reset();
                    now = nullptr;
                }
                if (!now)
                    if (Tile* red = m_scene.factory.SpawnCandy(CandyColor::Red)) m_scene.OnCreateTile(red, cx, cy);
            }
            LeaveReplaceList(candyRef.Get());
            if (--CurrentFlyingBoxCount <= 0)
            {
                CurrentFlyingBoxCount = 0;
                m_scene.ClearSuggestedMatch();
                m_scene.HandleMatches(false, false, true);
                m_scene.SetFlag(Flag::FlyShoe, false);
                m_scene.CheckEndGame();
            }
            if (shoeBox) shoeBox->IsSpawningShoes = false;
        };
        if (!shoe)
        {
            land(nullptr);
            continue;
        }
        if (shoe->mainRenderer) shoe->mainRenderer->sortingOrder = 12;
        shoe->GetTransform().SetPosition(box->GetTransform().GetPosition());
        const engine::Ref<Tile> shoeRef(shoe);
        engine::DOJump(shoe->GetTransform(), candy->GetTransform().GetPosition(), 1, 1, ThrowSeconds)
            .SetEase(engine::Ease::InOutCubic)
            .OnComplete([land, shoeRef] { land(shoeRef.Get()); });
    }
    co_await engine::WaitForSeconds(0.15);
    if (auto* live = dynamic_cast<SpawnShoeBox*>(shoeBox.Get()); live && m_scene.BoardSerial() == serial)
    {
        const engine::Ref<Tile> boxRef(live);
        live->PlayAnimation(SpecialBlockType::ShoesBox3,
                            [this, boxRef]
                            {
                                if (auto* b = dynamic_cast<SpawnShoeBox*>(boxRef.Get())) b->SetType(SpecialBlockType::ShoesBox1);
                                m_scene.SetFlag(Flag::StartFlyTile, false);
                            });
    }
    else
        m_scene.SetFlag(Flag::StartFlyTile, false);
}

} // namespace Pombrel::Game::Scenes
