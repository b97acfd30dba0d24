// The factories list and the second floor's welcome.
#include "game/world/lifts/forms/UIMyFactory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CommonTool.h"
#include "game/core/ProxyManager.h"
#include "game/economy/MathTool.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/lifts/UpDownLift.h"
#include "game/world/lifts/forms/MyFactoryItem.h"
#include "game/world/media/WorldSound.h"
#include "game/world/media/WorldTexts.h"

namespace Quindle
{

// Fills and animates the floor list when it opens, and runs the second floor's welcome. Both
// dialogs take the lift from their opening data: the list passes it to its rows, the welcome keeps
// it for its play button. The list initialises its rows first, then sums their income, scrolls to
// the player's floor and starts the title and door tweens. The scroll is the floor times 130 less
// 390, held within 0 to 270: floors 1 to 3 give 0, floor 4 gives 130, floor 5 gives 260 and higher
// floors 270.
float UIMyFactory::ScrollFor(int stage)
{
    return std::clamp(static_cast<float>(stage) * 130.0f - 390.0f, 0.0f, 270.0f);
}

// Opened without data, the list still shows every row, but its lift is empty and choosing a floor
// then only closes it.
void UIMyFactory::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    const auto* data = framework::UserDataAs<UIMyFactoryData>(userData);
    lift = data ? data->lift : engine::Ref<UpDownLift>();
    for (const auto& ref : MyFactoryItems)
        if (MyFactoryItem* item = ref.Get())
        {
            // The row's handlers close the list through this reference, so it is set on every
            // opening along with Init.
            item->owner = this;
            item->Init(lift.Get());
        }
    RefreshIncome();
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int stage = user ? user->Level() : 1;
    if (engine::ui::RectTransform* content = ScrollContent.Get())
        content->SetAnchoredPosition({0, ScrollFor(stage)});
    if (engine::ui::Graphic* title = TitleBg.Get())
    {
        // The tween starts from the current colour, so it is reset first. Four loops of 0.3 s run
        // to green and back twice, ending on white again after 1.2 s.
        title->color = engine::Color::white();
        engine::Ref<engine::ui::Graphic> ref(title);
        engine::Tweens::To<engine::Color>([ref] { return ref ? ref->color : engine::Color::white(); },
                                          [ref](engine::Color c)
                                          {
                                              if (ref) ref->color = c;
                                          },
                                          engine::Color::FromBytes(174, 255, 166), 0.3f)
            .SetLoops(4, engine::LoopType::Yoyo)
            .SetTarget(*title);
    }
    engine::ui::RectTransform* left = LeftDoor.Get();
    engine::ui::RectTransform* right = RightDoor.Get();
    if (left && right)
    {
        // Both leaves go back to the closed position first, so a list opened again does not start
        // with open doors.
        CommonTool::SetAnchoredX(*left, 0);
        CommonTool::SetAnchoredX(*right, 0);
        engine::Sequence doors = engine::Tweens::Sequence();
        // The wait matches the title's 1.2 s of blinking. Then the sound plays and both leaves
        // slide 170, their own width, together, and stand open at 1.7 s.
        doors.AppendInterval(1.2f);
        doors.AppendCallback([] { WorldSound::Play(2010); });
        doors.Append(engine::DOAnchorPosX(*left, -170, 0.5f));
        doors.Join(engine::DOAnchorPosX(*right, 170, 0.5f));
        doors.SetTarget(*left);
    }
    AnalyticsEvents::RecordElevatorPageShow(stage);
}

void UIMyFactory::RefreshIncome()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int maxLevel = user ? user->MaxLevel() : 1;
    long long total = 0;
    // Only reached floors count: with a highest floor of 3, rows 1 to 3 are added and the rest
    // skipped.
    for (const auto& ref : MyFactoryItems)
        if (const MyFactoryItem* item = ref.Get(); item && item->Level <= maxLevel)
            total += item->IncomePerMinute();
    if (engine::ui::Text* text = TotalRate.Get())
    {
        std::string s = WorldTexts::Get(TotalRateKey);
        // The translated text marks the amount's place with xxx. A text without the mark gets the
        // amount added after a space, so the figure is shown either way.
        const std::size_t at = s.find("xxx");
        const std::string amount = MathTool::TranslateNum(static_cast<std::int64_t>(total));
        if (at != std::string::npos)
            s.replace(at, 3, amount);
        else
            s += " " + amount;
        text->text = s;
    }
}

void UIMyFactoryOpen::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    const auto* data = framework::UserDataAs<UIMyFactoryData>(userData);
    lift = data ? data->lift : engine::Ref<UpDownLift>();
    if (engine::Transform* hand = Hand.Get())
        engine::DOLocalRotate(*hand, {0, 0, 10}, 0.2f).SetLoops(-1, engine::LoopType::Yoyo);
}

// The lift is copied before Close so that the ride does not depend on the form. The unlock event
// is recorded here because MyFactoryItem::UnlockLevel returns before its own when it takes the
// story's way.
void UIMyFactoryOpen::StartPlay()
{
    engine::Ref<UpDownLift> l = lift;
    Close();
    AnalyticsEvents::RecordElevatorNewFloorUnlock(2);
    AnalyticsEvents::RecordWelcomePagePlayClick();
    if (UpDownLift* up = l.Get()) up->GoToLevel(2);
}

} // namespace Quindle
