// The road's buttons, found by name on the open forms and tapped where they stand on the screen.
#include "AutoplayRoad.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIGroup.h"
#include "framework/ui/UIManager.h"
#include "game/core/UIFormType.h"
#include "game/core/UIServices.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/services/ads/ButtonAd.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/level/GameManager.h"

namespace Quindle::Tools
{
namespace
{
engine::GameObject* OpenForm(int formId)
{
    framework::UIManager* ui = UIServices::Get().ui;
    UGuiForm* form = ui ? UIComponentExtend::GetUIForm(*ui, formId) : nullptr;
    return form && form->GetGameObject().ActiveInHierarchy() ? &form->GetGameObject() : nullptr;
}

engine::GameObject* FindByName(engine::GameObject& root, const std::string& name)
{
    if (root.GetName() == name) return &root;
    const engine::Transform& t = root.GetTransform();
    for (int i = 0; i < t.GetChildCount(); ++i)
        if (engine::GameObject* found = FindByName(t.GetChild(i)->GetGameObject(), name)) return found;
    return nullptr;
}

engine::Vector2 CentreOf(const engine::GameObject& go)
{
    const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&go.GetTransform());
    if (!rect) return {-1, -1};
    const std::array<engine::Vector3, 4> c = rect->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

bool Under(const engine::GameObject* hit, const engine::GameObject& button)
{
    for (const engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->GetParent())
        if (&t->GetGameObject() == &button) return true;
    return false;
}
} // namespace

AutoplayRoad::Step AutoplayRoad::LaunchStep()
{
    const int page = ToInt(UIFormType::LaunchUI);
    engine::GameObject* form = OpenForm(page);
    const engine::GameObject* play = form ? FindByName(*form, "PlayButton") : nullptr;
    return play && play->ActiveInHierarchy() ? Step{page, "PlayButton"} : Step{};
}

AutoplayRoad::Step AutoplayRoad::LevelRunStep()
{
    if (Step launch = LaunchStep(); launch.formId) return launch;
    // A tap of the board bot may land on the level's gift balloon, whose rewarded advert then covers the
    // board: once it has paid it is closed, as on the road, or the level would wait under it for ever.
    if (AdvertClose()) return {AdvertScreen, "Close"};
    return {};
}

engine::GameObject* AutoplayRoad::AdvertClose()
{
    engine::Engine* e = engine::Engine::Current();
    engine::GameObject* screen = e ? e->Scenes().DontDestroyOnLoadScene().Find("LocalAdvert") : nullptr;
    if (!screen || !screen->ActiveInHierarchy()) return nullptr;
    engine::GameObject* countdown = FindByName(*screen, "Countdown");
    const auto* text = countdown ? countdown->GetComponent<engine::ui::Text>() : nullptr;
    // "Close in 3" or "Reward in 5" while it counts down.
    if (text &&
        std::any_of(text->text.begin(), text->text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return nullptr;
    engine::GameObject* close = FindByName(*screen, "Close");
    return close && close->ActiveInHierarchy() ? close : nullptr;
}

AutoplayRoad::Step AutoplayRoad::DialogAnswer()
{
    if (AdvertClose()) return {AdvertScreen, "Close"};
    // A free reward first (the offline earnings without the advert, a free box, a pay button that asks
    // nothing), then the way out of an offer or a question without spending, then the dialog's close.
    static const char* const answers[] = {"CollectButton", "Collect",    "FreeButton",     "ClaimButton",
                                          "StartButton",   "Confirm",    "LaterButton",    "NoButton",
                                          "Decline",       "ComfirmBtn", "ContinueButton", "CloseButton",
                                          "Close1Btn",     "Close2Btn",  "SkipButton"};
    framework::UIManager* ui = UIServices::Get().ui;
    if (!ui) return {};
    const std::vector<framework::UIFormLogic*> forms = ui->GetAllLoadedUIForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    {
        auto* form = dynamic_cast<UGuiForm*>(*it);
        if (!form || !form->GetUIGroup() || form->GetUIGroup()->Name() != "Dialog-0") continue;
        if (!form->GetGameObject().ActiveInHierarchy()) continue;
        // A pay button that asks nothing this time (the floor-1 infinite stack) is a free reward too.
        for (const ButtonAd* pay : form->GetGameObject().GetComponentsInChildren<ButtonAd>())
            if (pay->HasMode() && pay->ButtonType() == E_ButtonType::Free)
                if (const Step step{form->UIType(), pay->GetGameObject().GetName()}; TappableButton(step))
                    return step;
        for (const char* name : answers)
        {
            const Step step{form->UIType(), name};
            if (TappableButton(step)) return step;
        }
    }
    return {};
}

AutoplayRoad::Step AutoplayRoad::NextStep(bool roadTaken)
{
    if (Step launch = LaunchStep(); launch.formId) return launch;
    // The level's end first: its dialogs open over the level while the goals' dialog may still be closing.
    if (OpenForm(ToInt(UIFormType::ContinueStayDialog)))
        return {ToInt(UIFormType::ContinueStayDialog), "CloseButton"};
    if (OpenForm(ToInt(UIFormType::LevelFailDialog)))
        return {ToInt(UIFormType::LevelFailDialog), "CloseButton"};
    if (engine::GameObject* win = OpenForm(ToInt(UIFormType::LevelSuccessDialog)))
    {
        // The reward without the advert, then home.
        const engine::GameObject* plain = FindByName(*win, "NormalButton");
        return {ToInt(UIFormType::LevelSuccessDialog),
                plain && plain->ActiveInHierarchy() ? "NormalButton" : "HomeButton"};
    }
    if (OpenForm(ToInt(UIFormType::LevelGoalDialog)))
        return {ToInt(UIFormType::LevelGoalDialog), "PlayButton"};
    if (OpenForm(ToInt(UIFormType::BonusLevelDialog)))
        return {ToInt(UIFormType::BonusLevelDialog), "PlayButton"};
    // The level button once the player's character has arrived (the lift brings it in), as a player waits.
    const GameManager* world = GameManager::Instance();
    if (!roadTaken && !Pombrel::Game::Scenes::CandyGameScene::Instance() && world &&
        world->gameState() == GameState::Playing && OpenForm(ToInt(UIFormType::UIMainForm)))
        if (TappableButton({ToInt(UIFormType::UIMainForm), "CandyGameButton"}))
            return {ToInt(UIFormType::UIMainForm), "CandyGameButton"};
    return DialogAnswer();
}

engine::GameObject* AutoplayRoad::TappableButton(const Step& step)
{
    engine::GameObject* button = nullptr;
    if (step.formId == AdvertScreen)
        button = AdvertClose();
    else if (engine::GameObject* form = step.formId ? OpenForm(step.formId) : nullptr)
        button = FindByName(*form, step.button);
    if (!button || !button->ActiveInHierarchy()) return nullptr;
    const auto* selectable = button->GetComponent<engine::ui::Selectable>();
    if (!selectable || !selectable->IsInteractable()) return nullptr;
    // A finger lands on what is on top: a form or a toast over the button takes the tap instead.
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events) return nullptr;
    const std::vector<engine::ui::RaycastResult> hits = events->RaycastAll(CentreOf(*button));
    return !hits.empty() && Under(hits.front().gameObject, *button) ? button : nullptr;
}

void AutoplayRoad::Update()
{
    const float dt = engine::Time::UnscaledDeltaTime();
    m_sinceTap += dt;
    if (m_tapping)
    {
        // The press has reached the screen; the finger lifts.
        engine::Input::Inject({engine::InputEvent::Kind::PointerUp, 0, m_tapAt});
        m_tapping = false;
        return;
    }
    using Pombrel::Game::Scenes::CandyGameScene;
    const CandyGameScene* level = CandyGameScene::Instance();
    if (level) m_roadTaken = true;

    const Step step = launchOnly ? LevelRunStep() : NextStep(m_roadTaken);
    engine::GameObject* button = step.formId ? TappableButton(step) : nullptr;
    if (!button)
    {
        m_watched.Reset();
        if (launchOnly) return;
        // Back in the world after the level: a moment there, then the run ends.
        if (m_roadTaken && !level && !step.formId && OpenForm(ToInt(UIFormType::UIMainForm)))
        {
            m_home += dt;
            if (quitAfterHomeSeconds >= 0 && m_home >= quitAfterHomeSeconds)
                if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit();
            return;
        }
        m_home = 0;
        // A level in play is the board bot's to time.
        if (level && level->levelResult == CandyGameScene::LevelResult::None) m_idle = 0;
        m_idle += dt;
        if (giveUpAfterSeconds >= 0 && m_idle >= giveUpAfterSeconds)
        {
            engine::Log::Error("Autoplay: the road went no further for " +
                               std::to_string(static_cast<int>(giveUpAfterSeconds)) +
                               " seconds; the run ends");
            giveUpAfterSeconds = -1;
            if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit(1);
        }
        return;
    }
    m_idle = m_home = 0;
    // One tap a button: a dialog that goes on with its work (the reward's flight) keeps it up meanwhile. A
    // tap that was lost is given again after a while.
    if (m_lastTapped.Get() == button && m_sinceTap < retapSeconds) return;
    const engine::Vector2 at = CentreOf(*button);
    if (m_watched.Get() != button || (at - m_watchedAt).SqrMagnitude() > 0.25f)
    {
        m_watched = button;
        m_watchedAt = at;
        m_still = 0;
        return;
    }
    m_still += dt;
    if (m_still < lookSeconds) return;
    m_watched.Reset();
    m_tapAt = at;
    engine::Input::Inject({engine::InputEvent::Kind::PointerDown, 0, at});
    m_tapping = true;
    m_lastTapped = button;
    m_sinceTap = 0;
    ++tapsMade;
    engine::Log::Info("Autoplay: taps " + step.button + " of form " + std::to_string(step.formId));
}

void LaunchWaitNotice::Update()
{
    if (told) return;
    if (!AutoplayRoad::LaunchStep().formId)
    {
        m_waited = 0;
        return;
    }
    m_waited += engine::Time::UnscaledDeltaTime();
    if (m_waited < afterSeconds) return;
    told = true;
    engine::Log::Warning(
        "The launch page waits for a tap on Play to accept the licence; a headless run gets it "
        "from --input (e.g. a line '0.5 tap 270 830') or from --autoplay");
}

} // namespace Quindle::Tools
