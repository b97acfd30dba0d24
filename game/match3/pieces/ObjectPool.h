// Recycles the copies of one template: inactive copies wait on a stack and are handed out again.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine
{
class GameObject;
}

namespace Pombrel::Core
{

class ObjectPool;

// Added to every object a pool creates, naming its pool.
class PooledObject : public engine::Component
{
public:
    engine::Ref<ObjectPool> pool;
    // On its pool's stack, waiting to be handed out.
    bool inPool = false;
};

class ObjectPool : public engine::Component
{
public:
    // `initialSize` is halved when the pool wakes; that many copies are made when it starts.
    ObjectPool(std::shared_ptr<const engine::Template> prefab, int initialSize)
        : prefab(std::move(prefab)), initialSize(initialSize)
    {
    }

    // A waiting copy, or a new one; active on return. Nothing when the pool has no template.
    engine::GameObject* GetObject();
    // Deactivates the object and puts it on the stack (once).
    void ReturnObject(engine::GameObject* obj);
    // Returns every active copy the pool made, last found first.
    void Reset();
    bool IsPoolFull() const { return static_cast<int>(instances.size()) > initialSize; }
    int WaitingCount() const { return static_cast<int>(instances.size()); }

    std::shared_ptr<const engine::Template> prefab;
    int initialSize = 0;

protected:
    void Awake() override { initialSize /= 2; }
    void Start() override;

private:
    engine::GameObject* CreateInstance();

    std::vector<engine::Ref<engine::GameObject>> instances;
};

} // namespace Pombrel::Core
