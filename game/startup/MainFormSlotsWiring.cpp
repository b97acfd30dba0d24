// The main screen's slots. The order is the order the form lays them out and opens them in.
#include "game/startup/MainFormSlotsWiring.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/guides/task/UITaskGuide.h"
#include "game/meta/debug/DebugHandler.h"
#include "game/meta/freecash/FreeCashSlot.h"
#include "game/meta/homeland/HomeLandSlot.h"
#include "game/meta/levelbutton/CandyGameButton.h"
#include "game/meta/props/PropsButton.h"
#include "game/meta/rank/RankSlot.h"
#include "game/meta/rewards/InfiniteStackBtn.h"
#include "game/meta/signin/SignInSlot.h"
#include "game/meta/treasurebox/TreasureBoxSlot.h"
#include "game/meta/vip/NewUserGiftSlot.h"
#include "game/meta/vip/VipSlot.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/AutoCollectSlot.h"
#include "game/world/boosts/DoubleRevenueSlot.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/lines/CBeltUpgradeSlot.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
constexpr int SettingsForm = 10001;
constexpr int StoreForm = 10015;
constexpr int DebugForm = 10998;

MainFormSlotDesc Settings()
{
    MainFormSlotDesc desc;
    desc.name = "Settings";
    desc.place = MainFormPlace::Left;
    desc.row = 0;
    desc.icon = "gear";
    desc.label = TextId{54013};
    desc.top = Color::FromBytes(150, 170, 190);
    desc.bottom = Color::FromBytes(90, 110, 136);
    desc.onClick = [](MainFormSlot& slot, int)
    {
        if (MainFormHost* host = slot.Host())
        {
            host->OpenOrSoon(SettingsForm);
            host->FoldList();
        }
    };
    return desc;
}

MainFormSlotDesc Store()
{
    MainFormSlotDesc desc;
    desc.name = "Store";
    desc.place = MainFormPlace::Right;
    desc.row = 0;
    desc.icon = "diamond";
    desc.label = TextId{54012};
    desc.top = Color::FromBytes(120, 200, 255);
    desc.bottom = Color::FromBytes(40, 120, 230);
    // From the second level on.
    desc.shown = []
    {
        const UserProxy* u = ProxyManager::Get<UserProxy>();
        return (u ? u->MaxLevel() : 1) > 1;
    };
    desc.onClick = [](MainFormSlot& slot, int)
    {
        if (slot.Host()) slot.Host()->OpenOrSoon(StoreForm);
        AnalyticsEvents::RecordIapStoreShow();
    };
    return desc;
}

// The level button at the foot: shown from the world level on which the match-3 game opens (it hides itself
// until then), it takes the road into the next level.
MainFormSlotDesc LevelButton()
{
    using Pombrel::Game::Common::CandyGameButton;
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

// The VIP offer waits for another opening of the main form when the sign-in dialog opened by itself on this
// one (the sign-in's slot stands before it and has asked already).
MainFormSlotDesc VipOffer()
{
    MainFormSlotDesc desc = VipSlot::Desc();
    desc.onOpen = [open = desc.onOpen](MainFormSlot& slot)
    {
        if (open && !SignInSlot::OpenedByItself()) open(slot);
    };
    return desc;
}

// The developer panel's button in the corner: only while the debug switch is on (a run started with
// --debug-panel).
MainFormSlotDesc Debug()
{
    MainFormSlotDesc desc;
    desc.name = "Debug";
    desc.place = MainFormPlace::Screen;
    desc.startsHidden = true;
    desc.widget = [](GameObject& parent, const MainFormSlotDesc& self) -> engine::ui::RectTransform&
    {
        engine::ui::Button& debug =
            B::Button(parent, self.name, LabelText::None(), {0, 0}, {20, 20}, {90, 90}, FormStyle::Red);
        B::Picture(debug.GetGameObject(), "Icon", "gear", B::Centre, {0, 0}, {60, 60});
        return engine::ui::RectOf(debug.GetGameObject());
    };
    desc.shown = [] { return DebugHandler::Instance().EnableDebug(); };
    desc.onClick = [](MainFormSlot&, int)
    {
        if (DebugHandler::Instance().EnableDebug()) UIComponentExtend::OpenIfBuilt(DebugForm);
    };
    return desc;
}
} // namespace

std::shared_ptr<const MainFormSlots> MainFormSlotsWiring::Make()
{
    auto slots = std::make_shared<MainFormSlots>();
    // The left column, its folding list, the right column, the band, the foot and the screen.
    for (MainFormSlotDesc desc : {
             Settings(),
             TreasureBoxSlot::Desc(),
             FreeCashSlot::Desc(),
             InfiniteStackBtn::Desc(),
             NewUserGiftBtn::Desc(),
             RankSlot::Desc(),
             HomeLandSlot::Desc(),
             PropsButton::Desc(),
             Store(),
             CBeltUpgradeSlot::Desc(),
             DoubleRevenueSlot::Desc(),
             AutoCollectSlot::Desc(),
             SignInSlot::Desc(),
             VipOffer(),
             UITaskGuide::Desc(),
             LevelButton(),
             Debug(),
         })
        slots->Add(std::move(desc));
    return slots;
}

} // namespace Quindle
