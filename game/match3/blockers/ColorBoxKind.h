// Colour boxes of one, two or three layers: any explosion breaks a layer, but a match beside a box counts
// only when its candy has the box's colour. A layer-down leaves a box with one layer less; the last layer
// breaks the box and counts it.
#pragma once

#include "game/match3/blockers/PieceKind.h"
#include "game/match3/blockers/SpecialBlock.h"

namespace Pombrel::Game::Common
{

class ColorBoxBlock : public SpecialBlock
{
public:
    void Init() override;
    bool ExtraDestroyLimit(ExplosionType explosionType, bool isNeighbourEffect,
                           Tile* ruinNeighbourTile) override;
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;

    // Stores the colour and shows it.
    void SetBoxColor(CandyColor color);
    // "CandyGame/RedBoxNew", "...BoxNew2", "...BoxNew3" by the box's layers.
    virtual void ChangeSprite();
    void ShowFx(engine::Vector3 at) const;
    void ShowFinalFx(engine::Vector3 at) const;

    CandyColor candyColor = CandyColor::Red;

protected:
    // The box with one layer less, or nothing for the last layer.
    virtual std::optional<SpecialBlockType> Lower() const { return std::nullopt; }
};

class ColorBox2Block : public ColorBoxBlock
{
public:
    void ChangeSprite() override;

protected:
    std::optional<SpecialBlockType> Lower() const override { return SpecialBlockType::ColorBox; }
};

class ColorBox3Block : public ColorBoxBlock
{
public:
    void ChangeSprite() override;

protected:
    std::optional<SpecialBlockType> Lower() const override { return SpecialBlockType::ColorBox2; }
};

template <typename Box> class ColorBoxKind : public PieceKind<Box>
{
public:
    explicit ColorBoxKind(SpecialBlockType stage) : PieceKind<Box>(stage), m_stage(stage) {}

    // The level's cell gives the box its colour.
    void Placed(Tile& piece, const CandyLevelTile* cell, int, int) const override;

protected:
    void Setup(Box& piece) const override { piece.type = m_stage; }

private:
    SpecialBlockType m_stage;
};

} // namespace Pombrel::Game::Common
