// A label's text from the tables.
#include "game/ui/UITextLocalization.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/localization/GameText.h"

namespace Quindle
{

namespace
{
// The labels whose text the table did not have yet; few, and only in the first frames.
std::vector<UITextLocalization*>& Waiting()
{
    static std::vector<UITextLocalization*> waiting;
    return waiting;
}
void StopWaiting(UITextLocalization* label)
{
    auto& waiting = Waiting();
    waiting.erase(std::remove(waiting.begin(), waiting.end(), label), waiting.end());
}
} // namespace

UITextLocalization::~UITextLocalization()
{
    StopWaiting(this);
}

void UITextLocalization::Awake()
{
    targetText = GetComponent<engine::ui::Text>();
    Apply();
}

void UITextLocalization::OnDestroy()
{
    StopWaiting(this);
}

void UITextLocalization::Apply()
{
    engine::ui::Text* text = targetText.Get();
    if (!text) return;
    const bool known = GameText::Has(textId);
    // Before any table is in the label stays blank; a table that lacks the id shows it as missing.
    text->SetText(known || GameText::Loaded() ? GameText::Get(textId) : std::string());
    auto& waiting = Waiting();
    const bool listed = std::find(waiting.begin(), waiting.end(), this) != waiting.end();
    if (!known && !listed) waiting.push_back(this);
    if (known && listed) StopWaiting(this);
}

void UITextLocalization::ApplyWaiting()
{
    const std::vector<UITextLocalization*> waiting = Waiting();
    for (UITextLocalization* label : waiting)
        label->Apply();
}

} // namespace Quindle
