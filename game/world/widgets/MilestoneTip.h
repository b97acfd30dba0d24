// What the milestone tips share: their line of text, shown as a tip opens and set once more a moment later,
// once the panel's layout has taken the new text; and the tip's sound.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/ui/BaseDialog.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

namespace Quindle
{

class MilestoneTip : public BaseDialog
{
public:
    static constexpr int SoundId = 2037;

    engine::Ref<engine::ui::Text> txtShow;

protected:
    // Shows `line`, plays the tip's sound and sets the line again a moment later.
    void ShowLine(const std::string& line);
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    engine::TimerHandle timer;
};

} // namespace Quindle
