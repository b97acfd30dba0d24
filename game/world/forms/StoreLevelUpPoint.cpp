// The store milestone pop-up.
#include "game/world/forms/StoreLevelUpPoint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quindle
{

// Shows one milestone from the data passed at opening: a store or waiter picture, an icon,
// optional goods and the gain text. The text is written at once and again by a 0.1 second timer,
// which OnOpen replaces and OnClose cancels, so at most one is pending.
void StoreLevelUpPoint::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    if (const auto* data = framework::UserDataAs<StoreLevelUpPointData>(userData)) UserData = *data;
    if (engine::ui::Image* pic = picImg.Get()) pic->sprite = UserData.IsStoreOrWaiterLevelUp ? storeSprite : waiterSprite;
    if (engine::ui::Image* icon = iconImg.Get()) icon->sprite = UserData.IconSprite;
    if (engine::ui::Image* goods = waiterProductImg.Get())
    {
        // Set both ways, since an earlier opening may have left the goods hidden or shown; a store
        // milestone without goods hides them.
        goods->GetGameObject().SetActive(UserData.WaiterProductSpirte != nullptr);
        if (UserData.WaiterProductSpirte) goods->sprite = UserData.WaiterProductSpirte;
    }
    if (timer) timer->Cancel();
    if (engine::ui::Text* text = txtShow.Get()) text->text = UserData.ShowStr;
    PlayUISound(SoundId);
    engine::Engine* e = engine::Engine::Current();
    // Without an engine there is no timer, and the text set above stands.
    if (!e) return;
    // The text is set again a moment later, once the panel's layout has taken the new text.
    engine::Ref<StoreLevelUpPoint> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    timer = e->Timers().Register(0.1f, [self] {
        if (StoreLevelUpPoint* tip = self.Get())
            if (engine::ui::Text* text = tip->txtShow.Get()) text->text = tip->UserData.ShowStr;
    }, options);
}

void StoreLevelUpPoint::OnClose(bool isShutdown, const framework::UserData& userData)
{
    if (timer) timer->Cancel();
    timer.reset();
    BaseDialog::OnClose(isShutdown, userData);
}

} // namespace Quindle
