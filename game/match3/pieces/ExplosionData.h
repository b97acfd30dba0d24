// What an explosion request destroys: pieces and cells of a group, or one cell, with how they were hit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/match3/model/PieceKinds.h"
#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{

struct ExplosionData
{
    // Pieces to explode; may be empty when the cells say it all.
    std::vector<engine::Ref<Tile>> tiles;
    std::string id;
    // Cells to explode. Copies made by DeepCopy share this list with their origin.
    std::shared_ptr<std::vector<engine::Vector2Int>> tilesPos;
    ExplosionType explosionType = ExplosionType::Match;
    // Played once per request; empty plays nothing.
    std::string sound = "CandyMatch";
    engine::Ref<Tile> source;
    bool floorAffect = false;
    bool showParticle = true;
    bool explosionSelf = false;

    // Replaces the cell list with a new one holding only `cell`.
    void SetTilePos(engine::Vector2Int cell)
    {
        tilesPos = std::make_shared<std::vector<engine::Vector2Int>>(1, cell);
    }
    // Every field but the pieces; the cell list is the origin's own.
    static ExplosionData DeepCopy(const ExplosionData& origin)
    {
        ExplosionData copy;
        copy.id = origin.id;
        copy.tilesPos = origin.tilesPos;
        copy.explosionType = origin.explosionType;
        copy.source = origin.source;
        copy.sound = origin.sound;
        copy.floorAffect = origin.floorAffect;
        copy.showParticle = origin.showParticle;
        copy.explosionSelf = origin.explosionSelf;
        return copy;
    }
};

struct SingleExplosionData
{
    std::string id;
    engine::Ref<Tile> tile;
    engine::Vector2Int tilePos;
    ExplosionType explosionType = ExplosionType::Match;
    bool checkColorBombExplode = false;
    bool floorAffect = false;
    bool showParticle = true;
    bool explosionSelf = false;
};

} // namespace Pombrel::Game::Common
