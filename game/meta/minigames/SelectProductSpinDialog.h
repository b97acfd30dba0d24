// The price wheel (form 10079): six cells with a product's price times 1 to 6. A spin (the button, or by
// itself once the dialog has popped in) turns the wheel fast for a second, slows it for half a second and
// lets it creep until the chosen cell stands under the pointer; the cell's multiplier goes to the caller.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/widgets/TemplateItemList.h"

namespace Quindle
{

class RoundedBox;

// A cell of the wheel: the price it stands for, turned to its place, its slice in the colour of that place.
class ChristSpinCell : public engine::Component
{
public:
    engine::Ref<engine::ui::Image> m_Icon;
    engine::Ref<engine::ui::Text> m_Num;
    engine::Ref<RoundedBox> m_Slice;
    int Index = 0;
    int Id = 0;

    void Refresh(int index, int multiValue, int defaultPrice);
    // A cell's template root: a slice pointing up from the hub, the price near the rim.
    static void Build(engine::GameObject& root);
};

class DRRewardRnd;

// A prize cell of a reward wheel, filled from a spin reward row: its picture and "x" its amount, or the
// mystery prize's name for the mystery prize.
class SpinCellTest : public engine::Component
{
public:
    static constexpr int MysteryPrizeItem = 1001;

    engine::Ref<engine::ui::Image> m_icon;
    engine::Ref<engine::ui::Text> m_prizeName;
    const DRRewardRnd* spinCellData = nullptr;
    bool isSpinButton = false;
    bool IsSelected() const { return false; }
    int Id() const;

    void RefreshUI(const DRRewardRnd& data);
};

class SelectProductSpinDialog : public BaseDialog
{
public:
    enum class SpinStatus
    {
        Idle = 0,
        QuickSpin = 1,
        SlowDown = 2,
        WaitResponse = 3,
        Success = 4,
        Fail = 5,
    };
    struct Data
    {
        int PorductId = 0;
        std::function<void(int)> FinishAction;
        bool AutoSpin = false;
    };
    static constexpr int Cells = 6;
    static constexpr float QuickSeconds = 1.0f, SlowSeconds = 0.5f, SuccessSeconds = 0.5f;
    static constexpr float StopWithin = 5.0f;
    static constexpr int DefaultPrice = 10;

    static void BuildLayout(engine::GameObject& root);

    // The wheel (the cells turn with it), the hidden first cell the others are copied from, and the cells.
    engine::Ref<engine::ui::RectTransform> m_Parent;
    engine::Ref<ChristSpinCell> m_ChristSpinCell;
    TemplateItemList<ChristSpinCell> m_ChristSlotList;
    // Degrees per second: x the slow creep, y the fast turn (clockwise is negative).
    engine::Vector2 m_SpinFixedSpeed{-90, -720};
    engine::Ref<engine::ui::Button> SpinBtn;
    static constexpr std::array<int, Cells> MultiArr = {1, 2, 3, 4, 5, 6};
    Data UserData;

    void OnClickSpin();
    void OnClickClose();
    SpinStatus Status() const { return m_status; }
    int ResponIndex() const { return responIndex; }
    // The wheel's turn about z, from 0 to 360 degrees.
    float WheelAngle() const;
    // Whether a wheel at `angle` has the chosen cell under the pointer (chosen cell at `rewardAngle`).
    static bool Reached(float angle, float rewardAngle);

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
    void OnCompleteScale() override;

private:
    void RefreshWheel();
    void ShowBtnAnimation();
    void DoSpin();
    engine::Routine StartSpin();
    void SpinOver();

    SpinStatus m_status = SpinStatus::Idle;
    float m_during = 0;
    float m_rotateSpeed = 0;
    int responIndex = -1;
    float m_rewardAngle = 0;
    engine::Tween AdBtnSeque;
};

} // namespace Quindle
