// The automatic cash collecting offer on the main screen: a button drifts down the screen for 20 s; tapped,
// it opens a panel where auto collect starts for a video ticket, a rewarded advert or, the first time, for
// free. A missed or closed offer comes back after its interval. Beside it, the countdown of a running auto
// collect.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Quindle
{

class ButtonAd;

class AutoCollectCashUI : public engine::Component
{
public:
    static constexpr const char* TemplatePath =
        "Assets/GameMain/Resources/Prefabs/UI/AutoCollectCashUI#10507.prefab";
    static constexpr const char* FirstKey = "IsFirstAutoCollectCash";
    static constexpr const char* AdPlacement = "success_auto_collect_R";
    static constexpr const char* ClosePlacement = "success_auto_collect_close_F";
    static constexpr float FallSeconds = 20;
    static constexpr float SwaySeconds = 3;
    static constexpr float TurnSeconds = 3.5f;

    static void BuildLayout(engine::GameObject& root);
    static bool isFirstAutoCollectCash();
    static void SetFirstAutoCollectCash(bool value);

    engine::Ref<engine::ui::Button> m_OpenAutoCollectUIBtn;
    std::vector<engine::Vector2> m_Paths;
    engine::Ref<engine::GameObject> m_AutoCollectCashPanel;
    engine::Ref<engine::ui::Button> m_CloseBtn;
    engine::Ref<ButtonAd> m_UseBtn;
    engine::Ref<engine::ui::Text> m_TipText;
    int opentime = 0;

    void Init(int openTime);
    void OpenAutoCollectUIBtn_Onclick();
    void RefreshButtonAd();
    void ClickAction();
    void SuccessAction();
    void AdFailAction();
    void CloseBtn_Onclick();
    bool Falling() const { return m_falling; }

protected:
    void OnDestroy() override;

private:
    void FallingDown();
    void StopFalling();
    // The offer goes; the main screen shows it again after the interval.
    void Remove(bool comeBack);
    engine::ui::RectTransform* Holder() const;

    engine::Sequence m_FallingSequence;
    engine::Tween m_FallingTween;
    bool m_falling = false;
    bool m_done = false;
};

// The time left of a running auto collect, "{0:00}:{1:00}".
class AutoCollectCountDown : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> m_CountText;
    bool m_iscountdown = false;
    float m_Time = 0;

    static std::string Text(float secondsLeft);
    void Init(float time);
    void Reset();

protected:
    void Update() override;
};

} // namespace Quindle
