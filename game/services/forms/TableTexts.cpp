// Filling the labels of a service form from the text tables.
#include "game/services/forms/TableTexts.h"

#include "game/services/ServiceText.h"

namespace Quindle
{

void TableTexts::Apply() const
{
    for (const auto& [label, id] : m_labels)
        if (label) label->text = ServiceText::Get(id);
}

} // namespace Quindle
