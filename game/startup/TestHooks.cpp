// The hooks, each stepped until the game reaches the state it needs and it has done its part.
#include "game/startup/TestHooks.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "framework/procedure/ProcedureManager.h"
#include "game/core/CUtilityTools.h"
#include "game/core/GameEntry.h"
#include "game/core/GameRegistry.h"
#include "game/core/UIFormType.h"
#include "game/match3/lives/forms/RefillLiveDialog.h"
#include "game/services/ads/VideoAdverts.h"
#include "game/services/web/WebViewController.h"
#include "game/startup/GameFeatures.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/effects/RewardFlights.h"
#include "game/ui/web/PolicyWebView.h"
#include "game/ui/web/WebPages.h"
#include "game/world/PlayingWorld.h"
#include "game/world/level/GameManager.h"

namespace Quindle
{

namespace
{
// The readiness test that the page hooks pass by address: while PlayingWorld() gives null there is
// no world to open a page over.
bool WorldPlays()
{
    return PlayingWorld() != nullptr;
}

// The hook's name only goes into the log line; the url alone decides which page opens.
void OpenPage(const std::string& hook, const std::string& url)
{
    engine::Log::Info("Test hook: the " + hook + " opens as the settings open it");
    WebViewController::Instance()->openWebView(url, "");
}
} // namespace

// Awake looks its name up in the TestHookList of GameFeatures::Registry(), so a hook must be in
// that list before this component awakes, or its name is reported as unknown.
void TestHooks::Register(GameRegistry& registry)
{
    TestHookList& hooks = registry.Get<TestHookList>();
    // The empty third argument means this hook has no readiness test of its own; the World gate
    // checked in Update is what holds it back.
    hooks.Once("video-advert", TestHookGate::World, {},
               []
               {
                   engine::Log::Info("Test hook: the video advert opens");
                   VideoAdverts::Open(1, [](const std::string& uid, int)
                                      { engine::Log::Warning("The video advert " + uid + " failed"); });
               });
    hooks.Once("privacy-page", TestHookGate::World, &WorldPlays,
               [] { OpenPage("privacy-page", WebPages::PrivacyPolicy()); });
    hooks.Once("licence-page", TestHookGate::World, &WorldPlays,
               [] { OpenPage("licence-page", WebPages::UserAgreement()); });
    hooks.Once("feedback-page", TestHookGate::World, &WorldPlays,
               [] { OpenPage("feedback-page", WebPages::Feedback()); });
    hooks.Once("offline-page", TestHookGate::World, &WorldPlays,
               []
               {
                   engine::Log::Info(
                       "Test hook: the network goes, and a page of the page server is asked for");
                   // The network goes before the page is asked for, so that the request already
                   // meets the offline state. This hook does not switch it on again.
                   CUtility::Tools::SetNetworkForTests(false);
                   WebViewController::Instance()->openWebView("https://" + WebPages::PageServer() + "/", "");
               });
    hooks.Once("policy-panel", TestHookGate::World, &WorldPlays,
               []
               {
                   engine::Log::Info(
                       "Test hook: the privacy page opens in the policy panel as the launch page opens it");
                   // With no panel instance nothing opens, although the log line above has been
                   // written.
                   if (PolicyWebView* panel = PolicyWebView::Instance())
                       panel->OpenURL(WebPages::PrivacyPolicy());
               });
    // Over the world alone, as the level button opens it with no life left.
    hooks.Once(
        "refill-lives", TestHookGate::World,
        []
        {
            // The pointers are tested before gm->mainform and the state are read. An open mutex
            // form or a reward still in flight also makes the hook wait, so the dialog opens over
            // the world alone.
            framework::UIManager* ui = GameEntry::UI();
            GameManager* gm = GameManager::Instance();
            return ui && gm && gm->mainform && gm->gameState() == GameState::Playing &&
                   !UIComponentExtend::HasMutexUI(*ui) && !RewardFlights::InTheAir();
        },
        []
        {
            engine::Log::Info("Test hook: the refill of lives opens");
            // Filled in before it is moved into the form's user data; it must not be read after
            // that.
            Pombrel::Game::Common::RefillLiveDialogData data;
            data.playAfterWatchAd = false;
            UIComponentExtend::OpenIfBuilt(UIFormType::RefillLiveDialog,
                                           framework::UserData(std::move(data)));
        });
}

// An unset variable and an empty one are treated alike: m_step stays empty and Update does nothing
// for the whole run.
void TestHooks::Awake()
{
    const char* env = std::getenv(EnvironmentVariable);
    const std::string name = env ? env : "";
    if (name.empty()) return;
    // A view owns no characters. If it looks into name, which ends with Awake, a step that needs
    // the argument later has to keep a copy.
    std::string_view argument;
    const TestHookList* hooks = GameFeatures::Registry().Find<TestHookList>();
    const TestHook* hook = hooks ? hooks->Find(name, &argument) : nullptr;
    // A missing list, an unknown name and a start that returns an empty step all leave m_step
    // empty and end in the same warning.
    if (hook && hook->start) m_step = hook->start(argument);
    if (!m_step)
    {
        engine::Log::Warning(std::string("Unknown ") + EnvironmentVariable + ": " + name);
        return;
    }
    // hook cannot be null here, since m_step is only filled through it.
    m_gate = hook->gate;
}

// Calls the step once per update until it returns true; m_done then keeps it from running again.
void TestHooks::Update()
{
    if (!m_step || m_done) return;
    if (m_gate == TestHookGate::World)
    {
        // A missing manager, no current procedure (the cast of null gives null) and a procedure of
        // another type all mean "not yet", and the next update asks again.
        framework::ProcedureManager* procedures = GameEntry::Procedure();
        if (!procedures || !dynamic_cast<ProcedureSuccess*>(procedures->CurrentProcedure())) return;
    }
    m_done = m_step();
}

} // namespace Quindle
