// The cupboard: a blocker over several cells with two doors and a row of plates. The first hit opens the
// doors; from the next fall on every reached cell breaks one plate, each counted for the plate goal; the
// last plate takes the cupboard away.
#pragma once

#include <cstdint>
#include <vector>

#include "game/match3/blockers/MultiTile.h"

namespace Pombrel::Game::Common
{

class Cupboard : public MultiTile
{
public:
    enum class CupboardStatus : int
    {
        Idle,
        Open,
        Shake,
    };
    static constexpr int MaxPlates = 10;

    static void BuildTemplate(engine::GameObject& root);
    void Init() override;
    void CalculateTransform() override;
    void PostProcess() override;
    void OnGravityEnd() override;
    void BreakOne();

    int plateNum = 10;
    bool doorBreak = false;
    bool doorBreaking = false;
    CupboardStatus status = CupboardStatus::Idle;

    engine::Ref<engine::SpriteRenderer> cupboard;
    engine::Ref<engine::SpriteRenderer> leftDoor;
    engine::Ref<engine::SpriteRenderer> rightDoor;
    std::vector<engine::Ref<engine::SpriteRenderer>> plates;

private:
    void RefreshPlates();
    void LayOut();
    std::uint32_t m_shake = 0;
};

class CupboardTile : public MultiTilePartBlock<Cupboard>
{
public:
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;
};

using CupboardKind = OwnerKind<CupboardTile, Cupboard>;

} // namespace Pombrel::Game::Common
