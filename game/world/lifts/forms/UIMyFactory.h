// The list of the player's factories, one row per floor (form 10099): opened by stepping into the lift,
// it shows each reached floor's waiting cash and income, sends the lift there or collects from afar, and
// offers the next floor's unlock for cash or behind a match-3 level.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/TextId.h"
#include "game/ui/BaseDialog.h"

namespace engine::ui
{
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

namespace Quindle
{

class MyFactoryItem;
class UpDownLift;

// What the list and the welcome form are opened with.
struct UIMyFactoryData
{
    engine::Ref<UpDownLift> lift;
};

class UIMyFactory : public BaseDialog
{
public:
    static void BuildLayout(engine::GameObject& root);
    static constexpr TextId TotalRateKey{354};

    std::vector<engine::Ref<MyFactoryItem>> MyFactoryItems;
    engine::Ref<engine::ui::Text> TotalRate;
    engine::Ref<engine::ui::Graphic> TitleBg;
    engine::Ref<engine::ui::RectTransform> LeftDoor;
    engine::Ref<engine::ui::RectTransform> RightDoor;
    engine::Ref<engine::ui::RectTransform> ScrollContent;

    void RefreshIncome();
    // The scroll place of the list for the player's floor.
    static float ScrollFor(int stage);
    engine::Ref<UpDownLift> lift;

protected:
    void OnOpen(const framework::UserData& userData) override;
};

// The welcome screen of the second floor (form 10100), shown once before the lift first goes there.
class UIMyFactoryOpen : public BaseDialog
{
public:
    static void BuildLayout(engine::GameObject& root);
    engine::Ref<engine::Transform> Hand;
    engine::Ref<UpDownLift> lift;
    void StartPlay();

protected:
    void OnOpen(const framework::UserData& userData) override;
};

} // namespace Quindle
