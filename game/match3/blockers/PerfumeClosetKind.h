// The perfume closet: up to 2 x 2 cells, one coloured bottle a cell. A match beside it breaks a bottle of
// the matched candy's colour, an explosion a bottle of any colour; each bottle counts for the perfume goal
// and the closet shakes, taking no hit, until the shake ends. The last bottle takes the closet away. Its
// cells put it together while the board is built.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "game/match3/blockers/MultiTile.h"

namespace Pombrel::Game::Common
{

enum class PerfumePosition : int
{
    LeftTop = 1,
    RightTop = 2,
    LeftBottom = 3,
    RightBottom = 4,
};

class PerfumeBaseBlock;

class PerfumeCloset : public MultiTile
{
public:
    static constexpr float ShakeSeconds = 0.6f;

    static void BuildTemplate(engine::GameObject& root);
    void Init() override;
    void CalculateTransform() override;
    void PostProcess() override;

    void AddPerfume(PerfumePosition position, CandyColor color, bool clean);
    // The colours of the bottles left, one entry a bottle.
    std::vector<CandyColor> ColorList() const;
    bool ContainColor(CandyColor color) const;
    // Breaks one bottle of the colour (a random one of several); `endAction` gets the bottles left and the
    // bottle's position.
    void BreakColor(CandyColor color, const std::function<void(int, engine::Vector3)>& endAction);
    void UpdatePerfumeUI();
    // Ignores hits until the shake is over.
    void Shake(std::function<void()> endAction);
    void SetLayer(int layers)
    {
        Layers = layers;
        SetCurrentLayer(layers);
    }
    bool Breaking() const { return breaking; }

    bool breaking = false;
    std::map<PerfumePosition, CandyColor> ColorDict;
    std::vector<engine::Ref<Tile>> list;
    engine::Ref<engine::SpriteRenderer> closetBg;
    std::array<engine::Ref<engine::SpriteRenderer>, 4> bottles{};
};

class PerfumeBaseBlock : public SpecialBlock, public MultiTilePart
{
public:
    // The closet is the cells' own: the factory never sets it.
    void SetOwner(MultiTile*) override {}
    MultiTile* GetOwner() const override { return perfumeCloset.Get(); }
    void SetPerfumeCloset(PerfumeCloset* closet) { perfumeCloset = closet; }
    void UpdateGameState(CandyGameState& state) override { state.AddObstacle(ObstacleType::Perfume); }

    // The top-left cell takes a closet, hidden, and puts its bottle in.
    void Prepare(CandyColor color);
    // Another cell joins the top-left cell's closet at a position.
    void Add(PerfumeBaseBlock& other, PerfumePosition position, CandyColor color);
    // Once the board is complete: the closet over its cells.
    void ShowCloset();
    bool ExtraDestroyLimit(ExplosionType explosionType, bool isNeighbourEffect,
                           Tile* ruinNeighbourTile) override;
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;
    void BreakRandomPerfume();
    void BreakPerfume(CandyColor color);

    GeneratorPerfumeType perfumeType = GeneratorPerfumeType::None;
    engine::Ref<PerfumeCloset> perfumeCloset;
};

class PerfumeClosetKind : public PieceKind<PerfumeBaseBlock>
{
public:
    PerfumeClosetKind() : PieceKind(SpecialBlockType::PerfumeCloset) {}
    bool HasOwner() const override { return true; }
    void BuildOwner(engine::GameObject& root) const override { PerfumeCloset::BuildTemplate(root); }
    // Each cell joins its closet as it is placed; the closets show once the board is complete.
    void Placed(Tile& piece, const CandyLevelTile* cell, int x, int y) const override;
    void BoardBuilt(Scenes::Board& scene) const override;

protected:
    void Setup(PerfumeBaseBlock& part) const override
    {
        part.type = SpecialBlockType::PerfumeCloset;
        part.spriteName.clear();
    }
};

} // namespace Pombrel::Game::Common
