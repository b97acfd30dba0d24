// Layout element key: every field takes part, so any change re-lays the parent's group.
#include "engine/ui/LayoutElement.h"

namespace engine::ui
{

std::uint64_t LayoutElement::LayoutInputKey() const
{
    std::uint64_t k = HashCombine(0x4c45ull, static_cast<std::uint64_t>(ignoreLayout));
    for (float v : {minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight})
        k = HashCombine(k, v);
    return HashCombine(k, static_cast<std::uint64_t>(static_cast<std::uint32_t>(layoutPriority)));
}

} // namespace engine::ui
