// The VIP offers' slots and dialog.
#include "game/meta/vip/VipFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/signin/SignInSlot.h"
#include "game/meta/vip/NewUserGiftSlot.h"
#include "game/meta/vip/VipDialogUI.h"
#include "game/meta/vip/VipSlot.h"
#include "game/ui/MainFormSlots.h"

namespace Quindle
{

namespace
{
// The new player's gift in the left column's folding list, after the infinite stack; the VIP offer after the
// sign-in, whose slot asks first when the main form opens.
constexpr int GiftSlotOrder = 50;
constexpr int OfferSlotOrder = 140;

// The VIP offer waits for another opening of the main form when the sign-in dialog opened by itself on this
// one.
MainFormSlotDesc VipOffer()
{
    MainFormSlotDesc desc = VipSlot::Desc();
    desc.onOpen = [open = desc.onOpen](MainFormSlot& slot)
    {
        if (open && !SignInSlot::OpenedByItself()) open(slot);
    };
    return desc;
}
} // namespace

void VipFeature::Register(GameRegistry& registry)
{
    registry.AddForm(UIFormType::VipDialog, "VipDialog#10019", &VipDialogUI::BuildLayout);
    registry.Get<MainFormSlotList>().Add(GiftSlotOrder, &NewUserGiftBtn::Desc);
    registry.Get<MainFormSlotList>().Add(OfferSlotOrder, &VipOffer);
}

} // namespace Quindle
