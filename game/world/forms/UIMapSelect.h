// The map of the idle world's stages: earlier ones passed, later ones locked, and only the current one taps
// through to play on.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/BaseDialog.h"

namespace Pombrel::Game::Common
{

enum class UIMapSelectLevelItemType : int
{
    Normal = 0,
    Lock = 1,
    Pass = 2,
};

class UIMapSelectLevelItem : public engine::Component
{
public:
    // Shows the number and the look of its stage against the current one.
    void FreshItem(int clickId, int levelItemId);

    engine::Ref<engine::GameObject> NormalObj;
    engine::Ref<engine::GameObject> LockObj;
    engine::Ref<engine::GameObject> PassObj;
    engine::Ref<engine::ui::Text> LevelTxtPass;
    engine::Ref<engine::ui::Text> LevelTxtNor;
    engine::Ref<engine::GameObject> guideHand;
    UIMapSelectLevelItemType type = UIMapSelectLevelItemType::Lock;
    std::function<void()> onTap;

protected:
    void Start() override;

private:
    engine::Tween m_hand;
};

// Form 10084.
class UIMapSelect : public Quindle::BaseDialog
{
public:
    struct Data
    {
        std::function<void()> StartAction;
    };
    // Layout of the stages on the scrolled content.
    static constexpr float ItemSpacing = 300;
    static constexpr float TopMargin = 260;

    static void BuildLayout(engine::GameObject& root);

    // Scrolls so that stage `index` (from 0) stands in the view.
    void JumptoIndex(int index);
    // The content's scroll that shows an item standing `itemY` below the top.
    float ScrollFor(float itemY) const;
    void OnSkip();

    engine::Ref<engine::ui::RectTransform> SliderRectT;
    engine::Ref<engine::ui::RectTransform> viewport;
    std::vector<engine::Ref<UIMapSelectLevelItem>> UIMapSelectLevelItems;
    std::optional<Data> UseData;
    int currentStage = 1;

protected:
    void OnOpen(const framework::UserData& userData) override;

private:
    // One item per world stage the tables hold.
    void EnsureItems(int count);
    void OnTapStage(int stage);
};

} // namespace Pombrel::Game::Common
