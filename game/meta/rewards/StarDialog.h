// The results of a floor left (form 10082), shown as the player arrives on the next one: the stars that
// floor won and a diamond bonus for the cash it earned (a diamond for each lift's price of cash, 1 to 50;
// none on the arrival at floor 2). Continue pays both, credited and saved before the icons fly, and then
// the world's start goes on; it goes on as well when there was nothing to pay.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

struct StarDialogData
{
    std::function<void()> FinishAction;
};

class StarDialog : public BaseDialog
{
public:
    static constexpr int FormId = 10082;
    static constexpr int MaxDiamonds = 50;
    static constexpr int CashIcons = 8;

    static void BuildLayout(engine::GameObject& root);
    // The bonus for `cash` earned on a floor whose lift cost `liftPrice` (before the floor-2 rule).
    static int DiamondBonus(std::int64_t cash, std::int64_t liftPrice);

    engine::Ref<engine::ui::Text> cashText, starTxt, diamondAccountTxt, diamondTxt, starAccountTxt;
    engine::Ref<engine::GameObject> DiamondBg, StarBackImg;
    engine::Ref<engine::Transform> StarPic, DiamondPic;

    void ContinueBtnDidClick();

    int StarCount() const { return starCount; }
    int DiamondCount() const { return diamondCount; }
    bool Paid() const { return isClicked; }

protected:
    void OnOpen(const framework::UserData& data) override;

private:
    void CashAnimation();
    void Finish();

    int starCount = 0;
    int diamondCount = 0;
    std::function<void()> finishAction;
    engine::Vector2 starBackPos{};
    bool isClicked = false;
    bool m_finished = false;
};

} // namespace Quindle
