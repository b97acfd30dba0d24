// The level button's slot and its hand for the new-user guide.
#include "game/meta/levelbutton/LevelButtonFeature.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GameRegistry.h"
#include "game/core/GuideLinks.h"
#include "game/meta/levelbutton/CandyGameButton.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/MainFormSlots.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldSeat.h"

namespace Quindle
{

using namespace FormLayout;
using Pombrel::Game::Common::CandyGameButton;

namespace
{
// Last but the developer's corner button among the main screen's slots.
constexpr int SlotOrder = 160;

// The level button at the foot: shown from the world level on which the match-3 game opens (it hides itself
// until then), it takes the road into the next level.
MainFormSlotDesc LevelButton()
{
    MainFormSlotDesc desc;
    desc.name = WorldMainForm::LevelButtonSlot;
    desc.place = MainFormPlace::Foot;
    desc.widget = [](GameObject& parent, const MainFormSlotDesc& self) -> engine::ui::RectTransform&
    {
        engine::ui::Text* label = nullptr;
        engine::ui::Button& play = B::Button(parent, self.name, LabelText::None(), B::Bottom, {0, 130},
                                             {440, 150}, FormStyle::Green, &label);
        // The label names the level the button leads into.
        play.GetGameObject().AddComponent<CandyGameButton>().LevelText = label;
        return engine::ui::RectOf(play.GetGameObject());
    };
    desc.onClick = [](MainFormSlot& slot, int source)
    {
        const int from = source ? source : CandyGameButton::MainFormSourceType;
        if (CandyGameButton* button = slot.GetComponent<CandyGameButton>())
            button->ClickCandyGameButton(from);
        else
            CandyGameButton::OpenCurrentLevel(from);
    };
    return desc;
}

// The new-user guide's turn of the level button: the button shows from now on with its hand; the button's
// rect when it stands on the screen, for the guide's tip round it.
engine::ui::RectTransform* ShowGuideHand()
{
    const World* gm = WorldSeat::Standing();
    WorldMainForm* form = gm ? gm->mainform : nullptr;
    MainFormSlot* slot = form ? form->Slot(WorldMainForm::LevelButtonSlot) : nullptr;
    if (!slot) return nullptr;
    slot->Show(true);
    auto* button = slot->GetComponent<CandyGameButton>();
    if (!button) return nullptr;
    button->ShowGuideHand();
    return button->GetGameObject().ActiveInHierarchy() ? &engine::ui::RectOf(button->GetGameObject())
                                                       : nullptr;
}
} // namespace

void LevelButtonFeature::Register(GameRegistry& registry)
{
    registry.Get<MainFormSlotList>().Add(SlotOrder, &LevelButton);
    registry.Get<GuideLinks>().Add<engine::ui::RectTransform*()>("level button hand", &ShowGuideHand);
}

} // namespace Quindle
