// Forms: opening and closing a pooled dialog by id, and a frame of the UI with a stack of open forms.
#include <benchmark/benchmark.h>

#include "engine/input/Input.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/forms/SelectionDialogUI.h"
#include "tests/game/ui/FormTestRig.h"

using namespace Quindle;

// Open (from the instance pool), let the closed instance go back, close: the whole cost of a popup that is
// shown again, without its animation frames.
static void BM_OpenAndCloseAPooledDialog(benchmark::State& state)
{
    test::FormTestRig rig;
    rig.Frame();
    const auto data =
        framework::UserData(SelectionDialogData::Create("?", "Yes", "No", nullptr, nullptr, nullptr));
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::SelectionDialog, data);
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::SelectionDialog);
    rig.ui.Update(0, 0);
    for (auto _ : state)
    {
        UIComponentExtend::OpenUIForm(rig.ui, UIFormType::SelectionDialog, data);
        UIComponentExtend::CloseUIForm(rig.ui, UIFormType::SelectionDialog);
        rig.ui.Update(0, 0);
    }
}
BENCHMARK(BM_OpenAndCloseAPooledDialog);

// One engine frame with the launch page, three dialogs and a few toasts open (layout, tweens, UI manager).
static void BM_FrameWithOpenForms(benchmark::State& state)
{
    test::FormTestRig rig(540, 960);
    rig.Frame();
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::LaunchUI);
    UIComponentExtend::OpenUIForm(
        rig.ui, UIFormType::SelectionDialog,
        framework::UserData(SelectionDialogData::Create("?", "Yes", "No", nullptr, nullptr, nullptr)));
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::QuitGameDialog);
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::LoadingUI);
    rig.Frames(40);
    int frame = 0;
    for (auto _ : state)
    {
        // A toast every half second, so the pool and the group order work as in play.
        if (frame++ % 30 == 0)
            UIComponentExtend::OpenUIForm(rig.ui, UIFormType::GlobalToast,
                                          framework::UserData(std::string("Hi")));
        rig.Frame();
    }
}
BENCHMARK(BM_FrameWithOpenForms);

BENCHMARK_MAIN();
