// The super overseer pack offer: shown by the main screen once a day to players who bought mega overseers
// but not the pack; the pack puts shoes on every overseer and makes them faster.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventManager.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

// Form 10021, opened without data.
class OverseerRepurchaseDialog : public BaseDialog
{
public:
    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Graphic> lightImage;
    engine::Ref<engine::ui::Button> buyBtn;

    void OnClickBuy();

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;

private:
    // Any finished purchase closes the offer.
    void OnPurchaseSuccess(const EventArgList& args);
};

} // namespace Quindle
