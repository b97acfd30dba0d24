// The props screen (10045): the skin and the vehicle worn with the buffs they give together, a tab a slot,
// the props held and those still to find, and the two draws. A card held opens its detail (10046): wear it,
// take it off, or upgrade it with its copies. Guides (a props to wear or upgrade, a draw to make) put the
// player's hand where to tap.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/meta/props/PropsProxy.h"
#include "game/services/analytics/TransferTypes.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/widgets/FormArt.h"

namespace Quindle
{

class PropsCard;
class PropsIcon;
class PropsPreview;

enum class PropsGuideType
{
    none = 0,
    equip = 1,
    levelup = 2,
    gacha = 3,
};

using PropsGuide = std::pair<int, PropsGuideType>;

// The buff lines of a screen: cash, carry and speed always, the porters' and the waiters' when not 0.
struct PropsBuffTexts
{
    engine::Ref<engine::ui::Text> cash, carry, speed, porters, waiters;
    void Build(engine::GameObject& parent, engine::Vector2 at, float width);
    void Show(const std::function<int(PropsBuffType)>& value);
};

class UIProps : public BaseDialog
{
public:
    static constexpr int RedDotFreeLevel = 0;
    struct Data
    {
        std::vector<PropsGuide> guides;
    };
    static void BuildLayout(engine::GameObject& root);
    static bool Show(std::vector<PropsGuide> guides = {});
    // A guide for the props button of the main screen, kept until the button is tapped; dropped at once when
    // it no longer applies (the props worn already, or too few copies to upgrade).
    static void RequestGuide(int propsId, PropsGuideType type);
    static std::vector<PropsGuide>& PendingGuides();
    static bool GuideApplies(const PropsGuide& guide);

    engine::Ref<RoundedBox> equippedSkinBg, equippedTransportBg;
    engine::Ref<PropsIcon> equippedSkinIcon, equippedTransportIcon;
    // What the vehicle's place shows while no vehicle is worn.
    engine::Ref<engine::GameObject> defaultTransportIcon;
    PropsBuffTexts buffs;
    engine::Ref<engine::GameObject> tabSkin, tabTransport;
    engine::Ref<engine::GameObject> availableTitle, unavailableTitle;
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::ui::RectTransform> content;
    engine::Ref<engine::ui::RectTransform> guideHand;
    engine::Ref<engine::ui::Button> gachaButton1, gachaButton2, closeButton;
    engine::Ref<engine::ui::Button> rankButton, diamondButton, ticketButton;
    engine::Ref<engine::ui::Text> diamondText, ticketText;
    engine::Ref<engine::ui::ScrollRect> scrollView;
    engine::Ref<PropsPreview> preview;
    std::vector<engine::Ref<PropsCard>> availableCards, unavailableCards;

    PropsSlot CurrentSlot() const { return m_slot; }
    const std::vector<PropsGuide>& Guides() const { return m_guides; }
    // While a guide waits only the button it points at answers, and the grid does not scroll.
    bool InGuideMode() const { return m_guideMode; }

    void ClickSkinTab() { SelectSlot(PropsSlot::skin); }
    void ClickTransportTab() { SelectSlot(PropsSlot::transpoter); }
    void ClickSkinButton() { ClickEquippedProps(PropsSlot::skin); }
    void ClickTransportButton() { ClickEquippedProps(PropsSlot::transpoter); }
    void ClickGacha1() { ClickGachaButton(GachaType::Normal); }
    void ClickGacha2() { ClickGachaButton(GachaType::Advanced); }
    // The rank ladder, and the store on its diamonds or its video tickets, in place of this screen.
    void ClickRankBtn();
    void ClickDiamondButton() { OpenStore(true); }
    void ClickTicketButton() { OpenStore(false); }
    void ClickClose();
    void SelectSlot(PropsSlot slot);
    void RefreshAll();

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
    // The opening gives the grid its scrolling back; a guide that waits keeps it still.
    void OnCompleteScale() override;

private:
    void OpenStore(bool diamonds);
    void SetGuideMode(bool guide);
    void RefreshCurrencies();
    void RefreshEquippedProps();
    void RefreshTabs();
    void RefreshGrids();
    void NextGuide();
    void PointHand(engine::ui::RectTransform* target);
    void ClickEquippedProps(PropsSlot slot);
    void ClickGachaButton(GachaType type);
    void OpenDetail(const PropsInfo& info, PropsGuideType guide);
    PropsCard& CardAt(std::vector<engine::Ref<PropsCard>>& pool, std::size_t i);

    PropsSlot m_slot = PropsSlot::skin;
    std::vector<PropsGuide> m_guides;
    bool m_guideMode = false;
};

class UIPropsDetail : public BaseDialog
{
public:
    struct UserData
    {
        PropsInfo propsInfo;
        std::function<void()> refreshAction;
        PropsGuideType guideType = PropsGuideType::none;
    };
    static void BuildLayout(engine::GameObject& root);

    engine::Ref<PropsCard> card;
    engine::Ref<engine::ui::Text> levelText;
    PropsBuffTexts buffs;
    engine::Ref<engine::ui::Button> wearButton, removeButton, upgradeButton;
    engine::Ref<engine::ui::RectTransform> upgradeGuide, equipGuide;

    const UserData& Data() const { return m_data; }
    void ClickUpgrade();
    void ClickWear();
    void ClickRemove();

protected:
    void OnOpen(const framework::UserData& userData) override;

private:
    void RefreshLevel();
    UserData m_data;
};

} // namespace Quindle
