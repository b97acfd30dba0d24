// Garlands: building the string, and one segment off per hit with its ripple and sliding tie.
#include "game/match3/blockers/GarlandKind.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/CUtilityMono.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

namespace
{
// Draws a garland as a head, further segments and ties under one turned child, and takes it apart
// from the tail. PostProcess has InitUI build the lists head first, whichever end of Tiles the
// head lies on. An accepted hit goes to ExplodeOneTime, which removes the last segment, starts the
// ripple and the tie's slide, and then has DestroyNextTile drop the matching cell. Segments and
// cells must shrink together, since the length of Tiles gives the index of the tail's segment.
float DirectionAngle(int direction)
{
    switch (direction)
    {
    case 1:
        return 180;
    case 2:
        return 90;
    case 3:
        return -90;
    default:
        return 0;
    }
}
// Directions 1 and 3 have their head on the first cell and lose cells from the last.
bool HeadOnFirst(int direction)
{
    return direction == 1 || direction == 3;
}
} // namespace

// Must run before InitUI, which uses garlandOrientation without a check.
void GarlandBigBlock::BuildTemplate(engine::GameObject& root)
{
    auto& g = root.AddComponent<GarlandBigBlock>();
    g.garlandOrientation = &engine::GameObject::Create("Orientation", &root.GetTransform())->GetTransform();
}

// Moves the garland to the cell whose index equals the data's IconIndex; if no cell matches, it
// stays where it is.
void GarlandBigBlock::CalculateTransform()
{
    const GarlandData* data = Data();
    if (!data) return;
    for (const auto& ref : Tiles)
        if (ref && ref->GetIndex(scene() ? scene()->Cells().Width() : 1) == data->IconIndex)
        {
            GetTransform().SetPosition(ref->GetTransform().GetPosition());
            return;
        }
}

void GarlandBigBlock::PostProcess()
{
    MultiTile::PostProcess();
    InitUI();
}

void GarlandBigBlock::SetTieWidth(engine::SpriteRenderer& tie, float width) const
{
    const engine::Vector2 size = tie.sprite ? tie.sprite->WorldSize() : engine::Vector2{1, 1};
    tie.GetTransform().SetLocalScale({std::max(width, 0.0f) / size.x, GarlandSize / size.y, 1});
}

void GarlandBigBlock::InitUI()
{
    garlandOrientation->SetLocalEulerAngles({0, 0, DirectionAngle(Direction())});
    // The old segments and ties go first, so building again does not leave a second set behind.
    Quindle::CUtility::Mono::DestoryCollectionMono(segmentObjects);
    Quindle::CUtility::Mono::DestoryCollectionMono(tieObjects);
    m_tieRunning = false;
    const int n = static_cast<int>(Tiles.size());
    Layers = n;
    SetCurrentLayer(n);
    const bool ascending = HeadOnFirst(Direction());
    // Segment and tie art is drawn upright; the orientation turns the whole string.
    const float angle = -DirectionAngle(Direction());
    for (int step = 0; step < n; ++step)
    {
        // Walks from head to tail. With three cells and direction 0 this gives 2, 1, 0: the head
        // lies on the last cell and the final segment on cell 0, the one GetNextRemoveTile takes
        // first.
        const int i = ascending ? step : n - 1 - step;
        const bool head = step == 0;
        engine::SpriteRenderer& seg =
            AddSprite(garlandOrientation->GetGameObject(), head ? "Head" : "Segment", 13);
        seg.sprite = Tile::LoadSprite(head ? "CandyGame/GarlandHeadNew" : "CandyGame/GarlandNew");
        seg.GetTransform().SetPosition(Tiles[static_cast<std::size_t>(i)]->GetTransform().GetPosition());
        // Cancels the parent's turn, so a segment stands upright while the ties keep the turn of
        // the string.
        seg.GetTransform().SetLocalEulerAngles({0, 0, angle});
        segmentObjects.emplace_back(&seg);
    }
    // One tie fewer than cells, so a garland of one cell gets none.
    for (int step = 0; step + 1 < n; ++step)
    {
        const int i = ascending ? step : n - 1 - step;
        const int j = ascending ? i + 1 : i - 1;
        engine::SpriteRenderer& tie = AddSprite(garlandOrientation->GetGameObject(), "Tie", 12);
        tie.sprite = Tile::LoadSprite("CandyGame/GarlandTieNew");
        const engine::Vector3 a = Tiles[static_cast<std::size_t>(i)]->GetTransform().GetPosition();
        const engine::Vector3 b = Tiles[static_cast<std::size_t>(j)]->GetTransform().GetPosition();
        tie.GetTransform().SetPosition((a + b) * 0.5f);
        SetTieWidth(tie, TieWidth);
        tieObjects.emplace_back(&tie);
    }
}

Tile* GarlandBigBlock::GetNextRemoveTile() const
{
    if (Tiles.empty()) return nullptr;
    return HeadOnFirst(Direction()) ? Tiles.back().Get() : Tiles.front().Get();
}

// GetNextRemoveTile and the branch below must agree on the tail's end, or the part handed back
// would not be the one dropped from Tiles. The goal is counted once, on the call that takes the
// last cell.
void GarlandBigBlock::DestroyNextTile()
{
    if (Tiles.empty()) return;
    Tile* next = GetNextRemoveTile();
    ReturnPart(next);
    if (HeadOnFirst(Direction()))
        Tiles.pop_back();
    else
        Tiles.erase(Tiles.begin());
    if (Tiles.empty()) RefreshGoal();
}

void GarlandBigBlock::RefreshGoal()
{
    Scenes::Board* s = scene();
    if (!s) return;
    // Counted before the listener is called, so the listener finds the new total.
    s->Counters().gameState.AddSpecialBlock(SpecialBlockType::Garland);
    s->FlyToGoal(s->GoalFor(SpecialBlockType::Garland), "CandyGame/GarlandHeadNew",
                 GetTransform().GetPosition());
    if (s->Listeners().onGoalsChanged) s->Listeners().onGoalsChanged();
}

void GarlandBigBlock::ExplodeOneTime()
{
    // A hit that arrives while IsBreaking is set takes nothing away.
    if (IsBreaking) return;
    IsBreaking = true;
    if (m_tieRunning)
    {
        // The slide stops where it is; its end handler runs.
        m_tieSequence.Kill();
        m_tieRunning = false;
    }
    // Read before DestroyNextTile shortens Tiles. With three cells s is 3: segment 2 goes, and tie
    // 1, which joined it to segment 1, slides onto segment 1.
    const int s = static_cast<int>(Tiles.size());
    SetCurrentLayer(s - 1);
    if (s - 1 >= 0 && s - 1 < static_cast<int>(segmentObjects.size()))
    {
        engine::SpriteRenderer* seg = segmentObjects[static_cast<std::size_t>(s - 1)].Get();
        if (seg)
        {
            ShowBlockerFx(s == 1 ? "GarlandHead" : "Garland", seg->GetTransform().GetPosition());
            engine::Destroy(&seg->GetGameObject());
        }
        segmentObjects.erase(segmentObjects.begin() + (s - 1));
        // False for the head's own hit, where s is 1: no segment is left to ripple and no tie to
        // slide.
        if (s - 2 >= 0 && s - 2 < static_cast<int>(tieObjects.size()))
        {
            const int m = static_cast<int>(segmentObjects.size());
            engine::Engine* e = engine::Engine::Current();
            for (int i = 0; i < m && e; ++i)
            {
                const engine::Ref<engine::SpriteRenderer> segRef =
                    segmentObjects[static_cast<std::size_t>(i)];
                // The ripple runs from the tail to the head: with two segments left, segment 1
                // shakes after 0.2 s and segment 0 after 0.4 s. A later hit may remove a segment
                // before its turn, hence the check inside.
                e->Timers().Register(
                    garlandShakeDuration * static_cast<float>(m - i),
                    [segRef]
                    {
                        if (segRef)
                            engine::DOShakeRotation(segRef->GetTransform(), 0.3f, engine::Vector3{0, 0, 12},
                                                    8, 0, true);
                    },
                    engine::TimerService::Options{.owner = this});
            }
            engine::SpriteRenderer* tie = tieObjects[static_cast<std::size_t>(s - 2)].Get();
            engine::SpriteRenderer* target = segmentObjects[static_cast<std::size_t>(s - 2)].Get();
            if (tie && target)
            {
                const engine::Ref<engine::SpriteRenderer> tieRef(tie);
                const engine::Ref<GarlandBigBlock> self(this);
                const float total = tieDismissAnimDelay + tieDismissAnimDuration;
                m_tieSequence = engine::Tweens::Sequence();
                m_tieSequence.SetTarget(tie->GetTransform());
                m_tieSequence.AppendInterval(tieDismissAnimDelay);
                m_tieSequence.Append(engine::DOMove(tie->GetTransform(), target->GetTransform().GetPosition(),
                                                    tieDismissAnimDuration));
                m_tieSequence.OnUpdate(
                    [self, tieRef, total]
                    {
                        if (!self || !tieRef) return;
                        // The fraction covers the wait as well as the move, so the tie narrows
                        // before it starts to slide. Halfway through the 0.7 s it is 0.93 wide.
                        const float f = std::clamp(self->m_tieSequence.Elapsed(false) / total, 0.0f, 1.0f);
                        self->SetTieWidth(*tieRef, (1 - f) * TieWidth);
                    });
                const auto end = [self]
                {
                    if (!self) return;
                    self->m_tieRunning = false;
                    if (self->Tiles.empty()) self->ReturnObj();
                };
                // Set for both endings, so the running flag clears whether the slide finishes or
                // the next hit cuts it short.
                m_tieSequence.OnComplete(end);
                m_tieSequence.OnKill(end);
                m_tieRunning = true;
            }
        }
    }
    DestroyNextTile();
    // An emptied garland with no slide left to finish goes back to its pool now, rather than stay behind
    // on the board for the rest of the level.
    if (Tiles.empty() && !m_tieRunning) ReturnObj();
    Scenes::ThreeMatchSoundManager::PlaySound("Garland");
}

} // namespace Pombrel::Game::Common
