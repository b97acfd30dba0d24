// The pool of one asset id: a template, idle instances taken last-in first-out, and instances handed out.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/resources/PoolPrefabBase.h"

namespace engine
{
class Transform;
}

namespace Quindle
{

class PrefabPoolManager;

class PrefabPool : public std::enable_shared_from_this<PrefabPool>
{
public:
    // The object instances are cloned from: an object already in memory handed to CreatePool, or the
    // inactive object (under the manager) made from the template loaded by asset id when someone peeks at it.
    // Empty until then: instances of a loaded template are built from the template itself.
    engine::Ref<PoolPrefabBase> PrefabSource;
    int Count = 10;
    int AssetId = 0;
    bool Resident = false;
    // Real time since start-up of the last initialise, take or give-back.
    float LastUseTime = 0;

    int FreeCount() const { return m_Free ? static_cast<int>(m_Free->size()) : 0; }
    int UsedCount() const { return m_Used ? static_cast<int>(m_Used->size()) : 0; }
    int TotalCount() const { return FreeCount() + UsedCount(); }
    // "<template name> T<total>-U<used>:F<free>"
    std::string ToString() const;

    // Loads the template by AssetId when there is none, then makes Count instances under root.
    bool Initialize(engine::Transform* root, PrefabPoolManager& ppm, bool keepAsPrefabSource);
    // Makes `count` idle instances of the template under root; false when there is no template.
    bool Initialize(PoolPrefabBase* ppb, int count, engine::Transform* root, PrefabPoolManager& ppm,
                    bool keepAsPrefabSource);
    // With a template, initialises at once (and runs the action); otherwise loads it asynchronously and
    // initialises, then runs the action, when it arrives. A failed load does nothing.
    bool InitializeAsync(engine::Transform* root, PrefabPoolManager& ppm, bool keepAsPrefabSource,
                         std::function<void()> initCallBack);

    // Hands out an instance: the idle one given back last, or a new clone under the manager's parent.
    // Null (and logged) when there is nothing to clone or the idle instance was destroyed elsewhere.
    // `prepare` (when given) sees the instance before it hears of its spawn.
    PoolPrefabBase* New(PrefabPoolManager& ppm, const std::function<void(PoolPrefabBase&)>& prepare = {});
    // The first idle instance, else the first used one, else the template (made into its object then).
    PoolPrefabBase* Peek(PrefabPoolManager& ppm);
    void Delete(PoolPrefabBase& inst, PrefabPoolManager& ppm, engine::Transform* root);
    // Destroys the idle instances and forgets the template; instances handed out are left alone.
    void Purge();
    bool NeedPurge() const;

    const std::vector<engine::Ref<PoolPrefabBase>>* Free() const { return m_Free ? &*m_Free : nullptr; }
    const std::vector<engine::Ref<PoolPrefabBase>>* Used() const { return m_Used ? &*m_Used : nullptr; }

private:
    // Keeps a loaded template to build instances from; false when there is none.
    bool AdoptTemplate(const std::shared_ptr<const engine::Template>& tmpl);
    // The template built into the inactive source object under the manager; null (logged, and the template
    // forgotten) when its root has no pooled-object component.
    PoolPrefabBase* MakeSource(PrefabPoolManager& ppm);
    bool HasSource() const { return PrefabSource || m_Template; }
    // Makes `count` idle instances under root from whichever source there is.
    bool Fill(int count, engine::Transform* root, PrefabPoolManager& ppm, bool keepAsPrefabSource);
    PoolPrefabBase* Clone(engine::Transform* parent, PrefabPoolManager& ppm);
    void ForgetSource();

    std::optional<std::vector<engine::Ref<PoolPrefabBase>>> m_Free;
    std::optional<std::vector<engine::Ref<PoolPrefabBase>>> m_Used;
    bool m_OwnsSource = false;
    // The loaded template, while no source object stands for it. A clone built from it is the same object a
    // clone of its source would be (the source is the template built, and a clone builds the template again)
    // without first building a source nobody draws.
    std::shared_ptr<const engine::Template> m_Template;
};

} // namespace Quindle
