// The world label over an unlockable spot: the cash still to pay, or the match-3 level that opens it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine
{
class Animator;
class TextRenderer2D;
class Transform;
} // namespace engine

namespace Quindle
{

class ItemCountUI : public engine::Component
{
public:
    engine::Ref<engine::Transform> textBg;
    engine::Ref<engine::TextRenderer2D> textMeshPro;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> star;
    engine::Ref<engine::Transform> itemImage;
    engine::Ref<engine::Transform> threeMatch;
    engine::Ref<engine::TextRenderer2D> threeMatchLevel;

    void Set(std::int64_t price, std::int64_t paid, bool anim);
    void EnableStar(bool enable);
    void SetThreeMatchLevel(int level);
    const std::string& AmountText() const;
};

} // namespace Quindle
