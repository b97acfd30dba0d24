// The scene's board as a board model: what the model plays taken from the pieces, the level's cells, the
// refill's colours, the candy goals and the random numbers, or what on the board the model does not play.
#pragma once

#include "game/match3/model/BoardModel.h"

namespace Pombrel::Game::Scenes
{

class CandyGameScene;

struct SceneBoardModel
{
    // Fills `model` from a board at rest. Returns nullptr, or what the model does not play (the model is
    // then not to be used).
    static const char* Take(const CandyGameScene& scene, Model::BoardModel& model);
};

} // namespace Pombrel::Game::Scenes
