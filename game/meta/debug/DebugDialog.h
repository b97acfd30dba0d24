// The developer panel (form 10998): the parameter field, a button per command, the rewarded-advert skip
// switch, the direct buttons and two counters, and the screens no flow of the game opens. It opens only
// while the debug switch is on (the game started with --debug-panel); otherwise it closes as it comes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/TextId.h"
#include "game/ui/UGuiForm.h"

namespace Quindle
{

class DebugStatusButton;

// The switch a status button flips: its current value and its two labels.
struct DebugStatusData
{
    std::function<bool()> Get;
    std::function<void(bool)> Set;
    TextId OnStatusDescription{0};
    TextId OffStatusDescription{0};
    static DebugStatusData Create(std::function<bool()> get, std::function<void(bool)> set, TextId on,
                                  TextId off)
    {
        return {std::move(get), std::move(set), on, off};
    }
};

class DebugStatusButton : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> groupText;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Graphic> btnImage;
    bool isSelected = false;
    DebugStatusData statusData;

    void Init(DebugStatusData data, std::function<void(DebugStatusData&)> click);
    void Refresh();
    void SetSelected(bool selected);

private:
    std::function<void(DebugStatusData&)> m_click;
};

class DebugDialog : public UGuiForm
{
public:
    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::InputField> paramsField;
    engine::Ref<engine::Transform> paramsBtnRoot, statusBtnRoot, abTestPanel;
    engine::Ref<engine::ui::Text> DebugInterAdCountTxt, DebugSlapFaceCountTxt, answerText;
    std::vector<engine::Ref<DebugStatusButton>> debugStatusButtons;

    // The field's text as a command's parameter; shows what the command answered.
    void OnSendCmd(const std::string& cmd);
    void OnClickParamBtn(int count);
    void Sleep();
    void OnClickABTestShowButton(bool show);
    void OnClickSetSignDay();
    void AddStar();
    void RefreshStatusButtons();
    // The screens that no flow opens, with data for a look.
    void ShowAwardBox();
    void ShowGeneralReward();
    void ShowVideoAdvert();
    // The price wheel for the first priced product, then the price it gave with its spin again.
    void ShowPriceSpin();
    void ShowScratchCard();
    void OnClickClose();
    const std::string& LastAnswer() const { return m_lastAnswer; }

protected:
    void OnOpen(const framework::UserData& userData) override;

private:
    static void OpenPriceSpin(int product);
    void Answer(const std::string& text);
    int FieldInt() const;

    std::string m_lastAnswer;
};

} // namespace Quindle
