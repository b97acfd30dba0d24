// The sign-in's slot.
#include "game/meta/signin/SignInSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

MainFormSlotSpec SignInSlot::Spec()
{
    MainFormSlotSpec spec;
    spec.name = SlotName;
    spec.place = MainFormPlace::Screen;
    spec.startsHidden = true;
    spec.widget = [](GameObject& parent, const MainFormSlotSpec& self) -> engine::ui::RectTransform& {
        return B::Place(B::Child(parent, self.name), {1, 1}, {-20, -420}, {10, 10});
    };
    spec.onList = [](MainFormSlot& slot, bool open)
    {
        if (!slot.IsShown()) return;
        const Vector2 home = slot.Home(), aside = home + Vector2{ListOffset, 0};
        MainFormHost::Slide(slot.Rect(), open ? home : aside, open ? aside : home, 0.2f);
    };
    return spec;
}

} // namespace Quindle
