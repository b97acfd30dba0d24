// The sign-in's slot.
#include "game/meta/signin/SignInSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

MainFormSlotDesc SignInSlot::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::Screen;
    desc.startsHidden = true;
    desc.widget = [](GameObject& parent, const MainFormSlotDesc& self) -> engine::ui::RectTransform& {
        return B::Place(B::Child(parent, self.name), {1, 1}, {-20, -420}, {10, 10});
    };
    desc.onList = [](MainFormSlot& slot, bool open)
    {
        if (!slot.IsShown()) return;
        const Vector2 home = slot.Home(), aside = home + Vector2{ListOffset, 0};
        MainFormHost::Slide(slot.Rect(), open ? home : aside, open ? aside : home, 0.2f);
    };
    return desc;
}

} // namespace Quindle
