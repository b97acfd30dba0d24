// The pool of one asset id: a template, idle instances taken last-in first-out, and instances handed out.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectNumbers.h"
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

    // The idle instances, those not made yet among them.
    int FreeCount() const
    {
        return (m_Free ? static_cast<int>(m_Free->size()) : 0) + static_cast<int>(m_Unmade.size());
    }
    int UsedCount() const { return m_Used ? static_cast<int>(m_Used->size()) : 0; }
    int TotalCount() const { return FreeCount() + UsedCount(); }
    // "<template name> T<total>-U<used>:F<free>"
    std::string ToString() const;

    // Loads the template by AssetId when there is none, then makes Count instances under root. With
    // `makeOnFirstUse` only the first is made now: the others are made when they are first handed out or
    // peeked at, each with the numbers it would have drawn now (engine/core/ObjectNumbers.h) and counting as
    // made in this frame. That is only for templates whose objects, as they wake under root and go idle,
    // touch nothing but themselves; otherwise waking later would be seen.
    bool Initialize(engine::Transform* root, PrefabPoolManager& ppm, bool keepAsPrefabSource,
                    bool makeOnFirstUse = false);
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

    // The idle instances made so far.
    const std::vector<engine::Ref<PoolPrefabBase>>* Free() const { return m_Free ? &*m_Free : nullptr; }
    const std::vector<engine::Ref<PoolPrefabBase>>* Used() const { return m_Used ? &*m_Used : nullptr; }

private:
    // Keeps a loaded template to build instances from; false when there is none.
    bool AdoptTemplate(const std::shared_ptr<const engine::Template>& tmpl);
    // The template built into the inactive source object under the manager; null (logged, and the template
    // forgotten) when its root has no pooled-object component.
    PoolPrefabBase* MakeSource(PrefabPoolManager& ppm);
    // The template built under parent, given the pool's id unless it names its own; null (logged, nothing
    // left behind) when its root has no pooled-object component.
    PoolPrefabBase* Instantiate(const std::shared_ptr<const engine::Template>& tmpl,
                                engine::Transform* parent);
    bool HasSource() const { return PrefabSource || m_Template; }
    // Makes `count` idle instances under root from whichever source there is (all but the first only when
    // first used, with `makeOnFirstUse` and a template).
    bool Fill(int count, engine::Transform* root, PrefabPoolManager& ppm, bool keepAsPrefabSource,
              bool makeOnFirstUse = false);
    PoolPrefabBase* Clone(engine::Transform* parent, PrefabPoolManager& ppm);
    PoolPrefabBase* CloneTemplate(const std::shared_ptr<const engine::Template>& tmpl,
                                  engine::Transform* parent, PrefabPoolManager& ppm);
    // Makes the idle instance put off at `index` of the ones not made yet, with its own numbers.
    PoolPrefabBase* MakeUnmade(std::size_t index, PrefabPoolManager& ppm);
    void ForgetSource();

    std::optional<std::vector<engine::Ref<PoolPrefabBase>>> m_Free;
    // The idle instances a fill put off, in the order it would have made them: they stand in the idle stack
    // just above the first m_UnmadeBelow made ones (those given back later lie above them all).
    struct Unmade
    {
        engine::ObjectNumbers numbers;
        std::uint64_t frame = 0;
    };
    std::vector<Unmade> m_Unmade;
    std::size_t m_UnmadeBelow = 0;
    // What the put-off instances are made from and under, and the numbers the first one drew.
    std::shared_ptr<const engine::Template> m_UnmadeTemplate;
    engine::Ref<engine::Transform> m_UnmadeRoot;
    engine::ObjectNumbers m_UnmadeSpan;
    std::optional<std::vector<engine::Ref<PoolPrefabBase>>> m_Used;
    bool m_OwnsSource = false;
    // The loaded template, while no source object stands for it. A clone built from it is the same object a
    // clone of its source would be (the source is the template built, and a clone builds the template again)
    // without first building a source nobody draws.
    std::shared_ptr<const engine::Template> m_Template;
};

} // namespace Quindle
