// The page's picture in the game's frame and the player's input to it.
#include "game/ui/web/WebPageSurface.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/web/WebImageManager.h"

namespace Quindle
{

namespace
{
using Key = sdk::webview::IWebView::Key;

// The keys a page reads while it is shown; Escape stays the game's back key, which closes the page.
constexpr std::pair<engine::KeyCode, Key> PageKeys[] = {
    {engine::KeyCode::Backspace, Key::Backspace}, {engine::KeyCode::Delete, Key::Delete},
    {engine::KeyCode::Return, Key::Enter},        {engine::KeyCode::Tab, Key::Tab},
    {engine::KeyCode::LeftArrow, Key::Left},      {engine::KeyCode::RightArrow, Key::Right},
    {engine::KeyCode::UpArrow, Key::Up},          {engine::KeyCode::DownArrow, Key::Down},
    {engine::KeyCode::Home, Key::Home},           {engine::KeyCode::End, Key::End},
    {engine::KeyCode::PageUp, Key::PageUp},       {engine::KeyCode::PageDown, Key::PageDown},
};

// A wheel's notch scrolls the page by this many screen pixels.
constexpr float WheelStep = 60;
} // namespace

// Shows a web view's picture as a texture inside the game's frame and passes pointer, wheel and
// key input back to it. Create builds the canvas and the component, which hold a plain pointer to
// the view, so Release has to clear that pointer before the view goes. Update runs each frame: it
// places the page, takes a new picture if there is one, then sends keys and text. The pointer
// handlers share the drag flag and turn screen points into page points with ToPage, which relies
// on the area Place last stored.
engine::GameObject* WebPageSurface::Create(sdk::webview::IWebView& view, int sortingOrder, Area area)
{
    if (!view.DrawsInGame()) return nullptr;
    engine::GameObject* root = engine::ui::CreateRootCanvas("WebPage", sortingOrder);
    engine::DontDestroyOnLoad(root);
    engine::GameObject* image = engine::ui::CreateUIObject("Page", &root->GetTransform());
    auto& raw = image->AddComponent<engine::ui::RawImage>();
    auto& surface = image->AddComponent<WebPageSurface>();
    surface.m_view = &view;
    surface.m_area = std::move(area);
    surface.m_imageObject = image;
    surface.m_image = &raw;
    // Placed here already, so the area and the view's screen size are set before the first Update.
    surface.Place();
    return root;
}

void WebPageSurface::Release(engine::GameObject* surface)
{
    if (!surface) return;
    // Looks the page up by the child name Create gave it; the two names must stay the same. The
    // object and its texture remain until the caller destroys them.
    if (engine::Transform* page = surface->GetTransform().Find("Page"))
        if (auto* s = page->GetGameObject().GetComponent<WebPageSurface>()) s->m_view = nullptr;
}

void WebPageSurface::Place()
{
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    // Without an area function the page covers the whole screen.
    const sdk::webview::WebViewFrame a = m_area ? m_area() : sdk::webview::WebViewFrame{0, 0, width, height};
    // Nothing moved since the last call, so the rect and the view are left alone.
    if (width == m_screenWidth && height == m_screenHeight && a.x == m_placed.x && a.y == m_placed.y &&
        a.width == m_placed.width && a.height == m_placed.height)
        return;
    m_screenWidth = width;
    m_screenHeight = height;
    m_placed = a;
    if (m_view) m_view->SetScreenSize(width, height);
    // Without a size the fractions below would divide by zero. The size is already stored, so the
    // next real size counts as a change and places the page.
    if (width <= 0 || height <= 0) return;
    // Anchored by the screen's fractions, so the canvas's scale does not matter.
    engine::ui::RectTransform& rect = engine::ui::RectOf(m_imageObject.Get());
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The area counts y from the top, anchors from the bottom. On a 1000×500 screen an area of x
    // 100, y 50, 400 wide and 200 high gets the anchors (0.1, 0.5) and (0.5, 0.9).
    rect.SetAnchors({static_cast<float>(a.x) / w, 1 - static_cast<float>(a.y + a.height) / h},
                    {static_cast<float>(a.x + a.width) / w, 1 - static_cast<float>(a.y) / h});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

bool WebPageSurface::ToPage(engine::Vector2 screen, int& x, int& y) const
{
    x = static_cast<int>(screen.x) - m_placed.x;
    // Flips y to count from the top. On a screen 500 high with the page at (100, 50), the point
    // (150, 400) becomes (50, 50). Both outputs are written even when the result is false.
    y = (m_screenHeight - static_cast<int>(screen.y)) - m_placed.y;
    return x >= 0 && y >= 0 && x < m_placed.width && y < m_placed.height;
}

void WebPageSurface::Update()
{
    if (!m_view) return;
    Place();
    int width = 0, height = 0;
    sdk::webview::WebViewFrame changed;
    if (m_view->TakePicture(width, height, m_rgba, &changed) && width > 0 && height > 0)
    {
        engine::render::RenderBackend* renderer = WebImageManager::Renderer();
        engine::render::TexturePtr& texture = m_image->texture;
        // A texture can be updated in place only while its size equals the picture's; otherwise a
        // new one is made from the whole picture.
        const bool fits = renderer && texture && texture->Width() == width && texture->Height() == height;
        const bool whole =
            changed.x == 0 && changed.y == 0 && changed.width == width && changed.height == height;
        if (fits && !whole)
        {
            // Only the part the page drew again goes up.
            m_part.resize(static_cast<std::size_t>(changed.width) * changed.height * 4);
            // Packs the changed rows tightly, as the picture's rows are longer. With a picture 100
            // wide and a change at (10, 5) that is 20 wide, row 0 is 80 bytes from offset 2040 and
            // row 1 is 80 bytes from offset 2440.
            for (int y = 0; y < changed.height; ++y)
                std::copy_n(&m_rgba[(static_cast<std::size_t>(changed.y + y) * width + changed.x) * 4],
                            static_cast<std::size_t>(changed.width) * 4,
                            &m_part[static_cast<std::size_t>(y) * changed.width * 4]);
            renderer->UpdateTexture(*texture, {changed.x, changed.y, changed.width, changed.height}, m_part);
        }
        else if (fits)
            renderer->UpdateTexture(*texture, m_rgba);
        else if (renderer)
            texture = renderer->CreateTexture(width, height, m_rgba, {}, "WebPage");
        ++m_pictures;
    }
    // A hidden page still has its pictures taken above, but gets no keys or text.
    if (!m_view->IsShown()) return;
    for (const auto& [code, key] : PageKeys)
        if (engine::Input::GetKeyDown(code)) m_view->SendKey(key);
    if (const std::string& typed = engine::Input::InputString(); !typed.empty()) m_view->SendText(typed);
}

void WebPageSurface::OnPointerDown(engine::ui::PointerEventData& data)
{
    m_dragging = false;
    data.Use();
}

void WebPageSurface::OnPointerUp(engine::ui::PointerEventData& data)
{
    int x = 0, y = 0;
    // A click needs a press with no drag begun since, and a finger lifted over the page.
    if (m_view && !m_dragging && ToPage(data.position, x, y)) m_view->SendClick(x, y);
    data.Use();
}

void WebPageSurface::OnBeginDrag(engine::ui::PointerEventData&)
{
    // Stays set until the next press, so it does not matter whether the drag's end or the finger's
    // lift is reported first.
    m_dragging = true;
}

void WebPageSurface::OnDrag(engine::ui::PointerEventData& data)
{
    int x = 0, y = 0;
    // The page goes with the finger: a finger moving up (the screen's y grows upwards) scrolls it down.
    if (m_view && ToPage(data.position, x, y)) m_view->SendScroll(x, y, -data.delta.x, data.delta.y);
}

void WebPageSurface::OnEndDrag(engine::ui::PointerEventData&) {}

void WebPageSurface::OnScroll(engine::ui::PointerEventData& data, float delta)
{
    int x = 0, y = 0;
    // The wheel's sign is turned round: a delta of 1 scrolls by -60, which is up the page.
    if (m_view && ToPage(data.position, x, y)) m_view->SendScroll(x, y, 0, -delta * WheelStep);
}

void WebPageSurface::OnDestroy()
{
    m_view = nullptr;
    if (m_image) m_image->texture.reset();
}

} // namespace Quindle
