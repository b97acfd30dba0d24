// The props' pictures, from the world's own drawings.
#include "game/meta/props/forms/PropsIcon.h"

#include "game/datatables/DRProps.h"
#include "game/meta/props/PropsProxy.h"
#include "game/ui/FormBuilder.h"
#include "game/world/media/WorldArt.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// The character's parts in the world's pixels (200 a unit) from the body's foot, centre by centre, as the
// world's rig places them; the figure stands from -124 (the shoes) to 320 (the top of the hat).
struct PartPlace
{
    // The start of the sprite's name, completed by the row's icon name; the face is the exception,
    // its prefix being the whole name.
    const char* prefix;
    Vector2 centre;
    Vector2 size;
};
// Indexed by PropsIcon::Part, so the entries must keep that enum's order from LegL to Face. The
// parts are also created in this order.
constexpr PartPlace kPlaces[] = {
    {"boss_leg_", {-34, -60}, {56, 128}}, {"boss_leg_", {34, -60}, {56, 128}},
    {"boss_arm_", {-80, 64}, {48, 120}},  {"boss_body_", {0, 84}, {168, 168}},
    {"boss_head_", {0, 232}, {176, 176}}, {"boss_arm_", {80, 64}, {48, 120}},
    {"boss_face", {0, 196}, {112, 64}},
};
// The middle of -124 and 320 is 98. The figure is 444 high, so 460 leaves 8 pixels free above and
// below.
constexpr float FigureMiddle = 98, FigureHeight = 460;
} // namespace

PropsIcon& PropsIcon::Build(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                            float size)
{
    GameObject& root = B::Child(parent, name);
    B::Place(root, anchor, position, {size, size});
    auto& icon = root.AddComponent<PropsIcon>();
    // Scales the world's pixels so that the figure's height fits the square. With a size of 230
    // the scale is 0.5, which puts the head's centre at (232 - 98) * 0.5 = 67 above the middle and
    // makes it 88 wide.
    const float s = size / FigureHeight;
    for (int i = 0; i < Vehicle; ++i)
    {
        const PartPlace& p = kPlaces[i];
        engine::ui::Image& image =
            B::Picture(root, std::string("Part") + std::to_string(i), nullptr, B::Centre,
                       {p.centre.x * s, (p.centre.y - FigureMiddle) * s}, {p.size.x * s, p.size.y * s});
        image.preserveAspect = false;
        icon.m_parts[i] = &image;
    }
    // The vehicle fills the square's width at a ratio of 320 to 180, so a size of 210 gives a
    // height of about 118.
    engine::ui::Image& vehicle =
        B::Picture(root, "Vehicle", nullptr, B::Centre, {0, 0}, {size, size * 180.0f / 320.0f});
    icon.m_parts[Vehicle] = &vehicle;
    icon.Show(nullptr);
    return icon;
}

void PropsIcon::Show(const DRProps* row)
{
    const bool skin = row && row->Slot() == static_cast<int>(PropsSlot::skin);
    const bool vehicle = row && row->Slot() == static_cast<int>(PropsSlot::transpoter);
    for (int i = 0; i < Count; ++i)
    {
        engine::ui::Image* image = m_parts[i].Get();
        if (!image) continue;
        // Starts null for each part, so parts that don't belong to the row are cleared and hidden.
        // An icon that goes from a skin to a vehicle thus keeps nothing of the character, and a
        // null row hides everything.
        engine::SpritePtr sprite;
        if (i == Vehicle && vehicle)
            sprite = WorldArt::Get("vehicle_" + row->IconName());
        else if (i == Face && skin)
            sprite = WorldArt::Get(kPlaces[i].prefix);
        else if (i < Vehicle && skin)
            sprite = WorldArt::Get(kPlaces[i].prefix + row->IconName());
        image->sprite = sprite;
        image->GetGameObject().SetActive(sprite != nullptr);
    }
}

// The upper end of the card's gradient; RankBottom gives the lower end and must know the same
// ranks. Any rank outside 1 to 5 gets the neutral pair.
Color PropsIcon::RankTop(int rank)
{
    switch (rank)
    {
    case 1:
        return Color::FromBytes(214, 222, 230);
    case 2:
        return Color::FromBytes(150, 230, 140);
    case 3:
        return Color::FromBytes(130, 200, 255);
    case 4:
        return Color::FromBytes(214, 160, 255);
    case 5:
        return Color::FromBytes(255, 214, 110);
    default:
        return Color::FromBytes(236, 226, 210);
    }
}

Color PropsIcon::RankBottom(int rank)
{
    switch (rank)
    {
    case 1:
        return Color::FromBytes(140, 152, 166);
    case 2:
        return Color::FromBytes(60, 168, 76);
    case 3:
        return Color::FromBytes(46, 120, 220);
    case 4:
        return Color::FromBytes(136, 70, 210);
    case 5:
        return Color::FromBytes(236, 140, 30);
    default:
        return Color::FromBytes(200, 184, 160);
    }
}

} // namespace Quindle
