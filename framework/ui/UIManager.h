// UI forms: templates opened by asset name into named groups, with serial ids, pooled instances and events.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/core/UserData.h"
#include "framework/objectpool/InstancePoolOptions.h"
#include "framework/objectpool/ObjectPoolBase.h"
#include "framework/resource/ResourceTypes.h"
#include "framework/ui/UIFormInfoList.h"
#include "framework/ui/UIFormLogic.h"
#include "framework/ui/UIGroup.h"

namespace framework
{

class EventManager;
class IResourceManager;
class ObjectPoolManager;
class UIFormInstanceObject;
template <typename T> class ObjectPool;

using UIManagerOptions = InstancePoolOptions;

// Opening a form takes an unused instance of its template from the instance pool, or loads the template
// through the resource manager and makes a new one (whose root must carry a UIFormLogic). The form goes on
// top of its group. Closing it takes it out of its group at once; the instance goes back to the pool on the
// next Update. Outcomes are fired on the event pool as OpenUIFormSuccess/Failure and CloseUIFormComplete.
class UIManager
{
public:
    // Puts the group's helper on the group's object; the default is the plain UIGroupHelperBase.
    using GroupHelperFactory = std::function<UIGroupHelperBase&(engine::GameObject& groupObject)>;

    UIManager(EventManager& eventManager, ObjectPoolManager& objectPoolManager,
              UIManagerOptions options = {});
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    void SetResourceManager(IResourceManager* resourceManager) { m_resourceManager = resourceManager; }
    // The object the group objects go under (the game's root canvas). Without one the manager makes a plain
    // object of its own, kept across scene loads. Set it before the first group.
    void SetInstanceRoot(engine::Transform* root)
    {
        m_instanceRoot = root ? &root->GetGameObject() : nullptr;
    }
    engine::GameObject* InstanceRoot();

    // False for an empty or taken name, or without a running engine to hold the group's object.
    bool AddUIGroup(const std::string& uiGroupName, int uiGroupDepth = 0, GroupHelperFactory helper = {});
    bool HasUIGroup(const std::string& uiGroupName) const { return m_groups.count(uiGroupName) != 0; }
    UIGroup* GetUIGroup(const std::string& uiGroupName) const;
    // By depth, lowest first.
    std::vector<UIGroup*> GetAllUIGroups() const;
    int UIGroupCount() const { return static_cast<int>(m_groups.size()); }

    // Returns the serial id of the opening form, or 0 when the request is refused (no resource manager, no
    // asset name, unknown group; the refusal is also fired as a failure). The form may open inside the call
    // (a pooled instance, a template the loader has at hand) or on a later frame.
    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority = 0,
                   bool pauseCoveredUIForm = false, UserData userData = {});
    // Closes an open form, or cancels a loading one. False when neither.
    bool CloseUIForm(int serialId, UserData userData = {});
    bool CloseUIForm(UIFormLogic& uiForm, UserData userData = {});
    void CloseAllLoadedUIForms(UserData userData = {});
    void CloseAllLoadingUIForms();
    // Brings an open form to the top of its group.
    void RefocusUIForm(UIFormLogic& uiForm, UserData userData = {});
    // Puts an open form under every other form of its group (an overlay that must not hide the group's
    // dialogs); forms opened later go above it as usual.
    void SendUIFormToBack(UIFormLogic& uiForm);

    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
    UIFormLogic* GetUIForm(int serialId) const;
    // The topmost open form of the asset in the lowest group that has one, or null.
    UIFormLogic* GetUIForm(const std::string& uiFormAssetName) const;
    std::vector<UIFormLogic*> GetUIForms(const std::string& uiFormAssetName) const;
    // Groups by depth, lowest first; within a group from the bottom up, as they are drawn.
    std::vector<UIFormLogic*> GetAllLoadedUIForms() const;
    bool IsLoadingUIForm(int serialId) const { return m_loading.count(serialId) != 0; }
    bool IsLoadingUIForm(const std::string& uiFormAssetName) const;
    std::vector<int> GetAllLoadingUIFormSerialIds() const;
    // An open form that is still there.
    bool IsValidUIForm(const UIFormLogic* uiForm) const;

    // The forms the game opened by id and has not closed yet, and the queue of forms waiting for the
    // mutually exclusive forms to close. The manager only keeps them; the game fills and reads them.
    UIFormInfoList& ShowedUIInfo() { return m_showed; }
    UIFormInfoList& CacheUIInfo() { return m_cache; }

    // Options of the instance pool.
    ObjectPoolBase* InstancePool() const;

    // Gives closed instances back to the pool, then OnUpdate of every open form that is not paused.
    void Update(float elapseSeconds, float realElapseSeconds);
    // Closes everything (with isShutdown), drops the groups, the pool and their objects. The manager opens
    // nothing afterwards.
    void Shutdown();

private:
    struct Loading
    {
        int serialId = 0;
        std::string assetName;
        std::string groupName;
        bool pauseCoveredUIForm = false;
        UserData userData;
    };
    struct Recycle
    {
        engine::Ref<UIFormLogic> form;
        const void* poolTarget = nullptr;
    };

    void OnLoadSuccess(const std::string& assetName, const Asset& asset, float duration,
                       const Loading& loading);
    void OnLoadFailure(const std::string& assetName, const std::string& error, const Loading& loading);
    void InternalOpen(int serialId, const std::string& assetName, UIGroup& group,
                      engine::GameObject& instance, bool pauseCoveredUIForm, bool isNew, float duration,
                      const UserData& userData);
    void InternalClose(UIFormLogic& form, bool isShutdown, const UserData& userData);
    void FireFailure(int serialId, const std::string& assetName, const std::string& groupName,
                     bool pauseCovered, const std::string& error, UserData userData);
    void RecycleClosed();
    engine::GameObject* GroupObject(const UIGroup& group) const;

    EventManager& m_eventManager;
    ObjectPoolManager& m_objectPoolManager;
    IResourceManager* m_resourceManager = nullptr;
    ObjectPool<UIFormInstanceObject>* m_pool = nullptr;
    std::map<std::string, std::unique_ptr<UIGroup>> m_groups;
    // The groups by depth, sorted again when they changed; for look-ups that add or move no group while
    // they walk it (a form found by name is asked several times a frame).
    const std::vector<UIGroup*>& SortedGroups() const;
    // The groups by depth, and the depths they were sorted by (GetAllUIGroups).
    mutable std::vector<UIGroup*> m_byDepth;
    mutable std::vector<int> m_sortedDepths;
    std::map<std::string, engine::Ref<engine::GameObject>> m_groupObjects;
    std::map<int, std::string> m_loading; // serial id -> asset name
    std::set<int> m_releaseOnLoad;        // serial ids of loads whose form was closed meanwhile
    std::vector<Recycle> m_recycleQueue;
    int m_serial = 0;
    engine::Ref<engine::GameObject> m_instanceRoot;
    bool m_ownsInstanceRoot = false;
    UIFormInfoList m_showed;
    UIFormInfoList m_cache;
    std::shared_ptr<UIManager*> m_self;
    std::shared_ptr<const LoadAssetCallbacks> m_loadCallbacks;
};

} // namespace framework
