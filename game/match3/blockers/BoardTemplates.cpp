// Piece templates: a root carrying the piece component, a "Main" child for the body and an "Fx" child.
#include "game/match3/blockers/BoardTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/match3/blockers/BlockerRegistry.h"
#include "game/match3/blockers/Curtain.h"
#include "game/match3/blockers/DroppableBlock.h"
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
// Builds the asset path of every board piece and registers, under that path, a builder that turns
// an empty root into the piece. Register is the single entry: it walks the candy colours, then the
// fixed pieces, the blocker table, the curtain, the ice elements and the gold collectable. The
// candy, ice and gold builders go through AddPiece for the component, body and effect child, then
// fill in the fields that tell their variants apart. The path helpers are shared with whoever
// looks a template up, so a piece is found only when both sides build the same string from this
// prefix.
const std::string Prefix = "Prefabs/Match3/";

// The enumerator's name becomes part of the asset path, so renaming a colour also changes the
// paths of its plain, changeable, striped and wrapped candies.
std::string ColorName(CandyColor color)
{
    return std::string(EnumName(color));
}

} // namespace

std::string BoardTemplates::CandyPath(CandyColor color)
{
    return Prefix + ColorName(color) + "CandyNew";
}

std::string BoardTemplates::ChangeableCandyPath(CandyColor color)
{
    return Prefix + ColorName(color) + "ChangeableCandyNew";
}

// The order is colour, direction, suffix: a colour named "Blue" with Vertical gives
// "Prefabs/Match3/BlueVerticalStripedCandyNew". Anything other than Vertical is written as
// "Horizontal".
std::string BoardTemplates::StripedCandyPath(StripeDirection direction, CandyColor color)
{
    return Prefix + ColorName(color) + (direction == StripeDirection::Vertical ? "Vertical" : "Horizontal") +
           "StripedCandyNew";
}

std::string BoardTemplates::WrappedCandyPath(CandyColor color)
{
    return Prefix + ColorName(color) + "WrappedCandyNew";
}

// Gives a path for whatever element type is passed, but Register adds templates for Ice, Ice2 and
// Ice3 only; a path alone does not mean that a template stands behind it.
std::string BoardTemplates::ElementPath(ElementType type)
{
    return Prefix + std::string(EnumName(type)) + "ElementNew";
}

std::string BoardTemplates::CollectablePath(CollectableType type)
{
    return Prefix + std::string(EnumName(type)) + "CollectableNew";
}

void BoardTemplates::Register()
{
    // The flag is set before the work starts, so a call made from inside the registration returns
    // at once too.
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (int c = 0; c < CandyColorCount; ++c)
    {
        // Colours are produced by casting 0 to CandyColorCount - 1, which needs the playable
        // colours to be numbered from 0 without gaps.
        const auto color = static_cast<CandyColor>(c);
        // The colour is captured by value, so each builder keeps its own colour after the loop has
        // moved on.
        engine::Templates::Register(CandyPath(color),
                                    [color](engine::GameObject& root)
                                    {
                                        auto& candy = BoardTemplates::AddPiece<Candy>(root);
                                        candy.color = color;
                                        candy.spriteName = CandySpriteName(color);
                                    });
        engine::Templates::Register(ChangeableCandyPath(color),
                                    [color](engine::GameObject& root)
                                    {
                                        auto& candy = BoardTemplates::AddPiece<ChangeableCandy>(root);
                                        candy.color = color;
                                        candy.spriteName = CandySpriteName(color);
                                    });
        // Two templates per colour, one for each direction; with the plain, changeable and wrapped
        // ones that makes five for every colour.
        for (StripeDirection d : {StripeDirection::Horizontal, StripeDirection::Vertical})
            engine::Templates::Register(StripedCandyPath(d, color),
                                        [color, d](engine::GameObject& root)
                                        {
                                            // Only colour and direction are set here, and the
                                            // wrapped candy below gets its colour alone; unlike
                                            // the plain candies, neither is given a sprite name by
                                            // its builder.
                                            auto& candy = BoardTemplates::AddPiece<StripedCandy>(root);
                                            candy.color = color;
                                            candy.direction = d;
                                        });
        engine::Templates::Register(WrappedCandyPath(color), [color](engine::GameObject& root)
                                    { BoardTemplates::AddPiece<WrappedCandy>(root).color = color; });
    }
    engine::Templates::Register(ColorBombPath, [](engine::GameObject& root)
                                { BoardTemplates::AddPiece<CandyColorBomb>(root); });
    engine::Templates::Register(FlyCandyPath,
                                [](engine::GameObject& root) {
                                    BoardTemplates::AddPiece<FlyCandy>(root).spriteName = "CandyGame/FlyNew";
                                });
    engine::Templates::Register(CoinPath,
                                [](engine::GameObject& root) { BoardTemplates::AddPiece<Coin>(root); });
    engine::Templates::Register(BlankPath,
                                [](engine::GameObject& root) { BoardTemplates::AddPiece<Blank>(root); });
    // Every blocker kind that draws pieces of its own.
    BlockerRegistry::Instance().ForEach(
        [](const BlockerKind& kind)
        {
            // The two tests are independent: a kind may register a piece, an owner, both or
            // neither. The builders hold a reference to the kind, not a copy, so the registry's
            // entries must stay where they are for as long as a template can be built.
            if (kind.BuildsPiece())
                engine::Templates::Register(kind.TemplatePath(),
                                            [&kind](engine::GameObject& root) { kind.BuildPiece(root); });
            if (kind.HasOwner())
                engine::Templates::Register(kind.OwnerTemplatePath(),
                                            [&kind](engine::GameObject& root) { kind.BuildOwner(root); });
        });
    engine::Templates::Register(Curtain::TemplatePath, Curtain::BuildTemplate);
    for (ElementType e : {ElementType::Ice, ElementType::Ice2, ElementType::Ice3})
        engine::Templates::Register(ElementPath(e),
                                    [e](engine::GameObject& root)
                                    {
                                        // AddPiece puts the body at its default order of 10, so
                                        // the lower order has to be set after this call.
                                        auto& element = BoardTemplates::AddPiece<Element>(root);
                                        element.currentElementType = e;
                                        // Ice lies under the candies.
                                        element.mainRenderer->sortingOrder = 2;
                                    });
    engine::Templates::Register(CollectablePath(CollectableType::Gold),
                                [](engine::GameObject& root)
                                {
                                    auto& gold = BoardTemplates::AddPiece<Collectable>(root);
                                    gold.type = CollectableType::Gold;
                                    gold.spriteName = "CandyGame/GoldNew";
                                });
}

} // namespace Pombrel::Game::Common
