// Layouts of the launch page, the toast, the loading popup and cover, and the small dialogs.
#include "game/ui/UIFormTemplates.h"

#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/CheckNetwalkDialog.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/GlobalToast.h"
#include "game/ui/LaunchPage.h"
#include "game/ui/LoadingUI.h"
#include "game/ui/QuitGameDialog.h"
#include "game/ui/SelectionDialogUI.h"
#include "game/ui/UIAssets.h"
#include "game/ui/UILaunchCandy.h"

namespace Quindle
{

namespace
{
using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::ui::TextAnchor;
using B = FormBuilder;

// Builds seven forms in code and offers them to the UI as templates. Each build function takes a
// root object, names it, adds the form's component, then creates the parts and stores pointers to
// those the component keeps. A table pairs every form type with its asset name and build function:
// Forms lists the first two, and RegisterAll registers the functions under the names made by
// FormAssetName. Shared helpers draw the backgrounds, bubbles and sweets and set up the mask and
// panel of the dialogs.
constexpr Vector2 Centre{0.5f, 0.5f};
constexpr Vector2 Top{0.5f, 1};
constexpr Vector2 Bottom{0.5f, 0};

// A soft round light on a background.
void Bubble(GameObject& parent, Vector2 anchor, Vector2 position, float size, float alpha)
{
    // A corner radius of half the size turns the square into a circle. The lower colour has 0.4 of
    // the given alpha, so 0.14 at the top fades to 0.056 at the bottom.
    RoundedBox& b = B::Box(parent, "Bubble", anchor, position, {size, size}, Color(1, 1, 1, alpha),
                           Color(1, 1, 1, alpha * 0.4f), size * 0.5f);
    b.raycastTarget = false;
}

// A glossy sweet: a round body with a darker rim and a highlight.
void Sweet(GameObject& parent, Vector2 position, float size, Color body, Color rim)
{
    // All measures follow from size, so a sweet keeps its look at any scale: at 210 the radius is
    // 105, the rim 12.6 wide and the shadow 16.8 below.
    RoundedBox& s = B::Box(parent, "Sweet", Centre, position, {size, size}, body, rim, size * 0.5f);
    s.borderWidth = size * 0.06f;
    s.borderColor = rim;
    s.shadowOffset = {0, -size * 0.08f};
    s.shadowColor = Color(0, 0, 0, 0.25f);
    s.raycastTarget = false;
    // The highlight is a child of the body, anchored left of its middle and towards the top. At
    // size 210 it is 71.4 by 46.2 with a radius of 23.1, half its height, so its ends are fully
    // round.
    RoundedBox& shine =
        B::Box(s.GetGameObject(), "Shine", {0.35f, 0.7f}, {0, 0}, {size * 0.34f, size * 0.22f},
               Color(1, 1, 1, 0.85f), Color(1, 1, 1, 0.3f), size * 0.11f);
    shine.raycastTarget = false;
}

// Covers the whole root with a vertical gradient. The object is returned so that callers can put
// their bubbles inside it, where anchors such as {0.15, 0.85} are fractions of the full form.
GameObject& Background(GameObject& root, Color top, Color bottom)
{
    GameObject& go = B::Child(root, "Background");
    B::Fill(go);
    auto& bg = go.AddComponent<RoundedBox>();
    // Square corners, because rounded ones would leave gaps at the corners of the form.
    bg.radius = 0;
    bg.gradient = true;
    bg.color = top;
    bg.bottomColor = bottom;
    return go;
}

void BuildLaunchPage(GameObject& root)
{
    root.SetName("UILaunchPage");
    // The component is added before the parts, since the pointers to them are stored in it as they
    // are made.
    auto& page = root.AddComponent<LaunchPage>();
    GameObject& bg = Background(root, Color::FromBytes(112, 214, 255), Color::FromBytes(40, 110, 214));
    Bubble(bg, {0.15f, 0.85f}, {0, 0}, 260, 0.14f);
    Bubble(bg, {0.9f, 0.7f}, {0, 0}, 180, 0.12f);
    Bubble(bg, {0.8f, 0.25f}, {0, 0}, 320, 0.10f);
    Bubble(bg, {0.1f, 0.3f}, {0, 0}, 140, 0.12f);

    GameObject& logo = B::Child(root, "Logo");
    B::Place(logo, {0.5f, 0.62f}, {0, 0}, {900, 700});
    Sweet(logo, {-190, 150}, 210, Color::FromBytes(255, 96, 110), Color::FromBytes(196, 30, 60));
    Sweet(logo, {0, 200}, 250, Color::FromBytes(255, 214, 64), Color::FromBytes(226, 140, 10));
    Sweet(logo, {190, 150}, 210, Color::FromBytes(112, 230, 110), Color::FromBytes(30, 150, 60));
    B::Title(logo, "Title", "Quindle", 170, Centre, {0, -60}, {900, 220}, Color::FromBytes(20, 60, 150, 235));
    engine::ui::Text& tagline =
        B::Label(logo, "Tagline", "Build your empire. Match your way up.", 44, Color(1, 1, 1, 0.95f),
                 TextAnchor::MiddleCenter, Centre, {0, -200}, {900, 70});
    tagline.GetGameObject().AddComponent<TextShadow>().color = Color(0.05f, 0.2f, 0.5f, 0.5f);

    // The launch bar.
    engine::ui::Graphic& track = B::Art(root, "Progress", "progress_frame", Bottom, {0, 250}, {780, 64},
                                        [](RoundedBox& box)
                                        {
                                            // Art returns a plain Graphic, so settings that belong
                                            // to RoundedBox are made in this callback; only what a
                                            // Graphic has, such as raycastTarget, is set on the
                                            // result.
                                            box.color = Color(0.02f, 0.12f, 0.3f, 0.55f);
                                            box.bottomColor = Color(0.02f, 0.12f, 0.3f, 0.7f);
                                            box.radius = 32;
                                            box.borderWidth = 5;
                                            box.borderColor = Color(1, 1, 1, 0.85f);
                                        });
    GameObject& fillArea = B::Child(track.GetGameObject(), "Fill Area");
    // The inset of 9 on every side leaves room for the frame: a track 64 high keeps 46 for the
    // fill, and the fill's radius of 23 is half of that. Change the track height, the inset and
    // both radii together.
    B::Fill(fillArea, {9, 9, 9, 9});
    engine::ui::Graphic& fillArt = B::Art(fillArea, "Fill", "progress_fill_gold", Centre, {0, 0}, {0, 0},
                                          [](RoundedBox& box)
                                          {
                                              box.color = Color::FromBytes(255, 236, 96);
                                              box.bottomColor = Color::FromBytes(255, 160, 20);
                                              box.radius = 23;
                                          });
    GameObject& fill = fillArt.GetGameObject();
    // The fill was created with size zero and gets its extent here, by stretching over the fill
    // area.
    B::Fill(fill);
    fillArt.raycastTarget = false;
    auto& bar = track.GetGameObject().AddComponent<engine::ui::Slider>();
    // The slider resizes this rect as its value changes, so it must be the inner fill and not the
    // frame that carries the slider.
    bar.fillRect = &engine::ui::RectOf(fill);
    // The player watches the bar; it does not follow taps.
    bar.transition = engine::ui::Selectable::Transition::None;
    bar.SetInteractable(false);
    track.raycastTarget = false;
    page.m_Process = &bar;
    // The label is a child of the track, anchored to its top edge and raised by 84, so it stays
    // above the bar wherever the bar is placed.
    engine::ui::Text& loading =
        B::Label(track.GetGameObject(), "LoadingText", "Loading...", 46, Color::white(),
                 TextAnchor::MiddleCenter, Top, {0, 84}, {780, 70}, true);
    loading.GetGameObject().AddComponent<TextShadow>().color = Color(0.05f, 0.2f, 0.5f, 0.6f);
    page.loadingText = &loading;

    // The consent a new player gives once.
    RoundedBox& consent = B::Box(root, "FirstLaunch", Bottom, {0, 110}, {1000, 560}, FormStyle::PanelTop,
                                 FormStyle::PanelBottom, 48);
    consent.borderWidth = 10;
    consent.borderColor = FormStyle::PanelEdge;
    consent.shadowOffset = {0, -16};
    // The page keeps the whole consent panel as one object; the texts, links and play button are
    // all below it and are shown or hidden with it.
    page.firstLaunch = &consent.GetGameObject();
    B::Label(consent.GetGameObject(), "Welcome", "Welcome to Quindle!", 62, FormStyle::Ink,
             TextAnchor::MiddleCenter, Top, {0, -40}, {900, 90}, true);
    // Each line of the consent sets its texts side by side and is as wide as they are.
    auto line = [&](const char* name, float y) -> GameObject&
    {
        GameObject& go = B::Child(consent.GetGameObject(), name);
        B::Place(go, Top, {0, y}, {900, 60});
        // With the pivot at the top centre, y is the line's top edge and a changing width grows
        // evenly to both sides. The first line runs from -130 to -190, so the second one at -192
        // clears it by 2.
        engine::ui::RectOf(go).SetPivot({0.5f, 1});
        auto& row = go.AddComponent<engine::ui::HorizontalLayoutGroup>();
        row.spacing = 10;
        row.childAlignment = TextAnchor::MiddleCenter;
        // Spare width is not shared out among the texts, which would pull them apart; the full
        // height is, so all of them are centred on the same line.
        row.childForceExpandWidth = false;
        row.childForceExpandHeight = true;
        // Only the width is fitted, which makes the 900 given above a starting value; the height
        // of 60 stays.
        go.AddComponent<engine::ui::ContentSizeFitter>().horizontalFit =
            engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        return go;
    };
    GameObject& line1 = line("PolicyTextContainer", -130);
    // Starts without texts, as the five parts below all go into the first line. The page holds
    // both rows.
    GameObject& line2 = line("PolicyTextContainer_2", -192);
    page.policyTextContainer = &engine::ui::RectOf(line1);
    page.policyTextContainer_2 = &engine::ui::RectOf(line2);
    // The listeners run long after this function has returned, so they capture this reference by
    // value and test it before each call; it is empty once the page is destroyed.
    const Ref<LaunchPage> self(&page);
    auto part = [&](const char* name, const char* text, bool link) -> engine::ui::Text&
    {
        // The link flag picks the colour here and is passed on to Label as well, but it makes
        // nothing clickable; that happens in the loop further down.
        engine::ui::Text& t = B::Label(line1, name, text, 36, link ? FormStyle::Link : FormStyle::Ink,
                                       TextAnchor::MiddleCenter, Centre, {0, 0}, {200, 60}, link);
        return t;
    };
    page.policyText_1 = &part("PolicyText_1", "I accept the", false);
    engine::ui::Text& eula = part("PolicyText_2", "User Licence", true);
    page.policyText_2 = &eula;
    page.policyText_3 = &part("PolicyText_3", "and the", false);
    engine::ui::Text& privacy = part("PolicyText_4", "Privacy Policy", true);
    page.policyText_4 = &privacy;
    page.policyText_5 = &part("PolicyText_5", "of Quindle.", false);
    // Pairs each link text with the page method it opens, so both links get the same set-up.
    // Another link needs one more pair here.
    for (auto [text, open] : {std::pair{&eula, &LaunchPage::OnEULA}, std::pair{&privacy, &LaunchPage::OnPP}})
    {
        // The text is the only graphic on the link's object, so without this the button would have
        // nothing to receive the tap.
        text->raycastTarget = true;
        auto& link = text->GetGameObject().AddComponent<engine::ui::Button>();
        link.transition = engine::ui::Selectable::Transition::None;
        // The loop's names end with each pass, so the listener takes its own copy of the method
        // pointer.
        link.onClick.AddListener(
            [self, open = open]
            {
                if (self) (self.Get()->*open)();
            });
    }
    // Button receives the address of this pointer to hand back the label it creates, so playLabel
    // is read only after that call.
    engine::ui::Text* playLabel = nullptr;
    engine::ui::Button& play = B::Button(consent.GetGameObject(), "PlayButton", "PLAY", Bottom, {0, 70},
                                         {520, 150}, FormStyle::Green, &playLabel);
    play.onClick.AddListener(
        [self]
        {
            if (self) self->OnPlayButton();
        });
    page.playButton = &play;
    page.playText = playLabel;
}

void BuildToast(GameObject& root)
{
    // The text starts empty and is reached later through textLab, so this layout only fixes where
    // a message appears and how large it may get.
    root.SetName("GlobalToast");
    auto& toast = root.AddComponent<GlobalToast>();
    // The toast lets taps through to what is under it.
    root.AddComponent<engine::ui::CanvasGroup>().blocksRaycasts = false;
    engine::ui::Graphic& pill = B::Art(root, "Background", "toast_bg", Centre, {0, -260}, {920, 150},
                                       [](RoundedBox& box)
                                       {
                                           box.color = Color(0.08f, 0.06f, 0.05f, 0.82f);
                                           box.bottomColor = Color(0.02f, 0.02f, 0.02f, 0.88f);
                                           // Half the height of 150, which gives the toast fully
                                           // round ends.
                                           box.radius = 75;
                                           box.borderWidth = 4;
                                           box.borderColor = Color(1, 1, 1, 0.25f);
                                       });
    engine::ui::Text& text = B::Label(pill.GetGameObject(), "Text", "", 46, Color::white(),
                                      TextAnchor::MiddleCenter, Centre, {0, 0}, {860, 130});
    // The font size is chosen between 26 and 46 to fit the 860 by 130 box, so a long message
    // shrinks before it runs out of room. A short one shows at 46.
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 26;
    text.resizeTextMaxSize = 46;
    toast.textLab = &text;
}

void BuildLoadingUI(GameObject& root)
{
    root.SetName("LoadingUI");
    auto& dialog = root.AddComponent<LoadingUI>();
    RoundedBox& mask = B::DimMask(root);
    // Only the alpha is replaced; the mask keeps the rest of the colour that DimMask gave it.
    mask.color.a = 0.5f;
    dialog.maskBg = &mask;
    RoundedBox& panel = B::Box(root, "Panel", Centre, {0, 0}, {380, 400}, Color(0.1f, 0.08f, 0.2f, 0.85f),
                               Color(0.05f, 0.04f, 0.12f, 0.9f), 56);
    panel.borderWidth = 5;
    panel.borderColor = Color(1, 1, 1, 0.3f);
    dialog.panel = &panel.GetTransform();
    GameObject& ring = B::Child(panel.GetGameObject(), "Loading");
    // Raised 40 above the panel's centre to leave room for the label along the bottom edge.
    B::Place(ring, Centre, {0, 40}, {200, 200});
    auto& dots = ring.AddComponent<LoadingRing>();
    dots.color = Color::FromBytes(255, 214, 64);
    dots.dotRadius = 18;
    // The form keeps the ring's transform apart from the panel's, so that the ring can be moved or
    // turned without the panel and its label.
    dialog.loading = &ring.GetTransform();
    B::Label(panel.GetGameObject(), "Text", "Loading...", 42, Color::white(), TextAnchor::MiddleCenter,
             Bottom, {0, 30}, {360, 70}, true);
}

// A full cover and not a dialog: it has a background over the whole form in place of a mask and
// panel. The sweets, the ring and the text are anchored at heights of 0.58, 0.32 and 0.22 of the
// form, so their spacing follows the screen's height.
void BuildLaunchCandy(GameObject& root)
{
    root.SetName("UILaunchCandy");
    auto& cover = root.AddComponent<UILaunchCandy>();
    GameObject& bg = Background(root, Color::FromBytes(255, 150, 200), Color::FromBytes(150, 70, 210));
    Bubble(bg, {0.2f, 0.8f}, {0, 0}, 300, 0.12f);
    Bubble(bg, {0.85f, 0.35f}, {0, 0}, 240, 0.1f);
    GameObject& sweets = B::Child(root, "Sweets");
    B::Place(sweets, {0.5f, 0.58f}, {0, 0}, {800, 400});
    // The four sweets form a shallow arch, with the inner two 40 higher. At 170 wide the inner
    // ones, with centres 150 apart, overlap by 20.
    Sweet(sweets, {-230, 0}, 170, Color::FromBytes(255, 96, 110), Color::FromBytes(196, 30, 60));
    Sweet(sweets, {-75, 40}, 170, Color::FromBytes(255, 214, 64), Color::FromBytes(226, 140, 10));
    Sweet(sweets, {75, 40}, 170, Color::FromBytes(112, 230, 110), Color::FromBytes(30, 150, 60));
    Sweet(sweets, {230, 0}, 170, Color::FromBytes(90, 170, 255), Color::FromBytes(30, 90, 200));
    GameObject& ring = B::Child(root, "Loading");
    B::Place(ring, {0.5f, 0.32f}, {0, 0}, {170, 170});
    auto& dots = ring.AddComponent<LoadingRing>();
    dots.color = Color::white();
    cover.loading = &ring.GetTransform();
    B::Title(root, "Text", "Loading...", 64, {0.5f, 0.22f}, {0, 0}, {800, 100},
             Color::FromBytes(110, 30, 120, 230));
}

// A dialog with a panel and title; returns the panel.
template <typename T>
GameObject& DialogBase(GameObject& root, T& dialog, Vector2 size, const std::string& title)
{
    // Works for any dialog type whose maskBg and panel accept these pointers, with no common base
    // class needed. The caller adds its content to the returned panel, so that it moves with the
    // panel.
    RoundedBox& mask = B::DimMask(root);
    dialog.maskBg = &mask;
    GameObject& panel = B::DialogPanel(root, size, title);
    dialog.panel = &panel.GetTransform();
    return panel;
}

void BuildSelectionDialog(GameObject& root)
{
    root.SetName("SelectionDialog");
    auto& dialog = root.AddComponent<SelectionDialogUI>();
    GameObject& panel = DialogBase(root, dialog, {920, 900}, "Notice");
    // The radius of 125 makes a circle of the 250 square, and the icon of 200 inside it leaves a
    // margin of 25 on each side.
    RoundedBox& halo = B::Box(panel, "IconBack", Top, {0, -150}, {250, 250}, Color::FromBytes(255, 226, 160),
                              Color::FromBytes(255, 200, 110), 125);
    halo.raycastTarget = false;
    GameObject& icon = B::Child(halo.GetGameObject(), "Icon");
    B::Place(icon, Centre, {0, 0}, {200, 200});
    // No picture is set here; the dialog reaches the image through iconImage. With the aspect
    // preserved, a picture that is not square is fitted into the 200 by 200 area and not
    // stretched.
    auto& image = icon.AddComponent<engine::ui::Image>();
    image.preserveAspect = true;
    image.color = Color(1, 1, 1, 1);
    image.raycastTarget = false;
    dialog.iconImage = &image;
    engine::ui::Text& des = B::Label(panel, "Description", "", 46, FormStyle::Ink, TextAnchor::MiddleCenter,
                                     Centre, {0, -60}, {780, 220});
    dialog.desText = &des;
    const Ref<SelectionDialogUI> self(&dialog);
    engine::ui::Text* noLabel = nullptr;
    engine::ui::Text* yesLabel = nullptr;
    // The buttons sit 200 to either side of the middle and are 340 wide, which leaves 60 between
    // them and 90 to each edge of the 920 panel.
    B::Button(panel, "NoButton", "No", Bottom, {-200, 70}, {340, 140}, FormStyle::Red, &noLabel)
        .onClick.AddListener(
            [self]
            {
                if (self) self->OnClickNo();
            });
    B::Button(panel, "YesButton", "Yes", Bottom, {200, 70}, {340, 140}, FormStyle::Green, &yesLabel)
        .onClick.AddListener(
            [self]
            {
                if (self) self->OnClickYes();
            });
    // Read after both Button calls, which fill these pointers; the dialog can then change the
    // wording of its answers.
    dialog.noText = noLabel;
    dialog.yesText = yesLabel;
}

void BuildCheckNetwork(GameObject& root)
{
    root.SetName("CheckNetwork");
    auto& dialog = root.AddComponent<CheckNetwalkDialog>();
    GameObject& panel = DialogBase(root, dialog, {920, 820}, "No Connection");
    RoundedBox& sign = B::Box(panel, "Sign", Top, {0, -150}, {220, 220}, Color::FromBytes(255, 120, 100),
                              Color::FromBytes(220, 60, 50), 110);
    // Like the other decorations, the sign takes no taps. Its exclamation mark is a child, so the
    // two stay together.
    sign.borderWidth = 9;
    sign.borderColor = Color::white();
    sign.raycastTarget = false;
    B::Title(sign.GetGameObject(), "Mark", "!", 150, Centre, {0, 6}, {220, 220},
             Color::FromBytes(140, 20, 20, 230));
    B::Label(panel, "Message", "Your connection seems to be lost.\nPlease check your network and try again.",
             44, FormStyle::Ink, TextAnchor::MiddleCenter, Centre, {0, -70}, {800, 200});
    // No listener is added here, unlike in the other dialogs; the button is only handed to the
    // dialog through btnTry.
    dialog.btnTry = &B::Button(panel, "TryButton", "Try Again", Bottom, {0, 70}, {480, 140}, FormStyle::Blue);
}

void BuildQuitGameDialog(GameObject& root)
{
    root.SetName("QuitGameDialog");
    auto& dialog = root.AddComponent<QuitGameDialog>();
    GameObject& panel = DialogBase(root, dialog, {920, 820}, "Quit Level?");
    const Ref<QuitGameDialog> self(&dialog);
    // Close, Quit and Play On each call a method of their own on the dialog, so what leaving or
    // staying means is decided there and not in this layout.
    B::CloseButton(panel, "CloseButton")
        .onClick.AddListener(
            [self]
            {
                if (self) self->OnCloseBtnClick();
            });
    engine::ui::Graphic& heart = B::Art(panel, "Life", "heart", Top, {0, -140}, {220, 220},
                                        [](RoundedBox& box)
                                        {
                                            box.color = Color::FromBytes(255, 110, 140);
                                            box.bottomColor = Color::FromBytes(220, 40, 80);
                                            box.radius = 110;
                                            box.borderWidth = 8;
                                            box.borderColor = Color::white();
                                        });
    heart.raycastTarget = false;
    // Placed inside the heart and raised by 8, so it follows the heart if that is moved.
    B::Title(heart.GetGameObject(), "Minus", "-1", 84, Centre, {0, 8}, {220, 220},
             Color::FromBytes(140, 10, 40, 230));
    B::Label(panel, "Message", "If you leave now, you will lose a life.", 46, FormStyle::Ink,
             TextAnchor::MiddleCenter, Centre, {0, -60}, {800, 160});
    B::Button(panel, "QuitButton", "Quit", Bottom, {-200, 70}, {340, 140}, FormStyle::Red)
        .onClick.AddListener(
            [self]
            {
                if (self) self->OnConfirmBtnClick();
            });
    B::Button(panel, "ContinueButton", "Play On", Bottom, {200, 70}, {340, 140}, FormStyle::Green)
        .onClick.AddListener(
            [self]
            {
                if (self) self->OnContinueBtnClick();
            });
}

struct Builder
{
    UIFormType form;
    const char* assetName;
    // A plain function pointer is enough, as the build functions keep no state and get all they
    // need from the root.
    void (*build)(GameObject&);
};
// The one list behind both Forms and RegisterAll: a row added here appears in both, and the order
// of the rows is the order in which forms are listed and registered.
const Builder kBuilders[] = {
    {UIFormType::LaunchUI, "UILaunchPage#10003", BuildLaunchPage},
    {UIFormType::GlobalToast, "GlobalToast#10004", BuildToast},
    {UIFormType::LoadingUI, "LoadingUI#10014", BuildLoadingUI},
    {UIFormType::SelectionDialog, "SelectionDialog#10017", BuildSelectionDialog},
    {UIFormType::UILaunchCandy, "UILaunchCandy#10049", BuildLaunchCandy},
    {UIFormType::CheckNetwork, "CheckNetwork#10200", BuildCheckNetwork},
    {UIFormType::QuitGameDialog, "QuitGameDialog#10303", BuildQuitGameDialog},
};
} // namespace

const std::vector<UIFormTemplates::Entry>& UIFormTemplates::Forms()
{
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing. The build functions are left out of the entries.
    static const std::vector<Entry> forms = []
    {
        std::vector<Entry> out;
        for (const Builder& b : kBuilders)
            out.push_back({b.form, b.assetName});
        return out;
    }();
    return forms;
}

void UIFormTemplates::RegisterAll()
{
    // Each registration copies its function pointer out of the row, so the stored callback does
    // not refer to the loop variable. The short name from the table goes through FormAssetName
    // first, whereas Forms gives it out unchanged.
    for (const Builder& b : kBuilders)
        engine::ui::RegisterUITemplate(UIAssets::FormAssetName(b.assetName),
                                       [build = b.build](GameObject& root)
                                       {
                                           // Set here for every form, as none of the build
                                           // functions sets a layer itself.
                                           root.SetLayer(5);
                                           build(root);
                                       });
}

} // namespace Quindle
