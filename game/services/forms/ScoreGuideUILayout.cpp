// The rating prompt's layout: the question, five stars to tap, and the later and submit buttons.
#include "game/services/forms/ScoreGuideUI.h"

#include "engine/ui/UIFactory.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/forms/ServiceLayout.h"
#include "game/ui/UIAtlasSprites.h"

namespace Quindle
{

using namespace ServiceLayout;

// Builds the prompt and hands the dialog the references its handlers work on: the star images,
// both star sprites, the submit button with its graphic, and the two texts. Everything below the
// title hangs under one child, so hiding that child clears the question, stars and buttons
// together.
void ScoreGuideUI::BuildLayout(GameObject& root)
{
    root.SetName("ScoreGuideUI");
    auto& dialog = root.AddComponent<ScoreGuideUI>();
    GameObject& panel = TitledDialog(root, dialog, {960, 1000}, ServiceTextIds::RateUs);
    // Fetched before the stars are built, because each star starts with the unselected sprite and
    // OnLightStar later switches between the two.
    dialog.selectSprite = UIAtlasSprites::Get("star");
    dialog.unSelectSprite = UIAtlasSprites::Get("star_empty");

    GameObject& rating = B::Child(panel, "Panle");
    B::Fill(rating);
    dialog.Panle = &rating;
    // Left out of the table texts, since OnOpen chooses between two questions and sets this label
    // itself.
    dialog.tipText = &B::Label(rating, "Question", LabelText::None(), 52, FormStyle::Ink,
                               TextAnchor::MiddleCenter, B::Top, {0, -150}, {840, 170}, true);
    dialog.tipText->resizeTextForBestFit = true;
    dialog.tipText->resizeTextMinSize = 30;
    dialog.tipText->resizeTextMaxSize = 52;
    dialog.usText = &TextLabel(root, rating, "Helps", ServiceTextIds::RateHelps, 40, FormStyle::Ink,
                               TextAnchor::MiddleCenter, B::Top, {0, -310}, {820, 100});
    // Five stars side by side; each lights the stars up to itself.
    const Ref<ScoreGuideUI> self(&dialog);
    for (int i = 0; i < 5; ++i)
    {
        GameObject& star = B::Child(rating, "Star" + std::to_string(i + 1));
        // Centres are 165 apart around the middle one, at -330, -165, 0, 165 and 330; with stars
        // 150 wide that leaves gaps of 15.
        B::Place(star, B::Centre, {static_cast<float>((i - 2) * 165), -50}, {150, 150});
        auto& image = star.AddComponent<engine::ui::Image>();
        image.sprite = dialog.unSelectSprite;
        image.preserveAspect = true;
        dialog.stars[static_cast<std::size_t>(i)] = &image;
        auto& button = star.AddComponent<engine::ui::Button>();
        button.targetGraphic = &image;
        button.onClick.AddListener(
            [self, count = i + 1]
            {
                if (self) self->OnLightStar(count);
            });
    }
    Bind(TextButton(root, rating, "LaterButton", ServiceTextIds::Later, B::Bottom, {-210, 70}, {360, 150},
                    FormStyle::Blue),
         dialog, &ScoreGuideUI::OnLaterButton);
    engine::ui::Text* submitLabel = nullptr;
    engine::ui::Button& submit = TextButton(root, rating, "SubmitButton", ServiceTextIds::Submit, B::Bottom,
                                            {210, 70}, {360, 150}, FormStyle::Green, &submitLabel);
    Bind(submit, dialog, &ScoreGuideUI::OnSubmitButton);
    dialog.submitButton = &submit;
    // SetSubmitActive recolours this graphic, so it must be the one the button itself draws.
    dialog.submitImage = submit.targetGraphic.Get();
    dialog.submitText = submitLabel;
}

} // namespace Quindle
