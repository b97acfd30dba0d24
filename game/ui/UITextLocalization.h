// Gives a label its text from the text tables, by id, when its object wakes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/TextId.h"

namespace Quindle
{

// The form layouts put one on every label that reads a text of the tables; the label then shows the text
// of `textId` in the current language. Like the language font, it acts when its object is created: a
// label that exists keeps its text when the language changes later. A label woken before the text table
// is in (the first frames of a start) waits for it: the start-up chain calls ApplyWaiting once the table
// has loaded.
class UITextLocalization : public engine::Component
{
public:
    TextId textId{0};
    engine::Ref<engine::ui::Text> targetText;

    ~UITextLocalization() override;

    // Puts the text of `textId` on the label (again, after `textId` changed).
    void Apply();
    // Applies every label whose text was not in the table when it woke.
    static void ApplyWaiting();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Quindle
