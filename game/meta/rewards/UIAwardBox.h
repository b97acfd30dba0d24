// The award box (form 10037): a treasure chest the player opens for the free award of the moment (cash or
// diamonds by turns), paid by the result dialog; the action given as the form's data runs once it is paid.
// Opened without that action it closes at once.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class UIAwardBox : public BaseDialog
{
public:
    static constexpr float OpenSeconds = 1.0f;
    static constexpr float CloseDelay = 0.05f;

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Button> m_CloseBtn, m_OpenBtn;
    // The chest: shut (wobbling) and open.
    engine::Ref<engine::Transform> m_BoxAnimator;
    engine::Ref<engine::GameObject> m_ShutLook, m_OpenLook;
    std::function<void()> m_FinishAciton;

    void OnClickClose();
    void OnClickOpen();
    bool Opening() const { return m_opening; }

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void Play(bool open);
    void Give();

    engine::TimerHandle m_timer;
    engine::Tween m_anim;
    bool m_opening = false;
    bool m_closed = true;
};

} // namespace Quindle
