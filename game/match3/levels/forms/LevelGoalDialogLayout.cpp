// The goal dialog's layout: "Level N" on the ribbon, the goals on a card, the board boosters to take along,
// a warning line for hard levels and Play.
#include "game/match3/levels/forms/LevelGoalDialog.h"

#include "engine/ui/Image.h"
#include "game/match3/boosters/BoardBoosterBtn.h"
#include "game/match3/boosters/BoosterABImage.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/ui/forms/LevelFormLayout.h"

namespace Pombrel::Game::Common
{

using namespace LevelFormLayout;

// Builds the goal dialog's controls under the root and ties them to the component's fields and
// press handlers. The level number goes into the title that the dialog base already has, while the
// goal row stays empty for LoadLevelData to fill at each opening. The booster buttons are created
// once here and later just refreshed.
void LevelGoalDialog::BuildLayout(GameObject& root)
{
    root.SetName("LevelGoalDialog");
    auto& dialog = root.AddComponent<LevelGoalDialog>();
    // This height matches GetDialogHeight(false), 322 * 3.3 = 1062.6 units, so an ordinary level
    // opens at the size built here.
    GameObject& panel =
        B::DialogBase(root, dialog, {920, 322 * PanelUnitsPerHeight}, Quindle::LabelText::None());
    dialog.panelRectTran = &panel.GetTransform();
    // The title is found by its path under the panel. If the path does not match, levelText stays
    // unset and LoadLevelData leaves the title alone.
    if (engine::Transform* title = panel.GetTransform().Find("Header/Title"))
        dialog.levelText = title->GetGameObject().GetComponent<engine::ui::Text>();
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &LevelGoalDialog::OnCloseButtonPressed);

    Quindle::RoundedBox& targets = Card(panel, "TargetContain", {0.5f, 1}, {0, -130}, {800, 330});
    dialog.TargetContain = &targets.GetGameObject();
    engine::ui::Text& goalTitle = B::Title(targets.GetGameObject(), "GoalTitle", Quindle::TextId{20052}, 52,
                                           {0.5f, 1}, {0, -20}, {700, 80});
    B::FitOneLine(goalTitle);
    dialog.goalText = &goalTitle;
    // The same object serves as text and as switchable content; OnOpen turns it on again.
    dialog.TitleContentObj = &goalTitle.GetGameObject();
    GameObject& goals = GoalRow(targets.GetGameObject(), "GoalGroup", B::Centre, {0, -35}, {760, 190});
    dialog.goalGroup = &goals.GetTransform();

    GameObject& warning = B::Child(panel, "WarningArea");
    B::Place(warning, B::Centre, {0, 35}, {800, 70});
    dialog.warningText =
        &B::Label(warning, "WarningText", Quindle::TextId{59016}, 40, Color::FromBytes(214, 60, 40),
                  TextAnchor::MiddleCenter, B::Centre, {0, 0}, {800, 70}, true);
    dialog.warningArea = &warning;
    // Hidden from the start, and LoadLevelData hides it again at each load.
    warning.SetActive(false);

    // Hint, pictures and buttons share this parent, so one switch hides them together for a bonus
    // level.
    GameObject& boosters = B::Child(panel, "Boosters");
    B::Place(boosters, B::Bottom, {0, 255}, {800, 300});
    dialog.boosterArea = &boosters;
    engine::ui::Text& hint = B::Label(boosters, "Hint", Quindle::TextId{59013}, 40, Quindle::FormStyle::Ink,
                                      TextAnchor::MiddleCenter, {0.5f, 1}, {0, -10}, {640, 60}, true);
    B::FitOneLine(hint);
    // Beside the hint, the boosters one after another, and the colour bomb.
    if (Scenes::CandySpriteLibrary* lib = Scenes::CandySpriteLibrary::Current())
    {
        // The two pictures need the sprite library; without it they are left out, and the hint and
        // buttons are still built.
        engine::ui::Image& cycle =
            B::Picture(boosters, "BoosterCycle", nullptr, {0.5f, 1}, {-360, -40}, {64, 64});
        cycle.preserveAspect = true;
        // Both pictures are decoration and leave presses to the controls.
        cycle.raycastTarget = false;
        // The picture was created with a null sprite, so it is given a first one here.
        cycle.sprite = lib->Get("CandyGame/Fx/RocketNew");
        auto& frames = cycle.GetGameObject().AddComponent<Quindle::UIFrameAnimaHelper>();
        frames.sprites = {lib->Get("CandyGame/RedWrappedNew"), lib->Get("CandyGame/ColorBombNew"),
                          lib->Get("CandyGame/Fx/RocketNew")};
        frames.time = 2.4f;
        frames.waitNextLoopTime = 0;
        engine::ui::Image& bomb =
            B::Picture(boosters, "BoosterPicture", nullptr, {0.5f, 1}, {360, -40}, {64, 64});
        bomb.preserveAspect = true;
        bomb.raycastTarget = false;
        bomb.GetGameObject().AddComponent<BoosterABImage>().spriteList = {lib->Get("CandyGame/RedWrappedNew"),
                                                                          lib->Get("CandyGame/ColorBombNew")};
    }
    // The same three kinds, in the same order, as ChosenBoardBoosters checks. A kind added to one
    // list alone would be shown but not taken along, or the reverse.
    const CandyBoosterType kinds[] = {CandyBoosterType::BoardHorizontalBomb, CandyBoosterType::BoardRoundBomb,
                                      CandyBoosterType::BoardColorBomb};
    // Subtracting 1 centres the row: i = 0, 1, 2 gives x offsets of -230, 0 and 230.
    for (int i = 0; i < 3; ++i)
        dialog.boardBoosters.push_back(
            &BoardBoosterBtn::Create(boosters, kinds[i], {(static_cast<float>(i) - 1) * 230, -40}));

    Bind(B::Button(panel, "PlayButton", Quindle::TextId{59002}, B::Bottom, {0, 70}, {480, 160},
                   Quindle::FormStyle::Green),
         dialog, &LevelGoalDialog::OnPlayButtonPressed);
}

} // namespace Pombrel::Game::Common
