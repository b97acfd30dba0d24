// One row of the production-line upgrade screen: the line itself, its AI porter or its overseer. It shows the
// level, a bar towards the next milestone, the value before and after the next upgrade and the stage's
// picture, and takes the payment (cash, a rewarded advert or a video ticket; a porter or overseer not yet
// hired shows a hire button); when the payment goes through it runs the screen's success action.
#pragma once

#include "game/ui/effects/CustomProgress.h"

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Decimal.h"
#include "game/core/TextId.h"
#include "game/economy/UserProxy.h"
#include "game/world/lines/CBeltUpgradeHelper.h"

namespace engine
{
class Transform;
}
namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Quindle
{

class ConveyorBelt;
class DRConveyoProduct;
class DRItem;

// How a row's current price is paid, for the analytics of the screen.
enum class CellPayKind
{
    None,
    Cash,
    Diamonds,
    Free,
};

class CBeltUpgradeCell : public engine::Component
{
public:
    static constexpr const char* LineAdPlacement = "success_factory_LevUp_R";
    static constexpr const char* PorterAdPlacement = "porter_upgrade_load_R";
    static constexpr const char* OverseerAdPlacement = "success_overseer_upgrade_time_R";
    static constexpr TextId NotEnoughCashText{228};
    static constexpr float BarSeconds = 0.5f;

    UpgradeCellType Type = UpgradeCellType::CBelt;

    engine::Ref<engine::ui::Image> ProductIcon;
    engine::Ref<engine::ui::Text> LvText;
    engine::Ref<engine::ui::Text> UpgradeBeforeValueText;
    engine::Ref<engine::ui::Text> UpgradeAfterValueText;
    engine::Ref<engine::Transform> Arrow;
    engine::Ref<CustomProgress> Progress;
    engine::Ref<engine::Transform> ProgressParticleAni;
    engine::Ref<engine::Transform> UpgradeAnimationText;
    engine::Ref<engine::ui::Button> BigCashBtn;
    engine::Ref<engine::ui::Text> BigCashBtnText;
    engine::Ref<engine::Transform> BigCashIconObj;
    engine::Ref<engine::ui::Button> BigAdBtn;
    engine::Ref<engine::ui::Button> BigTicketBtn;
    engine::Ref<engine::ui::Button> CashBtnPorterAndOverseer;
    engine::Ref<engine::ui::Text> CashBtnTextPorterAndOverseer;
    engine::Ref<engine::ui::Image> smallCashImg1;
    engine::Ref<engine::ui::Image> smallCashImg2;
    engine::Ref<engine::ui::Button> AdBtnPorterAndOverseer;
    engine::Ref<engine::ui::Button> TicketBtnPorterAndOverseer;
    engine::Ref<engine::ui::Button> MaxBtn;
    engine::Ref<engine::Transform> PorterAndOverseerInitConObj;
    engine::Ref<engine::Transform> PorterInitConObj;
    engine::Ref<engine::Transform> OverseerInitConObj;
    engine::Ref<engine::ui::Button> AiporterAndOverseerInitbtn;
    engine::Ref<engine::ui::Text> PorterAndOverseerInitPriceTxt;
    engine::Ref<engine::Transform> InitBtnNorObj;
    engine::Ref<engine::Transform> InitBtnFreeObj;
    engine::Ref<engine::Transform> SmallADAndTicketConRectT;

    // Set by the screen after each refresh: stores the level-up and animates it.
    std::function<void()> SuccessBlock;

    ConveyorBelt* cellBelt() const { return m_belt.Get(); }
    bool IsMovingProgress() const { return isMovingProgress; }
    // The price the cash button of this row charges now (the line's next level, or the agent's next step).
    engine::Decimal CurrentCashPrice() const;
    int CurrentDiamondPrice() const;

    void RefreshUI(ConveyorBelt* belt, const DRItem* createItem, const DRConveyoProduct* product,
                   ProductLineUpgradeFromType fromType);
    void MovingProgress(float fromValue, float targetValue, std::function<void()> finish);
    std::string PorterBtnRecordStr() const;
    std::string OverSeerBtnRecordStr() const;
    std::string LineRecordModeStr() const;

    void ClickBigCashBtn();
    void ClickBigAdBtn();
    void ClickBigTicketBtn();
    void ClickMaxBtn() {}
    void ClickSmallAdBtn(const std::string& adsTuKey, VideoTicketTransferType transferType);
    void ClickSmallTicketBtn(VideoTicketTransferType videoTicketTransferType);
    void ClickInitBtn(const engine::Decimal& cashCostValue);
    void ShowSmallFreeBtn(VideoTicketTransferType type, bool isEnoughCash, const std::string& adsTuKey);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshLine();
    void RefreshAgent();
    void UpgradeAgentWithCash(const engine::Decimal& cost, int diamonds);
    void RecordPopClick(const std::string& click, const engine::Decimal& num, const std::string& kind,
                        bool enoughDiamond) const;
    void RecordSuccess(const std::string& from, const engine::Decimal& num, const std::string& kind) const;
    std::string AgentKind() const { return Type == UpgradeCellType::AIPorter ? "porter" : "overseer"; }
    int AgentLevel() const;
    std::string RecordWord(bool overseer) const;
    void HideAll();

    engine::Ref<ConveyorBelt> m_belt;
    const DRItem* cellCreateItem = nullptr;
    const DRConveyoProduct* cellProduct = nullptr;
    ProductLineUpgradeFromType productLineUpgradeFromType = ProductLineUpgradeFromType::touch;
    bool isMovingProgress = false;
    bool m_bound = false;
};

} // namespace Quindle
