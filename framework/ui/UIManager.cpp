// Opening, closing, grouping and pooling of UI forms.
#include "framework/ui/UIManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIFactory.h"
#include "framework/event/EventManager.h"
#include "framework/objectpool/ObjectPoolManager.h"
#include "framework/resource/IResourceManager.h"
#include "framework/resource/ManagerLoadCallbacks.h"
#include "framework/ui/UIFormEvents.h"
#include "framework/ui/UIFormInstanceObject.h"

namespace framework
{

// Opens forms from an instance pool or from freshly loaded templates, places them in groups and
// returns closed ones to the pool. An accepted request gets a serial id and either reuses a pooled
// instance at once or waits in m_loading until OnLoadSuccess makes one; both ways end in
// InternalOpen. Closing takes a form out of its group immediately, but its instance waits in
// m_recycleQueue for the next Update or Shutdown. Form callbacks may open, close or destroy forms,
// so references are rechecked after them. The resource manager must be set before the first
// opening.
UIManager::UIManager(EventManager& eventManager, ObjectPoolManager& objectPoolManager,
                     UIManagerOptions options)
    : m_eventManager(eventManager), m_objectPoolManager(objectPoolManager),
      m_self(std::make_shared<UIManager*>(this))
{
    m_pool = m_objectPoolManager.CreateSingleSpawnObjectPool<UIFormInstanceObject>(
        "UI Instance Pool", options.ToObjectPoolOptions());
    if (!m_pool) engine::Log::Error("The UI manager could not make its instance pool.");

    m_loadCallbacks =
        MakeManagerLoadCallbacks(m_self, "UI form", &UIManager::OnLoadSuccess, &UIManager::OnLoadFailure);
}

UIManager::~UIManager()
{
    Shutdown();
}

engine::GameObject* UIManager::InstanceRoot()
{
    // A root that is already set is used as it is. One made here is marked as owned, and Shutdown
    // destroys only an owned root. Without a running engine the result is null.
    if (engine::GameObject* root = m_instanceRoot.Get()) return root;
    if (!engine::Engine::Current()) return nullptr;
    engine::GameObject* root = engine::ui::CreateUIObject("UI Form Instances");
    engine::DontDestroyOnLoad(root);
    m_instanceRoot = root;
    m_ownsInstanceRoot = true;
    return root;
}

bool UIManager::AddUIGroup(const std::string& uiGroupName, int uiGroupDepth, GroupHelperFactory helper)
{
    // An empty or repeated name is refused, which leaves a group already registered under it, and
    // its object, untouched.
    if (uiGroupName.empty() || HasUIGroup(uiGroupName)) return false;
    engine::GameObject* root = InstanceRoot();
    if (!root)
    {
        engine::Log::Error("UI group '" + uiGroupName + "' needs a running engine.");
        return false;
    }
    engine::GameObject* go = engine::ui::CreateUIObject("UI Group - " + uiGroupName, &root->GetTransform());
    go->SetLayer(root->GetLayer());
    UIGroupHelperBase& h = helper ? helper(*go) : go->AddComponent<UIGroupHelperBase>();
    m_groups.emplace(uiGroupName, std::make_unique<UIGroup>(uiGroupName, uiGroupDepth, &h));
    // Emptied so that the next SortedGroups call has to take in the new group.
    m_byDepth.clear();
    m_groupObjects[uiGroupName] = go;
    return true;
}

UIGroup* UIManager::GetUIGroup(const std::string& uiGroupName) const
{
    auto it = m_groups.find(uiGroupName);
    return it == m_groups.end() ? nullptr : it->second.get();
}

std::vector<UIGroup*> UIManager::GetAllUIGroups() const
{
    // The result is a copy, so a caller can run form callbacks that make SortedGroups rebuild
    // m_byDepth while it iterates.
    return SortedGroups();
}

const std::vector<UIGroup*>& UIManager::SortedGroups() const
{
    // Asked several times a frame, and groups are seldom added or moved: the order is sorted again only
    // when a group came (or all went) or one's depth is no longer the one it was sorted by.
    bool kept = m_byDepth.size() == m_groups.size();
    // m_sortedDepths holds the depth by which each entry of m_byDepth was sorted. If the list was
    // sorted as 0, 10, 20 and the middle group then moves to 30, the test fails at index 1 and the
    // list is rebuilt.
    for (std::size_t i = 0; kept && i < m_byDepth.size(); ++i)
        kept = m_byDepth[i]->Depth() == m_sortedDepths[i];
    if (!kept)
    {
        m_byDepth.clear();
        for (const auto& [name, group] : m_groups)
            m_byDepth.push_back(group.get());
        // Groups of equal depth keep the order in which m_groups yields them.
        std::stable_sort(m_byDepth.begin(), m_byDepth.end(),
                         [](const UIGroup* a, const UIGroup* b) { return a->Depth() < b->Depth(); });
        m_sortedDepths.clear();
        for (const UIGroup* g : m_byDepth)
            m_sortedDepths.push_back(g->Depth());
    }
    return m_byDepth;
}

engine::GameObject* UIManager::GroupObject(const UIGroup& group) const
{
    auto it = m_groupObjects.find(group.Name());
    return it == m_groupObjects.end() ? nullptr : it->second.Get();
}

ObjectPoolBase* UIManager::InstancePool() const
{
    return m_pool;
}

void UIManager::FireFailure(int serialId, const std::string& assetName, const std::string& groupName,
                            bool pauseCovered, const std::string& error, UserData userData)
{
    engine::Log::Warning(error);
    auto e = ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
    e->serialId = serialId;
    e->uiFormAssetName = assetName;
    e->uiGroupName = groupName;
    e->pauseCoveredUIForm = pauseCovered;
    e->errorMessage = error;
    e->userData = std::move(userData);
    m_eventManager.Fire(this, std::move(e));
}

int UIManager::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                          bool pauseCoveredUIForm, UserData userData)
{
    // A request refused here still fires the failure event, with serial id 0, and returns 0
    // without using up a number. A failure after loading has begun reports the id that was already
    // returned.
    std::string problem;
    UIGroup* group = GetUIGroup(uiGroupName);
    if (!m_resourceManager)
        problem = "You must set resource manager first.";
    else if (!m_pool)
        problem = "The UI instance pool is missing.";
    else if (uiFormAssetName.empty())
        problem = "UI form asset name is invalid.";
    else if (!group)
        problem = "UI group '" + uiGroupName + "' is not exist.";
    if (!problem.empty())
    {
        FireFailure(0, uiFormAssetName, uiGroupName, pauseCoveredUIForm,
                    "Can not open UI form '" + uiFormAssetName + "': " + problem, std::move(userData));
        return 0;
    }

    const int serialId = ++m_serial;
    // A hit is opened before this call returns, with duration 0 and without OnInit, which belongs
    // to the making of an instance.
    while (UIFormInstanceObject* pooled = m_pool->Spawn(uiFormAssetName))
    {
        if (engine::GameObject* go = pooled->Instance())
        {
            InternalOpen(serialId, uiFormAssetName, *group, *go, pauseCoveredUIForm, false, 0.0f, userData);
            return serialId;
        }
        // Its object was destroyed elsewhere: forget the entry and look again.
        const void* target = pooled->Target();
        // Spawn took the entry into use, so it is given back before it is released. If it stayed
        // in the pool, the next Spawn could return the same dead entry.
        m_pool->Unspawn(target);
        m_pool->ReleaseObject(target);
    }

    auto loading = std::make_shared<Loading>();
    loading->serialId = serialId;
    loading->assetName = uiFormAssetName;
    loading->groupName = uiGroupName;
    loading->pauseCoveredUIForm = pauseCoveredUIForm;
    loading->userData = std::move(userData);
    // Recorded before LoadAsset is called: a callback arriving inside that call would otherwise
    // find no entry and drop the result.
    m_loading[serialId] = uiFormAssetName;
    m_resourceManager->LoadAsset(uiFormAssetName, AssetType::Template, priority, m_loadCallbacks,
                                 UserData(loading));
    return serialId;
}

void UIManager::OnLoadSuccess(const std::string& assetName, const Asset& asset, float duration,
                              const Loading& loading)
{
    // The form was closed while it was loading, so the asset goes straight back and no event is
    // fired.
    if (m_releaseOnLoad.erase(loading.serialId))
    {
        if (m_resourceManager && asset) m_resourceManager->UnloadAsset(asset);
        return;
    }
    if (!m_loading.erase(loading.serialId)) return; // not ours any more (the manager shut down meanwhile)
    // The request carries only the group's name, so no group pointer has to outlive the load.
    UIGroup* group = GetUIGroup(loading.groupName);
    auto tmpl = asset.Template();
    std::string problem;
    if (!group)
        problem = "UI group '" + loading.groupName + "' is not exist.";
    else if (!tmpl)
        problem = "UI form asset '" + assetName + "' is not a template.";
    engine::GameObject* instance = nullptr;
    if (problem.empty())
    {
        engine::GameObject* parent = GroupObject(*group);
        instance = engine::Instantiate(tmpl, parent ? &parent->GetTransform() : nullptr);
        if (!instance)
            problem = "Can not instantiate UI form asset '" + assetName + "'.";
        else if (!instance->GetComponent<UIFormLogic>())
        {
            problem = "UI form asset '" + assetName + "' has no form logic on its root.";
            engine::DestroyImmediate(instance);
            instance = nullptr;
        }
    }
    if (!problem.empty())
    {
        // No pool entry holds the asset yet, so it has to be unloaded here. Once the instance is
        // registered, that falls to UIFormInstanceObject::Release.
        if (m_resourceManager && asset) m_resourceManager->UnloadAsset(asset);
        FireFailure(loading.serialId, assetName, loading.groupName, loading.pauseCoveredUIForm, problem,
                    loading.userData);
        return;
    }
    // Registered before it opens, so the pool already knows the instance if a callback closes the
    // form at once and queues it for Unspawn.
    m_pool->Register(UIFormInstanceObject::Create(assetName, asset, *instance, m_resourceManager), true);
    InternalOpen(loading.serialId, assetName, *group, *instance, loading.pauseCoveredUIForm, true, duration,
                 loading.userData);
}

void UIManager::OnLoadFailure(const std::string& assetName, const std::string& error, const Loading& loading)
{
    // A cancelled load that fails has no asset to give back and reports nothing.
    if (m_releaseOnLoad.erase(loading.serialId)) return;
    if (!m_loading.erase(loading.serialId)) return;
    FireFailure(loading.serialId, assetName, loading.groupName, loading.pauseCoveredUIForm, error,
                loading.userData);
}

void UIManager::InternalOpen(int serialId, const std::string& assetName, UIGroup& group,
                             engine::GameObject& instance, bool pauseCoveredUIForm, bool isNew,
                             float duration, const UserData& userData)
{
    UIFormLogic* form = instance.GetComponent<UIFormLogic>();
    // A pooled instance may last have been used in another group; it moves under the object of the
    // new one.
    if (engine::GameObject* parent = GroupObject(group))
        if (instance.GetTransform().GetParent() != &parent->GetTransform())
            instance.GetTransform().SetParent(&parent->GetTransform(), false);
    // Set before the callbacks, so that OnInit and OnOpen can already read the id, the asset name
    // and the group.
    form->m_serialId = serialId;
    form->m_assetName = assetName;
    form->m_group = &group;
    form->m_pauseCoveredUIForm = pauseCoveredUIForm;
    form->m_depthInUIGroup = 0;
    const engine::Ref<UIFormLogic> ref(form);
    if (isNew) form->OnInit(userData);
    if (!ref) return; // the form destroyed itself while it set up
    // The form joins the group before OnOpen, so it can be found from inside that callback.
    group.AddUIForm(*form);
    form->OnOpen(userData);
    // If OnOpen closed the form, m_group is null by now and InternalClose has already refreshed
    // the group.
    if (ref && form->m_group == &group) group.Refresh();

    auto e = ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
    e->uiForm = ref;
    e->duration = duration;
    e->userData = userData;
    m_eventManager.Fire(this, std::move(e));
}

bool UIManager::CloseUIForm(int serialId, UserData userData)
{
    if (auto loading = m_loading.find(serialId); loading != m_loading.end())
    {
        // The load itself is not stopped; its id moves to m_releaseOnLoad so that the result is
        // discarded on arrival. No close event is fired for it.
        m_releaseOnLoad.insert(serialId);
        m_loading.erase(loading);
        return true;
    }
    UIFormLogic* form = GetUIForm(serialId);
    if (!form)
    {
        engine::Log::Warning("Can not find UI form '" + std::to_string(serialId) + "' to close.");
        return false;
    }
    return CloseUIForm(*form, std::move(userData));
}

bool UIManager::CloseUIForm(UIFormLogic& uiForm, UserData userData)
{
    // InternalClose clears m_group before OnClose runs, so a form that tries to close itself again
    // from OnClose is turned away here.
    if (!uiForm.m_group || !uiForm.m_available)
    {
        engine::Log::Warning("UI form '" + uiForm.UIFormAssetName() + "' is not open; it can not be closed.");
        return false;
    }
    InternalClose(uiForm, false, userData);
    return true;
}

void UIManager::InternalClose(UIFormLogic& form, bool isShutdown, const UserData& userData)
{
    UIGroup* group = form.m_group;
    // What the event and the pool need is copied first, since OnClose may destroy the form. The
    // object's address is the target under which the pool entry was made.
    const int serialId = form.SerialId();
    const std::string assetName = form.UIFormAssetName();
    const std::string groupName = group ? group->Name() : std::string();
    const engine::Ref<UIFormLogic> ref(&form);
    const void* poolTarget = &form.GetGameObject();
    if (group) group->RemoveUIForm(form);
    form.m_group = nullptr;
    form.OnClose(isShutdown, userData);
    // The instance is not unspawned yet, so a form opened by a later callback is not given this
    // one while its closing is still under way.
    m_recycleQueue.push_back({ref, poolTarget});
    // Forms below are revealed or resumed only after this one has run OnClose.
    if (group) group->Refresh();

    auto e = ReferencePool::Acquire<CloseUIFormCompleteEventArgs>();
    e->serialId = serialId;
    e->uiFormAssetName = assetName;
    e->uiGroupName = groupName;
    e->userData = userData;
    m_eventManager.Fire(this, std::move(e));
}

void UIManager::CloseAllLoadedUIForms(UserData userData)
{
    // Closing one form may close or destroy others in the list, so each pointer is checked before
    // it is used.
    for (UIFormLogic* form : GetAllLoadedUIForms())
        if (IsValidUIForm(form)) CloseUIForm(*form, userData);
}

void UIManager::CloseAllLoadingUIForms()
{
    for (const auto& [serial, name] : m_loading)
        m_releaseOnLoad.insert(serial);
    m_loading.clear();
}

void UIManager::RefocusUIForm(UIFormLogic& uiForm, UserData userData)
{
    UIGroup* group = uiForm.m_group;
    if (!group || !uiForm.m_available) return;
    const engine::Ref<UIFormLogic> ref(&uiForm);
    group->RefocusUIForm(uiForm);
    group->Refresh();
    // A callback during Refresh may have destroyed the form.
    if (ref) uiForm.OnRefocus(userData);
}

void UIManager::SendUIFormToBack(UIFormLogic& uiForm)
{
    UIGroup* group = uiForm.m_group;
    if (!group || !uiForm.m_available) return;
    group->SendUIFormToBack(uiForm);
    group->Refresh();
}

UIFormLogic* UIManager::GetUIForm(int serialId) const
{
    for (const auto& [name, group] : m_groups)
        if (UIFormLogic* form = group->GetUIForm(serialId)) return form;
    return nullptr;
}

UIFormLogic* UIManager::GetUIForm(const std::string& uiFormAssetName) const
{
    // Groups are asked from the lowest depth up, so with matches in several groups the topmost
    // match of the lowest group wins.
    for (UIGroup* group : SortedGroups())
        if (UIFormLogic* form = group->GetUIForm(uiFormAssetName)) return form;
    return nullptr;
}

std::vector<UIFormLogic*> UIManager::GetUIForms(const std::string& uiFormAssetName) const
{
    std::vector<UIFormLogic*> out;
    for (UIGroup* group : SortedGroups())
        for (UIFormLogic* form : group->GetUIForms(uiFormAssetName))
            out.push_back(form);
    return out;
}

std::vector<UIFormLogic*> UIManager::GetAllLoadedUIForms() const
{
    std::vector<UIFormLogic*> out;
    for (UIGroup* group : GetAllUIGroups())
    {
        auto forms = group->GetAllUIForms();
        // A group lists its topmost form first; reversing it gives bottom to top overall. A group
        // holding [B, A] below one holding [C] yields A, B, C.
        out.insert(out.end(), forms.rbegin(), forms.rend());
    }
    return out;
}

bool UIManager::IsLoadingUIForm(const std::string& uiFormAssetName) const
{
    for (const auto& [serial, name] : m_loading)
        if (name == uiFormAssetName) return true;
    return false;
}

std::vector<int> UIManager::GetAllLoadingUIFormSerialIds() const
{
    std::vector<int> ids;
    for (const auto& [serial, name] : m_loading)
        ids.push_back(serial);
    return ids;
}

bool UIManager::IsValidUIForm(const UIFormLogic* uiForm) const
{
    if (!uiForm) return false;
    // Only addresses are compared and the argument is never read through, so it may point to a
    // form that is already gone.
    for (const auto& [name, group] : m_groups)
        for (const UIGroup::Info& info : group->m_forms)
            if (info.form.Get() == uiForm) return true;
    return false;
}

void UIManager::RecycleClosed()
{
    if (m_recycleQueue.empty()) return;
    // The queue is moved out first: a form closed from OnRecycle lands in the emptied member and
    // waits for the next call.
    auto queue = std::move(m_recycleQueue);
    m_recycleQueue.clear();
    for (Recycle& r : queue)
    {
        if (UIFormLogic* form = r.form.Get()) form->OnRecycle();
        if (!m_pool) continue;
        m_pool->Unspawn(r.poolTarget);
        // Tested after OnRecycle, which may itself destroy the object. An entry without a live
        // form is dropped so that it is not handed out again.
        if (!r.form) m_pool->ReleaseObject(r.poolTarget);
    }
}

void UIManager::Update(float elapseSeconds, float realElapseSeconds)
{
    // Forms closed since the last Update go back first, so forms opened during this update can
    // reuse their instances.
    RecycleClosed();
    for (UIGroup* group : GetAllUIGroups())
        group->Update(elapseSeconds, realElapseSeconds);
}

void UIManager::Shutdown()
{
    for (UIFormLogic* form : GetAllLoadedUIForms())
        if (IsValidUIForm(form)) InternalClose(*form, true, UserData());
    // Gives back the instances just closed; while they count as in use, ReleaseAllUnused would
    // pass them over.
    RecycleClosed();
    // The ids stay in m_releaseOnLoad, so a load callback that still arrives here only gives its
    // asset back.
    CloseAllLoadingUIForms();
    m_showed.Clear();
    m_cache.Clear();
    // The instance pool goes now: the pool manager may shut down before this manager is destroyed, and a
    // pool it dropped must not be reached from here again.
    if (m_pool)
    {
        m_pool->ReleaseAllUnused();
        m_objectPoolManager.DestroyObjectPool(m_pool);
        // From here on OpenUIForm refuses requests, and a second Shutdown, such as the one from
        // the destructor, skips this block.
        m_pool = nullptr;
    }
    m_groups.clear();
    // The list holds plain pointers to the groups just destroyed, so it has to go with them.
    m_byDepth.clear();
    for (auto& [name, go] : m_groupObjects)
        if (engine::GameObject* g = go.Get()) engine::Destroy(g);
    m_groupObjects.clear();
    if (m_ownsInstanceRoot)
        if (engine::GameObject* root = m_instanceRoot.Get()) engine::Destroy(root);
    m_instanceRoot.Reset();
    m_ownsInstanceRoot = false;
}

} // namespace framework
