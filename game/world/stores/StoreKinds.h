// The stores' place in the world controller's lists: the store (one at a time), the shelves, the seats and
// the store characters; and the walkable ground, baked again whenever a building arrives.
#pragma once

namespace Quindle::StoreKinds
{
void Register();
}
