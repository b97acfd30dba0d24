// The templates of the board's pieces, registered under their asset paths.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/match3/model/PieceKinds.h"

namespace Pombrel::Game::Common
{

struct BoardTemplates
{
    static constexpr const char* ColorBombPath = "Prefabs/Match3/ColorBombNew";
    static constexpr const char* FlyCandyPath = "Prefabs/Match3/FlyCandyNew";
    static constexpr const char* BlankPath = "Prefabs/Match3/BlankNew";
    static constexpr const char* CoinPath = "Prefabs/Match3/CoinNew";

    static std::string CandyPath(CandyColor color);
    static std::string ChangeableCandyPath(CandyColor color);
    static std::string StripedCandyPath(StripeDirection direction, CandyColor color);
    static std::string WrappedCandyPath(CandyColor color);
    static std::string ElementPath(ElementType type);
    static std::string CollectablePath(CollectableType type);

    // Registers every piece template once (the blockers' through the blocker table); later calls do
    // nothing.
    static void Register();

    // Adds the piece and its children to a template's root: "Main" with the body's renderer (on the
    // pieces' sorting layer, at `order`) and "Fx" for its attached effects.
    template <typename T> static T& AddPiece(engine::GameObject& root, int order = 10)
    {
        T& tile = root.AddComponent<T>();
        engine::GameObject* body = engine::GameObject::Create("Main", &root.GetTransform());
        tile.mainTrans = &body->GetTransform();
        auto& renderer = body->AddComponent<engine::SpriteRenderer>();
        // Candies above the board's cells; a swapped piece rises to 11 while it moves.
        renderer.sortingLayer = 1;
        renderer.sortingOrder = order;
        tile.mainRenderer = &renderer;
        root.SetTag("Tile");
        tile.fxTrans = &engine::GameObject::Create("Fx", &root.GetTransform())->GetTransform();
        return tile;
    }
};

} // namespace Pombrel::Game::Common
