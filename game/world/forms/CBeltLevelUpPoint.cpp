// The line's milestone tip.
#include "game/world/forms/CBeltLevelUpPoint.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/world/WorldArt.h"

namespace Quindle
{

// Fills the tip from the data it is opened with, plays its sound and writes the gain text twice:
// at once and again from a 0.1 second timer. The data's Type decides both where the picture is
// looked up and which of three icons goes with it. The timer handle links the two methods, as each
// cancels a callback that may still be waiting from before.
void CBeltLevelUpPoint::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Data of another type is ignored, and UserData then keeps the values of the previous opening.
    if (const auto* data = framework::UserDataAs<CBeltLevelUpPointData>(userData)) UserData = *data;
    // Goods pictures are the world's; the agents' stage pictures are the screens' own.
    if (engine::ui::Image* pic = picImg.Get())
        pic->sprite = UserData.Type == CBeltUpgradeCellType::CBelt ? WorldArt::Get(UserData.IconName)
                                                                     : UIAtlasSprites::Get(UserData.IconName);
    if (engine::ui::Image* icon = iconImg.Get())
        icon->sprite = UIAtlasSprites::Get(UserData.Type == CBeltUpgradeCellType::CBelt      ? cbeltSprite
                                           : UserData.Type == CBeltUpgradeCellType::AIPorter ? aiporterSprite
                                                                                              : overseerSprite);
    if (timer) timer->Cancel();
    if (engine::ui::Text* text = txtShow.Get()) text->text = UserData.ShowStr;
    PlayUISound(SoundId);
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    engine::Ref<CBeltLevelUpPoint> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    // The callback asks the Ref for the tip again when it fires, and does nothing if there is
    // none.
    timer = e->Timers().Register(0.1f, [self] {
        if (CBeltLevelUpPoint* tip = self.Get())
            if (engine::ui::Text* text = tip->txtShow.Get()) text->text = tip->UserData.ShowStr;
    }, options);
}

void CBeltLevelUpPoint::OnClose(bool isShutdown, const framework::UserData& userData)
{
    if (timer) timer->Cancel();
    timer.reset();
    BaseDialog::OnClose(isShutdown, userData);
}

} // namespace Quindle
