// The small panels that explain one feature each as it is given (the infinite stack, a transport): a picture
// and a line of text over a dark mask, grown in when shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/TextId.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
}

namespace Quindle
{

class FeatureHintPanel : public engine::Component
{
public:
    static constexpr float GrowSeconds = 0.5f;

    // Grows the panel from nothing to its size (again from nothing when it is shown again).
    void Show();
    // Hides the dark mask behind the panel; a panel without one stays as it is.
    void HideMask();
    // The hint of this template id made under `parent`; null for an id that is no hint.
    static FeatureHintPanel* CreateUnder(int assetId, engine::GameObject& parent);

    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::GameObject> m_MaskObj;

protected:
    // The panel's parts under `root`: the mask, the box with its icon and text.
    static void BuildParts(engine::GameObject& root, FeatureHintPanel& panel, const char* icon, TextId text);

private:
    engine::Tween m_grow;
};

// The hint of the infinite stack, shown when a floor box grants it (template 10509).
class InfiniteStackGuideUI : public FeatureHintPanel
{
public:
    static constexpr int AssetId = 10509;
    static void BuildLayout(engine::GameObject& root);
};

// The hint of a transport, of the same build.
class TransportGuideUI : public FeatureHintPanel
{
public:
    static void BuildLayout(engine::GameObject& root);
};

} // namespace Quindle
