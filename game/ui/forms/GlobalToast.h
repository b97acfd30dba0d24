// A short message over the current screen that closes itself 1.5 seconds of real time later.
#pragma once

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "engine/ui/Text.h"
#include "game/ui/UGuiForm.h"

namespace Quindle
{

// Form 10004; its user data is the message, a std::string.
class GlobalToast : public UGuiForm
{
public:
    // Builds the form's template under `root`: the objects, their look and the links to this component.
    static void BuildLayout(engine::GameObject& root);
    static constexpr float ShowSeconds = 1.5f;

    engine::Ref<engine::ui::Text> textLab;

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    engine::TimerHandle m_timer;
};

} // namespace Quindle
