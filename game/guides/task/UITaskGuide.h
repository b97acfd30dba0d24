// The second floor's task panel in the main screen's top band: the current task's icon, text, progress and
// diamond reward. A tap on it points the player at where the task is done; a task whose count is reached
// shows its tick, then a claim button that flies its diamonds to the counter and moves on to the next task.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Tween.h"
#include "game/guides/task/TaskGuideProxy.h"
#include "game/ui/MainFormSlots.h"

namespace engine::ui
{
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

namespace Quindle
{

class UITaskGuide : public engine::Component
{
public:
    static constexpr const char* SlotName = "TaskGuide";
    static constexpr float SlideSeconds = 0.3f;
    // "Claim".
    static constexpr TextId ClaimTextId{59602};
    enum class NowTaskState
    {
        Defalut = 0,
        NoEnough = 1,
        Done = 2,
    };

    // The slot of the main screen that carries the panel.
    static MainFormSlotDesc Desc();

    void StartUITaskGuide(bool isInitGame);
    void FreshTaskUI(bool isWaitShowTime);
    void HideAnima();
    void ShowAnima();
    bool ReShowGuide();
    void HideAndShowAnima(bool isWaitShowTime);
    void OnCheckTaskDone();
    // The body's tap: the helper points at where the shown task is done.
    void OnClickBody();

    NowTaskState State() const { return currentTaskState; }
    const std::optional<TaskGuideShowData>& Shown() const { return taskGuideShowData; }
    bool ClaimShown() const;
    bool IsBlockClick() const { return isBlockClick; }

    engine::Ref<engine::ui::RectTransform> PanelRectTransf;
    engine::Ref<engine::GameObject> NormalCon;
    engine::Ref<engine::GameObject> ClaimCon;
    engine::Ref<engine::ui::CanvasGroup> ClaimConCG;
    engine::Ref<engine::ui::Button> BtnGet;
    engine::Ref<engine::ui::Image> BtnGetImg;
    engine::Ref<engine::ui::Image> ImgDone;
    engine::Ref<engine::GameObject> DoneMaskObj;
    engine::Ref<engine::ui::Image> ImgIcon;
    engine::Ref<engine::ui::Text> ShowTxt;
    engine::Ref<engine::ui::Text> ShowNumTxt;
    engine::Ref<engine::ui::Image> slider;
    engine::Ref<engine::ui::Text> DiamondTxt;
    engine::Ref<engine::ui::Text> DiamondTxt2;
    engine::Ref<engine::ui::RectTransform> FlashLightRectT;
    engine::Ref<engine::ui::RectTransform> GuideHandRectT;
    engine::Vector2 panelHideVect;
    engine::Vector2 panelShowVect;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine DoneSequence(bool isWaitShowTime, int reward);
    engine::Routine HideAndShow(bool isWaitShowTime);
    void StartDelayShowGuide(bool isShow);
    void SweepLight();
    static const char* IconOf(int taskType);

    std::optional<TaskGuideShowData> taskGuideShowData;
    bool isBlockClick = false;
    NowTaskState currentTaskState = NowTaskState::Defalut;
    engine::Tween m_slide, m_slider, m_hand, m_light;
    engine::TimerHandle timerFlashLight, delayShowGuideTimer, m_reshow;
    engine::RoutineHandle m_done, m_hideShow;
};

} // namespace Quindle
