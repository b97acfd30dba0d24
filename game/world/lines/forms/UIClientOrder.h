// The client order's dialog (form 10034): what the visitor wants, line by line with how much was brought, its
// clock, and its reward, claimed plain or three times over for a watched advert or a video ticket.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class ClientOrder;
class DRItem;

// One ordered kind: its picture, how many of how many, and a bar.
class UIClientOrder_Goods : public engine::Component
{
public:
    engine::Ref<engine::ui::Image> m_IconImg;
    engine::Ref<engine::ui::Text> m_GoodsNumText;
    engine::Ref<engine::ui::Image> m_Slider;
    const DRItem* m_DRItem = nullptr;
    int m_NeedNum = 0;
    int m_CurNum = 0;

    void Set(const DRItem* item, int cur, int need);
};

class UIClientOrder : public BaseDialog
{
public:
    static constexpr const char* AdPlacement = "success_NPC_order_R";
    static constexpr int RewardTimes = 3;
    static constexpr const char* VisitorSprite = "boss_head_Visitor";

    struct Data
    {
        engine::Ref<ClientOrder> clientOrder;
        int orderTime = 0; // the dialog counts down its own copy
        int orderRewards = 0;
    };

    static void BuildLayout(engine::GameObject& root);
    // Where cell `i` of `count` stands across the dialog: the shown cells are centred.
    static float CellX(int i, int count)
    {
        return (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * 270.0f;
    }

    engine::Ref<engine::ui::Text> bossQuote, timeText, cashText, m_AdPriceText, m_TicketPriceText;
    engine::Ref<engine::ui::Image> visitorImg, visitorFaceImg;
    std::vector<engine::Ref<UIClientOrder_Goods>> goodsArray;
    engine::Ref<engine::GameObject> processingButton, claimObj;
    engine::Ref<engine::ui::Button> closeBtn, claimBtn, adBtn, ticketBtn;
    Data data;
    bool orderFinished = false;

    void Refresh(const Data& newData);
    void OnClickProcess();
    void OnClickAdBtn();
    void OnClickTicketBtn();
    void OnClickCloseButton() { OnClickClose("close"); }
    void OnClickClose(const std::string& type);
    // Paid already for this visitor: the buttons do nothing more.
    bool Paid() const { return m_paid; }
    bool AdvertPending() const { return m_adPending; }

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void BuildCells();
    void FreshAdOrTicket();
    void OnTicketChange(const EventArgList& args);
    engine::Routine CountDown();
    // The reward `times` over, after its flight to the cash counter; the visitor leaves; the dialog closes.
    void Pay(int times, const std::string& btn);

    engine::RoutineHandle m_countDown;
    EventManager::EventDelegate m_ticketChange;
    bool m_paid = false;
    bool m_adPending = false;
};

} // namespace Quindle
