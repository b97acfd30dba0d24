// The notice of a boost the player was given (the double revenue's, the infinite stack's): its picture, for
// how long it runs, Collect and the close. Each showing and each press is recorded under the boost's name.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/core/TextId.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class PlatformBoxNotice : public BaseDialog
{
public:
    struct Data
    {
        bool isVideoTicket = false;
    };

    // How long the boost runs.
    engine::Ref<engine::ui::Text> text;

    void OnCollect();
    void OnClickClose();
    // Whether it was opened for a boost bought with a video ticket.
    bool IsVideoTicket() const { return m_isVideoTicket; }

protected:
    explicit PlatformBoxNotice(const char* reward) : m_reward(reward) {}
    void OnOpen(const framework::UserData& userData) override;
    // The notice's form: `name`, under `title`, with the boost's `prize` picture in `colour`.
    static void BuildNotice(engine::GameObject& root, PlatformBoxNotice& dialog, const char* name,
                            TextId title, const char* prize, engine::Color colour);

private:
    const char* m_reward;
    bool m_isVideoTicket = false;
};

} // namespace Quindle
