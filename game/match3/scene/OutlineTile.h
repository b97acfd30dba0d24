// The board's border, one outline object per playable cell: straight bars along every edge where the cell
// meets a hole or the outside, curved outer corners where the border turns round the cell, curved inner
// corners (with a dark fill behind) where it turns round a hole's corner, and bars lengthened to meet their
// neighbours' where the border runs straight on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene2d/Sprite.h"

namespace engine
{
class SpriteRenderer;
}

namespace Pombrel::Game::Scenes
{

class OutlineTile : public engine::Component
{
public:
    static constexpr float Thickness = 0.12f;
    static constexpr float Offset = 0.7f; // a bar's centre line from the cell's centre

    engine::Ref<engine::SpriteRenderer> outlineLeft, outlineRight, outlineTop, outlineBottom;
    engine::Ref<engine::SpriteRenderer> cornerLeftTop, cornerRightTop, cornerLeftBottom, cornerRightBottom;
    engine::Ref<engine::SpriteRenderer> cornerFillLeftTop, cornerFillRightTop, cornerFillLeftBottom,
        cornerFillRightBottom;
    engine::Ref<engine::SpriteRenderer> collectorOutlineLeft, collectorOutlineRight,
        collectorOutlineLeftComplete, collectorOutlineRightComplete;
    engine::SpritePtr LeftTopSprite, RightTopSprite, LeftBottomSprite, RightBottomSprite;
    // The older collector style is off for good with the new candy style.
    bool useNewCandyStyle = true;

    // Each flag of the eight neighbours is true when that cell is empty (a hole or off the board).
    void Show(bool left, bool right, bool top, bool bottom, bool leftTop, bool rightTop, bool leftBottom,
              bool rightBottom, bool isCollector);
    void
    ShowHorizontalOutline(bool side, bool left, bool right, bool leftSide, bool rightSide,
                          engine::SpriteRenderer* outline, engine::SpriteRenderer* cornerLeftSide,
                          engine::SpriteRenderer* cornerRightSide, engine::SpriteRenderer* cornerFillLeftSide,
                          engine::SpriteRenderer* cornerFillRightSide, const engine::SpritePtr& leftSprite,
                          const engine::SpritePtr& leftReverseSprite, const engine::SpritePtr& rightSprite,
                          const engine::SpritePtr& rightReverseSprite, float yRatio, bool isCollector);
    void ShowVerticalOutline(bool side, bool top, bool bottom, bool topSide, bool bottomSide,
                             engine::SpriteRenderer* outline, float xRatio, bool isCollector);

    // A bar's drawn size in world units (its sprite is stretched to it).
    static void SetSize(engine::SpriteRenderer& renderer, float width, float height);
    static engine::Vector2 DrawnSize(const engine::SpriteRenderer& renderer);
    // An outline object with its sixteen pieces, the sprites from the board's library.
    static OutlineTile& Create(engine::Transform& parent, int sortingLayer, int sortingOrder);
};

} // namespace Pombrel::Game::Scenes
