// The home land's layout: a garden under a sky, the house in the middle with the human and the car in front,
// a diamond bubble over each, the star balance at the top, the three upgrade cells and the play button at
// the foot.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/meta/homeland/HomeLandDialog.h"
#include "game/ui/widgets/FitInParent.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

namespace
{
constexpr TextId TitleText{58401}, PlayText{58402};
constexpr const char* KindNames[] = {"House", "Human", "Car"};

// A diamond bubble: the amount over a bar of how full the item is; a tap collects.
HomeLandRewardCell& RewardBubble(GameObject& parent, HomeLandDialog& dialog, HomeLandItemType type,
                                 Vector2 position)
{
    const std::string name = std::string("HomeLandRewardCell_") + KindNames[static_cast<int>(type)];
    RoundedBox& bubble =
        B::Box(parent, name, B::Centre, position, {300, 130}, Color::FromBytes(255, 255, 255, 240),
               Color::FromBytes(214, 240, 255, 240), 60);
    bubble.borderWidth = 5;
    bubble.borderColor = Color::FromBytes(60, 150, 230);
    bubble.shadowOffset = {0, -8};
    GameObject& go = bubble.GetGameObject();
    auto& button = go.AddComponent<engine::ui::Button>();
    B::AnswerPress(button);
    const Ref<HomeLandDialog> self(&dialog);
    button.onClick.AddListener(
        [self, type]
        {
            if (self) self->ClickClaimReward(type);
        });
    Icon(go, "Diamond", "diamond", {0, 0.5f}, {58, 10}, 84, Color::FromBytes(80, 190, 255));
    auto& cell = go.AddComponent<HomeLandRewardCell>();
    cell.CellType = type;
    cell.DiamondCount = &B::Label(go, "DiamondCount", LabelText::None(), 44, Color::FromBytes(20, 80, 150),
                                  TextAnchor::MiddleCenter, B::Centre, {56, 18}, {172, 60}, true);
    B::FitOneLine(*cell.DiamondCount);
    // How full the item is, on a pale track: a bar just begun reads as a bar, not as a dark stripe.
    RoundedBox& track = B::Box(go, "Track", B::Centre, {40, -32}, {196, 28}, Color::FromBytes(206, 232, 250),
                               Color::FromBytes(232, 245, 255), 14);
    track.borderWidth = 3;
    track.borderColor = Color::FromBytes(120, 180, 230);
    track.raycastTarget = false;
    cell.Progress = &B::BarFill(go, "progress_fill_blue", {40, -32}, {184, 18});
    return cell;
}

// An upgrade cell: the item's small picture, its level, its rate and the stars the next level costs.
HomeLandCell& UpgradeCell(GameObject& bar, HomeLandDialog& dialog, HomeLandItemType type, float x)
{
    RoundedBox& back = B::Box(bar,
                              std::string("HomeLandCell") +
                                  (type == HomeLandItemType::House ? "" : KindNames[static_cast<int>(type)]),
                              B::Centre, {x, 0}, {320, 330}, Color::white(), Color::white(), 36);
    back.gradient = true;
    back.borderWidth = 5;
    back.borderColor = Color::FromBytes(255, 255, 255, 200);
    back.shadowOffset = {0, -10};
    GameObject& go = back.GetGameObject();
    auto& button = go.AddComponent<engine::ui::Button>();
    B::AnswerPress(button);
    const Ref<HomeLandDialog> self(&dialog);
    button.onClick.AddListener(
        [self, type]
        {
            if (self) self->ClickUpgradeCell(type);
        });
    auto& cell = go.AddComponent<HomeLandCell>();
    cell.BackImg = &back;
    cell.LvLab = &B::Title(go, "Level", LabelText::None(), 46, B::Top, {0, -40}, {290, 60});
    cell.Icon = &B::Picture(go, "Icon", nullptr, B::Centre, {0, 36}, {150, 130});
    RoundedBox& rate = B::Box(go, "DiamondBg", B::Centre, {0, -52}, {270, 52},
                              Color::FromBytes(255, 255, 255, 120), Color::FromBytes(255, 255, 255, 120), 26);
    rate.raycastTarget = false;
    cell.DiamondBg = &rate;
    Icon(rate.GetGameObject(), "Diamond", "diamond", {0, 0.5f}, {30, 0}, 44, Color::FromBytes(80, 190, 255));
    cell.SpeedLab = &B::Label(rate.GetGameObject(), "Speed", LabelText::None(), 32, FormStyle::Ink,
                              TextAnchor::MiddleCenter, B::Centre, {22, 0}, {200, 48}, true);
    B::FitOneLine(*cell.SpeedLab);
    RoundedBox& price = B::Box(go, "StarBg", B::Bottom, {0, 26}, {250, 66}, Color::FromBytes(92, 54, 33, 200),
                               Color::FromBytes(92, 54, 33, 200), 33);
    price.raycastTarget = false;
    cell.StarBg = &price;
    engine::ui::Graphic& star = Icon(price.GetGameObject(), "StarIcon", "star", {0, 0.5f}, {38, 2}, 58,
                                     Color::FromBytes(255, 210, 40));
    cell.StarIcon = &star.GetGameObject();
    cell.StartCountLab =
        &B::Title(price.GetGameObject(), "Cost", LabelText::None(), 42, B::Centre, {20, 2}, {170, 60});
    B::FitOneLine(*cell.StartCountLab);
    return cell;
}

// One picture of the garden, letting taps through.
void Scenery(GameObject& parent, const std::string& name, const char* sprite, Vector2 position, Vector2 size)
{
    B::Picture(parent, name, sprite, B::Centre, position, size);
}

// The garden behind and round the three: the sun and the clouds, the hills and the trees on the horizon, the
// fence at the back of the lawn, the stone path from the door, the flower beds and the grass. The lawn and
// the hills reach far past the scene's sides, so that a wide screen shows garden to its edges.
void Garden(GameObject& panel)
{
    constexpr float Horizon = 470;
    Scenery(panel, "Sun", "homeland_sun", {420, 790}, {220, 220});
    Scenery(panel, "Cloud1", "homeland_cloud", {-400, 800}, {240, 140});
    Scenery(panel, "Cloud2", "homeland_cloud", {200, 850}, {170, 100});
    Scenery(panel, "Cloud3", "homeland_cloud", {-120, 640}, {150, 88});
    Scenery(panel, "Cloud4", "homeland_cloud", {-1100, 700}, {260, 152});
    Scenery(panel, "Cloud5", "homeland_cloud", {1150, 640}, {240, 140});
    for (int i = -3; i <= 3; ++i)
        Scenery(panel, "Hills", "homeland_hills", {1080.0f * static_cast<float>(i), Horizon + 100},
                {1084, 270});
    Scenery(panel, "FarTree", "homeland_pine", {-760, Horizon + 90}, {170, 224});
    Scenery(panel, "FarTree", "homeland_tree", {800, Horizon + 96}, {180, 238});
    Scenery(panel, "FarTree", "homeland_pine", {1240, Horizon + 70}, {140, 185});
    Scenery(panel, "FarTree", "homeland_tree", {-1260, Horizon + 80}, {160, 211});
    // The lawn, from the horizon down past the screen's foot.
    RoundedBox& lawn = B::Box(panel, "Lawn", B::Centre, {0, Horizon - 1250}, {8000, 2500},
                              Color::FromBytes(130, 214, 98), Color::FromBytes(78, 168, 64), 0);
    lawn.gradient = true;
    lawn.raycastTarget = false;
    for (int i = -16; i <= 16; ++i)
        Scenery(panel, "Fence", "homeland_fence", {172.0f * static_cast<float>(i), Horizon - 40}, {174, 134});
    Scenery(panel, "Tree", "homeland_pine", {-470, Horizon + 40}, {230, 304});
    Scenery(panel, "Tree", "homeland_tree", {470, Horizon + 30}, {250, 330});
    Scenery(panel, "Bush", "homeland_bush", {-640, Horizon - 40}, {220, 134});
    Scenery(panel, "Bush", "homeland_bush", {650, Horizon - 50}, {200, 122});
    Scenery(panel, "Path", "homeland_path", {0, -70}, {300, 466});
    Scenery(panel, "Mailbox", "homeland_mailbox", {-130, 60}, {80, 134});
    Scenery(panel, "Flowers", "homeland_flowers", {-370, 400}, {200, 84});
    Scenery(panel, "Flowers", "homeland_flowers", {370, 394}, {200, 84});
    Scenery(panel, "Flowers", "homeland_flowers", {-880, -120}, {250, 104});
    Scenery(panel, "Flowers", "homeland_flowers", {900, -140}, {250, 104});
    const Vector2 tufts[] = {{-180, -150}, {170, -190}, {-470, 10},  {520, -120}, {-60, 230},  {120, 280},
                             {-700, 160},  {720, 200},  {-300, 330}, {330, 360},  {-1000, 40}, {1020, 60}};
    for (const Vector2& at : tufts)
        Scenery(panel, "Grass", "homeland_grass", at, {64, 52});
}

// Where an upgrade shows: a burst of light behind the item for a moment.
GameObject& Burst(GameObject& parent, Vector2 position, float size)
{
    RoundedBox& burst =
        B::Box(parent, "Particle", B::Centre, position, {size, size}, Color::FromBytes(255, 250, 200, 200),
               Color::FromBytes(255, 220, 90, 60), size / 2);
    burst.gradient = true;
    burst.raycastTarget = false;
    return burst.GetGameObject();
}
} // namespace

void HomeLandDialog::BuildLayout(GameObject& root)
{
    root.SetName("HomeLandDialog");
    auto& dialog = root.AddComponent<HomeLandDialog>();
    B::Background(root, Color::FromBytes(98, 190, 255), Color::FromBytes(206, 238, 255));
    // The scene keeps its proportions: on a screen shorter than it (a landscape window) it shrinks to fit.
    GameObject& panel = B::Child(root, "Panel");
    constexpr Vector2 SceneSize{1080, 1780};
    B::Place(panel, B::Centre, {0, 0}, SceneSize);
    panel.AddComponent<FitInParent>().designSize = SceneSize;
    Garden(panel);

    engine::ui::Text& title = B::Title(panel, "Title", TitleText, 80, B::Top, {0, -150}, {760, 110});
    B::FitOneLine(title);
    // The star balance.
    RoundedBox& stars = B::Box(panel, "Stars", {0, 1}, {200, -300}, {300, 96},
                               Color::FromBytes(60, 40, 30, 170), Color::FromBytes(60, 40, 30, 170), 48);
    stars.raycastTarget = false;
    Icon(stars.GetGameObject(), "StarIcon", "star", {0, 0.5f}, {40, 4}, 96, Color::FromBytes(255, 210, 40));
    dialog.Progress =
        &B::Title(stars.GetGameObject(), "Count", LabelText::None(), 56, B::Centre, {40, 2}, {190, 80});

    // The house in the middle, the human and the car in front of it, each in a group the tutorial shows.
    GameObject& house = B::Child(panel, "House");
    B::Place(house, B::Centre, {0, 370}, {560, 500});
    dialog.particles[0] = &Burst(house, {0, -20}, 520);
    dialog.pictures[0] = &B::Picture(house, "HouseBg", nullptr, B::Centre, {0, 0}, {520, 480});
    dialog.rewards[0] = &RewardBubble(house, dialog, HomeLandItemType::House, {220, 190});

    GameObject& human = B::Child(panel, "Human");
    B::Place(human, B::Centre, {-330, 90}, {300, 380});
    dialog.HumanContain = &human;
    dialog.particles[1] = &Burst(human, {0, 0}, 340);
    dialog.pictures[1] = &B::Picture(human, "HumanBg", nullptr, B::Centre, {0, 0}, {260, 360});
    dialog.rewards[1] = &RewardBubble(human, dialog, HomeLandItemType::Human, {0, 230});

    // The car stands on its drive.
    Scenery(panel, "Drive", "homeland_drive", {300, -56}, {440, 132});
    GameObject& car = B::Child(panel, "Car");
    B::Place(car, B::Centre, {300, 30}, {440, 300});
    dialog.CarContain = &car;
    dialog.particles[2] = &Burst(car, {0, 0}, 360);
    dialog.pictures[2] = &B::Picture(car, "CarBg", nullptr, B::Centre, {0, 0}, {400, 270});
    dialog.rewards[2] = &RewardBubble(car, dialog, HomeLandItemType::Car, {60, 190});

    // The upgrade cells.
    GameObject& bar = B::Child(panel, "BottomContain");
    B::Place(bar, B::Bottom, {0, 420}, {1040, 340});
    dialog.BottomBarContain = &bar;
    dialog.cells[0] = &UpgradeCell(bar, dialog, HomeLandItemType::House, -345);
    dialog.cells[1] = &UpgradeCell(bar, dialog, HomeLandItemType::Human, 0);
    dialog.cells[2] = &UpgradeCell(bar, dialog, HomeLandItemType::Car, 345);

    // Leaving: the play button, and the hand that points at it until it is first pressed.
    engine::ui::Button& play =
        B::Button(panel, "ContinueButton", PlayText, B::Bottom, {0, 170}, {520, 150}, FormStyle::Green);
    Bind(play, dialog, &HomeLandDialog::ClickPlayBackBtn);
    dialog.PlayBtn = &play;
    GameObject& handHolder = B::Child(play.GetGameObject(), "Hand");
    B::Place(handHolder, {1, 0}, {0, 0}, {1, 1});
    engine::ui::Image& hand =
        B::Picture(handHolder, "PlayerHand", "guide_hand", {0.5f, 0.5f}, {40, -40}, {150, 150});
    dialog.PlayerHand = &engine::ui::RectOf(hand.GetGameObject());
}

} // namespace Quindle
