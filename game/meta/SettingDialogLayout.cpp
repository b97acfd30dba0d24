// The settings dialog's layout: three switch rows, the web pages, the version line and the hidden identifier
// area.
#include "engine/ui/Toggle.h"
#include "game/meta/SettingDialog.h"
#include "game/meta/debug/TappetBackDoorUI.h"
#include "game/services/forms/ServiceLayout.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;
using ServiceLayout::Bind;
using ServiceLayout::Icon;

namespace
{
constexpr Vector2 PanelSize{900, 1180};
constexpr float RowWidth = 760;

// The green face of the "on" state with its knob and mark goes with the toggle: the toggle alone would fade
// the face's own box and leave its knob and mark over the grey track.
class SwitchFace : public engine::Component
{
public:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::GameObject> face;

protected:
    void LateUpdate() override
    {
        if (!toggle || !face) return;
        if (face->ActiveSelf() != toggle->GetIsOn()) face->SetActive(toggle->GetIsOn());
    }
};

// A switch: a grey track with its knob on the left, and the green track of the "on" state over it (shown
// while on) with its knob on the right.
engine::ui::Toggle& Switch(GameObject& row, const std::string& name)
{
    RoundedBox& track = B::Box(row, name, {1, 0.5f}, {-20, 0}, {190, 86}, Color::FromBytes(196, 190, 180),
                               Color::FromBytes(160, 152, 140), 43);
    track.borderWidth = 5;
    track.borderColor = Color::FromBytes(130, 120, 108);
    // The off state's knob and mark lie under the green track, which covers them while the switch is on.
    RoundedBox& offKnob = B::Box(track.GetGameObject(), "Knob", {0, 0.5f}, {8, 0}, {72, 72}, Color::white(),
                                 Color::FromBytes(230, 230, 230), 36);
    offKnob.shadowOffset = {0, -4};
    offKnob.raycastTarget = false;
    B::Title(track.GetGameObject(), "Mark", LabelText::Mark("O"), 40, {1, 0.5f}, {-44, 2}, {60, 80},
             Color::FromBytes(110, 100, 90, 230));
    RoundedBox& on = B::Box(track.GetGameObject(), "On", B::Centre, {0, 0}, {190, 86}, FormStyle::Green.top,
                            FormStyle::Green.bottom, 43);
    on.borderWidth = 5;
    on.borderColor = FormStyle::Green.edge;
    on.raycastTarget = false;
    B::Title(on.GetGameObject(), "Mark", LabelText::Mark("I"), 44, {0, 0.5f}, {46, 2}, {60, 80});
    RoundedBox& onKnob = B::Box(on.GetGameObject(), "Knob", {1, 0.5f}, {-8, 0}, {72, 72}, Color::white(),
                                Color::FromBytes(230, 230, 230), 36);
    onKnob.shadowOffset = {0, -4};
    onKnob.raycastTarget = false;
    auto& toggle = track.GetGameObject().AddComponent<engine::ui::Toggle>();
    toggle.targetGraphic = &track;
    toggle.graphic = &on;
    toggle.toggleTransition = engine::ui::Toggle::ToggleTransition::None;
    auto& face = track.GetGameObject().AddComponent<SwitchFace>();
    face.toggle = &toggle;
    face.face = &on.GetGameObject();
    return toggle;
}

engine::ui::Toggle& SwitchRow(GameObject& panel, const std::string& name, float y, const char* icon,
                              Color flat, TextId text)
{
    RoundedBox& row = B::Box(panel, name, B::Top, {0, y}, {RowWidth, 130},
                             Color::FromBytes(255, 255, 255, 200), Color::FromBytes(255, 246, 228, 200), 30);
    row.borderWidth = 4;
    row.borderColor = Color::FromBytes(236, 196, 140);
    row.raycastTarget = false;
    RoundedBox& halo = B::Box(row.GetGameObject(), "IconBack", {0, 0.5f}, {24, 0}, {100, 100},
                              Color::FromBytes(255, 226, 170), Color::FromBytes(255, 196, 110), 50);
    halo.raycastTarget = false;
    Icon(halo.GetGameObject(), "Icon", icon, B::Centre, {0, 0}, 76, flat);
    engine::ui::Text& label = B::Label(row.GetGameObject(), "Label", text, 46, FormStyle::Ink,
                                       TextAnchor::MiddleLeft, {0, 0.5f}, {150, 0}, {360, 110}, true);
    B::FitOneLine(label);
    return Switch(row.GetGameObject(), "Switch");
}

engine::ui::Button& LinkButton(GameObject& panel, const std::string& name, TextId text, Vector2 position)
{
    return B::Button(panel, name, text, B::Top, position, {360, 110}, FormStyle::Blue);
}
} // namespace

void SettingDialog::BuildLayout(GameObject& root)
{
    root.SetName("SettingDialog");
    auto& dialog = root.AddComponent<SettingDialog>();
    GameObject& panel = B::DialogBase(root, dialog, PanelSize, TextId{56000});
    dialog.closeButton = &B::CloseButton(panel, "CloseButton");

    dialog.soundToggle =
        &SwitchRow(panel, "Sound", -210, "sound", Color::FromBytes(255, 150, 60), TextId{56001});
    dialog.musicToggle =
        &SwitchRow(panel, "Music", -360, "music", Color::FromBytes(120, 110, 240), TextId{56002});
    dialog.shakeToggle =
        &SwitchRow(panel, "Vibration", -510, "vibrate", Color::FromBytes(80, 180, 120), TextId{56003});

    dialog.ppButton = &LinkButton(panel, "PrivacyPolicy", TextId{56004}, {-190, -700});
    dialog.eulaButton = &LinkButton(panel, "UserLicence", TextId{56005}, {190, -700});
    dialog.contactUsButton =
        &B::Button(panel, "ContactUs", TextId{56006}, B::Top, {0, -850}, {560, 120}, FormStyle::Green);
    dialog.restoreButton =
        &B::Button(panel, "Restore", TextId{56007}, B::Top, {0, -850}, {560, 120}, FormStyle::Blue);
    dialog.debugButton =
        &B::Button(panel, "Debug", LabelText::Mark(""), {0, 0}, {90, 70}, {150, 80}, FormStyle::Red);
    dialog.versionText = &B::Label(panel, "Version", LabelText::None(), 34, Color::FromBytes(150, 120, 96),
                                   TextAnchor::MiddleCenter, B::Bottom, {0, 46}, {700, 60});
    // The identifier area: nothing to see, the panel's upper left corner beside the ribbon's end and above
    // the first row.
    RoundedBox& identifier =
        B::Box(panel, "Identifier", {0, 1}, {0, 0}, {150, 140}, Color::clear(), Color::clear(), 0);
    auto& identifierButton = identifier.GetGameObject().AddComponent<engine::ui::Button>();
    identifierButton.targetGraphic = &identifier;
    identifierButton.transition = engine::ui::Selectable::Transition::None;
    dialog.identifierButton = &identifierButton;
    // The developer panel's back door: quick taps on the version line (nothing in a player's run).
    auto& backDoor = dialog.versionText->GetGameObject().AddComponent<engine::ui::Button>();
    backDoor.targetGraphic = dialog.versionText.Get();
    backDoor.transition = engine::ui::Selectable::Transition::None;
    backDoor.onClick.AddListener([] { TappetBackDoorUI::OnQuickClick(); });
}

} // namespace Quindle
