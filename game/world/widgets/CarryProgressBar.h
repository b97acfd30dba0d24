// The bar that shows how many goods the player's character carries against its capacity.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/core/TextId.h"

namespace engine
{
class Animator;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace Quindle
{

class CarryProgressBar : public engine::Component
{
public:
    static constexpr int CDms = 100;
    // The text id of the full stack's label.
    static constexpr TextId FullTextKey{156};

    engine::Ref<engine::ui::Image> progress;
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::ui::Text> infiniteLabel;
    engine::Ref<engine::Animator> animator;
    engine::Color normalColor{0.30588236f, 0.827451f, 0, 1};
    engine::Color fullColor{1, 0.3137255f, 0.3137255f, 1};
    std::int64_t startTimeStamp = -1000;

    void SetCount(int count, int total);
    void SetInfiniteCount(float count, float total);
    void EnterInfiniteStackMode(bool enter);
    // Plays "Full" unless it played less than 100 ms ago; true when it played.
    bool FullAnimation();

protected:
    void Start() override;
};

} // namespace Quindle
