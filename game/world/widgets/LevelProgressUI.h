// The world level's progress bar on the main screen: how many of the level's production lines are built
// (a fill and "done/total"), or, on the home land, the player's star total; with a flying star for a step.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/resources/PoolPrefabBase.h"
#include "game/ui/effects/CustomProgress.h"

namespace Quindle
{

// One step mark of the bar.
class LevelProgressStepUI : public PoolPrefabBase
{
public:
    engine::Ref<engine::ui::Image> Star;
    void SetFilled(bool filled);
    void StartFillAnimation();
};

class LevelProgressUI : public engine::Component
{
public:
    static constexpr std::array<int, 8> levelStars = {2, 3, 3, 4, 6, 5, 6, 6};

    int currentSteps = 0;
    int totalSteps = 0;
    bool IsShowTotal = false;
    std::vector<engine::Ref<LevelProgressStepUI>> stepUIs;
    engine::Vector3 starPos;
    // The bar; its label is `StarText`.
    engine::Ref<CustomProgress> ProgresFg;
    engine::Ref<engine::ui::Text> StarText;
    engine::Ref<engine::Transform> StarParent;
    engine::Ref<engine::Transform> Star;
    engine::Ref<engine::Transform> StarAniObj;
    engine::Ref<engine::Transform> FlyStar;

    void UpdateProgress(int current, int total);
    void RefreshTotalCount();
    void AddProgress();
    void ShowFlyStar();
    void StarAni();
    // What the bar shows: the done count and the total after the level-1 and first-line adjustments.
    int ShownSteps() const { return m_shown; }
    int ShownTotal() const { return m_total; }

protected:
    void Start() override;

private:
    int Offset() const;
    void Write(int shown, int total);

    int m_shown = 0;
    int m_total = 1;
};

} // namespace Quindle
