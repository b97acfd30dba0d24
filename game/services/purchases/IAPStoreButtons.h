// The buttons of the store and of its entry on the main screen: a pack for real money, the free diamonds that
// come back every four hours, and the store button's badge that tells when they have.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"

namespace Quindle
{

// The free diamonds' cooldown, shared by the store's free-diamonds button and the main screen's badge.
namespace FreeDiamondsClock
{
inline constexpr std::int64_t canReceiveInterval = 14400;
// The stored time of the last claim; nothing when the stored text is not a whole number.
std::optional<std::int64_t> StoredClaim();
void StoreClaim(std::int64_t unixSeconds);
} // namespace FreeDiamondsClock

// A pack of diamonds or video tickets for real money; the template names its product (with "success" where
// the store's ids say "factory"), its count and the price shown.
class IAPPackButton : public engine::Component
{
public:
    std::string productId;
    int count = 0;
    float price = 0;
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::ui::Button> btn;

    // "+{0}" and "{0:$0.00}".
    void Refresh();
    void OnClick();
    // The store's product id of a template id.
    static std::string StoreProductId(std::string templateId);

protected:
    void Start() override;
};

class IAPDiamondButton : public IAPPackButton
{
};
class IAPVideoTicketButton : public IAPPackButton
{
};

// Free diamonds every four hours by server time, paid with a video ticket or a rewarded advert.
class IAPDiamondAdButton : public engine::Component
{
public:
    int diamondCount = 10;
    engine::Ref<engine::GameObject> freeText;
    engine::Ref<engine::GameObject> adText;
    engine::Ref<engine::GameObject> ticketTrans;
    engine::Ref<engine::ui::Text> diamondText;
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::GameObject> exclamationMark;
    engine::Ref<engine::ui::Button> btn;

    std::int64_t timestamp = 0;
    bool free = false;
    double currentTimestamp = 0;
    bool init = false;

    void OnClick();
    bool IsFree() const { return free; }
    bool Initialised() const { return init; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RequestTime();
    void ShowFree();
    void ShowWaiting();
    void RefreshTicket(const EventArgList& = {});
    void Claim();

    EventManager::EventDelegate m_ticketChange;
};

// The badge of the store button on the main screen: an exclamation while free diamonds wait, else "sale".
class IapStoreButton : public engine::Component
{
public:
    engine::Ref<engine::GameObject> saleImage;
    engine::Ref<engine::GameObject> exclamationImage;
    // The main screen's red dot on the store button.
    engine::Ref<engine::GameObject> redDot;
    std::int64_t timestamp = 0;
    double currentTimestamp = 0;

    bool ShowsFree() const { return m_free; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Evaluate(const EventArgList& = {});
    void SetFree(bool free);

    EventManager::EventDelegate m_freeDiamond;
    bool m_started = false;
    bool m_free = false;
};

} // namespace Quindle
