// A count of parent changes, for caches built from objects' parent chains.
#pragma once

#include <cstdint>

namespace engine
{

// Grows whenever any transform takes a new parent: what was learnt of objects' parent chains holds while
// it stands still.
std::uint64_t HierarchyEpoch();

} // namespace engine
