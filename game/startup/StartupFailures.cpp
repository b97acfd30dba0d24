// Recording start-up load failures and drawing them on a panel above the launch page.
#include "game/startup/StartupFailures.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/localization/LocalizationManager.h"
#include "game/localization/GameText.h"
#include "game/localization/TextTables.h"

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
    std::size_t run = 0; // characters since the last space or break
    for (std::size_t i = 0; i < text.size();)
    {
        const std::size_t at = i;
        const char32_t c = engine::text::NextUtf8(text, i);
        out.append(text, at, i - at);
        if (c == ' ' || c == '\n')
        {
            run = 0;
            continue;
        }
        ++run;
        if ((c == '/' && run >= PanelLineLength / 2) || run >= PanelLineLength)
        {
            out += '\n';
            run = 0;
        }
    }
    return out;
}
// The panel must speak even when the file that failed is the text table in play: a sentence that table
// lacks is read from the English table, and with that one gone too the panel lists the files alone.
template <typename... Args> std::string Say(TextId id, const Args&... args)
{
    if (GameText::Has(id)) return GameText::Format(id, args...);
    static const std::unique_ptr<framework::LocalizationManager> english = []
    {
        auto table = std::make_unique<framework::LocalizationManager>();
        std::string error;
        if (!TextTables::Load(*table, framework::Language::English, error)) engine::Log::Warning(error);
        return table;
    }();
    return english->HasRawString(id.Key()) ? english->GetString(id.Key(), args...) : std::string();
}

// One paragraph of the panel: a sentence, or nothing when no table has it.
void AddParagraph(std::string& text, const std::string& paragraph)
{
    if (paragraph.empty()) return;
    if (!text.empty()) text += "\n\n";
    text += paragraph;
}
} // namespace

void StartupFailures::Add(std::string what, std::string asset, std::string error)
{
    engine::Log::Error("Start-up stopped: the " + what + " could not be loaded from '" + asset +
                       "': " + error);
    s_failures.push_back({std::move(what), std::move(asset), std::move(error)});
    ShowPanel();
}

std::string StartupFailures::Describe()
{
    if (s_failures.empty()) return {};
    std::string text;
    AddParagraph(text, s_failures.size() == 1 ? Say(TextId{50016})
                                              : Say(TextId{50017}, static_cast<int>(s_failures.size())));
    // What failed and why stay as the readers wrote them: file names and the place of the fault.
    for (const StartupFailure& f : s_failures)
        AddParagraph(text, "<color=#FFD24A>" + f.what + "</color>\n" + BreakLongRuns(f.asset) + "\n" +
                               BreakLongRuns(f.error));
    AddParagraph(text, Say(TextId{50018}));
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
