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
float RealTimeNow()
{
    const engine::Engine* e = engine::Engine::Current();
    return e ? static_cast<float>(e->GetTime().realtimeSinceStartup) : 0.0f;
}

// The name an object built from the template at `path` is given: the file name without its extension.
std::string TemplateName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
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

PoolPrefabBase* PrefabPool::MakeSource(PrefabPoolManager& ppm)
{
    if (PrefabSource || !m_Template) return PrefabSource.Get();
    const std::shared_ptr<const engine::Template> tmpl = std::move(m_Template);
    m_Template.reset();
    engine::GameObject* object = engine::Instantiate(tmpl, &ppm.TemplateHolder());
    PoolPrefabBase* source = object ? object->GetComponent<PoolPrefabBase>() : nullptr;
    if (!source)
    {
        engine::Log::Error("Template '" + tmpl->path + "' of pool " + std::to_string(AssetId) +
                           " has no pooled-object component on its root");
        if (object) engine::DestroyImmediate(object);
        return nullptr;
    }
    // A template that does not name its own id belongs to the id it was loaded by.
    if (source->AssetId == 0) source->AssetId = AssetId;
    PrefabSource = source;
    m_OwnsSource = true;
    return source;
}

void PrefabPool::ForgetSource()
{
    if (m_OwnsSource)
        if (PoolPrefabBase* source = PrefabSource.Get()) engine::Destroy(&source->GetGameObject());
    PrefabSource.Reset();
    m_OwnsSource = false;
    m_Template.reset();
}

PoolPrefabBase* PrefabPool::Clone(engine::Transform* parent, PrefabPoolManager& ppm)
{
    if (!PrefabSource && m_Template)
    {
        engine::GameObject* object = engine::Instantiate(m_Template, parent);
        PoolPrefabBase* inst = object ? object->GetComponent<PoolPrefabBase>() : nullptr;
        if (!inst)
        {
            engine::Log::Error("Template '" + m_Template->path + "' of pool " + std::to_string(AssetId) +
                               " has no pooled-object component on its root");
            if (object) engine::DestroyImmediate(object);
            m_Template.reset();
            return nullptr;
        }
        // As its source would have it: the id the template names, else the id it was loaded by.
        if (inst->AssetId == 0) inst->AssetId = AssetId;
        inst->OnInit(ppm);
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
    inst->AssetId = source->AssetId;
    inst->PoolCount = source->PoolCount;
    inst->Resident = source->Resident;
    inst->OnInit(ppm);
    return inst;
}

bool PrefabPool::Initialize(PoolPrefabBase* ppb, int count, engine::Transform* root, PrefabPoolManager& ppm,
                            bool keepAsPrefabSource)
{
    LastUseTime = RealTimeNow();
    if (ppb != PrefabSource.Get() || m_Template)
    {
        ForgetSource();
        PrefabSource = ppb;
    }
    if (!ppb) return false;
    return Fill(count, root, ppm, keepAsPrefabSource);
}

bool PrefabPool::Fill(int count, engine::Transform* root, PrefabPoolManager& ppm, bool keepAsPrefabSource)
{
    // A template with no instance to make is still checked now, as it is when instances are made.
    if (count <= 0 && !PrefabSource && !MakeSource(ppm)) return false;
    m_Free.emplace();
    m_Used.emplace();
    m_Free->reserve(static_cast<std::size_t>(std::max(count, 0)));
    m_Used->reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
    {
        const bool hadTemplate = m_Template != nullptr;
        PoolPrefabBase* inst = Clone(root, ppm);
        if (!inst)
        {
            // A template without the component has said so already.
            if (!hadTemplate || m_Template)
                engine::Log::Error("Pool " + ToString() + " cannot clone its template");
            return false;
        }
        m_Free->emplace_back(inst);
    }
    if (keepAsPrefabSource)
        if (PoolPrefabBase* source = PrefabSource.Get()) source->GetTransform().SetParent(root);
    return true;
}

bool PrefabPool::Initialize(engine::Transform* root, PrefabPoolManager& ppm, bool keepAsPrefabSource)
{
    if (!HasSource()) AdoptTemplate(ResourceExtension::LoadAssetSync<engine::Template>(AssetId));
    LastUseTime = RealTimeNow();
    if (!HasSource()) return false;
    return Fill(Count, root, ppm, keepAsPrefabSource);
}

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
    if (!m_Free || m_Free->empty())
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
        inst = m_Free->back().Get();
        m_Free->pop_back();
        if (!inst)
        {
            engine::Log::Error("Pool instance is null: " + ToString());
            return nullptr;
        }
    }
    m_Used->emplace_back(inst);
    if (prepare) prepare(*inst);
    inst->OnSpawn(ppm);
    return inst;
}

PoolPrefabBase* PrefabPool::Peek(PrefabPoolManager& ppm)
{
    if (m_Free)
        for (const auto& r : *m_Free)
            if (r) return r.Get();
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
    m_Free->emplace_back(&inst);
    if (m_Used)
    {
        auto it =
            std::find_if(m_Used->begin(), m_Used->end(), [&](const auto& r) { return r.Get() == &inst; });
        if (it != m_Used->end()) m_Used->erase(it);
    }
    inst.GetTransform().SetParent(root);
}

void PrefabPool::Purge()
{
    if (m_Free)
    {
        for (const auto& r : *m_Free)
            if (PoolPrefabBase* inst = r.Get()) engine::Destroy(&inst->GetGameObject());
        m_Free->clear();
    }
    ForgetSource();
}

bool PrefabPool::NeedPurge() const
{
    return !Resident && UsedCount() == 0 && FreeCount() > 0 &&
           RealTimeNow() - LastUseTime > PrefabPoolManager::MAX_CLEAR_POOL_TIME;
}

} // namespace Quindle
