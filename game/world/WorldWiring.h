// What the world asks of the game around it (the puzzle, the main form, the props, the screens' flights) and
// what one part of the world asks of another it does not include (the lines of the agents, the boosts of the
// lines). Start-up makes the one object, fills it before the world scene is built and hands it over; the
// world's parts fill their own answers into it when their units register. An empty answer means the feature
// behind it is not there: the world then skips the step.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"
#include "game/world/PlayerBuffHelper.h"
#include "game/world/boosts/forms/ProductSystemRewardDialog.h"

namespace engine
{
class Transform;
} // namespace engine

namespace Quindle
{

class Recruitment;
class TUnit;
class World;
class DRProps;
struct WorldUnitEntry;

struct WorldWiring
{
    // The puzzle, while the world may be gone: the puzzle's own answers to the world go through its port.
    // Whether the player is in a match-3 level now: the boosts' timers hold their callbacks until they are
    // back, and the floor the player left earns its income per minute meanwhile as the others do.
    std::function<bool()> InMatch3;

    // The screens.
    // The tutorial's hint at a sleeping worker, by the worker's object name.
    std::function<void(engine::Vector3 position, const std::string& name)> SetSleepHint;
    std::function<void(const std::string& name)> StopSleepHint;
    // The tutorials' hint panel of a template id made under `parent` (null: no such hint), and the dark mask
    // behind a hint hidden.
    std::function<engine::Transform*(int assetId, engine::Transform& parent)> BuildGuidePanel;
    std::function<void(engine::Transform& panel)> HideGuidePanelMask;

    // The props.
    // The equipped skin and vehicle (prop rows, slot 1 and 2).
    std::function<const DRProps*(int slot)> EquippedProps;
    // The raw value of a props buff kind (percent or count).
    std::function<int(PropsBuffType)> PropsBuffValue;
    // What each buff kind pushes into the world (porter and waiter refreshes come with their features).
    std::function<void(PlayerBuffType)> RefreshBuff;
    // Gives and puts on everyone's first look, when the first level is entered for the first time.
    std::function<void()> GiveDefaultLook;
    // Asks the props button for a guide: a props to wear (1) or upgrade (2), or a draw to make (3, props -1).
    std::function<void(int propsId, int guideType)> StartPropsGuide;

    // The production lines.
    // The infinite-stack pickup offered beside a storage whose goods the player cannot carry; the floor-1
    // guide's call (`isGuideLevel1`) opens the offer at once, whatever the stack holds.
    std::function<void(engine::Vector3 position, bool isGuideLevel1)> OfferInfiniteStack;

    // The boosts.
    // The floor's total production in cash a second.
    std::function<float()> TotalProductiveEfficiency;
    // The first settlement clerk: where the diamond boxes that come back stand.
    std::function<engine::Transform*()> FirstCashier;
    // The first settlement clerk's automatic cash box: restart its countdown, take away the box it shows.
    std::function<void()> ResetFirstCashierAutoCash;
    std::function<void()> RemoveFirstCashierAutoCash;
    // Some production line of the floor stands and has its workers.
    std::function<bool()> AnyBeltWorking;
    // Shows or hides the double-revenue floor of every settlement clerk and of the store.
    std::function<void(bool show)> ShowDoubleGoldFloors;
    // Whether the main form's double-revenue button is in the scene, and whether it is in use.
    std::function<bool()> DoubleRevenueButtonActive;
    std::function<bool()> DoubleRevenueButtonUsing;
    // Whether the main form's double-revenue offer is in use (its button in the using state).
    std::function<bool()> DoubleRevenueInUse;
    // Starts the store's automatic cash box with its tag.
    std::function<void(TUnit& box, const std::string& tag)> InitCashBox;
    // The treasuries' own collecting, switched on and off by the automatic-collection boost.
    std::function<void(bool)> AutoCollect;

    // The recruitment office and its agents.
    // The overseer leader of the first settlement clerk, when the world places one: a leader's overseer comes
    // out in front of it.
    std::function<engine::Transform*()> OverseerLeader;
    // Places the porter a reward box granted; the office grants its overseers itself.
    std::function<void(Recruitment&, ProductSystemRewardDialog::RewardType)> RewardGrant;
    // Whether a granted porter can be placed; without it the boxes offer only overseers, so that a box never
    // shows a reward it cannot give.
    bool GrantsPorters = false;
    // What an agent upgrade does in the world.
    std::function<void()> AddLeaderPorter;   // one more porter from the recruitment building
    std::function<void()> RefreshPorters;    // its porters take their new speed and load
    std::function<void()> AddLeaderOverseer; // one more overseer from the recruitment building
    std::function<void()> RefreshOverseers;  // every overseer takes its new shoes and speed

    // The features' own units in the world's catalogue (templates and pools), by feature.
    std::map<std::string, std::function<void(std::vector<WorldUnitEntry>&)>> FeatureUnits;
    // A new world level begins (its saved buildings start afresh): each feature's state of the level starts
    // again, by feature.
    std::map<std::string, std::function<void()>> EnteredNewLevel;
    void NewLevel() const
    {
        for (const auto& [feature, hook] : EnteredNewLevel)
            Run(hook);
    }

    // The run report's parts beyond the world's own, by name (what each feature runs now, for headless runs
    // and their checks), each asked of the world the report is about.
    std::map<std::string, std::function<nlohmann::json(const World& world)>> ReportParts;

    // The floor's total production in cash a second (0 without its answer).
    float Production() const { return TotalProductiveEfficiency ? TotalProductiveEfficiency() : 0.0f; }
    // Runs a hook that answers nothing, when it is there.
    static void Run(const std::function<void()>& hook)
    {
        if (hook) hook();
    }

    // The object start-up handed over (a blank one until then).
    static WorldWiring& Get();
    // Start-up hands its object over before the world scene is built; it lives for the whole run.
    static void Use(WorldWiring& wiring);
};

} // namespace Quindle
