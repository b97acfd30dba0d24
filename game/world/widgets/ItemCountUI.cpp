// The amount label.
#include "game/world/widgets/ItemCountUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/economy/MathTool.h"

namespace Quindle
{

namespace
{
// Switches a world label between an amount still owed and a match-3 level. The references may be
// empty, and an empty one is skipped, so a label can lack any part.
void Show(const engine::Ref<engine::Transform>& t, bool on)
{
    if (engine::Transform* x = t.Get()) x->GetGameObject().SetActive(on);
}
} // namespace

void ItemCountUI::Set(std::int64_t price, std::int64_t paid, bool anim)
{
    if (engine::TextRenderer2D* text = textMeshPro.Get()) text->text = MathTool::TranslateNum(price - paid);
    if (anim)
        if (engine::Animator* a = animator.Get()) a->SetTrigger("Scale");
}

const std::string& ItemCountUI::AmountText() const
{
    // Static because the method returns a reference, which must stay valid when there is no text
    // renderer.
    static const std::string none;
    engine::TextRenderer2D* text = textMeshPro.Get();
    return text ? text->text : none;
}

void ItemCountUI::EnableStar(bool enable)
{
    Show(star, enable);
}

void ItemCountUI::SetThreeMatchLevel(int level)
{
    // Level 0 shows the amount and its icon, a positive level shows the match-3 mark instead, and
    // a negative one hides all of them.
    if (engine::TextRenderer2D* text = textMeshPro.Get()) text->GetGameObject().SetActive(level == 0);
    Show(itemImage, level == 0);
    Show(threeMatch, level > 0);
    if (engine::TextRenderer2D* text = threeMatchLevel.Get()) text->text = std::to_string(level);
}

} // namespace Quindle
