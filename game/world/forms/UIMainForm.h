// The main screen of the idle world (form 10000): the currency bars, the level's progress, the side columns
// with the left one's folding list, and the feature slots the start-up registered (MainFormSlots) laid out on
// them. The world registers the open main form and calls into it when world events happen.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerService.h"
#include "game/core/TextId.h"
#include "game/ui/MainFormSlots.h"
#include "game/ui/UGuiForm.h"
#include "game/world/kernel/WorldMainForm.h"

namespace engine::ui
{
class Button;
class Graphic;
class RectTransform;
} // namespace engine::ui

namespace Quindle
{

class LevelProgressUI;

class UIMainForm : public UGuiForm, public WorldMainForm
{
public:
    static constexpr TextId ComingSoonText{53002};
    static void BuildLayout(engine::GameObject& root, const MainFormSlots& slots);

    // The frame: the currency bar, the level's progress, the columns and the folding list.
    engine::Ref<engine::ui::RectTransform> CashIcon;
    engine::Ref<engine::ui::RectTransform> DiamondIcon;
    engine::Ref<engine::ui::RectTransform> StarIcon;
    engine::Ref<engine::ui::RectTransform> DiamondBg;
    engine::Ref<engine::ui::RectTransform> TicketBg;
    engine::Ref<LevelProgressUI> LevelProgress;
    engine::Ref<engine::ui::RectTransform> left;
    engine::Ref<engine::ui::RectTransform> right;
    engine::Ref<engine::ui::RectTransform> topBand;
    engine::Ref<engine::ui::RectTransform> AllGroup;
    engine::Ref<engine::ui::Button> MoreBtn;
    engine::Ref<engine::ui::RectTransform> MoreGroup;
    engine::Ref<engine::ui::RectTransform> RedImg;
    engine::Ref<engine::ui::Button> InMoreBtn;
    engine::Ref<engine::ui::RectTransform> MoreBtnGuideHand;
    engine::Ref<engine::ui::Graphic> AllBackImg;
    // How dark the screen behind the open list gets: the world stays in sight.
    static constexpr float AllBackAlpha = 0.45f;
    // How far past its width a side column slides out, for its buttons' shadows and labels.
    static constexpr float SideColumnShadow = 40;

    // The frame's buttons.
    void diamondBtnClick();
    void TicketBtnClick();
    void ClickAllBtn();
    void inmoreBtnClick();
    void transGroupInmoreBtnClick();

    // The slots.
    MainFormSlot* Slot(std::string_view name) override;
    const std::vector<engine::Ref<MainFormSlot>>& Slots() const { return m_slots; }
    void RefreshSlots() override;
    // Stacks the folding list's shown buttons under its fold button; how many it holds.
    int StackList();
    void FoldList() override { inmoreBtnClick(); }
    void PointAtList() override;
    void OpenOrSoon(int formId, framework::UserData data = {}) override;
    engine::TimerHandle After(float seconds, std::function<void()> action, bool looped = false) override;
    engine::Transform& FormRoot() override { return GetTransform(); }
    engine::RoutineHandle Run(engine::Routine routine) override { return StartRoutine(std::move(routine)); }

    // What the world calls.
    void UpdateLevelProgress(int unlockedConveys, int totalConveys) override;
    void ShowLevelProgress() override;
    void HideLevelProgress() override;
    void AddLevelProgresss() override {}
    engine::Transform* ShowGuidePanel(int assetId) override;
    void HideLeftandRight() override;
    void ShowLeftandRight() override;
    std::optional<engine::Rect> WorldInSight() override;
    bool CoversWorld() override;

    int OwnTimerCount() const { return static_cast<int>(m_timers); }

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void OnGameManagerInitiated(const EventArgList& args);
    engine::Routine CollapseRoutine();
    void ListChanged(bool open);

    std::vector<engine::Ref<MainFormSlot>> m_slots;
    // The left column's buttons hidden while the folding list is open over their places.
    std::vector<engine::Ref<MainFormSlot>> m_coveredByList;
    engine::Vector3 leftColumnPos, rightColumnPos, topBandPos;
    engine::RoutineHandle MoreBtnClickCoroutine;
    std::size_t m_timers = 0;
};

} // namespace Quindle
