// A full-screen overlay that the local stand-ins draw over the game.
#include "sdk/core/StandInScreen.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace sdk
{

namespace
{
// Builds a root canvas with a backdrop and puts texts, panels and buttons on top of it. The
// constructor makes the root and the backdrop; each Add method hangs a new object on that root
// through Place and returns its component, so the caller can go on changing it. The Add methods
// use m_root without checking it, so they need the root to be alive. The destructor takes down the
// root.
engine::GameObject& Place(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                          engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject* go = engine::ui::CreateUIObject(name, &parent.GetTransform());
    go->SetLayer(5);
    engine::ui::RectTransform& rect = engine::ui::RectOf(*go);
    // With both anchors at the same point the rectangle does not stretch with its parent, so the
    // size delta is its actual size.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return *go;
}
} // namespace

StandInScreen::StandInScreen(const std::string& name, engine::Color backdrop,
                             std::function<void()> onBackdropTap)
{
    engine::GameObject* root = engine::ui::CreateRootCanvas(name, SortingOrder);
    // Keeps the overlay up when the game loads another scene; it then lasts until it is destroyed
    // explicitly, as the destructor does.
    engine::DontDestroyOnLoad(root);
    m_root = root;
    engine::GameObject* back = engine::ui::CreateUIObject("Backdrop", &root->GetTransform());
    back->SetLayer(5);
    engine::ui::RectTransform& rect = engine::ui::RectOf(*back);
    // Anchored to opposite corners with no size delta, the backdrop covers the whole canvas at any
    // resolution.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& image = back->AddComponent<engine::ui::Image>();
    image.color = backdrop;
    // An opaque backdrop takes every tap, so nothing of the game under it can be pressed; a clear one
    // (the banner's) lets the game be played around it.
    image.raycastTarget = backdrop.a > 0;
    // Without a handler no button is added, yet a backdrop with any alpha above 0 still takes the
    // taps.
    if (onBackdropTap)
    {
        auto& button = back->AddComponent<engine::ui::Button>();
        // The backdrop should not change its tint when it is pressed.
        button.transition = engine::ui::Selectable::Transition::None;
        button.onClick.AddListener(std::move(onBackdropTap));
    }
}

StandInScreen::~StandInScreen()
{
    // The handle gives null if the root is already gone, and then there is nothing left to
    // destroy.
    if (engine::GameObject* root = m_root.Get()) engine::Destroy(root);
}

engine::ui::Text& StandInScreen::AddText(const std::string& name, engine::Vector2 anchor,
                                         engine::Vector2 position, engine::Vector2 size, int fontSize,
                                         engine::Color color)
{
    engine::GameObject& go = Place(*m_root, name, anchor, position, size);
    auto& text = go.AddComponent<engine::ui::Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = engine::ui::TextAnchor::MiddleCenter;
    // Long text shrinks to fit its box, down to half the asked size: 40 may go to 20, and 25 to
    // 12, as the division drops the fraction.
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = fontSize;
    text.resizeTextMinSize = fontSize / 2;
    return text;
}

engine::ui::Image& StandInScreen::AddPanel(const std::string& name, engine::Vector2 anchor,
                                           engine::Vector2 position, engine::Vector2 size,
                                           engine::Color color)
{
    engine::GameObject& go = Place(*m_root, name, anchor, position, size);
    auto& image = go.AddComponent<engine::ui::Image>();
    image.color = color;
    // Panels are decoration: taps pass through them to whatever lies beneath.
    image.raycastTarget = false;
    return image;
}

engine::ui::Button& StandInScreen::AddButton(const std::string& name, engine::Vector2 anchor,
                                             engine::Vector2 position, engine::Vector2 size,
                                             engine::Color color, engine::ui::Text** label,
                                             std::function<void()> onClick)
{
    engine::GameObject& go = Place(*m_root, name, anchor, position, size);
    auto& image = go.AddComponent<engine::ui::Image>();
    image.color = color;
    auto& button = go.AddComponent<engine::ui::Button>();
    button.onClick.AddListener(std::move(onClick));
    // The label is a child of the button and has the same size, so it moves with the button and is
    // centred on it.
    engine::GameObject& labelGo = Place(go, "Label", {0.5f, 0.5f}, {0, 0}, size);
    auto& text = labelGo.AddComponent<engine::ui::Text>();
    // The font follows the button's height: 100 high gives 45, and the cast drops any fraction.
    text.fontSize = static_cast<int>(size.y * 0.45f);
    text.color = engine::Color::white();
    text.alignment = engine::ui::TextAnchor::MiddleCenter;
    // Callers that will not change the caption may pass null. The label starts without text, so
    // the caller sets it through this pointer.
    if (label) *label = &text;
    return button;
}

} // namespace sdk
