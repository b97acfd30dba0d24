// Recording start-up load failures and drawing them on a panel above the launch page.
#include "game/startup/StartupFailures.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace Quindle
{

namespace
{
constexpr const char* PanelName = "StartupFailurePanel";
// Characters that fit on one line of the panel at its font size.
constexpr std::size_t PanelLineLength = 44;

// Paths and messages hold long runs without spaces, which the text layout cannot wrap: such runs are
// broken after a "/" (or anywhere, when there is none) so that the whole path stays on the panel.
std::string BreakLongRuns(const std::string& text)
{
    std::string out;
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        out += c;
        if (c == ' ' || c == '\n')
        {
            run = 0;
            continue;
        }
        ++run;
        const bool lastOfCharacter = i + 1 >= text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80;
        if (!lastOfCharacter) continue;
        if ((c == '/' && run >= PanelLineLength / 2) || run >= PanelLineLength)
        {
            out += '\n';
            run = 0;
        }
    }
    return out;
}
} // namespace

void StartupFailures::Add(std::string what, std::string asset, std::string error)
{
    engine::Log::Error("Start-up stopped: the " + what + " could not be loaded from '" + asset + "': " + error);
    s_failures.push_back({std::move(what), std::move(asset), std::move(error)});
    ShowPanel();
}

std::string StartupFailures::Describe()
{
    if (s_failures.empty()) return {};
    std::string text = s_failures.size() == 1 ? "The game can not go on: a file failed to load."
                                              : "The game can not go on: " + std::to_string(s_failures.size()) +
                                                    " files failed to load.";
    for (const StartupFailure& f : s_failures)
        text += "\n\n<color=#FFD24A>" + f.what + "</color>\n" + BreakLongRuns(f.asset) + "\n" + BreakLongRuns(f.error);
    text += "\n\nReinstalling the game restores its files.";
    return text;
}

void StartupFailures::Clear()
{
    s_failures.clear();
    if (engine::GameObject* panel = s_panel.Get())
        if (engine::Engine* e = engine::Engine::Current()) e->DestroyLater(panel);
    s_panel.Reset();
    s_message.Reset();
}

void StartupFailures::ShowPanel()
{
    if (!engine::Engine::Current() || engine::Engine::Current()->IsQuitting()) return;
    engine::GameObject* panel = s_panel.Get();
    if (!panel)
    {
        // Its own root canvas above every form group, kept across scene loads: the launch page stays
        // visible around it, and a failure after the launch page has gone is still shown.
        panel = engine::ui::CreateRootCanvas(PanelName, PanelSortingOrder);
        engine::DontDestroyOnLoad(panel);
        engine::GameObject* shade = engine::ui::CreateUIObject("Shade", &panel->GetTransform());
        engine::ui::RectOf(shade).Stretch();
        auto& image = shade->AddComponent<engine::ui::Image>();
        image.color = engine::Color(0.08f, 0.06f, 0.12f, 0.92f);
        // Taps stop here: nothing under the message may start anything while the game cannot run.
        image.raycastTarget = true;
        engine::GameObject* label = engine::ui::CreateUIObject("Message", &shade->GetTransform());
        auto& rect = engine::ui::RectOf(label);
        rect.Stretch();
        rect.SetSizeDelta({-120, -240});
        auto& text = label->AddComponent<engine::ui::Text>();
        text.fontSize = 32;
        text.alignment = engine::ui::TextAnchor::MiddleCenter;
        text.color = engine::Color(1, 1, 1, 1);
        s_panel = engine::Ref<engine::GameObject>(panel);
        s_message = engine::Ref<engine::ui::Text>(&text);
    }
    if (engine::ui::Text* text = s_message.Get()) text->SetText(Describe());
}

} // namespace Quindle
