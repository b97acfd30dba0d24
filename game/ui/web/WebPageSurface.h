// A page drawn inside the game's frame: the view's picture on a raw image over the page's area, on a canvas
// of its own over the game's screens, and the player's taps, drags, wheel, keys and typing handed to the
// page. A tap is a click where the finger lifts; a drag scrolls the page as a finger does on a phone.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "sdk/webview/IWebView.h"

namespace Quindle
{

class WebPageSurface : public engine::Component,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler,
                       public engine::ui::IScrollHandler
{
public:
    // Where the page stands in screen pixels (from the top left), asked every frame so the page follows the
    // screen when the window changes size.
    using Area = std::function<sdk::webview::WebViewFrame()>;

    // The surface of `view` on a root canvas at `sortingOrder`; nothing for a view that draws nothing of its
    // own. The caller destroys the returned object (Release first) before the view goes.
    static engine::GameObject* Create(sdk::webview::IWebView& view, int sortingOrder, Area area);
    // Forgets the view: from now on the surface shows nothing and sends nothing.
    static void Release(engine::GameObject* surface);

    // The page's area in screen pixels and a point of the screen (from the bottom left) in page pixels.
    sdk::webview::WebViewFrame PageArea() const { return m_placed; }
    bool ToPage(engine::Vector2 screen, int& x, int& y) const;
    // Pictures taken from the view so far (each one a texture upload).
    int Pictures() const { return m_pictures; }

    void Update() override;
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;
    void OnScroll(engine::ui::PointerEventData& data, float delta) override;
    void OnDestroy() override;

private:
    void Place();

    sdk::webview::IWebView* m_view = nullptr;
    Area m_area;
    engine::Ref<engine::GameObject> m_imageObject;
    engine::ui::RawImage* m_image = nullptr;
    sdk::webview::WebViewFrame m_placed{0, 0, -1, -1};
    int m_screenWidth = 0, m_screenHeight = 0;
    std::vector<std::uint8_t> m_rgba;
    std::vector<std::uint8_t> m_part;
    int m_pictures = 0;
    bool m_dragging = false;
};

} // namespace Quindle
