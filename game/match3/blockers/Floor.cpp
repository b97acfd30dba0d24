// Floors: spreading and their border.
#include "game/match3/blockers/Floor.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/match3/blockers/Block.h"

namespace Pombrel::Game::Common
{

// Takes a floor from Init through Extending to Extended, and picks its border parts and picture
// from the stored neighbours. The neighbours and the end of the spread may come in either order:
// whichever of SetAroundFloorState and the timer's callback comes second does the drawing. A floor
// that is reused starts again without neighbours, so it shows the lone picture until new ones are
// stored.
void Floor::Init()
{
    Tile::Init();
    status = Status::Init;
    m_hasAround = false;
    HideAll();
    spriteName = "CandyGame/Floor/floor_0000New";
    RefreshSprite();
}

void Floor::OnDeSpawn()
{
    Tile::OnDeSpawn();
    // A floor returned mid-spread never finishes spreading.
    if (m_timer) m_timer->Cancel();
    m_timer.reset();
}

void Floor::SetAroundFloorState(const AroundFloorState& state)
{
    m_around = state;
    m_hasAround = true;
    if (status == Status::Extended) UpdateUI();
}

void Floor::PlayExtendAnim(bool isVertical, std::function<void()> endAction)
{
    // A call on a floor already spreading or spread is dropped, and its endAction never runs.
    if (status != Status::Init) return;
    ShowBlockerFx(isVertical ? "FloorExtendVertical" : "FloorExtendHorizontal", GetTransform().GetPosition());
    status = Status::Extending;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    const engine::Ref<Floor> self(this);
    m_timer = e->Timers().Register(
        ExtendSeconds,
        [self, endAction = std::move(endAction)]
        {
            if (!self) return;
            self->status = Status::Extended;
            if (self->m_hasAround) self->UpdateUI();
            if (endAction) endAction();
        },
        engine::TimerService::Options{.owner = this});
}

// With a floor only on the right, the left half shows LeftTop and LeftBottom, the right half shows
// Top and Bottom, and the picture is floor_0010New (left, top, right, bottom).
void Floor::UpdateUI()
{
    if (!m_hasAround) return;
    HideAll();
    const AroundFloorState& a = m_around;
    // The left half.
    if (!a.left)
    {
        if (!a.top) shown[LeftTop] = true;
        if (!a.bottom)
            shown[LeftBottom] = true;
        else if (a.leftBottom)
            shown[RoundRightBottom] = true;
        else
            shown[Left] = true;
    }
    else if (a.bottom && !a.leftBottom)
        shown[RoundLeftTop] = true;
    // The right half.
    if (a.right)
    {
        // With a floor at the top right, that floor draws the inner corner itself as its
        // RoundRightBottom, so no straight edge is shown here.
        if (!a.top && !a.rightTop) shown[Top] = true;
        if (a.bottom)
        {
            if (a.rightBottom)
                shown[Middle] = true;
            else
                shown[RoundRightTop] = true;
        }
        else if (!a.rightBottom)
            shown[Bottom] = true;
    }
    else
    {
        if (!a.top) shown[RightTop] = true;
        if (!a.bottom)
            shown[RightBottom] = true;
        else if (a.rightBottom)
            shown[RoundLeftBottom] = true;
        else
            shown[Right] = true;
    }
    // The picture: the floor cell joined to the floors on its four sides.
    spriteName = std::string("CandyGame/Floor/floor_") + (a.left ? '1' : '0') + (a.top ? '1' : '0') +
                 (a.right ? '1' : '0') + (a.bottom ? '1' : '0') + "New";
    RefreshSprite();
}

} // namespace Pombrel::Game::Common
