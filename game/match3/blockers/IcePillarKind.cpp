// Ice pillars: the ruler's layout, and shrinking cell by cell.
#include "game/match3/blockers/IcePillarKind.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

void IcePillarBigBlock::BuildTemplate(engine::GameObject& root)
{
    auto& p = root.AddComponent<IcePillarBigBlock>();
    engine::GameObject* orientation = engine::GameObject::Create("Orientation", &root.GetTransform());
    p.rulerOrientation = &orientation->GetTransform();
    p.rulerContent = &AddSprite(*orientation, "Content", 12);
    p.rulerBottom = &AddSprite(*orientation, "Bottom", 13);
    p.rulerHead = &AddSprite(*orientation, "Head", 13);
}

void IcePillarBigBlock::Init()
{
    MultiTile::Init();
    // Cleared so that an end callback left from the owner's previous use returns early and can't
    // give the reused object back.
    m_shrinking = false;
    rulerBottom->sprite = Tile::LoadSprite("CandyGame/rulerNew1");
    rulerHead->sprite = Tile::LoadSprite("CandyGame/rulerNew3");
    rulerContent->sprite = Tile::LoadSprite("CandyGame/rulerNew2");
    for (auto* end : {rulerBottom.Get(), rulerHead.Get()})
    {
        // A missing sprite counts as 1 by 1, so the division holds. Each end is scaled to a square
        // of RulerSize: a sprite 2.52 wide gets scale 0.5.
        const engine::Vector2 size = end->sprite ? end->sprite->WorldSize() : engine::Vector2{1, 1};
        end->GetTransform().SetLocalScale({RulerSize / size.x, RulerSize / size.y, 1});
    }
}

void IcePillarBigBlock::CalculateTransform()
{
    const IcePillarData* data = GetPillarData();
    const Scenes::Board* s = scene();
    if (!data || !s) return;
    // The bottom sprite sits at the owner's position and the ruler grows away from it, so the icon
    // cell has to be the fixed end. With no part on that cell the position stays as it was.
    for (const auto& ref : Tiles)
        if (ref && ref->GetIndex(s->Cells().Width()) == data->IconIndex)
        {
            GetTransform().SetPosition(ref->GetTransform().GetPosition());
            return;
        }
}

void IcePillarBigBlock::PostProcess()
{
    MultiTile::PostProcess();
    // Four cells take three hits, since the pillar goes as soon as one cell would be left. The
    // count waits until here because Init runs before the parts are added.
    Layers = static_cast<int>(Tiles.size()) - 1;
    SetCurrentLayer(Layers);
    RefreshView();
}

// Keeps the height in m_contentHeight, so a shrink can start from it without reading the scale
// back. A height of 0 hides the content, and the 0.001 floor keeps its scale above zero.
void IcePillarBigBlock::SetContentHeight(float height)
{
    m_contentHeight = std::max(height, 0.0f);
    const engine::Vector2 size =
        rulerContent->sprite ? rulerContent->sprite->WorldSize() : engine::Vector2{1, 1};
    rulerContent->GetTransform().SetLocalScale(
        {RulerSize / size.x, std::max(m_contentHeight, 0.001f) / size.y, 1});
    rulerContent->GetGameObject().SetActive(m_contentHeight > 0.001f);
}

void IcePillarBigBlock::RefreshView()
{
    float angle = 0;
    switch (Direction())
    {
    case IcePillarDestroyDirectionType::FromTop:
        angle = 0;
        break;
    case IcePillarDestroyDirectionType::FromBottom:
        angle = 180;
        break;
    case IcePillarDestroyDirectionType::FromLeft:
        angle = 90;
        break;
    case IcePillarDestroyDirectionType::FromRight:
        angle = -90;
        break;
    }
    // One upright layout serves every direction: turning the node carries the head to the end that
    // is removed first.
    rulerOrientation->SetLocalEulerAngles({0, 0, angle});
    const float m = static_cast<float>(Tiles.size());
    rulerBottom->GetTransform().SetLocalPosition({0, 0, 0});
    SetContentHeight((m - 1) * RulerSize);
    // The content's centre lies halfway along its height: four cells give height 3.78, centre 1.89
    // and head 3.84.
    rulerContent->GetTransform().SetLocalPosition({0, m * RulerSize * 0.5f - RulerSize * 0.5f, 0});
    rulerHead->GetTransform().SetLocalPosition({0, (m - 1) * RulerSize + RulerHeadOffset, 0});
}

// Relies on Tiles listing the cells from the top or left end, so that front is that end and back
// the opposite one.
Tile* IcePillarBigBlock::GetNextRemoveTile() const
{
    if (Tiles.empty()) return nullptr;
    const IcePillarDestroyDirectionType d = Direction();
    return d == IcePillarDestroyDirectionType::FromTop || d == IcePillarDestroyDirectionType::FromLeft
               ? Tiles.front().Get()
               : Tiles.back().Get();
}

void IcePillarBigBlock::ExplodeOneTime()
{
    // One blast may reach several parts; the latch lets a single hit through until OnGravityEnd or
    // Init clears it.
    if (IsBreaking) return;
    IsBreaking = true;
    const float n = static_cast<float>(Tiles.size());
    // Read before a running shrink is killed, because its end callback lays the ruler out afresh
    // and changes the height.
    const float startY = ContentHeight();
    const float endY = std::max(0.0f, (n - 2) * RulerSize);
    // Killed while Tiles still holds the cell this hit removes, so the old end callback sees the
    // count from before the hit and doesn't return the owner too early.
    if (m_shrinking) m_shrink.Kill();
    m_shrinking = true;
    const engine::Ref<IcePillarBigBlock> self(this);
    m_shrink = engine::Tweens::Sequence();
    m_shrink.SetTarget(GetTransform());
    // The targets are RefreshView's layout for one cell fewer: from four cells the centre goes to
    // 1.26, the head to 2.58 and the height to 2.52, so the final refresh causes no jump.
    m_shrink.Append(engine::DOLocalMoveY(rulerContent->GetTransform(),
                                         (n - 1) * RulerSize * 0.5f - RulerSize * 0.5f, 0.3f));
    m_shrink.Join(
        engine::DOLocalMoveY(rulerHead->GetTransform(), (n - 2) * RulerSize + RulerHeadOffset, 0.3f));
    m_shrink.OnUpdate(
        [self, startY, endY]
        {
            if (!self) return;
            const float p = std::clamp(self->m_shrink.ElapsedPercentage(false), 0.0f, 1.0f);
            self->SetContentHeight(startY * (1 - p) + endY * p);
        });
    // Set for both completion and kill; m_shrinking lets the first call do the work and turns a
    // second one away.
    const auto end = [self]
    {
        if (!self || !self->m_shrinking) return;
        self->m_shrinking = false;
        self->RefreshView();
        if (self->Tiles.size() <= 1) self->ReturnObj();
    };
    m_shrink.OnComplete(end);
    m_shrink.OnKill(end);
    DestroyNextTile();
    Scenes::ThreeMatchSoundManager::PlaySound("IcePillarMinus1");
}

void IcePillarBigBlock::DestroyNextTile()
{
    Tile* next = GetNextRemoveTile();
    if (!next) return;
    ReturnPart(next);
    Tiles.erase(std::find_if(Tiles.begin(), Tiles.end(),
                             [next](const engine::Ref<Tile>& r) { return r.Get() == next; }));
    // Down to one cell, the last part leaves as well. Emptying Tiles here is what makes the end
    // callback return the owner.
    if (Tiles.size() > 1) return;
    ReturnParts();
    RefreshGoal();
}

void IcePillarBigBlock::RefreshGoal()
{
    Scenes::Board* s = scene();
    if (!s) return;
    s->Counters().gameState.AddSpecialBlock(SpecialBlockType::IcePillar);
    s->FlyToGoal(s->GoalFor(SpecialBlockType::IcePillar), "CandyGame/rulerNew3",
                 GetTransform().GetPosition());
    if (s->Listeners().onGoalsChanged) s->Listeners().onGoalsChanged();
}

void IcePillarBigBlock::ReturnObj()
{
    if (!GetGameObject().ActiveSelf()) return;
    ShowBlockerFx("IcePillarBreak", GetTransform().GetPosition());
    MultiTile::ReturnObj();
    Scenes::ThreeMatchSoundManager::PlaySound("IcePillarBreak");
}

} // namespace Pombrel::Game::Common
