// A blocker kind whose cells show a piece of its own class: the table builds the piece's template from
// the kind, and the kind sets the template's values (its type, layers and hit settings) on the piece.
#pragma once

#include "engine/core/GameObject.h"
#include "game/match3/blockers/BlockerKind.h"
#include "game/match3/blockers/BoardTemplates.h"

namespace Pombrel::Game::Common
{

template <typename Piece> class PieceKind : public BlockerKind
{
public:
    using BlockerKind::BlockerKind;

    bool BuildsPiece() const override { return true; }
    void BuildPiece(engine::GameObject& root) const override
    {
        Piece& piece = BoardTemplates::AddPiece<Piece>(root, SortingOrder());
        Setup(piece);
    }

protected:
    // The template's values.
    virtual void Setup(Piece& /*piece*/) const {}
    // Pieces stand at the candies' order; what lies under them lower, what covers them higher.
    virtual int SortingOrder() const { return 10; }
};

} // namespace Pombrel::Game::Common
