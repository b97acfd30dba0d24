// The production-line upgrade screen (form 10027): the line's own level, its AI porter and its overseer in
// three rows; a payment that goes through levels the line (or hires and levels the agent), moves the row's
// bar and points the camera; the screen also steps to the previous or next upgradable line.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/ui/BaseDialog.h"
#include "game/world/lines/CBeltUpgradeHelper.h"

namespace engine::ui
{
class Button;
class RectTransform;
} // namespace engine::ui

namespace Quindle
{

class CBeltUpgradeCell;
class ConveyorBelt;
class UICBetUpgradeItem;
class DRConveyoProduct;
class DRItem;

struct UICBeltUpgradeData
{
    int buildingId = 0;
    std::vector<UpgradeCellType> CellType{UpgradeCellType::CBelt, UpgradeCellType::AIPorter,
                                          UpgradeCellType::Overseer};
    ProductLineUpgradeFromType productLineUpgradeFromType = ProductLineUpgradeFromType::touch;
    CBeltUpgradeRedPointGuideType redPointGuideType = CBeltUpgradeRedPointGuideType::Cbelt;
    // Opened by the line's manager: his three improvements of the line in place of the agents' rows.
    bool managerRows = false;
};

class UICBeltUpgrade : public BaseDialog
{
public:
    static constexpr const char* ShowBeltUpgradeKey = "Product_Upgrate_Show";
    static constexpr const char* GuideUpgradeLevel1Key = "GMData_IsGuideUpGradeLevel1";
    static constexpr int UpgradeSoundId = 2009;
    static constexpr int FocusSoundId = 2037;
    static constexpr int Level1GuideFloor = 1003;
    static constexpr int Level2GuideFloor = 1027;
    static constexpr float CameraReturnSeconds = 2.5f;
    // A guide that hides the way out gives it back after this long: a player who cannot pay for what it
    // points at is never held on the screen.
    static constexpr float GuideWayOutSeconds = 6;
    static constexpr int noVipAddVectorY = 55;
    // The sheet: its header above the rows, each row's height, the margin under them.
    static constexpr float SheetTop = 150;
    static constexpr float RowHeight = 250;
    static constexpr float ManagerRowHeight = 310;
    static constexpr float SheetFoot = 10;
    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Button> Close1Btn;
    engine::Ref<engine::ui::Button> Close2Btn;
    engine::Ref<engine::ui::Button> NextBtn;
    engine::Ref<engine::ui::Button> PreBtn;
    engine::Ref<engine::ui::RectTransform> playerHand;
    engine::Ref<engine::ui::RectTransform> GuildHand;
    engine::Ref<engine::Transform> ClickMaskObj;
    engine::Ref<engine::ui::RectTransform> RedPointRectT;
    engine::Ref<CBeltUpgradeCell> BeltUpgradeCell;
    engine::Ref<CBeltUpgradeCell> AIPorterUpgradeCell;
    engine::Ref<CBeltUpgradeCell> OverseerUpgradeCell;
    // The line manager's rows: worker speed, less sleep, the storage's room.
    std::vector<engine::Ref<UICBetUpgradeItem>> ManagerItems;
    int CBBulidingId = 0;

    static bool IsShowBeltUpgrade();
    static void SetIsShowBeltUpgrade(bool value);
    const UICBeltUpgradeData& Data() const { return m_Data; }
    ConveyorBelt* Belt() const { return m_ConveyorBelt.Get(); }

    void OpenDialogAction(const UICBeltUpgradeData& data);
    void InitConveyorBelt();
    void RefreshUpgradeCell();
    // Fills the manager's rows with the line's levels and their prices.
    void FreshManagerItems();
    void RefreshNextPreBtnState();
    void ShowGuide(bool isPosDown);
    void TryClearRedPoint(CBeltUpgradeRedPointGuideType type);
    void LevUp();
    void LevAiporter();
    void LevOverseer();
    void ShowCameraFollow(UpgradeCellType cellType);
    void LevUpRefresh();
    void ClickNextBtn();
    void ClickPreviewBtn();
    int GetCBeltIndex() const;
    using BaseDialog::Close;
    void Close() override;

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void LineSuccess();
    void AgentSuccess(bool overseer);
    void StepTo(int direction);
    void TicketChange(const EventArgList& args);
    bool AgentRowsOffered() const;
    void SetGuideClosing();
    void FitSheet();

    UICBeltUpgradeData m_Data;
    engine::Ref<ConveyorBelt> m_ConveyorBelt;
    const DRConveyoProduct* dRConveyoProduct = nullptr;
    const DRItem* m_CreateItem = nullptr;
    engine::TimerHandle CameraFollowDelayTimer;
};

} // namespace Quindle
