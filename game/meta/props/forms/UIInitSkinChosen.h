// The first-look choice (10024): a man or a woman, each framed when chosen; the confirm button stays grey
// until a choice is made and then gives the player that look, runs the opener's action and closes. No road
// of the game opens it yet; the debug panel opens it by id.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class PropsIcon;
class UIGray;

class UIInitSkinChosen : public BaseDialog
{
public:
    enum class ChooseState
    {
        None = 0,
        Man = 1,
        Woman = 2,
    };
    // The skin every player is given with this choice, and the skin a man wears.
    static constexpr int WomanSkin = 10;
    static constexpr int ManSkin = 0;

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Button> buttonMan;
    engine::Ref<engine::ui::Button> buttonWoman;
    engine::Ref<engine::ui::Button> confirmButton;
    engine::Ref<engine::GameObject> chooseFrameMan;
    engine::Ref<engine::GameObject> chooseFrameWoman;
    engine::Ref<PropsIcon> pictureMan;
    engine::Ref<PropsIcon> pictureWoman;
    // On the confirm button: grey while nothing is chosen.
    engine::Ref<UIGray> uigray;

    ChooseState State() const { return chooseState; }

    void ClickMan();
    void ClickWoman();
    // The confirm button.
    void OnButtonClick();

protected:
    void OnOpen(const framework::UserData& userData) override;

private:
    void Choose(ChooseState state);
    void Refresh();

    std::function<void()> liftStart;
    ChooseState chooseState = ChooseState::None;
};

} // namespace Quindle
