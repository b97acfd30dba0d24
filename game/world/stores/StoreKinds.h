// The stores' place in the world controller's lists: the store (one at a time), the shelves, the seats and
// tables, and the people its report counts; and the walkable ground, baked again whenever a building arrives.
#pragma once

namespace Quindle::StoreKinds
{
void Register();
}
