// The templates of the board's pieces, registered under their asset paths.
#pragma once

#include <string>

#include "game/match3/pieces/PieceKinds.h"

namespace Pombrel::Game::Common
{

struct BoardTemplates
{
    static constexpr const char* ColorBombPath = "Prefabs/Match3/ColorBombNew";
    static constexpr const char* FlyCandyPath = "Prefabs/Match3/FlyCandyNew";
    static constexpr const char* BlankPath = "Prefabs/Match3/BlankNew";

    static std::string CandyPath(CandyColor color);
    static std::string ChangeableCandyPath(CandyColor color);
    static std::string StripedCandyPath(StripeDirection direction, CandyColor color);
    static std::string WrappedCandyPath(CandyColor color);
    static std::string ElementPath(ElementType type);
    static std::string CoverPath(CoverType type);
    static std::string CollectablePath(CollectableType type);

    // Registers every piece template once; later calls do nothing.
    static void Register();
};

} // namespace Pombrel::Game::Common
