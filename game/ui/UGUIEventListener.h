// A click listener that can be put on any UI object.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Quindle
{

class UGUIEventListener : public engine::Component, public engine::ui::IPointerClickHandler
{
public:
    // Called with the clicked object.
    std::function<void(engine::GameObject&)> onClick;

    // The listener on the object, added when missing.
    static UGUIEventListener& Get(engine::GameObject& go)
    {
        return go.GetOrAddComponent<UGUIEventListener>();
    }

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
};

// Hands a click on to what lies under the object that took it.
class UITouchPenetrate : public engine::Component, public engine::ui::IPointerClickHandler
{
public:
    // Only the first object under it gets the click.
    bool PenetrateOneLayer = true;

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
};

// Lets touches on its graphics (and those below it, inactive ones too) reach the world.
class UIIgnoreRaycase : public engine::Component
{
protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::GameObject>> m_registered;
};

} // namespace Quindle
