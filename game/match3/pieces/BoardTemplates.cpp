// Piece templates: a root carrying the piece component, a "Main" child for the body and an "Fx" child.
#include "game/match3/pieces/BoardTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/match3/pieces/Blank.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/pieces/ChangeableCandy.h"
#include "game/match3/pieces/Collectable.h"
#include "game/match3/pieces/Element.h"
#include "game/match3/pieces/FlyCandy.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/pieces/WrappedCandy.h"

namespace Pombrel::Game::Common
{

namespace
{
// Every path function below starts with this prefix. It is set up when the program starts, so no
// static initialiser in another file may call those functions.
const std::string Prefix = "Prefabs/Match3/";

// Makes an owned string of the enumerator's name, so that the path functions can join it to others
// with `+`.
std::string ColorName(CandyColor color)
{
    return std::string(EnumName(color));
}

// Adds the piece and its body and effect children.
template <typename T> T& Piece(engine::GameObject& root)
{
    // T must be a component with `mainTrans`, `mainRenderer` and `fxTrans`. The caller gets it
    // back by reference and sets what differs for its kind, such as colour, sprite name or draw
    // order.
    T& tile = root.AddComponent<T>();
    engine::GameObject* body = engine::GameObject::Create("Main", &root.GetTransform());
    tile.mainTrans = &body->GetTransform();
    auto& renderer = body->AddComponent<engine::SpriteRenderer>();
    // Candies above the board's cells; a swapped piece rises to 11 while it moves.
    renderer.sortingLayer = 1;
    // This is the default that recipes in `Register` override through `mainRenderer`. All pieces
    // share one sorting layer, so these numbers alone decide what covers what: floor 1, ice 2,
    // candies, blanks and collectables 10, a moving piece 11, monster 14. A new kind of piece has
    // to find its place in that order.
    renderer.sortingOrder = 10;
    tile.mainRenderer = &renderer;
    root.SetTag("Tile");
    tile.fxTrans = &engine::GameObject::Create("Fx", &root.GetTransform())->GetTransform();
    return tile;
}
} // namespace

// Red gives "Prefabs/Match3/RedCandyNew". `Register` builds its keys with these same functions, so
// a lookup through them matches the registered path even when the naming scheme changes.
std::string BoardTemplates::CandyPath(CandyColor color)
{
    return Prefix + ColorName(color) + "CandyNew";
}

// Differs from `CandyPath` only in the middle word, which keeps the changeable candies under
// templates of their own although they show the plain candy's sprite.
std::string BoardTemplates::ChangeableCandyPath(CandyColor color)
{
    return Prefix + ColorName(color) + "ChangeableCandyNew";
}

// The colour comes first, then the direction: a vertical red one is
// "Prefabs/Match3/RedVerticalStripedCandyNew". Any direction other than Vertical is named
// Horizontal.
std::string BoardTemplates::StripedCandyPath(StripeDirection direction, CandyColor color)
{
    return Prefix + ColorName(color) + (direction == StripeDirection::Vertical ? "Vertical" : "Horizontal") +
           "StripedCandyNew";
}

std::string BoardTemplates::WrappedCandyPath(CandyColor color)
{
    return Prefix + ColorName(color) + "WrappedCandyNew";
}

// Builds a path for any element type, but `Register` only fills in the three ice types and the
// floor.
std::string BoardTemplates::ElementPath(ElementType type)
{
    return Prefix + std::string(EnumName(type)) + "ElementNew";
}

// Of the cover types, only Monster gets a template in `Register`.
std::string BoardTemplates::CoverPath(CoverType type)
{
    return Prefix + std::string(EnumName(type)) + "CoverNew";
}

// Gold is the one collectable type that `Register` gives a template.
std::string BoardTemplates::CollectablePath(CollectableType type)
{
    return Prefix + std::string(EnumName(type)) + "CollectableNew";
}

// Pairs each path with a recipe that receives an empty root object and turns it into the piece.
// The recipes capture colour, direction and type by value, because they are kept after the loop
// variables they came from are gone.
void BoardTemplates::Register()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Relies on the colours being numbered from 0 to `CandyColorCount` - 1 without gaps. Each
    // colour adds five templates: plain, changeable, two striped and one wrapped.
    for (int c = 0; c < CandyColorCount; ++c)
    {
        const auto color = static_cast<CandyColor>(c);
        engine::Templates::Register(CandyPath(color),
                                    [color](engine::GameObject& root)
                                    {
                                        auto& candy = Piece<Candy>(root);
                                        candy.color = color;
                                        // The sprite name is stored on the piece and not on the
                                        // renderer, which `Piece` leaves without a sprite.
                                        candy.spriteName = CandySpriteName(color);
                                    });
        engine::Templates::Register(ChangeableCandyPath(color),
                                    [color](engine::GameObject& root)
                                    {
                                        auto& candy = Piece<ChangeableCandy>(root);
                                        candy.color = color;
                                        candy.spriteName = CandySpriteName(color);
                                    });
        // Striped and wrapped recipes set no sprite name here, unlike the plain and changeable
        // ones; they pass on only the colour and, for stripes, the direction.
        for (StripeDirection d : {StripeDirection::Horizontal, StripeDirection::Vertical})
            engine::Templates::Register(StripedCandyPath(d, color),
                                        [color, d](engine::GameObject& root)
                                        {
                                            auto& candy = Piece<StripedCandy>(root);
                                            candy.color = color;
                                            candy.direction = d;
                                        });
        engine::Templates::Register(WrappedCandyPath(color), [color](engine::GameObject& root)
                                    { Piece<WrappedCandy>(root).color = color; });
    }
    // Needs no further set-up: the bomb has no colour, and its `Init` sets the sprite name.
    engine::Templates::Register(ColorBombPath, [](engine::GameObject& root) { Piece<CandyColorBomb>(root); });
    engine::Templates::Register(FlyCandyPath, [](engine::GameObject& root)
                                { Piece<FlyCandy>(root).spriteName = "CandyGame/FlyNew"; });
    engine::Templates::Register(BlankPath, [](engine::GameObject& root) { Piece<Blank>(root); });
    // The three ice types share one class and one draw order; `currentElementType` is what tells
    // them apart.
    for (ElementType e : {ElementType::Ice, ElementType::Ice2, ElementType::Ice3})
        engine::Templates::Register(ElementPath(e),
                                    [e](engine::GameObject& root)
                                    {
                                        auto& element = Piece<Element>(root);
                                        element.currentElementType = e;
                                        // Ice lies under the candies.
                                        element.mainRenderer->sortingOrder = 2;
                                    });
    engine::Templates::Register(ElementPath(ElementType::Floor),
                                [](engine::GameObject& root)
                                {
                                    auto& floor = Piece<Element>(root);
                                    floor.currentElementType = ElementType::Floor;
                                    floor.spriteName = "CandyGame/FloorNew";
                                    // The floor lies under the ice and the candies.
                                    floor.mainRenderer->sortingOrder = 1;
                                });
    engine::Templates::Register(CollectablePath(CollectableType::Gold),
                                [](engine::GameObject& root)
                                {
                                    auto& gold = Piece<Collectable>(root);
                                    gold.type = CollectableType::Gold;
                                    gold.spriteName = "CandyGame/GoldNew";
                                });
    // A cover is built on the `Element` class too, but is registered under a cover path, so it has
    // to be looked up with `CoverPath`.
    engine::Templates::Register(CoverPath(CoverType::Monster),
                                [](engine::GameObject& root)
                                {
                                    auto& monster = Piece<Element>(root);
                                    monster.spriteName = "CandyGame/MonsterNew";
                                    // A monster sits over the candy it covers.
                                    monster.mainRenderer->sortingOrder = 14;
                                });
}

} // namespace Pombrel::Game::Common
