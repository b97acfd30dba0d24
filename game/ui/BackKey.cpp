// The back key's order: a page over the game, the page stack, the top dialog's close, the screen's own back.
#include "game/ui/BackKey.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/UIGroup.h"
#include "framework/ui/UIManager.h"
#include "game/core/InputManager.h"
#include "game/core/UIFormType.h"
#include "game/core/UIServices.h"
#include "game/ui/PageStack.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/UIFormSetup.h"
#include "game/ui/effects/ButtonScale.h"

namespace Quindle
{

namespace
{
engine::Vector2 CentreOf(const engine::GameObject& go)
{
    const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&go.GetTransform());
    if (!rect) return {-1, -1};
    const std::array<engine::Vector3, 4> c = rect->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

bool Within(const engine::GameObject* hit, const engine::GameObject& button)
{
    for (const engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->GetParent())
        if (&t->GetGameObject() == &button) return true;
    return false;
}
} // namespace

void BackKey::Init()
{
    if (m_listening) return;
    InputManager* input = InputManager::Instance();
    if (!input) return;
    m_listener = Delegate<>::Bind<&BackKey::OnEscape>(this);
    input->escapeClick.Subscribe(m_listener);
    m_listening = true;
}

void BackKey::OnDestroy()
{
    if (m_listening && InputManager::HasInstance())
        InputManager::Instance()->escapeClick.Unsubscribe(m_listener);
    m_listening = false;
}

void BackKey::OnEscape()
{
    // Whoever else listens to the key holds it for as long as it listens: the web page over the game
    // closes itself, and nothing under it may close or open too.
    if (InputManager::HasInstance() && InputManager::Instance()->escapeClick.Count() > 1)
    {
        engine::Log::Info("The back key is left to the page over the game");
        return;
    }
    Press();
}

int BackKey::Hold(std::function<void()> close)
{
    const int token = m_nextToken++;
    m_holders.push_back({token, std::move(close)});
    return token;
}

void BackKey::Release(int token)
{
    std::erase_if(m_holders, [token](const Action& a) { return a.token == token; });
}

int BackKey::SetScreenBack(std::function<void()> back)
{
    const int token = m_nextToken++;
    m_screenBacks.push_back({token, std::move(back)});
    return token;
}

void BackKey::RemoveScreenBack(int token)
{
    std::erase_if(m_screenBacks, [token](const Action& a) { return a.token == token; });
}

engine::GameObject* BackKey::ReachableClose(const UGuiForm& form)
{
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events) return nullptr;
    for (CloseButton* close : form.GetGameObject().GetComponentsInChildren<CloseButton>(false))
    {
        engine::GameObject& go = close->GetGameObject();
        const auto* button = go.GetComponent<engine::ui::Button>();
        if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
        // A guide's mask, an advert or another form over the cross would take a tap there: then the key
        // may not press it either.
        const std::vector<engine::ui::RaycastResult> hits = events->RaycastAll(CentreOf(go));
        if (!hits.empty() && Within(hits.front().gameObject, go)) return &go;
    }
    return nullptr;
}

BackKey::Outcome BackKey::Press()
{
    if (!m_holders.empty())
    {
        // A copy: closing the page releases the key.
        const std::function<void()> close = m_holders.back().action;
        engine::Log::Info("The back key closes the page over the forms");
        if (close) close();
        return Outcome::PageClosed;
    }
    // The page stack's pages stand above every form.
    if (PageStack* pages = PageStack::Instance(); pages && !pages->ShowList.empty())
    {
        engine::Log::Info("The back key goes back on the page stack from " + pages->ShowList.back());
        pages->Back();
        return Outcome::PageBack;
    }
    if (framework::UIManager* ui = UIServices::UI())
    {
        const std::vector<framework::UIFormLogic*> forms = ui->GetAllLoadedUIForms();
        for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        {
            auto* form = dynamic_cast<UGuiForm*>(*it);
            if (!form || !form->GetGameObject().ActiveInHierarchy()) continue;
            // A toast passes over whatever is open; the key is for what lies under it.
            if (form->UIType() == ToInt(UIFormType::GlobalToast)) continue;
            // Below the dialogs lie the screens themselves (the main form): the screen's back is next.
            const framework::UIGroup* group = form->GetUIGroup();
            if (group && group->Name() == UIFormSetup::Groups[0].name) break;
            const double now = engine::Time::RealtimeSinceStartup();
            if (form->SerialId() == m_lastClosedSerial && now - m_lastClosedAt < ClosingSeconds)
                return Outcome::DialogKept;
            engine::GameObject* close = ReachableClose(*form);
            if (!close)
            {
                engine::Log::Info("The back key leaves form " + std::to_string(form->UIType()) +
                                  " open: it has no close to press now");
                return Outcome::DialogKept;
            }
            engine::Log::Info("The back key closes form " + std::to_string(form->UIType()));
            m_lastClosedSerial = form->SerialId();
            m_lastClosedAt = now;
            // Pressed as a tap would press it: the dialog's own close runs, with its sound and its actions.
            if (auto* button = close->GetComponent<engine::ui::Button>()) button->Press();
            return Outcome::DialogClosed;
        }
    }
    if (!m_screenBacks.empty())
    {
        // A copy: the back may take itself away (the level left for the world).
        const std::function<void()> back = m_screenBacks.back().action;
        if (back) back();
        return Outcome::ScreenBack;
    }
    return Outcome::Nothing;
}

} // namespace Quindle
