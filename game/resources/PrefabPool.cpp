// Initialising, taking from and giving back to one pool.
#include "game/resources/PrefabPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/resources/ResourceExtension.h"

namespace Quindle
{

namespace
{
// Manages the instances of one asset id: idle ones form a stack, handed-out ones a second list.
// New instances come from a loaded template or from a source object, and an existing source object
// wins. A fill may build only the first instance and reserve object numbers for the rest; New and
// Peek build those later, at the place in the stack they would have had. Delete puts an instance
// back on the stack, and Purge destroys the idle ones and lets go of the source.
float RealTimeNow()
{
    const engine::Engine* e = engine::Engine::Current();
    return e ? static_cast<float>(e->GetTime().realtimeSinceStartup) : 0.0f;
}

// Whether `span` is just what the objects of `made` drew: an instance id for each object and each component,
// an update-order place for each component. Anything else drawn while it was made (an object the engine makes
// once, with the first of its kind) would not be drawn again by the next one.
bool DrewOnlyItself(const engine::GameObject& made, const engine::ObjectNumbers& span)
{
    const auto parts = made.GetComponentsInChildren<engine::Component>(true);
    std::int64_t objects = 0;
    // A transform counts twice, once for its object and once for itself. One object with a
    // transform and two other components gives 2 + 1 + 1 = 4 instance ids and 3 update-order
    // places.
    for (const engine::Component* part : parts)
        objects += dynamic_cast<const engine::Transform*>(part) ? 2 : 1;
    return span.instanceId == objects && span.sequence == parts.size();
}

// The name an object built from the template at `path` is given: the file name without its extension.
std::string TemplateName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A leading dot is no extension: "UI/Coin.prefab" gives "Coin", but ".prefab" stays whole.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}
} // namespace

std::string PrefabPool::ToString() const
{
    const PoolPrefabBase* source = PrefabSource.Get();
    return (source       ? source->GetGameObject().GetName()
            : m_Template ? TemplateName(m_Template->path)
                         : std::string("null")) +
           " T" + std::to_string(TotalCount()) + "-U" + std::to_string(UsedCount()) + ":F" +
           std::to_string(FreeCount());
}

bool PrefabPool::AdoptTemplate(const std::shared_ptr<const engine::Template>& tmpl)
{
    if (!tmpl) return false;
    m_Template = tmpl;
    return true;
}

// Returns an object with the pooled component on its root, or null after destroying what was
// built. OnInit is left to the caller, because a source object must stay as the template made it
// for later clones to start from.
PoolPrefabBase* PrefabPool::Instantiate(const std::shared_ptr<const engine::Template>& tmpl,
                                        engine::Transform* parent)
{
    engine::GameObject* object = engine::Instantiate(tmpl, parent);
    PoolPrefabBase* made = object ? object->GetComponent<PoolPrefabBase>() : nullptr;
    if (!made)
    {
        engine::Log::Error("Template '" + tmpl->path + "' of pool " + std::to_string(AssetId) +
                           " has no pooled-object component on its root");
        if (object) engine::DestroyImmediate(object);
        return nullptr;
    }
    // A template that does not name its own id belongs to the id it was loaded by.
    if (made->AssetId == 0) made->AssetId = AssetId;
    return made;
}

// Turns the template into a source object under the manager's template holder; once that exists,
// it is simply returned. The template is given up even on failure, so a bad one is not tried
// again.
PoolPrefabBase* PrefabPool::MakeSource(PrefabPoolManager& ppm)
{
    if (PrefabSource || !m_Template) return PrefabSource.Get();
    const std::shared_ptr<const engine::Template> tmpl = std::move(m_Template);
    m_Template.reset();
    PoolPrefabBase* source = Instantiate(tmpl, &ppm.TemplateHolder());
    if (!source) return nullptr;
    PrefabSource = source;
    m_OwnsSource = true;
    return source;
}

void PrefabPool::ForgetSource()
{
    // Only an object built by MakeSource is destroyed; one passed to Initialize belongs to the
    // caller.
    if (m_OwnsSource)
        if (PoolPrefabBase* source = PrefabSource.Get()) engine::Destroy(&source->GetGameObject());
    PrefabSource.Reset();
    m_OwnsSource = false;
    m_Template.reset();
}

PoolPrefabBase* PrefabPool::CloneTemplate(const std::shared_ptr<const engine::Template>& tmpl,
                                          engine::Transform* parent, PrefabPoolManager& ppm)
{
    PoolPrefabBase* inst = Instantiate(tmpl, parent);
    if (!inst) return nullptr;
    inst->OnInit(ppm);
    return inst;
}

PoolPrefabBase* PrefabPool::Clone(engine::Transform* parent, PrefabPoolManager& ppm)
{
    if (!PrefabSource && m_Template)
    {
        PoolPrefabBase* inst = CloneTemplate(m_Template, parent, ppm);
        // Dropping the failed template stops further attempts, and tells Fill that the error has
        // already been logged.
        if (!inst) m_Template.reset();
        return inst;
    }
    const PoolPrefabBase* source = PrefabSource.Get();
    if (!source) return nullptr;
    engine::GameObject* object = engine::Instantiate(source->GetGameObject(), parent);
    PoolPrefabBase* inst = object ? object->GetComponent<PoolPrefabBase>() : nullptr;
    if (!inst)
    {
        if (object) engine::DestroyImmediate(object);
        return nullptr;
    }
    // Copied before OnInit, so that an override already finds the pool id and settings in place.
    inst->AssetId = source->AssetId;
    inst->PoolCount = source->PoolCount;
    inst->Resident = source->Resident;
    inst->OnInit(ppm);
    return inst;
}

// Builds one put-off instance with the numbers and frame reserved for it, so it ranks as if the
// fill had made it. The index must be below the size of m_Unmade. The slot is gone even if
// building fails, which is what lets the loop in Peek end.
PoolPrefabBase* PrefabPool::MakeUnmade(std::size_t index, PrefabPoolManager& ppm)
{
    const Unmade slot = m_Unmade[index];
    m_Unmade.erase(m_Unmade.begin() + static_cast<std::ptrdiff_t>(index));
    // This copy keeps the template alive when the last slot resets the member.
    const std::shared_ptr<const engine::Template> tmpl = m_UnmadeTemplate;
    if (m_Unmade.empty()) m_UnmadeTemplate.reset();
    if (!tmpl) return nullptr;
    engine::MakeWithNumbers numbers(slot.numbers, slot.frame);
    PoolPrefabBase* inst = CloneTemplate(tmpl, m_UnmadeRoot.Get(), ppm);
    // A mismatch is only logged; the instance is still used.
    if (inst && !(numbers.Taken() == m_UnmadeSpan))
        engine::Log::Error("An instance of pool " + ToString() +
                           " drew other numbers than the first one did: it may draw or update out of turn");
    return inst;
}

bool PrefabPool::Initialize(PoolPrefabBase* ppb, int count, engine::Transform* root, PrefabPoolManager& ppm,
                            bool keepAsPrefabSource)
{
    LastUseTime = RealTimeNow();
    // The same source again is kept and only refilled. Anything else is let go first, so a null
    // argument leaves the pool without a source.
    if (ppb != PrefabSource.Get() || m_Template)
    {
        ForgetSource();
        PrefabSource = ppb;
    }
    if (!ppb) return false;
    return Fill(count, root, ppm, keepAsPrefabSource);
}

bool PrefabPool::Fill(int count, engine::Transform* root, PrefabPoolManager& ppm, bool keepAsPrefabSource,
                      bool makeOnFirstUse)
{
    // A template with no instance to make is still checked now, as it is when instances are made.
    if (count <= 0 && !PrefabSource && !MakeSource(ppm)) return false;
    m_Free.emplace();
    m_Used.emplace();
    m_Unmade.clear();
    m_UnmadeTemplate.reset();
    m_UnmadeBelow = 0;
    // A negative count is clamped, since the cast would turn it into a huge size.
    m_Free->reserve(static_cast<std::size_t>(std::max(count, 0)));
    m_Used->reserve(static_cast<std::size_t>(std::max(count, 0)));
    // Only a template makes the same object whenever it is built; a source object may have changed by then.
    bool putOff = makeOnFirstUse && !PrefabSource && m_Template;
    const engine::Engine* running = engine::Engine::Current();
    const std::uint64_t frame = running ? running->MadeFrame() : 0;
    for (int i = 0; i < count; ++i)
    {
        // The first instance is always built, to measure what one draws. With count 3 and a span
        // of 4 instance ids, the two slots start 4 and 8 ids after the first instance.
        if (putOff && i > 0)
        {
            // Each would have drawn, right after the one before it, what the first drew.
            m_Unmade.push_back({engine::NextObjectNumbers(), frame});
            engine::SkipObjectNumbers(m_UnmadeSpan);
            continue;
        }
        const engine::ObjectNumbers before = engine::NextObjectNumbers();
        const bool hadTemplate = m_Template != nullptr;
        PoolPrefabBase* inst = Clone(root, ppm);
        if (!inst)
        {
            // A template without the component has said so already.
            if (!hadTemplate || m_Template)
                engine::Log::Error("Pool " + ToString() + " cannot clone its template");
            return false;
        }
        if (putOff && i == 0)
        {
            m_UnmadeSpan = engine::NextObjectNumbers() - before;
            // If the first instance drew anything extra, the span does not fit the others, so the
            // loop goes on to build them all now.
            putOff = DrewOnlyItself(inst->GetGameObject(), m_UnmadeSpan);
        }
        m_Free->emplace_back(inst);
    }
    if (!m_Unmade.empty())
    {
        m_UnmadeTemplate = m_Template;
        m_UnmadeRoot = root;
        // Marks where the put-off instances sit in the idle stack: entries below this index lie
        // beneath them, and those given back later lie above.
        m_UnmadeBelow = m_Free->size();
    }
    // A pool filled straight from a template has no source object to move.
    if (keepAsPrefabSource)
        if (PoolPrefabBase* source = PrefabSource.Get()) source->GetTransform().SetParent(root);
    return true;
}

bool PrefabPool::Initialize(engine::Transform* root, PrefabPoolManager& ppm, bool keepAsPrefabSource,
                            bool makeOnFirstUse)
{
    if (!HasSource()) AdoptTemplate(ResourceExtension::LoadAssetSync<engine::Template>(AssetId));
    LastUseTime = RealTimeNow();
    if (!HasSource()) return false;
    return Fill(Count, root, ppm, keepAsPrefabSource, makeOnFirstUse);
}

// With a source at hand the pool is filled, and the callback run, within this call. Otherwise true
// means only that the load was requested; the callback follows if the later fill succeeds.
bool PrefabPool::InitializeAsync(engine::Transform* root, PrefabPoolManager& ppm, bool keepAsPrefabSource,
                                 std::function<void()> initCallBack)
{
    if (HasSource())
    {
        LastUseTime = RealTimeNow();
        const bool ok = Fill(Count, root, ppm, keepAsPrefabSource);
        if (ok && initCallBack) initCallBack();
        return ok;
    }
    framework::IResourceManager* resources = ResourceExtension::CurrentResourceManager();
    if (!resources) return false;
    auto callbacks = std::make_shared<framework::LoadAssetCallbacks>();
    // Held weakly, so a pending load does not keep the pool alive. The pool must be owned by a
    // shared_ptr, or the lock below yields nothing and no fill happens.
    std::weak_ptr<PrefabPool> self = weak_from_this();
    engine::Ref<engine::Transform> rootRef(root);
    engine::Ref<PrefabPoolManager> manager(&ppm);
    callbacks->success =
        [self, rootRef, manager, keepAsPrefabSource,
         initCallBack](const std::string&, const framework::Asset& asset, float, const framework::UserData&)
    {
        auto pool = self.lock();
        PrefabPoolManager* ppm = manager.Get();
        if (!pool || !ppm) return;
        // Another initialisation may have supplied a source during the load; that one is kept and
        // the loaded asset ignored.
        if (!pool->HasSource() && !pool->AdoptTemplate(asset.Template())) return;
        pool->LastUseTime = RealTimeNow();
        if (pool->Fill(pool->Count, rootRef.Get(), *ppm, keepAsPrefabSource) && initCallBack) initCallBack();
    };
    ResourceExtension::LoadAsset(*resources, AssetId, framework::AssetType::Template, callbacks);
    return true;
}

PoolPrefabBase* PrefabPool::New(PrefabPoolManager& ppm, const std::function<void(PoolPrefabBase&)>& prepare)
{
    LastUseTime = RealTimeNow();
    if (!m_Used) m_Used.emplace();
    PoolPrefabBase* inst = nullptr;
    // Keeps the order of a full stack. After a fill of 3 with two put off, one instance is idle
    // and the mark is 1: the first call builds slot 1, the second slot 0, the third pops the idle
    // one. An instance given back meanwhile lies above the mark and goes first.
    if (!m_Unmade.empty() && (!m_Free || m_Free->size() <= m_UnmadeBelow))
    {
        // The next idle instance is one the fill put off.
        inst = MakeUnmade(m_Unmade.size() - 1, ppm);
        if (!inst)
        {
            engine::Log::Error("Pool " + ToString() + " cannot clone its template");
            return nullptr;
        }
    }
    else if (!m_Free || m_Free->empty())
    {
        if (!HasSource())
        {
            engine::Log::Error("Pool PrefabSource is null");
            return nullptr;
        }
        // A pool that ran dry grows beside the manager, not under it.
        inst = Clone(ppm.GetTransform().GetParent(), ppm);
        if (!inst)
        {
            engine::Log::Error("Pool " + ToString() + " cannot clone its template");
            return nullptr;
        }
    }
    else
    {
        // The reference is null if the object was destroyed while idle; its entry is popped
        // anyway, so the next call moves on.
        inst = m_Free->back().Get();
        m_Free->pop_back();
        if (!inst)
        {
            engine::Log::Error("Pool instance is null: " + ToString());
            return nullptr;
        }
    }
    m_Used->emplace_back(inst);
    // Runs before OnSpawn, so an activatable instance is normally still inactive here. What
    // OnSpawn resets is lost: EffectBase overwrites position, rotation and scale.
    if (prepare) prepare(*inst);
    inst->OnSpawn(ppm);
    return inst;
}

// Finds a live instance without handing it out or renewing LastUseTime. It can still create
// objects: a put-off instance, or as a last resort the source object.
PoolPrefabBase* PrefabPool::Peek(PrefabPoolManager& ppm)
{
    // The idle stack from the bottom: the instances made below the put-off ones, those, then the rest.
    const std::size_t made = m_Free ? m_Free->size() : 0;
    const std::size_t below = m_Unmade.empty() ? made : std::min(m_UnmadeBelow, made);
    for (std::size_t i = 0; i < below; ++i)
        if (const auto& r = (*m_Free)[i]) return r.Get();
    while (!m_Unmade.empty())
        if (PoolPrefabBase* inst = MakeUnmade(0, ppm))
        {
            // Slot 0 is the lowest put-off instance, so it goes in right at the mark, which then
            // rises by one. The remaining slots stay above it and New keeps its order.
            m_Free->insert(m_Free->begin() + static_cast<std::ptrdiff_t>(below),
                           engine::Ref<PoolPrefabBase>(inst));
            ++m_UnmadeBelow;
            return inst;
        }
    for (std::size_t i = below; i < made; ++i)
        if (const auto& r = (*m_Free)[i]) return r.Get();
    if (m_Used)
        for (const auto& r : *m_Used)
            if (r) return r.Get();
    return MakeSource(ppm);
}

void PrefabPool::Delete(PoolPrefabBase& inst, PrefabPoolManager& ppm, engine::Transform* root)
{
    LastUseTime = RealTimeNow();
    inst.OnDeSpawn(ppm);
    if (!m_Free) m_Free.emplace();
    // Goes on top of the stack, so the instance given back last is handed out first.
    m_Free->emplace_back(&inst);
    if (m_Used)
    {
        auto it =
            std::find_if(m_Used->begin(), m_Used->end(), [&](const auto& r) { return r.Get() == &inst; });
        if (it != m_Used->end()) m_Used->erase(it);
    }
    inst.GetTransform().SetParent(root);
}

// Handed-out instances are left alone and can still come back through Delete. Put-off ones have no
// object yet, so clearing their slots is enough.
void PrefabPool::Purge()
{
    if (m_Free)
    {
        for (const auto& r : *m_Free)
            if (PoolPrefabBase* inst = r.Get()) engine::Destroy(&inst->GetGameObject());
        m_Free->clear();
    }
    m_Unmade.clear();
    m_UnmadeTemplate.reset();
    ForgetSource();
}

bool PrefabPool::NeedPurge() const
{
    // Initialising, New and Delete renew LastUseTime, so the idle time counts from the last of
    // these. Resident pools, and pools with an instance in use, never qualify.
    return !Resident && UsedCount() == 0 && FreeCount() > 0 &&
           RealTimeNow() - LastUseTime > PrefabPoolManager::MAX_CLEAR_POOL_TIME;
}

} // namespace Quindle
