// The wine cooler: a cabinet over several cells holding up to eight glasses of wine in one candy colour.
// Each hit empties a glass and counts one wine; a match beside it counts only in the wine's colour. After
// each move the wine turns to the next colour of its list; the last glass takes the cooler away.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/match3/blockers/MultiTile.h"

namespace Pombrel::Game::Common
{

class WineCoolerBigBlock : public MultiTile
{
public:
    static constexpr int MaxGlasses = 8;
    // The glasses in the order hits empty them.
    static constexpr std::array<int, MaxGlasses> glassOrder{4, 8, 3, 7, 2, 6, 1, 5};
    static constexpr float changeColorDuration = 0.7f;
    static constexpr float ShakeEventSeconds = 0.25f;

    static void BuildTemplate(engine::GameObject& root);
    void Init() override;
    void CalculateTransform() override;
    void PostProcess() override;
    void OnTerminusGravityEnd(OperationType operationType) override;

    const WineCoolerData* GetCoolerData() const { return dynamic_cast<const WineCoolerData*>(BigObjData); }
    CandyColor GetCurrentColor() const;
    // The glass numbers still standing, in emptying order.
    std::vector<int> StandingGlasses() const;
    void RefreshView(bool hasWater);
    void ChangeColor();
    // One hit: a neighbour's must be of the wine's colour; none while the colour changes.
    void ExplodeOneTime(bool neighbor, CandyColor color);
    void RemoveLastGlass();
    void ExplodeLastCupAndBox();
    void RefreshGoal();

    int colorIndex = 0;
    int initialLayers = MaxGlasses;
    bool isChangingColor = false;
    engine::Ref<engine::SpriteRenderer> cabinet;
    std::array<engine::Ref<engine::SpriteRenderer>, MaxGlasses> glasses{};
    std::array<engine::Ref<engine::SpriteRenderer>, MaxGlasses> wines{};

private:
    std::uint32_t m_change = 0;
};

class WineCoolerSmallBlock : public MultiTilePartBlock<WineCoolerBigBlock>
{
public:
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;
};

using WineCoolerKind = OwnerKind<WineCoolerSmallBlock, WineCoolerBigBlock>;

} // namespace Pombrel::Game::Common
