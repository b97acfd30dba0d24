// One toggle of the pre-level screen for a board booster (a rocket, a bomb or a colour bomb placed on the
// board before play): locked, missing, available or chosen, with its stock or the time left of a running
// timer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/match3/model/CandyBoosterType.h"

namespace Pombrel::Game::Common
{

enum class BoardBoosterBtnStatus : int
{
    BoardBoosterBtnStatusLock = 1,
    BoardBoosterBtnStatusNotEnough = 2,
    BoardBoosterBtnStatusEnoughDeselect = 3,
    BoardBoosterBtnStatusEnoughSelected = 4,
};

class BoardBoosterBtn : public engine::Component
{
public:
    // A button under `parent` for `type`; its look is refreshed at once.
    static BoardBoosterBtn& Create(engine::GameObject& parent, CandyBoosterType type,
                                   engine::Vector2 position);

    void RefreshUI(CandyBoosterType type);
    void RefreshStatus();
    void SetStatus(BoardBoosterBtnStatus status);
    void ClickBtn();
    // "hh:mm:ss" of the running timer (hours not wrapped); empty, with the button refreshed, once it is out.
    std::string FormatLeftTime();

    BoardBoosterBtnStatus Status = BoardBoosterBtnStatus::BoardBoosterBtnStatusLock;
    CandyBoosterType BoosterType = CandyBoosterType::BoardHorizontalBomb;
    int leftSeconds = 0;

    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Graphic> IconBg;
    engine::Ref<engine::ui::Image> IconRight;
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<engine::ui::Button> Btn;
    engine::Ref<engine::GameObject> addTimeObj;
    engine::Ref<engine::ui::Text> leftTimeText;

protected:
    void Update() override;

private:
    void SetBackground(bool selected);
};

} // namespace Pombrel::Game::Common
