// The level scene's screens as real forms: each screen the scene asks for opens with the data it needs,
// and the board holds still while a dialog is up.
#pragma once

#include "game/core/UIFormType.h"

namespace Pombrel::Game::Scenes
{
class CandyGameScene;
}

namespace Pombrel::Game::Common
{

class CandyLevelForms
{
public:
    // Answers the scene's form requests through the game's form manager from now on.
    static void Attach(Scenes::CandyGameScene& scene);

    // Opens the form the scene asked for, filled from the scene's state.
    static void Open(Scenes::CandyGameScene& scene, Quindle::UIFormType form);
    // The dialogs open over the level (a passing toast does not count).
    static int OpenDialogCount();
    // The diamonds a won level pays for the coins collected in it.
    static int WinDiamonds(const Scenes::CandyGameScene& scene);
};

} // namespace Pombrel::Game::Common
