// The draw form (10044): the chest comes down, each tap reveals the next card turning in from the chest,
// and the last tap lays all the cards out. The cards are the player's before the first is revealed (the
// draw is begun, credited and saved when it is paid for), so closing early loses nothing. The props reward
// form (10047) reveals a list of props its caller gives in the same way.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/props/PropsDraw.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class PropsCard;

class UIGacha : public BaseDialog
{
public:
    enum class GachaState
    {
        TreasureDrop = 0,
        StartClick = 1,
        ClickShow = 2,
        AllCardsShow = 3,
        Finsh = 4,
    };
    static constexpr float DropSeconds = 1.3f;
    static constexpr float CardStep = 0.25f;
    // On closing, the cards fly to the props screen, the first in this long, each next a little later.
    static constexpr float CardFlightSeconds = 0.6f, CardFlightStagger = 0.08f;
    static constexpr int ChestReadySound = 2038;
    static constexpr int CardSound = 2039;
    static constexpr int RewardSound = 2037;

    struct Data
    {
        GachaType type = GachaType::Normal;
        std::function<void()> closeAction;
        // The draw, when it was paid for and begun already; none: the form begins it (the guide's free draw).
        std::optional<PropsDraw::Draw> draw;
    };

    static void BuildLayout(engine::GameObject& root);
    // Opens the form; false when it could not be opened (the draw, if any, is the player's all the same).
    static bool Show(Data data);

    engine::Ref<engine::ui::Image> treasure;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> cardRestNum;
    engine::Ref<engine::GameObject> cardRestObj;
    engine::Ref<engine::GameObject> tapTip;
    engine::Ref<engine::GameObject> maskCloseObj;
    engine::Ref<PropsCard> showCard;
    std::vector<engine::Ref<PropsCard>> cardItems;
    engine::Vector2 showCardInitPos{0, -260};
    engine::Vector2 showCardFlyToPos{0, 180};

    GachaState State() const { return m_state; }
    const std::vector<int>& RoundAllList() const { return m_all; }
    const std::vector<int>& RoundRestList() const { return m_rest; }

    // A tap anywhere: reveal the next card, finish the one turning in, lay them all out, or close.
    void OnClickTreasure();

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
    // Where the final cards stand for this many.
    virtual std::vector<engine::Vector2> LayoutPoints(std::size_t count) const;
    // Begins the list of cards of this opening; false when there is none.
    virtual bool BeginCards(const framework::UserData& userData);
    void StartReveal(std::vector<int> cards);
    void FlyCardsHome();

    Data m_data;

private:
    void RevealNext();
    void LayOutAll();
    void CardItemsShow(bool show);
    void RefreshCounter();
    engine::Routine Reveal(int id);
    engine::Routine Drop();
    engine::Routine ShowCardItems();

    GachaState m_state = GachaState::Finsh;
    std::vector<int> m_all;
    std::vector<int> m_rest;
    engine::RoutineHandle m_reveal;
    engine::RoutineHandle m_layout;
    bool m_closing = false;
};

// The props reward form (10047): the props of a purchase or a prize, credited by the caller before it opens.
class UIPropsReward : public UIGacha
{
public:
    struct Data
    {
        std::vector<int> RewardCards;
    };
    static void BuildLayout(engine::GameObject& root);
    // Credits the props at once (and saves), then opens the form to reveal them.
    static bool Give(std::vector<int> propsIds);

protected:
    std::vector<engine::Vector2> LayoutPoints(std::size_t count) const override;
    bool BeginCards(const framework::UserData& userData) override;
};

} // namespace Quindle
