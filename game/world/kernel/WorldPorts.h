// What the world asks of the features around it that it cannot include, each a narrow port served by the
// feature that knows the answer and handed to the world as start-up builds it. A world without a port (a
// test's) skips what the port would do.
#pragma once

#include <functional>

#include "engine/math/Vector.h"
#include "game/world/kernel/PictureStory.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class DRProps;
class World;
// The props' own buff kinds (game/world/player/PlayerBuffHelper.h).
enum class PropsBuffType;

// The puzzle: the level the player is at, and whether it is offered at all.
class PuzzlePort
{
public:
    virtual ~PuzzlePort() = default;
    // The match-3 level the player is at (the next to play).
    virtual int CurrentLevel() const = 0;
    // Whether the puzzle is offered at all (the A/B switch); without it the price floors wait for no puzzle.
    virtual bool Offered() const { return true; }
};

// The stories the level tells as it is entered. Each runs `then` when it ends and answers false when it
// opened nothing (the caller then goes on at once).
class StoryPort
{
public:
    virtual ~StoryPort() = default;
    // A story or dialog form by its id.
    virtual bool OpenStory(int formId, std::function<void()> then) = 0;
    // A conversation story by its scene (1 a new player's first start, 2 the floors' welcome).
    virtual bool OpenConversation(int storyType, std::function<void()> then) = 0;
    // A picture story, its pages of picture names; `then` runs when its last page is left.
    virtual bool OpenPictureStory(PictureStory::Pages pages, std::function<void()> then) = 0;
};

// The props the player holds: what the world dresses its character in, what their buffs are worth, and the
// props screen's guides the world asks for.
class PropsPort
{
public:
    // The props screen's guide kinds.
    static constexpr int WearGuide = 1;
    static constexpr int UpgradeGuide = 2;
    static constexpr int DrawGuide = 3;

    virtual ~PropsPort() = default;
    // The equipped skin (slot 1) or vehicle (slot 2); none when nothing is worn there.
    virtual const DRProps* Equipped(int slot) const = 0;
    // The raw value of a props buff kind (percent or count).
    virtual int BuffValue(PropsBuffType type) const = 0;
    // Gives and puts on everyone's first look, when the first level is entered for the first time.
    virtual void GiveDefaultLook() = 0;
    // Points the props button at a guide: a props to wear (1) or upgrade (2), or a draw to make (3, props
    // -1).
    virtual void StartGuide(int propsId, int guideType) = 0;
    // Asks the props screen for such a guide when it next opens, with no hand on the button.
    virtual void RequestGuide(int propsId, int guideType) = 0;
    // The free draw, with what runs once it closes.
    virtual void OpenFreeDraw(std::function<void()> closed) = 0;
};

// The tutorials' hint panels over the world's screens.
class GuidePort
{
public:
    virtual ~GuidePort() = default;
    // The hint panel of a template id made under `parent`; null when there is no such hint.
    virtual engine::Transform* BuildPanel(int assetId, engine::Transform& parent) = 0;
    // The dark mask behind a shown hint panel hidden.
    virtual void HidePanelMask(engine::Transform& panel) = 0;
};

// The offers shown beside the world's goods.
class OfferPort
{
public:
    virtual ~OfferPort() = default;
    // The infinite-stack pickup offered beside a storage whose goods the player cannot carry; the floor-1
    // guide's call (`isGuideLevel1`) opens the offer at once, whatever the stack holds.
    virtual void OfferInfiniteStack(engine::Vector3 position, bool isGuideLevel1) = 0;
};

// The main screen's double revenue, served by the boosts: the settlements' and the store's gold floors follow
// it.
class DoubleRevenuePort
{
public:
    virtual ~DoubleRevenuePort() = default;
    // Whether the offer is in use over `world` (its button in the using state).
    virtual bool InUse(const World& world) const = 0;
    // Whether the offer's button stands on the main screen over `world` now (active in the scene).
    virtual bool Offered(const World& world) const = 0;
    // The offer slides in over `world` as the player collects a pile of cash (when it may, from its start).
    virtual void Show(const World& world) const = 0;
};

// The price bonus a new line offers before it is built, served by the boosts: a paid price floor asks it
// before it builds.
class ProductChoicePort
{
public:
    virtual ~ProductChoicePort() = default;
    // Whether the floor `priceFloorId` opens a line whose product is still to be settled; readies the choice.
    virtual bool ShouldOffer(const World& world, int priceFloorId) = 0;
    // Opens the choice over `world`; `continuation` builds once the player has chosen.
    virtual void Offer(const World& world, std::function<void()> continuation) = 0;
};

} // namespace Quindle
