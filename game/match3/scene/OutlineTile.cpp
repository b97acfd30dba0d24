// The border's pieces placed per cell. Lengths and places are in world units from the cell's centre, for
// the board's pitch of 1.28.
#include "game/match3/scene/OutlineTile.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/match3/scene/CandySpriteLibrary.h"

namespace Pombrel::Game::Scenes
{

namespace
{
// Single-precision places of the design, the ones held a float step or two below their decimals.
constexpr float Outer = 0.61f;
// Place of an inner corner. Half the pitch is 0.64, so a y of 0.79 puts it 0.15 beyond the cell's
// edge, inside the empty neighbour.
constexpr float InnerX = 0.49f;
constexpr float InnerY = 0.79f;

// Switches off the whole object and accepts null, so an outline that lacks some pieces still
// works. Place accepts null too.
void Hide(engine::SpriteRenderer* r)
{
    if (r) r->GetGameObject().SetActive(false);
}

void Place(engine::SpriteRenderer* r, float x, float y)
{
    if (!r) return;
    r->GetGameObject().SetActive(true);
    r->GetTransform().SetLocalPosition({x, y, 0});
}
} // namespace

void OutlineTile::SetSize(engine::SpriteRenderer& renderer, float width, float height)
{
    const engine::Sprite* s = renderer.sprite.get();
    const float ppu = s && s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
    const float w = s ? s->rect.width / ppu : 1, h = s ? s->rect.height / ppu : 1;
    renderer.GetTransform().SetLocalScale({w > 0 ? width / w : width, h > 0 ? height / h : height, 1});
}

// The reverse of SetSize, with the same fallbacks, so it returns the size that was set as long as
// the sprite has a size above zero.
engine::Vector2 OutlineTile::DrawnSize(const engine::SpriteRenderer& renderer)
{
    const engine::Sprite* s = renderer.sprite.get();
    const float ppu = s && s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
    const engine::Vector3 scale = renderer.GetTransform().GetLocalScale();
    return {(s ? s->rect.width / ppu : 1) * scale.x, (s ? s->rect.height / ppu : 1) * scale.y};
}

void OutlineTile::Show(bool left, bool right, bool top, bool bottom, bool leftTop, bool rightTop,
                       bool leftBottom, bool rightBottom, bool isCollector)
{
    // The top must come before the bottom: each horizontal call first hides the shared collector
    // pieces, and a top call made later would remove those the bottom had placed.
    ShowHorizontalOutline(top, left, right, leftTop, rightTop, outlineTop.Get(), cornerLeftTop.Get(),
                          cornerRightTop.Get(), cornerFillLeftTop.Get(), cornerFillRightTop.Get(),
                          LeftTopSprite, LeftBottomSprite, RightTopSprite, RightBottomSprite, 1, false);
    // The ratio of -1 mirrors the heights, and each sprite pair is swapped top for bottom to
    // match. Only this edge passes on the collector flag.
    ShowHorizontalOutline(bottom, left, right, leftBottom, rightBottom, outlineBottom.Get(),
                          cornerLeftBottom.Get(), cornerRightBottom.Get(), cornerFillLeftBottom.Get(),
                          cornerFillRightBottom.Get(), LeftBottomSprite, LeftTopSprite, RightBottomSprite,
                          RightTopSprite, -1, isCollector);
    ShowVerticalOutline(left, top, bottom, leftTop, leftBottom, outlineLeft.Get(), -1, isCollector);
    ShowVerticalOutline(right, top, bottom, rightTop, rightBottom, outlineRight.Get(), 1, isCollector);
}

// Each end of the bar is settled by two neighbours. A filled diagonal cell gives an inner corner
// and a shorter bar; an empty diagonal with an empty side cell gives an outer corner; an empty
// diagonal with a filled side cell means the border runs straight on, so the bar reaches the
// cell's edge.
void OutlineTile::ShowHorizontalOutline(
    bool side, bool left, bool right, bool leftSide, bool rightSide, engine::SpriteRenderer* outline,
    engine::SpriteRenderer* cornerLeftSide, engine::SpriteRenderer* cornerRightSide,
    engine::SpriteRenderer* cornerFillLeftSide, engine::SpriteRenderer* cornerFillRightSide,
    const engine::SpritePtr& leftSprite, const engine::SpritePtr& leftReverseSprite,
    const engine::SpritePtr& rightSprite, const engine::SpritePtr& rightReverseSprite, float yRatio,
    bool isCollector)
{
    // Everything is hidden first, so a second Show with other neighbours leaves no piece of the
    // earlier shape.
    for (engine::SpriteRenderer* r :
         {cornerLeftSide, cornerRightSide, cornerFillLeftSide, cornerFillRightSide,
          collectorOutlineLeft.Get(), collectorOutlineRight.Get(), collectorOutlineLeftComplete.Get(),
          collectorOutlineRightComplete.Get(), outline})
        Hide(r);
    if (!side) return;
    if (isCollector && !useNewCandyStyle)
    {
        // The older style: two collector pieces under the cell, completed at outer ends.
        Place(collectorOutlineLeft.Get(), -0.32f, -1.015f);
        // These heights are fixed and ignore yRatio, so the branch suits only the bottom edge. It
        // returns before the bar and the corners, which stay hidden.
        Place(collectorOutlineRight.Get(), 0.32f, -1.015f);
        if (left && leftSide) Place(collectorOutlineLeftComplete.Get(), -0.70f, -1.015f);
        if (right && rightSide) Place(collectorOutlineRightComplete.Get(), 0.70f, -1.015f);
        return;
    }
    float length = 0, centre = 0;
    // The left end sets length and centre while the right end stays at 0.46. Inner corner: 0.80
    // around 0.06 starts at -0.34. Outer corner: 0.92 around 0 starts at -0.46. Straight on: 1.10
    // around -0.09 starts at -0.64, half the pitch, where the neighbour's bar begins.
    if (!leftSide)
    {
        Place(cornerLeftSide, -InnerX, InnerY * yRatio);
        // An inner corner bends the other way from an outer one at the same place, so it borrows
        // the sprite of the opposite vertical side.
        if (cornerLeftSide) cornerLeftSide->sprite = leftReverseSprite;
        Place(cornerFillLeftSide, -InnerX, InnerY * yRatio);
        length = 0.80f;
        centre = 0.06f;
    }
    else if (left)
    {
        Place(cornerLeftSide, -Outer, Outer * yRatio);
        if (cornerLeftSide) cornerLeftSide->sprite = leftSprite;
        length = 0.92f;
    }
    else
    {
        length = 1.10f;
        centre = -0.09f;
    }
    // The right end only corrects the left end's result, moving the centre by half of each change
    // in length so that the left end stays put. Straight on at both ends gives 1.10 + 0.18 = 1.28
    // around 0, the full pitch.
    if (!rightSide)
    {
        Place(cornerRightSide, InnerX, InnerY * yRatio);
        if (cornerRightSide) cornerRightSide->sprite = rightReverseSprite;
        Place(cornerFillRightSide, InnerX, InnerY * yRatio);
        length -= 0.12f;
        centre -= 0.06f;
    }
    else if (right)
    {
        Place(cornerRightSide, Outer, Outer * yRatio);
        if (cornerRightSide) cornerRightSide->sprite = rightSprite;
    }
    else
    {
        length += 0.18f;
        centre += 0.09f;
    }
    if (!outline) return;
    Place(outline, centre, Offset * yRatio);
    SetSize(*outline, length, Thickness);
}

// Follows the same rules turned upright, but places bars only. The corner at a shortened end is
// drawn by the diagonal cell's horizontal call: the cell up and to the left puts its lower right
// corner at (-0.79, 0.49) from this cell, just past the bar's end at 0.34.
void OutlineTile::ShowVerticalOutline(bool side, bool top, bool bottom, bool topSide, bool bottomSide,
                                      engine::SpriteRenderer* outline, float xRatio, bool isCollector)
{
    if (!outline) return;
    if (!side)
    {
        Hide(outline);
        return;
    }
    float length = 0, centre = 0;
    if (!topSide)
    {
        length = 0.80f;
        centre = -0.06f;
    }
    else if (top)
        length = 0.92f;
    else
    {
        length = 1.10f;
        centre = 0.09f;
    }
    if (!bottomSide)
    {
        length -= 0.12f;
        // The centre rises by half the cut, so only the lower end moves, from -0.46 to -0.34.
        centre += 0.06f;
    }
    else if (!bottom || isCollector)
    {
        length += 0.18f;
        centre -= 0.09f;
    }
    Place(outline, Offset * xRatio, centre);
    SetSize(*outline, Thickness, length);
}

OutlineTile& OutlineTile::Create(engine::Transform& parent, int sortingLayer, int sortingOrder)
{
    engine::GameObject* go = engine::GameObject::Create("BoardOutline", &parent);
    auto& tile = go->AddComponent<OutlineTile>();
    // Without a library the pieces are still made, with null sprites, and SetSize then treats them
    // as one unit wide and high.
    CandySpriteLibrary* lib = CandySpriteLibrary::Current();
    auto sprite = [&](const char* name) { return lib ? lib->Get(name) : nullptr; };
    auto piece = [&](const char* name, const char* spriteName, int order)
    {
        engine::GameObject* p = engine::GameObject::Create(name, &go->GetTransform());
        auto& r = p->AddComponent<engine::SpriteRenderer>();
        r.sprite = sprite(spriteName);
        r.sortingLayer = sortingLayer;
        r.sortingOrder = order;
        // Pieces start switched off, so nothing is drawn until Show has chosen among them.
        p->SetActive(false);
        return engine::Ref<engine::SpriteRenderer>(&r);
    };
    tile.outlineLeft = piece("Left", CandySpriteLibrary::OutlineBarV, sortingOrder);
    tile.outlineRight = piece("Right", CandySpriteLibrary::OutlineBarV, sortingOrder);
    tile.outlineTop = piece("Top", CandySpriteLibrary::OutlineBar, sortingOrder);
    tile.outlineBottom = piece("Bottom", CandySpriteLibrary::OutlineBar, sortingOrder);
    // Corners sort one above the bars to cover their ends, and the fills further down one below,
    // behind both.
    tile.cornerLeftTop = piece("CornerLeftTop", CandySpriteLibrary::OutlineLeftTop, sortingOrder + 1);
    tile.cornerRightTop = piece("CornerRightTop", CandySpriteLibrary::OutlineRightTop, sortingOrder + 1);
    tile.cornerLeftBottom =
        piece("CornerLeftBottom", CandySpriteLibrary::OutlineLeftBottom, sortingOrder + 1);
    tile.cornerRightBottom =
        piece("CornerRightBottom", CandySpriteLibrary::OutlineRightBottom, sortingOrder + 1);
    tile.cornerFillLeftTop = piece("FillLeftTop", CandySpriteLibrary::OutlineFillLeftTop, sortingOrder - 1);
    tile.cornerFillRightTop =
        piece("FillRightTop", CandySpriteLibrary::OutlineFillRightTop, sortingOrder - 1);
    tile.cornerFillLeftBottom =
        piece("FillLeftBottom", CandySpriteLibrary::OutlineFillLeftBottom, sortingOrder - 1);
    tile.cornerFillRightBottom =
        piece("FillRightBottom", CandySpriteLibrary::OutlineFillRightBottom, sortingOrder - 1);
    tile.collectorOutlineLeft = piece("CollectorLeft", CandySpriteLibrary::OutlineBar, sortingOrder);
    tile.collectorOutlineRight = piece("CollectorRight", CandySpriteLibrary::OutlineBar, sortingOrder);
    tile.collectorOutlineLeftComplete =
        piece("CollectorLeftComplete", CandySpriteLibrary::OutlineBar, sortingOrder);
    tile.collectorOutlineRightComplete =
        piece("CollectorRightComplete", CandySpriteLibrary::OutlineBar, sortingOrder);
    // Kept apart from the renderers because ShowHorizontalOutline changes a corner's sprite
    // between its outer and inner form and needs all four at hand.
    tile.LeftTopSprite = sprite(CandySpriteLibrary::OutlineLeftTop);
    tile.RightTopSprite = sprite(CandySpriteLibrary::OutlineRightTop);
    tile.LeftBottomSprite = sprite(CandySpriteLibrary::OutlineLeftBottom);
    tile.RightBottomSprite = sprite(CandySpriteLibrary::OutlineRightBottom);
    return tile;
}

} // namespace Pombrel::Game::Scenes
