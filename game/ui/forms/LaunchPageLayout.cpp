// The launch page's layout: the logo over a sky, the launch bar and the consent panel of a first start.
#include "game/ui/forms/LaunchPage.h"
#include "game/ui/widgets/HyperlinkText.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UITTFLocalization.h"
#include "game/ui/UITextLocalization.h"
#include "game/ui/effects/LocalizedObjects.h"
#include "game/ui/effects/RebuildLayoutOnEnable.h"
#include "game/ui/effects/SmallEffects.h"

namespace Quindle
{

using namespace FormLayout;

// Builds the launch page's template in one pass: sky, logo and tagline, launch bar, then the
// consent panel. Each part the page needs later is stored in one of its refs, and LaunchPage works
// through these at run time to show the bar or the consent, advance the bar and move texts from
// the first consent line to the second. Taps on the links and the play button come back to the
// page through listeners that share one Ref. The policy texts must be created in reading order,
// because the wrapping takes the last child first.
void LaunchPage::BuildLayout(GameObject& root)
{
    root.SetName("UILaunchPage");
    auto& page = root.AddComponent<LaunchPage>();
    GameObject& bg = B::Background(root, Color::FromBytes(112, 214, 255), Color::FromBytes(40, 110, 214));
    B::Bubble(bg, {0.15f, 0.85f}, {0, 0}, 260, 0.14f);
    B::Bubble(bg, {0.9f, 0.7f}, {0, 0}, 180, 0.12f);
    B::Bubble(bg, {0.8f, 0.25f}, {0, 0}, 320, 0.10f);
    B::Bubble(bg, {0.1f, 0.3f}, {0, 0}, 140, 0.12f);

    GameObject& logo = B::Child(root, "Logo");
    B::Place(logo, {0.5f, 0.62f}, {0, 0}, {900, 700});
    B::Sweet(logo, {-190, 150}, 210, Color::FromBytes(255, 96, 110), Color::FromBytes(196, 30, 60));
    B::Sweet(logo, {0, 200}, 250, Color::FromBytes(255, 214, 64), Color::FromBytes(226, 140, 10));
    B::Sweet(logo, {190, 150}, 210, Color::FromBytes(112, 230, 110), Color::FromBytes(30, 150, 60));
    B::Title(logo, "Title", TextId{50000}, 170, B::Centre, {0, -60}, {900, 220},
             Color::FromBytes(20, 60, 150, 235));
    // The tagline, laid out for the scripts that need it: Thai with room above and below its letters for
    // its vowels and tones, Japanese a touch smaller so that its wide characters keep to one line; every
    // other language takes the English one.
    GameObject& taglines = B::Child(logo, "Tagline");
    B::Place(taglines, B::Centre, {0, -200}, {900, 70});
    const struct
    {
        framework::Language language;
        int size;
        float height;
    } looks[] = {{framework::Language::English, 44, 70},
                 {framework::Language::Thai, 42, 96},
                 {framework::Language::Japanese, 42, 70}};
    // The three variants stand at the same spot and would overlap if shown together, so each
    // carries its language in a LocalizationObjItem under the common parent.
    for (const auto& look : looks)
    {
        GameObject& go = B::Child(taglines, "Tagline_" + std::to_string(static_cast<int>(look.language)));
        // Only the height varies: the Thai box is 96 high, 26 more than its parent's 70.
        B::Place(go, B::Centre, {0, 0}, {900, look.height});
        go.AddComponent<LocalizationObjItem>().m_Language = look.language;
        auto& tagline = go.AddComponent<LocalizationText>();
        // Every variant uses the same key; the entries differ in size and height, not in which
        // text they ask for.
        tagline.KeyString = std::to_string(50001);
        tagline.fontSize = look.size;
        tagline.color = Color(1, 1, 1, 0.95f);
        tagline.alignment = TextAnchor::MiddleCenter;
        go.AddComponent<UITTFLocalization>();
        go.AddComponent<TextShadow>().color = Color(0.05f, 0.2f, 0.5f, 0.5f);
    }
    taglines.AddComponent<LocalizationObjGrounp>();

    // The launch bar.
    engine::ui::Graphic& track = B::Art(root, "Progress", "progress_frame", B::Bottom, {0, 250}, {780, 64},
                                        [](RoundedBox& box)
                                        {
                                            box.color = Color(0.02f, 0.12f, 0.3f, 0.55f);
                                            box.bottomColor = Color(0.02f, 0.12f, 0.3f, 0.7f);
                                            // Half of the track's height of 64, which makes the
                                            // ends full half circles.
                                            box.radius = 32;
                                            box.borderWidth = 5;
                                            box.borderColor = Color(1, 1, 1, 0.85f);
                                        });
    GameObject& fillArea = B::Child(track.GetGameObject(), "Fill Area");
    B::Fill(fillArea, {9, 9, 9, 9});
    engine::ui::Graphic& fillArt = B::Art(fillArea, "Fill", "progress_fill_gold", B::Centre, {0, 0}, {0, 0},
                                          [](RoundedBox& box)
                                          {
                                              box.color = Color::FromBytes(255, 236, 96);
                                              box.bottomColor = Color::FromBytes(255, 160, 20);
                                              // The fill area is inset by 9 on each side, so 64 -
                                              // 18 leaves a height of 46, and 23 is half of that:
                                              // the fill's ends follow the round ends of the
                                              // track.
                                              box.radius = 23;
                                          });
    GameObject& fill = fillArt.GetGameObject();
    // The art was created with a size of zero; this stretches it over the fill area.
    B::Fill(fill);
    fillArt.raycastTarget = false;
    auto& bar = track.GetGameObject().AddComponent<engine::ui::Slider>();
    bar.fillRect = &engine::ui::RectOf(fill);
    // The player watches the bar; it does not follow taps.
    bar.transition = engine::ui::Selectable::Transition::None;
    // This concerns the player's input only; the page still moves the bar from code with SetValue.
    bar.SetInteractable(false);
    track.raycastTarget = false;
    // The slider's own value is the launch progress: OnUpdate reads it, adds the frame's share and
    // writes it back. With a loadingTime of 4, a frame of 0.1 s adds 0.025, and the page finishes
    // at 0.99. Without this link Progress() stays 0 and the launch never finishes.
    page.m_Process = &bar;
    // The caption is a child of the track, so it is hidden and shown together with the bar.
    engine::ui::Text& loading =
        B::Label(track.GetGameObject(), "LoadingText", TextId{50002}, 46, Color::white(),
                 TextAnchor::MiddleCenter, B::Top, {0, 84}, {780, 70}, true);
    loading.GetGameObject().AddComponent<TextShadow>().color = Color(0.05f, 0.2f, 0.5f, 0.6f);
    page.loadingText = &loading;
    // The caption breathes while the bar fills.
    auto& breathe = loading.GetGameObject().AddComponent<ScaleOrAlphaCurve>();
    breathe.isAlpha = true;
    breathe.duration = 1.2f;
    breathe.interval = 0.2f;
    // The curve starts and ends at 1 and dips to 0.55 halfway, so one run joins the next without a
    // jump; the zero tangents make it ease in and out at each key.
    breathe.curve = std::make_shared<engine::AnimationCurve>(
        engine::AnimationCurve{{0, 1, 0, 0}, {0.5f, 0.55f, 0, 0}, {1, 1, 0, 0}});

    // The consent a new player gives once.
    constexpr float consentWidth = 1000;
    RoundedBox& consent = B::Box(root, "FirstLaunch", B::Bottom, {0, 110}, {consentWidth, 560},
                                 FormStyle::PanelTop, FormStyle::PanelBottom, 48);
    consent.borderWidth = 10;
    consent.borderColor = FormStyle::PanelEdge;
    consent.shadowOffset = {0, -16};
    // The page switches the whole consent through this object: OnInit hides it, OnOpen shows it
    // when the EULA setting is not yet true, and OnPlayButton hides it again.
    page.firstLaunch = &consent.GetGameObject();
    // The consent's lines are filled while it is hidden and measured for wrapping once it shows.
    consent.GetGameObject().AddComponent<RebuildLayoutOnEnable>();
    B::FitOneLine(B::Label(consent.GetGameObject(), "Welcome", TextId{50003}, 62, FormStyle::Ink,
                           TextAnchor::MiddleCenter, B::Top, {0, -40}, {900, 90}, true));
    // Each line of the consent sets its texts side by side and is as wide as they are.
    auto line = [&](const char* name, float y) -> GameObject&
    {
        GameObject& go = B::Child(consent.GetGameObject(), name);
        // The width, 1000 - 2 * 50 = 900, is only a start, as the fitter below replaces it with
        // the width of the texts.
        B::Place(go, B::Top, {0, y}, {consentWidth - 2 * LaunchPage::ConsentTextMargin, 60});
        // With the pivot at the top centre, a line that changes width grows equally to both sides
        // and its top edge stays at y.
        engine::ui::RectOf(go).SetPivot({0.5f, 1});
        auto& row = go.AddComponent<engine::ui::HorizontalLayoutGroup>();
        row.spacing = 10;
        row.childAlignment = TextAnchor::MiddleCenter;
        // Spare width must not be shared out among the texts, or the parts of the sentence would
        // drift apart.
        row.childForceExpandWidth = false;
        row.childForceExpandHeight = true;
        // OnUpdate relies on this fitted width: it compares it with the room in the card, so texts
        // 1040 wide against 900 start the wrapping.
        go.AddComponent<engine::ui::ContentSizeFitter>().horizontalFit =
            engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        return go;
    };
    // Both lines must be direct children of the consent box, because OnUpdate takes the card's
    // width from the first line's parent. The first covers -130 to -190 and the second starts at
    // -192, a gap of 2.
    GameObject& line1 = line("PolicyTextContainer", -130);
    // This line starts empty and gets texts only when the first one is too wide.
    GameObject& line2 = line("PolicyTextContainer_2", -192);
    page.policyTextContainer = &engine::ui::RectOf(line1);
    page.policyTextContainer_2 = &engine::ui::RectOf(line2);
    // The listeners below capture this handle and test it before each use instead of keeping a
    // plain reference to the page.
    const Ref<LaunchPage> self(&page);
    auto part = [&](const char* name, TextId text) -> engine::ui::Text&
    {
        return B::Label(line1, name, text, 36, FormStyle::Ink, TextAnchor::MiddleCenter, B::Centre, {0, 0},
                        {200, 60}, false);
    };
    // The pages' names are links of the line: tapped, they open their page in the policy panel.
    auto link = [&](const char* name, TextId text, const char* target) -> engine::ui::Text&
    {
        // The label has to be a HyperlinkText, so the object is put together here, with its look
        // and its localization components, instead of through B::Label.
        GameObject& go = B::Child(line1, name);
        B::Place(go, B::Centre, {0, 0}, {200, 60});
        auto& label = go.AddComponent<Pombrel::Game::UI::HyperlinkText>();
        label.fontSize = 36;
        label.color = FormStyle::Link;
        label.alignment = TextAnchor::MiddleCenter;
        label.fontStyle = engine::ui::FontStyle::Bold;
        label.raycastTarget = true;
        // The whole text is one link, and its target is what the listener receives. OnHrefClick
        // compares it with the two link constants, so "eula" leads to the user agreement; a target
        // that matches neither is opened as an address itself.
        label.wholeTextLink = target;
        label.AddHrefListener(
            [self](const std::string& href)
            {
                if (self) self->OnHrefClick(href);
            });
        go.AddComponent<UITTFLocalization>();
        go.AddComponent<UITextLocalization>().textId = text;
        return label;
    };
    // Creation order is child order, and so the order in the sentence. When the line is too wide,
    // OnUpdate moves the last child to the front of the second line: after two moves the first
    // line holds texts 1 to 3 and the second holds 4 and 5.
    page.policyText_1 = &part("PolicyText_1", TextId{50004});
    page.policyText_2 = &link("PolicyText_2", TextId{50005}, LaunchPage::UserLicenceLink);
    page.policyText_3 = &part("PolicyText_3", TextId{50006});
    page.policyText_4 = &link("PolicyText_4", TextId{50007}, LaunchPage::PrivacyPolicyLink);
    // OnUpdate also tests this ref before it wraps, so without it the line stays as it is.
    page.policyText_5 = &part("PolicyText_5", TextId{50008});
    // B::Button fills this pointer in through its last argument, so it may be read only after that
    // call.
    engine::ui::Text* playLabel = nullptr;
    engine::ui::Button& play = B::Button(consent.GetGameObject(), "PlayButton", TextId{50009}, B::Bottom,
                                         {0, 70}, {520, 150}, FormStyle::Green, &playLabel);
    // Accepting saves the EULA setting, swaps the consent for the bar and starts the progress, all
    // in OnPlayButton.
    play.onClick.AddListener(
        [self]
        {
            if (self) self->OnPlayButton();
        });
    page.playButton = &play;
    page.playText = playLabel;
}

} // namespace Quindle
