// Grey states: UIGray draws every picture under its object with the one shared grey material; UIGrayGroup
// greys a whole panel, its UIGray members and the outlines of its texts, and restores them; GrayWhenDisabled
// keeps a button's group grey while the button cannot be pressed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine::ui
{
class Outline8;
class Selectable;
} // namespace engine::ui

namespace Quindle
{

class UIGray : public engine::Component
{
public:
    bool IsGray() const { return isGray; }
    // A new state greys or restores the pictures; the current one changes nothing.
    void SetIsGray(bool value);
    // Applies a state to the pictures now (the object's and its active descendants', texts aside) without
    // recording it.
    void SetGray(bool gray);
    static const engine::MaterialPtr& GrayMaterial();

private:
    friend class UIGrayGroup;
    bool isGray = false;
};

class UIGrayGroup : public engine::Component
{
public:
    static constexpr engine::Color GrayOutline{90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1};
    bool isGray = false;
    std::vector<engine::Ref<UIGray>> grays;
    std::vector<engine::Ref<engine::ui::Outline8>> texts;
    std::vector<engine::Color> textsOutlineColor;

    void SetGray(bool gray);
    // Takes the members (inactive ones too) and the outlines' colours as they are now; it runs on wake.
    void Collect();

protected:
    void Awake() override;
};

class GrayWhenDisabled : public engine::Component
{
public:
    engine::Ref<engine::ui::Selectable> button;
    engine::Ref<UIGrayGroup> group;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    int m_shown = -1;
};

} // namespace Quindle
