// The theme groups and the themed image and label.
#include "game/ui/effects/Themes.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace Quindle
{

// Adding a widget twice has no effect, so a switch reaches it once. The manager keeps plain
// pointers and owns none of them: a widget has to leave its group before it is destroyed.
void ThemeManager::Register(const std::string& paramName, ITheme* theme)
{
    std::vector<ITheme*>& group = mThemeMap[paramName];
    if (std::find(group.begin(), group.end(), theme) == group.end()) group.push_back(theme);
}

void ThemeManager::UnRegister(const std::string& paramName, ITheme* theme)
{
    auto it = mThemeMap.find(paramName);
    // Looking up with find keeps an unknown name from creating an empty group.
    if (it != mThemeMap.end()) std::erase(it->second, theme);
}

void ThemeManager::OnThemeChange(const std::string& paramName, int type)
{
    auto it = mThemeMap.find(paramName);
    if (it == mThemeMap.end()) return;
    // A copy: a widget may leave the group while it changes.
    const std::vector<ITheme*> group = it->second;
    for (ITheme* theme : group)
        theme->OnThemeChange(type);
}

std::size_t ThemeManager::Count(const std::string& paramName) const
{
    auto it = mThemeMap.find(paramName);
    return it == mThemeMap.end() ? 0 : it->second.size();
}

// Bind comes first because CheckAndApply writes through the references it finds. The flag records
// that the widget joined the group, so that one destroyed before its start does not try to leave
// it.
void ThemeWidget::Start()
{
    Bind();
    CheckAndApply();
    ThemeManager::Instance().Register(ThemeName::Scene, this);
    m_registered = true;
}

void ThemeWidget::OnDestroy()
{
    if (m_registered) ThemeManager::Instance().UnRegister(ThemeName::Scene, this);
    m_registered = false;
}

void ThemeWidget::OnThemeChange(int themeId)
{
    // Themes count from 1 and lists from 0: theme 3 selects entry 2. Theme 0 gives -1, which falls
    // outside the lists and so shows the defaults.
    index = themeId - 1;
    CheckAndApply();
}

void ThemeImage::Bind()
{
    mainImage = GetComponent<engine::ui::Image>();
}

void ThemeImage::CheckAndApply()
{
    engine::ui::Image* image = mainImage.Get();
    if (!image) return;
    // Both ends are checked because `index` is public and a switch passes on whatever number it
    // was given.
    image->sprite = index >= 0 && index < static_cast<int>(themes.size()) ? themes[index] : defaultSprite;
}

void ThemeText::Bind()
{
    mainText = GetComponent<engine::ui::Text>();
    outline = GetComponent<engine::ui::Shadow>();
}

void ThemeText::CheckAndApply()
{
    // Label and outline are looked up apart, and either may be missing. With three colours but one
    // outline colour, theme 2 takes colors[1] and the default outline colour.
    if (engine::ui::Text* text = mainText.Get())
        text->color = index >= 0 && index < static_cast<int>(colors.size()) ? colors[index] : defaultColor;
    if (engine::ui::Shadow* rim = outline.Get())
        rim->SetEffectColor(index >= 0 && index < static_cast<int>(outlineColors.size())
                                ? outlineColors[index]
                                : defaultOutlineColor);
}

} // namespace Quindle
