// The rewards' dialogs, the infinite stack's slot, offer and pickup in the world, their part of the report
// and their test hooks.
#include "game/meta/rewards/RewardsFeature.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/GameRegistry.h"
#include "game/core/ProxyManager.h"
#include "game/core/TestHookList.h"
#include "game/economy/UserProxy.h"
#include "game/meta/rewards/GeneralRewardDialog.h"
#include "game/meta/rewards/InfiniteStack.h"
#include "game/meta/rewards/InfiniteStackBtn.h"
#include "game/meta/rewards/InfiniteStackDialog.h"
#include "game/meta/rewards/StarDialog.h"
#include "game/meta/rewards/UIAwardBox.h"
#include "game/meta/rewards/UICongtatulations.h"
#include "game/meta/rewards/UIInfiniteStack.h"
#include "game/ui/MainFormSlots.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/PlayingWorld.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldServices.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

namespace
{
// In the left column's folding list, its first button.
constexpr int SlotOrder = 40;

// The producers' offer beside their goods, which puts the pickup out.
class OffersServed final : public OfferPort
{
public:
    // Connects the rewards to the rest of the game through the registry. Register adds the dialogs
    // as forms, the button as a main screen slot, the pickup as a world unit, and an offer port
    // through which the world asks for the infinite stack without knowing its classes. The report
    // reads the user's stars and the character's mode when it is called, while the test hooks open
    // the same offer, pickup and notice on demand.
    void OfferInfiniteStack(engine::Vector3 position, bool isGuideLevel1) override
    {
        UIInfiniteStack::CreateInfiniteStackOrShowDialog(position, isGuideLevel1);
    }
};

// The stars the player holds and the infinite stack's modes, in the rewards' part of the report.
nlohmann::json Report(const World& world)
{
    nlohmann::json out = nlohmann::json::object();
    // The manager is tested first because a report may be asked for when no proxies exist; the
    // stars then read 0.
    const UserProxy* user = ProxyManager::HasInstance() ? ProxyManager::Get<UserProxy>() : nullptr;
    out["stars"] = user ? user->Star() : 0;
    const Boss* boss = world.boss();
    // The two values differ in kind: "entered" adds up over the whole run, while "active" is the
    // state at this moment and is false without a character.
    out["infiniteStack"] = {{"entered", InfiniteStackModesEntered},
                            {"active", boss && boss->IsEnterInfiniteStackMode()}};
    return out;
}

// Beside the character, where the hooks put the stack's pickup.
engine::Vector3 BesideTheCharacter(const World& gm)
{
    // Three units along x keep the pickup's box, 1.6 wide, clear of the character, so it is not
    // touched the moment it appears.
    return gm.boss()->GetTransform().GetPosition() + engine::Vector3{3, 0, 0};
}

void AddTestHooks(TestHookList& hooks)
{
    // The hooks below dereference PlayingWorld(), so this condition has to hold before they run.
    const auto playing = [] { return PlayingWorld() != nullptr; };
    // Passes true for isGuideLevel1 and takes the same road as a producer's offer.
    hooks.Once("infinite-stack-offer", TestHookGate::World, playing,
               []
               {
                   engine::Log::Info("Test hook: the infinite stack offer opens");
                   UIInfiniteStack::CreateInfiniteStackOrShowDialog(BesideTheCharacter(*PlayingWorld()),
                                                                    true);
               });
    // Goes straight to the pickup, past the choice between pickup and dialog, so the contact and
    // the pop can be tried.
    hooks.Once("infinite-stack-pickup", TestHookGate::World, playing,
               []
               {
                   engine::Log::Info("Test hook: an infinite stack pickup stands beside the character");
                   UIInfiniteStack::CreateInfiniteStack(BesideTheCharacter(*PlayingWorld()));
               });
    // The notice needs no position, only its registered form.
    hooks.Once("infinite-stack-notice", TestHookGate::World, playing,
               []
               {
                   engine::Log::Info("Test hook: the infinite stack's information dialog opens");
                   UIComponentExtend::OpenIfBuilt(UIFormType::InfiniteStackDialog);
               });
}
} // namespace

void RewardsFeature::Register(GameRegistry& registry)
{
    // The number after the # repeats the dialog's FormId, 10082 here and 10094 for the infinite
    // stack's notice, so the two have to be changed together.
    registry.AddForm(UIFormType::StarDialog, "StarDialog#10082", &StarDialog::BuildLayout);
    registry.AddForm(UIFormType::InfiniteStackUI, "InfiniteStackUI#10010", &UIInfiniteStack::BuildLayout);
    registry.AddForm(UIFormType::InfiniteStackDialog, "InfiniteStackDialog#10094",
                     &InfiniteStackDialog::BuildLayout);
    registry.AddForm(UIFormType::GeneralReward, "GeneralReward#10103", &GeneralRewardDialog::BuildLayout);
    registry.AddForm(UIFormType::UIAwardBox, "UIAwardBox#10037", &UIAwardBox::BuildLayout);
    registry.AddForm(UIFormType::UICongtatulations, "UICongtatulations#10036",
                     &UICongtatulations::BuildLayout);
    // The description is handed over as a function.
    registry.Get<MainFormSlotList>().Add(SlotOrder, &InfiniteStackBtn::Desc);
    WorldServices& world = registry.Get<WorldServices>();
    world.units["infinite stack"] = &InfiniteStack::AddUnit;
    // An assignment, not an addition: this port replaces one set earlier, so only one feature can
    // serve the offers.
    world.offers = std::make_shared<OffersServed>();
    // Appended, so other reports under "rewards" are kept.
    world.reportEntries["rewards"].push_back(&Report);
    AddTestHooks(registry.Get<TestHookList>());
}

} // namespace Quindle
