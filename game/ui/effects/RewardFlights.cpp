// Waiting for the reward flights to land.
#include "game/ui/effects/RewardFlights.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/core/CoroutineHelper.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/ui/widgets/TrailEffectUI.h"

namespace Quindle
{

namespace
{
// One cover serves all the waiting dialogs; the count says how many of them still need it.
struct Hold
{
    engine::Ref<engine::GameObject> cover;
    int waiting = 0;
};
Hold& Held()
{
    static Hold h;
    return h;
}

void TakeHold()
{
    Hold& h = Held();
    // A cover gone with its engine (a test's) leaves no count behind.
    if (!h.cover) h.waiting = 0;
    ++h.waiting;
    // A later waiter only raises the count and shares the cover that is already up.
    if (h.cover) return;
    // An invisible sheet over the whole screen that takes every tap, kept across scene loads like the
    // flights.
    engine::GameObject* canvas = engine::ui::CreateRootCanvas("RewardFlightsHold", RewardFlights::HoldOrder);
    engine::DontDestroyOnLoad(canvas);
    engine::GameObject* sheet = engine::ui::CreateUIObject("Sheet", &canvas->GetTransform());
    auto& rect = engine::ui::RectOf(*sheet);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto& image = sheet->AddComponent<engine::ui::Image>();
    image.color = engine::Color(0, 0, 0, 0);
    h.cover = canvas;
}

// The cover goes with the last waiter: a count of 2 drops to 1 and returns, a count of 1 drops to
// 0 and destroys it. The reference is reset at once, so HoldingTaps is false from here on.
void ReleaseHold()
{
    Hold& h = Held();
    if (h.waiting > 0 && --h.waiting > 0) return;
    if (h.cover) engine::Destroy(h.cover.Get());
    h.cover.Reset();
}

// Checks, then books itself again until the air is clear or the wait has run out. `waited` adds up
// the nominal steps rather than measured time, so 6 seconds are about 60 polls. The action sits
// behind a shared pointer so that the successive polls pass on one callable instead of copying it.
void Poll(std::shared_ptr<std::function<void()>> action, float waited, bool held)
{
    if (!RewardFlights::InTheAir() || waited >= RewardFlights::MaxWaitSeconds)
    {
        // The hold is given back before the action runs, so the action does not start under this
        // waiter's own cover.
        if (held) ReleaseHold();
        if (*action) (*action)();
        return;
    }
    CoroutineHelper::Instance()->DoActionDelay(RewardFlights::PollSeconds, [action, waited, held]
                                               { Poll(action, waited + RewardFlights::PollSeconds, held); });
}
} // namespace

bool RewardFlights::InTheAir()
{
    if (CurrencyFlyEffect::HasInstance() && CurrencyFlyEffect::Instance()->Flying() > 0) return true;
    return TrailEffectUI::HasInstance() && TrailEffectUI::Instance()->Flying() > 0;
}

bool RewardFlights::HoldingTaps()
{
    return Held().cover.Get() != nullptr;
}

void RewardFlights::WhenLanded(std::function<void()> action, bool holdTaps)
{
    // With nothing in the air no cover is made, and Poll runs the action within this call.
    const bool held = holdTaps && InTheAir();
    if (held) TakeHold();
    Poll(std::make_shared<std::function<void()>>(std::move(action)), 0, held);
}

} // namespace Quindle
