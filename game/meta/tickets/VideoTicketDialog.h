// The video tickets' introduction (form 10095): opened by the world on the first floor, once, when the player
// first meets something a ticket pays for (the floor's reward box, a box of diamonds, a marked coin place).
// Either button closes it; on the first floor, while the second floor's box is still unused, the player is
// given the first two tickets and the camera shows the floor's reward box. Closed by any road, it never
// opens again.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class VideoTicketDialog : public BaseDialog
{
public:
    static constexpr int GiftTickets = 2;

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Button> collectBtn, closeBtn;

    void CollectBtnClick();
    void CloseBtnClick();

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void Leave();

    // Set by the first press: the buttons stay live through the closing scale, and a second press gives
    // nothing more.
    bool m_leaving = false;
};

} // namespace Quindle
