// Themes: a 1-based number that picks, in each themed widget, one entry of its own lists (a sprite for a
// themed image; a text and an outline colour for a themed label). Widgets register under a group name when
// they start; a switch reaches the widgets of its group registered at that moment. Nothing stores a theme:
// each widget starts with the one its own index selects.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene2d/Sprite.h"
#include "game/core/Singleton.h"

namespace engine::ui
{
class Image;
class Text;
class Shadow;
} // namespace engine::ui

namespace Quindle
{

class ITheme
{
public:
    virtual ~ITheme() = default;
    virtual void OnThemeChange(int themeId) = 0;
    virtual void CheckAndApply() = 0;
};

namespace ThemeName
{
inline constexpr const char* Scene = "Scene";
}

class ThemeManager : public Singleton<ThemeManager>
{
public:
    void Register(const std::string& paramName, ITheme* theme);
    void UnRegister(const std::string& paramName, ITheme* theme);
    // Every widget of the group takes theme `type` (1-based), in the order they registered.
    void OnThemeChange(const std::string& paramName, int type);
    std::size_t Count(const std::string& paramName) const;

private:
    std::map<std::string, std::vector<ITheme*>> mThemeMap;
};

// A themed widget: in the scene's group from its start to its destruction; `index` is the 0-based position
// of its theme in its lists.
class ThemeWidget : public engine::Component, public ITheme
{
public:
    int index = 0;

    void OnThemeChange(int themeId) override;

protected:
    // Finds what it colours on its own object.
    virtual void Bind() = 0;
    void Start() override;
    void OnDestroy() override;

private:
    bool m_registered = false;
};

// Theme n shows themes[n - 1]; outside the list, the default sprite.
class ThemeImage : public ThemeWidget
{
public:
    std::vector<engine::SpritePtr> themes;
    engine::SpritePtr defaultSprite;

    void CheckAndApply() override;

protected:
    void Bind() override;

private:
    engine::Ref<engine::ui::Image> mainImage;
};

// Theme n colours the label colors[n - 1] and its outline outlineColors[n - 1]; each list bounds its own
// lookup, and outside it the default colour applies.
class ThemeText : public ThemeWidget
{
public:
    std::vector<engine::Color> colors;
    std::vector<engine::Color> outlineColors;
    engine::Color defaultColor = engine::Color::white();
    engine::Color defaultOutlineColor = engine::Color::black();

    void CheckAndApply() override;

protected:
    void Bind() override;

private:
    engine::Ref<engine::ui::Text> mainText;
    engine::Ref<engine::ui::Shadow> outline;
};

} // namespace Quindle
