// The two-choice dialog: a question, an icon and a yes and a no button.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene2d/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

struct SelectionDialogData
{
    std::string description;
    std::string yesText;
    std::string noText;
    engine::SpritePtr iconSprite;
    std::function<void()> OnClickYes;
    std::function<void()> OnClickNo;

    static SelectionDialogData Create(std::string _description, std::string _yes, std::string _no,
                                      engine::SpritePtr _sprite, std::function<void()> _OnClickYes,
                                      std::function<void()> _OnClickNo);
};

// Form 10017: a question with a yes and a no button and an icon.
class SelectionDialogUI : public BaseDialog
{
public:
    // Builds the form's template under `root`: the objects, their look and the links to this component.
    static void BuildLayout(engine::GameObject& root);
    engine::Ref<engine::ui::Text> desText;
    engine::Ref<engine::ui::Text> yesText;
    engine::Ref<engine::ui::Text> noText;
    engine::Ref<engine::ui::Image> iconImage;

    // Each runs its action, then closes with the animation.
    void OnClickYes();
    void OnClickNo();
    const std::optional<SelectionDialogData>& Data() const { return selectionDialogData; }

protected:
    void OnOpen(const framework::UserData& userData) override;

private:
    std::optional<SelectionDialogData> selectionDialogData;
};

} // namespace Quindle
