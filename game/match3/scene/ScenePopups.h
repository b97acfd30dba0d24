// The level scene's popups: a popup template opened by path over a darkening panel of its own, and closed
// with its own panel, wherever it stands in the stack.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/StringEventCenter.h"

namespace engine
{
class GameObject;
}

namespace Pombrel::Game::Scenes
{

class ScenePopups;

// The component of a popup template.
class Popup : public engine::Component
{
public:
    // Closes this popup (not whichever is on top): its panel fades, then both go; at once when asked.
    virtual void Close(bool immediately, const std::string& animName = "Close");
    void CloseNativeAd() { nativeAdClosed = true; }

    std::function<void()> onOpen;
    std::function<void()> onClose;
    bool nativeAdClosed = false;
    // Seconds a popup plays its closing before it goes.
    static constexpr float CloseSeconds = 0.5f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    friend class ScenePopups;
    ScenePopups* m_owner = nullptr;
    Quindle::StringEventCenter::Handler m_closeAd;
    bool m_subscribed = false;
};

class ScenePopups
{
public:
    static constexpr float PanelAlpha = 0.859375f;
    static constexpr float FadeSeconds = 0.2f;

    // Opens the template at `path` (its root must carry a Popup) over a new panel; nothing, and no panel
    // left, when there is no such template.
    Popup* OpenPopup(const std::string& path, std::function<void(Popup&)> onOpened = {});
    // Takes this popup and its own panel out of the stack.
    void ClosePopup(Popup& popup, bool immediately);
    void CloseCurrentPopup(bool immediately);
    void CloseAllPopup(bool immediately);
    bool HasPopShowing() const;
    int Count() const { return static_cast<int>(m_stack.size()); }
    // The canvas the popups and their panels are drawn on (made with the first popup).
    engine::GameObject* Canvas() const { return m_canvas.Get(); }

    ~ScenePopups();

private:
    struct Entry
    {
        engine::Ref<engine::GameObject> popup;
        engine::Ref<engine::GameObject> panel;
    };
    void DropGone();

    std::vector<Entry> m_stack;
    engine::Ref<engine::GameObject> m_canvas;
};

} // namespace Pombrel::Game::Scenes
