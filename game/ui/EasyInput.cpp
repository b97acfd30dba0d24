// The world's touch dispatch.
#include "game/ui/EasyInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/UIManager.h"
#include "game/core/UIServices.h"

namespace Quindle
{

// Keeps a list of touch listeners and, once a frame, turns the first touch into down, move, click
// and up calls on them. Update decides whether a touch belongs to the world by raycasting the UI,
// checking the top hit against the ignored objects and counting the forms in the world group.
// Dispatch then walks the listeners in order and drops the destroyed ones afterwards. Only down
// and click are filtered: moves and ups go out even when the touch began on the UI, so a listener
// must cope with an up that had no down.
void EasyInput::Register(ITouchListener* listener)
{
    if (!listener) return;
    for (const Entry& e : listeners)
        if (e.listener == listener) return;
    Entry entry{listener, {}, false};
    if (auto* object = dynamic_cast<engine::Object*>(listener))
    {
        entry.life = object->Life();
        // Tells a plain listener, whose token is empty, from a destroyed engine object. A plain
        // one is called until it unregisters, so it must do that before it goes away.
        entry.tracked = true;
    }
    listeners.push_back(entry);
}

void EasyInput::UnRegister(ITouchListener* listener)
{
    std::erase_if(listeners, [listener](const Entry& e) { return e.listener == listener; });
}

void EasyInput::AddIgnoreUI(engine::GameObject* click)
{
    if (click) ignoreUIs.emplace(click->GetInstanceID(), engine::Ref<engine::GameObject>(click));
}

void EasyInput::RemoveIgnoreUI(engine::GameObject* click)
{
    if (click) ignoreUIs.erase(click->GetInstanceID());
}

bool EasyInput::IsIgnored(const engine::GameObject* go) const
{
    if (!go) return false;
    const auto it = ignoreUIs.find(go->GetInstanceID());
    // The id alone is not enough: the stored Ref must still lead to this very object, so an entry
    // whose object is gone matches nothing.
    return it != ignoreUIs.end() && it->second.Get() == go;
}

bool EasyInput::IsTopHitIgnored() const
{
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events) return false;
    const engine::Vector3 p = engine::Input::MousePosition();
    const auto hits = events->RaycastAll({p.x, p.y});
    return hits.empty() || IsIgnored(hits.front().gameObject);
}

int EasyInput::WorldFormCount() const
{
    framework::UIManager* ui = UIServices::UI();
    const framework::UIGroup* group = ui ? ui->GetUIGroup(WorldGroupName) : nullptr;
    // A missing manager or group counts as no forms, which blocks nothing.
    return group ? group->UIFormCount() : 0;
}

template <typename F> void EasyInput::Dispatch(F&& call)
{
    // By index, rereading the length: a listener registered during the pass is called in it.
    for (std::size_t i = 0; i < listeners.size(); ++i)
    {
        // A copy, since a listener that registers another during its call can make the vector
        // reallocate.
        const Entry e = listeners[i];
        if (e.tracked)
        {
            if (!e.life.Alive()) continue;
        }
        call(*e.listener);
    }
    // Removal waits until the pass is over, so the indices above do not shift under it.
    std::erase_if(listeners,
                  [](const Entry& e)
                  {
                      if (!e.tracked) return false;
                      return !e.life.Alive();
                  });
}

void EasyInput::Update()
{
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase)
    {
    case engine::TouchPhase::Began:
    {
        const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
        const bool overUI = events && !events->RaycastAll(touch.position).empty();
        // A touch off the UI is accepted whatever forms are open; the form count matters only for
        // one that lands on an ignored object.
        const bool accepted = !overUI || (IsTopHitIgnored() && WorldFormCount() <= 1);
        if (accepted)
        {
            isPressed = true;
            Dispatch([&](ITouchListener& l) { l.OnMouseDown(touch.position); });
        }
        break;
    }
    case engine::TouchPhase::Moved:
        Dispatch([&](ITouchListener& l) { l.OnMouseMove(touch.position); });
        break;
    case engine::TouchPhase::Ended:
        // The click comes before the up and needs an accepted down, so a finger that went down on
        // a dialog and lifts over the world clicks nothing.
        if (IsTopHitIgnored() && WorldFormCount() <= 1 && isPressed)
            Dispatch([](ITouchListener& l) { l.OnMouseClick(); });
        isPressed = false;
        Dispatch([](ITouchListener& l) { l.OnMouseUp(); });
        break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled:
        break;
    }
}

} // namespace Quindle
