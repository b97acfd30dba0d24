// The components of a kind under an object that are active as the object loads. An object's own components
// wake before its children count as active in the hierarchy, so the children's own switches are read: a
// component is taken when its object and every object up to the root are switched on.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quindle
{

template <typename T> std::vector<engine::Ref<T>> LoadedActive(const engine::GameObject& root)
{
    std::vector<engine::Ref<T>> out;
    for (T* found : root.GetComponentsInChildren<T>(true))
    {
        bool on = true;
        for (const engine::Transform* t = &found->GetTransform(); t && on; t = t->GetParent())
        {
            on = t->GetGameObject().ActiveSelf();
            if (&t->GetGameObject() == &root) break;
        }
        if (on) out.emplace_back(found);
    }
    return out;
}

} // namespace Quindle
