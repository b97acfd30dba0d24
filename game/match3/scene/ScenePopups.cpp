// Popups over their panels: opening, the panel's fade, and closing a popup with its own panel.
#include "game/match3/scene/ScenePopups.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/StringEventNames.h"

namespace Pombrel::Game::Scenes
{

namespace
{
// Opens popups over dark panels of their own and takes both away again. OpenPopup pushes a popup
// and its panel as one stack entry; Popup::Close cuts the link to its owner, lets ClosePopup drop
// the entry and fade the panel, then shrinks and destroys the popup itself. A popup destroyed in
// another way reaches ClosePopup through OnDestroy, so its panel goes with it. The link in m_owner
// must be null once a popup has left the stack or the stack is gone.
void FadePanel(engine::GameObject& panel, float to, float seconds, bool destroyAfter)
{
    auto* image = panel.GetComponent<engine::ui::Image>();
    if (!image) return;
    // The tween runs on after this function returns, so it holds references it can test instead of
    // plain pointers.
    engine::Ref<engine::ui::Image> ref(image);
    engine::Ref<engine::GameObject> panelRef(&panel);
    // The fade starts from the present alpha, so a panel closed while still at 0.4 goes from 0.4
    // to 0 without a jump.
    const float from = image->color.a;
    engine::Tweens::Float(from, to, seconds,
                          [ref](float a)
                          {
                              if (ref) ref->color.a = a;
                          })
        .SetEase(engine::Ease::Linear)
        .SetTarget(panel)
        .OnComplete(
            [panelRef, destroyAfter]
            {
                if (destroyAfter && panelRef) engine::Destroy(panelRef.Get());
            });
}
} // namespace

void Popup::Start()
{
    if (onOpen) onOpen();
    m_closeAd = Quindle::StringEventCenter::Handler(
        [ref = engine::Ref<Popup>(this)](engine::Object*, const Quindle::StringEventArgs*)
        {
            if (ref) ref->CloseNativeAd();
        });
    Quindle::StringEventCenter::Instance().Subscribe(Quindle::StringEventNames::CloseNativeAd, m_closeAd);
    m_subscribed = true;
}

void Popup::OnDestroy()
{
    // A popup destroyed before Start ran has no handler to take back.
    if (m_subscribed)
        Quindle::StringEventCenter::Instance().Unsubscribe(Quindle::StringEventNames::CloseNativeAd,
                                                           m_closeAd);
    m_subscribed = false;
    // The owner is still set only when the popup did not go through Close; its panel is then
    // removed at once, without a fade.
    if (m_owner) m_owner->ClosePopup(*this, true);
}

void Popup::Close(bool immediately, const std::string& /*animName*/)
{
    CloseNativeAd();
    if (onClose) onClose();
    // The link is cleared before the popup is destroyed, so the later OnDestroy does not ask the
    // owner to close it a second time.
    ScenePopups* owner = m_owner;
    m_owner = nullptr;
    if (owner) owner->ClosePopup(*this, immediately);
    if (immediately || !GetGameObject().ActiveInHierarchy())
    {
        engine::Destroy(&GetGameObject());
        return;
    }
    // The closing plays, then the popup goes.
    engine::Ref<engine::GameObject> self(&GetGameObject());
    engine::DOScale(GetTransform(), 0.8f, CloseSeconds).SetEase(engine::Ease::InBack);
    // This tween moves nothing: it is a timer as long as the shrinking above, and its end destroys
    // the popup.
    engine::Tweens::Float(0, 1, CloseSeconds, [](float) {})
        .SetTarget(GetGameObject())
        .OnComplete(
            [self]
            {
                if (self) engine::Destroy(self.Get());
            });
}

ScenePopups::~ScenePopups()
{
    // A popup can outlive the stack, for instance while it is still open; without this its
    // OnDestroy would call an owner that no longer exists.
    for (Entry& e : m_stack)
        if (Popup* p = e.popup ? e.popup->GetComponent<Popup>() : nullptr) p->m_owner = nullptr;
}

Popup* ScenePopups::OpenPopup(const std::string& path, std::function<void(Popup&)> onOpened)
{
    const auto tmpl = engine::Templates::Find(path);
    if (!tmpl) return nullptr;
    if (!m_canvas) m_canvas = engine::ui::CreateRootCanvas("Popups", 40);
    engine::GameObject* panel = engine::ui::CreateUIObject("Panel", &m_canvas->GetTransform());
    auto& rect = engine::ui::RectOf(panel);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& image = panel->AddComponent<engine::ui::Image>();
    image.color = engine::Color::black().WithAlpha(0);
    engine::GameObject* root = engine::Instantiate(tmpl, &m_canvas->GetTransform());
    Popup* popup = root ? root->GetComponent<Popup>() : nullptr;
    // A template without a Popup on its root is undone completely: the new object and the panel
    // both go, and nothing enters the stack.
    if (!popup)
    {
        if (root) engine::Destroy(root);
        engine::Destroy(panel);
        return nullptr;
    }
    FadePanel(*panel, PanelAlpha, FadeSeconds, false);
    popup->m_owner = this;
    // The entry is pushed before onOpened runs, so a callback that closes the popup finds it in
    // the stack along with its panel.
    m_stack.push_back({root, panel});
    if (onOpened) onOpened(*popup);
    return popup;
}

void ScenePopups::ClosePopup(Popup& popup, bool immediately)
{
    popup.m_owner = nullptr;
    // The search goes by object, not by position: with A, B and C open, closing B removes only B's
    // entry and panel.
    const auto it = std::find_if(m_stack.begin(), m_stack.end(),
                                 [&](const Entry& e) { return e.popup.Get() == &popup.GetGameObject(); });
    if (it == m_stack.end()) return;
    engine::GameObject* panel = it->panel.Get();
    m_stack.erase(it);
    if (!panel) return;
    if (immediately)
        engine::Destroy(panel);
    else
        FadePanel(*panel, 0, FadeSeconds, true);
}

// CloseCurrentPopup and CloseAllPopup call this first, because they use the last entry's popup
// without testing it.
void ScenePopups::DropGone()
{
    m_stack.erase(std::remove_if(m_stack.begin(), m_stack.end(), [](const Entry& e) { return !e.popup; }),
                  m_stack.end());
}

void ScenePopups::CloseCurrentPopup(bool immediately)
{
    DropGone();
    if (m_stack.empty()) return;
    if (Popup* top = m_stack.back().popup->GetComponent<Popup>()) top->Close(immediately);
}

void ScenePopups::CloseAllPopup(bool immediately)
{
    // The loop ends because Close takes its entry out of the stack through ClosePopup. An override
    // of Close must keep doing so, or the same popup stays on top for good.
    for (DropGone(); !m_stack.empty(); DropGone())
    {
        Entry& top = m_stack.back();
        Popup* popup = top.popup->GetComponent<Popup>();
        if (!popup)
        {
            if (top.panel) engine::Destroy(top.panel.Get());
            m_stack.pop_back();
            continue;
        }
        popup->Close(immediately);
    }
}

bool ScenePopups::HasPopShowing() const
{
    // Entries whose popup is gone may linger until DropGone runs. They do not count here, though
    // Count() includes them.
    return std::any_of(m_stack.begin(), m_stack.end(),
                       [](const Entry& e) { return static_cast<bool>(e.popup); });
}

} // namespace Pombrel::Game::Scenes
