// The floor under a cell's piece. It spreads from cell to cell (a short animation each time) and draws its
// border from the floors round it: which of its thirteen border parts show follows the neighbours, and the
// picture is the floor cell joined to the floors beside it.
#pragma once

#include <array>
#include <functional>

#include "engine/time/TimerService.h"
#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{

class Floor : public Tile
{
public:
    enum class Status : int
    {
        Init,
        Extending,
        Extended,
    };
    // Which of the eight neighbours carry a spread floor (top is the row above).
    struct AroundFloorState
    {
        bool left = false, top = false, right = false, bottom = false;
        bool leftTop = false, rightTop = false, leftBottom = false, rightBottom = false;
    };
    // The border parts, in the order of their pictures.
    enum Part : int
    {
        LeftTop,
        RightTop,
        LeftBottom,
        RightBottom,
        Top,
        Bottom,
        Left,
        Right,
        RoundLeftTop,
        RoundRightTop,
        RoundLeftBottom,
        RoundRightBottom,
        Middle,
        PartCount
    };

    void Init() override;
    void OnDeSpawn() override;
    std::vector<engine::Ref<Tile>> Explode() override { return {}; }
    void UpdateGameState(CandyGameState&) override {}

    bool IsExtended() const { return status == Status::Extended; }
    void SetStatus(Status s) { status = s; }
    // Stores the neighbours; an extended floor redraws its border at once.
    void SetAroundFloorState(const AroundFloorState& state);
    // The spreading animation: only from `Init`; `endAction` runs once it has spread.
    void PlayExtendAnim(bool isVertical, std::function<void()> endAction);
    void HideAll() { shown.fill(false); }
    // Shows the border parts the stored neighbours call for.
    void UpdateUI();

    Status status = Status::Init;
    std::array<bool, PartCount> shown{};
    static constexpr float ExtendSeconds = 0.3f;

private:
    bool m_hasAround = false;
    AroundFloorState m_around;
    engine::TimerHandle m_timer;
};

} // namespace Pombrel::Game::Common
