// The mini-games' forms and the scratch card's test hook.
#include "game/meta/minigames/MinigamesFeature.h"

#include <iterator>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameEntry.h"
#include "game/core/GameRegistry.h"
#include "game/core/TestHookList.h"
#include "game/meta/minigames/LuckySpinAgainDialog.h"
#include "game/meta/minigames/ScratchCardUI.h"
#include "game/meta/minigames/SelectProductSpinDialog.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldSeat.h"

namespace Quindle
{

namespace
{
// Adds three mini-game forms to the registry, each as a named id with the function that builds its
// layout, and one test hook that plays the scratch card by itself. The hook's start function hands
// back a step that returns false while there is more to do and true once it has ended, by success
// or by failure. The step keeps two captured values between calls: it waits for a playing world,
// opens the form, counts the settling calls and from then on injects one pointer event a call.
constexpr int CardSettleFrames = 40;

// "scratch-card": the card opens once the world plays; when the dialog has settled a finger rubs the card's
// upper half in three fast passes, a long way each frame, and lifts, logging the share rubbed away.
TestHook ScratchHook()
{
    TestHook hook;
    hook.name = "scratch-card";
    hook.start = [](std::string_view) -> TestHook::Step
    {
        // Each start makes a new step with its own `opened` and `waited`, so another run begins
        // from the opening again.
        return [opened = false, waited = 0]() mutable
        {
            World* gm = WorldSeat::Standing();
            // Calls made while the world is not playing leave `waited` as it is, so the settling
            // and the rubbing pause with the world.
            if (!gm || gm->gameState() != GameState::Playing || !gm->mainform || !GameEntry::UI())
                return false;
            if (!opened)
            {
                opened = true;
                waited = 0;
                engine::Log::Info("Test hook: the scratch card opens");
                if (!UIComponentExtend::OpenIfBuilt(UIFormType::ScratchCardUI))
                {
                    engine::Log::Warning("Test hook: the scratch card cannot be opened");
                    return true;
                }
                return false;
            }
            if (++waited < CardSettleFrames) return false;
            // The form is looked up afresh here on each call, so no pointer to it is kept between
            // calls; if it has gone, the hook ends below.
            auto* ui = dynamic_cast<ScratchCardUI*>(
                UIComponentExtend::GetUIForm(*GameEntry::UI(), UIFormType::ScratchCardUI));
            ScratchCard* card = ui ? ui->card.Get() : nullptr;
            const ScratchSurface* surface = card ? card->Surface.Get() : nullptr;
            const engine::ui::RectTransform* rect = surface ? surface->GetRectTransform() : nullptr;
            if (!rect)
            {
                engine::Log::Warning("Test hook: the scratch card has no surface to rub");
                return true;
            }
            constexpr int StepsAPass = 8;
            constexpr float Rows[] = {0.85f, 0.68f, 0.51f};
            const int step = waited - CardSettleFrames;
            // A pass has StepsAPass + 1 = 9 positions. Step 0 presses, steps 1 to 26 move (step 13
            // is pass 1, position 4), and step 27 gives pass 3, past the last row, which lifts.
            const int pass = step / (StepsAPass + 1), along = step % (StepsAPass + 1);
            const auto corners = rect->GetWorldCorners();
            const auto at = [&](int p, int k)
            {
                // Odd passes run backwards, so the finger changes rows without crossing the card:
                // pass 0 ends at u = 0.94 and pass 1 starts there.
                const float u =
                    0.06f + 0.88f * static_cast<float>(p % 2 == 0 ? k : StepsAPass - k) / StepsAPass;
                return engine::Vector2{corners[0].x + (corners[2].x - corners[0].x) * u,
                                       corners[0].y + (corners[2].y - corners[0].y) * Rows[p]};
            };
            bool done = false;
            engine::InputEvent e;
            if (step == 0)
            {
                e.kind = engine::InputEvent::Kind::PointerDown;
                e.position = at(0, 0);
            }
            else if (pass < static_cast<int>(std::size(Rows)))
            {
                e.kind = engine::InputEvent::Kind::PointerMove;
                e.position = at(pass, along);
            }
            else
            {
                e.kind = engine::InputEvent::Kind::PointerUp;
                e.position = at(static_cast<int>(std::size(Rows)) - 1, StepsAPass);
                done = true;
                engine::Log::Info("Test hook: the scratch card is rubbed by frame " +
                                  std::to_string(engine::Time::FrameCount()) + ", " +
                                  std::to_string(static_cast<int>(card->Mask().Share() * 100)) +
                                  "% of its covering");
            }
            engine::Input::Inject(e);
            return done;
        };
    };
    return hook;
}
} // namespace

void MinigamesFeature::Register(GameRegistry& registry)
{
    registry.AddForm(UIFormType::SelectProductSpinDialog, "SelectProductSpinDialog#10079",
                     &SelectProductSpinDialog::BuildLayout);
    registry.AddForm(UIFormType::LuckySpinAgainDialog, "LuckySpinAgainDialog#10080",
                     &LuckySpinAgainDialog::BuildLayout);
    registry.AddForm(UIFormType::ScratchCardUI, "ScratchCardUI#10104", &ScratchCardUI::BuildLayout);
    registry.Get<TestHookList>().Add(ScratchHook());
}

} // namespace Quindle
