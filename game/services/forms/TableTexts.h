// The labels of a service form that show texts of the text tables: each label and its text id, filled in the
// current language whenever the form opens.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Quindle
{

class TableTexts : public engine::Component
{
public:
    void Add(engine::ui::Text& label, int textId)
    {
        m_labels.emplace_back(engine::Ref<engine::ui::Text>(&label), textId);
    }
    // Puts each label's text on it.
    void Apply() const;

private:
    std::vector<std::pair<engine::Ref<engine::ui::Text>, int>> m_labels;
};

} // namespace Quindle
