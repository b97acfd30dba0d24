// The developer panel's layout: the field with its steps, the commands in a grid, the switch, the direct
// buttons, the screens no flow opens and the counters.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/meta/debug/DebugDialog.h"
#include "game/meta/debug/DebugHandler.h"
#include "game/meta/debug/DebugTexts.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/FormBuilder.h"

#ifndef NDEBUG
#include "game/services/sdk/DebugABTestPanel.h"
#endif

namespace Quindle
{

using namespace FormLayout;

namespace
{
// Builds the whole panel in one call, fills the dialog's references as it goes and wires the
// buttons to it. The command buttons hand a key to OnSendCmd, the steps hand a number to
// OnClickParamBtn, and the direct buttons call methods without parameters. The handlers written
// out here hold a Ref to the dialog and look it up at each click. Everything is placed by fixed
// offsets, so a block that grows by a row can run into the one below.
constexpr float Width = 1000;
constexpr float CellW = 300, CellH = 96, Gap = 16;

// Fills rows from left to right and centres the columns on x = 0; `top` is the y of the first row.
// With 3 columns a step is 316, so index 4 from top -250 falls in row 1, column 1, at x = -316 +
// 316 = 0 and y = -250 - 112 = -362.
Vector2 Cell(int index, int columns, float top)
{
    const int row = index / columns, column = index % columns;
    const float step = CellW + Gap;
    const float left = -step * (columns - 1) / 2.0f;
    return {left + step * static_cast<float>(column), top - (CellH + Gap) * static_cast<float>(row)};
}

// A grid button of one cell's size. The label comes back through the out pointer, so that a long
// translation can be fitted to one line within the cell.
engine::ui::Button& Small(GameObject& parent, const std::string& name, const LabelText& text, Vector2 at,
                          const FormStyle::ButtonColors& colors = FormStyle::Blue)
{
    engine::ui::Text* label = nullptr;
    engine::ui::Button& b = B::Button(parent, name, text, B::Top, at, {CellW, CellH}, colors, &label);
    if (label) B::FitOneLine(*label);
    return b;
}
} // namespace

void DebugDialog::BuildLayout(GameObject& root)
{
    root.SetName("DebugDialog");
    // The component is added before any child is built, because the steps below store their
    // widgets in its fields and bind clicks to it.
    auto& dialog = root.AddComponent<DebugDialog>();
    B::DimMask(root);
    GameObject& panel = B::DialogPanel(root, {Width, 1700}, DebugTexts::Title);
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &DebugDialog::OnClickClose);

    // The parameter, with its steps either side.
    RoundedBox& box = B::Box(panel, "Field", B::Top, {0, -120}, {360, 96}, Color::white(),
                             Color::FromBytes(236, 236, 236), 20);
    box.borderWidth = 4;
    box.borderColor = FormStyle::Ink;
    auto& field = box.GetGameObject().AddComponent<engine::ui::InputField>();
    field.targetGraphic = &box;
    // Decimals are let through for AddCoin, the one command that reads a decimal; the others get 0
    // for a text such as 12.5.
    field.contentType = engine::ui::InputField::ContentType::DecimalNumber;
    field.textComponent = &B::Label(box.GetGameObject(), "Text", LabelText::None(), 48, FormStyle::Ink,
                                    TextAnchor::MiddleCenter, B::Centre, {0, 0}, {330, 90}, true);
    dialog.paramsField = &field;
    // The inner and outer steps are 130 apart and 110 wide, which leaves a gap of 20.
    const struct
    {
        const char* mark;
        int count;
        float x;
    } steps[] = {{"-10", -10, -400}, {"-1", -1, -270}, {"+1", 1, 270}, {"+10", 10, 400}};
    for (const auto& s : steps)
    {
        engine::ui::Button& b = B::Button(panel, std::string("Step") + s.mark, LabelText::Mark(s.mark),
                                          B::Top, {s.x, -120}, {110, 96}, FormStyle::Green);
        const Ref<DebugDialog> self(&dialog);
        // Copied out because the closure outlives the steps table, which ends with this call.
        const int count = s.count;
        b.onClick.AddListener(
            [self, count]
            {
                if (DebugDialog* d = self.Get()) d->OnClickParamBtn(count);
            });
    }

    // One button per command, in the handler's order.
    GameObject& commands = B::Child(panel, "Commands");
    B::Fill(commands);
    dialog.paramsBtnRoot = &commands.GetTransform();
    // The same index picks the command and its label, so Cmds and DebugTexts::Commands must keep
    // equal length and order; a command without a label would read past the end of the labels. The
    // 11 commands take four rows with one cell free. A fifth row would start at -698 and overlap
    // the switch at -730.
    for (std::size_t i = 0; i < DebugHandler::Cmds.size(); ++i)
    {
        engine::ui::Button& b = Small(commands, std::string("Cmd") + std::to_string(i),
                                      DebugTexts::Commands[i], Cell(static_cast<int>(i), 3, -250));
        const Ref<DebugDialog> self(&dialog);
        // The click carries the command's key, not its position, so reordering the grid cannot
        // change what a button sends.
        const std::string cmd = DebugHandler::Cmds[i];
        b.onClick.AddListener(
            [self, cmd]
            {
                if (DebugDialog* d = self.Get()) d->OnSendCmd(cmd);
            });
    }

    // The switch of this run: rewarded adverts skipped and granted at once.
    GameObject& statuses = B::Child(panel, "Statuses");
    B::Fill(statuses);
    dialog.statusBtnRoot = &statuses.GetTransform();
    {
        // The label starts without a text because the wording depends on the switch; it goes to
        // the status button as groupText, next to the on and off texts.
        engine::ui::Text* label = nullptr;
        engine::ui::Button& b = B::Button(statuses, "SkipRewardedAds", LabelText::None(), B::Top, {0, -730},
                                          {620, CellH}, FormStyle::Blue, &label);
        auto& status = b.GetGameObject().AddComponent<DebugStatusButton>();
        status.btn = &b;
        status.btnImage = b.targetGraphic;
        status.groupText = label;
        const Ref<DebugDialog> self(&dialog);
        // Init stays behind the three assignments above, so that the button has its widgets before
        // it gets its data and click handler.
        status.Init(DebugStatusData::Create(&CPAdManager::SkipRewardedAds, &CPAdManager::SetSkipRewardedAds,
                                            DebugTexts::SkipOn, DebugTexts::SkipOff),
                    [self](DebugStatusData& data)
                    {
                        // The new value is worked out from the getter at the moment of the click,
                        // so a change made elsewhere in the meantime is taken into account.
                        if (data.Get && data.Set) data.Set(!data.Get());
                        // The refresh follows the write, so that it can read the new value. The
                        // write itself does not depend on the dialog still being there.
                        if (DebugDialog* d = self.Get()) d->RefreshStatusButtons();
                    });
        dialog.debugStatusButtons.push_back(&status);
    }

    // The direct buttons and the screens that no flow opens.
    const struct
    {
        const char* name;
        LabelText text;
        // One pointer type serves the whole table, so an entry must be a DebugDialog method that
        // takes nothing and returns nothing.
        void (DebugDialog::*click)();
    } direct[] = {
        {"AddStar", DebugTexts::AddStar, &DebugDialog::AddStar},
        {"Sleep", DebugTexts::Sleep, &DebugDialog::Sleep},
        {"SetSignDay", DebugTexts::SetSignDay, &DebugDialog::OnClickSetSignDay},
        {"AwardBox", DebugTexts::AwardBox, &DebugDialog::ShowAwardBox},
        {"GeneralReward", DebugTexts::GeneralReward, &DebugDialog::ShowGeneralReward},
        {"VideoAdvert", DebugTexts::VideoAdvert, &DebugDialog::ShowVideoAdvert},
        {"PriceSpin", DebugTexts::PriceSpin, &DebugDialog::ShowPriceSpin},
        {"ScratchCard", DebugTexts::ScratchCard, &DebugDialog::ShowScratchCard},
    };
    // The count runs on after the loop: the eight entries take cells 0 to 7 and the A/B test
    // button takes cell 8, the last of the third row.
    int index = 0;
    for (const auto& d : direct)
        Bind(Small(panel, d.name, d.text, Cell(index++, 3, -860), FormStyle::Green), dialog, d.click);

    // The A/B tests (in builds that can force a group).
    GameObject& ab = B::Child(panel, "ABTestPanel");
    B::Place(ab, B::Top, {0, -1100}, {Width - 60, 420});
#ifndef NDEBUG
    ab.AddComponent<DebugABTestPanel>();
#endif
    // Set in both kinds of build, so the button below has a panel to toggle even where the test
    // component is left out.
    dialog.abTestPanel = &ab.GetTransform();
    engine::ui::Button& showAb = Small(panel, "ShowABTests", DebugTexts::ABTests, Cell(index++, 3, -860));
    {
        const Ref<DebugDialog> self(&dialog);
        showAb.onClick.AddListener(
            [self]
            {
                DebugDialog* d = self.Get();
                engine::Transform* p = d ? d->abTestPanel.Get() : nullptr;
                // ActiveSelf is the panel's own flag, so each click asks for the opposite of what
                // the panel was last set to.
                if (p) d->OnClickABTestShowButton(!p->GetGameObject().ActiveSelf());
            });
    }

    dialog.answerText = &B::Label(panel, "Answer", LabelText::None(), 38, Color::FromBytes(200, 60, 40),
                                  TextAnchor::MiddleCenter, B::Bottom, {0, 190}, {Width - 80, 110}, true);
    // The two counters share a line: their centres are 440 apart and each is 440 wide, so they
    // meet in the middle without overlapping.
    dialog.DebugInterAdCountTxt = &B::Label(panel, "InterstitialCount", LabelText::None(), 34, FormStyle::Ink,
                                            TextAnchor::MiddleLeft, B::Bottom, {-220, 80}, {440, 60});
    dialog.DebugSlapFaceCountTxt = &B::Label(panel, "SlapCount", LabelText::None(), 34, FormStyle::Ink,
                                             TextAnchor::MiddleRight, B::Bottom, {220, 80}, {440, 60});
}

} // namespace Quindle
