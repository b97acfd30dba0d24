// The page-stack screens, a light framework beside the forms: a manager owns named pages built from object
// templates ("UI/<name>"), shows full-screen views under the scene's "ViewCanvas" and dialogs under its
// "WithDrawCanvas", keeps the stack of shown pages, holds back a dialog while one of the same layer is on
// top, and goes back by each page's escape target. Logic components bind to a page and refresh with it; an
// item handle caches the components of one element of a page.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"

namespace Common
{

// A page's key: the page class's full name (namespaces included), as the pages of the stack are known.
std::string PageKey(const std::type_info& type);
template <typename T> std::string PageKey()
{
    return PageKey(typeid(T));
}

// A child of a page found by its name, with the components asked of it kept at hand.
class UIItem
{
public:
    UIItem() = default;
    UIItem(std::string name, engine::Transform* transform) : m_name(std::move(name)), m_transform(transform)
    {
    }

    const std::string& Name() const { return m_name; }
    engine::Transform* Transform() const { return m_transform.Get(); }
    engine::GameObject* GameObject() const { return m_transform ? &m_transform->GetGameObject() : nullptr; }

    // The component of that kind on the element, asked once; a missing one is logged and null.
    template <typename T> T* GetCom()
    {
        const std::string key = PageKey<T>();
        auto it = m_cache.find(key);
        if (it != m_cache.end()) return dynamic_cast<T*>(it->second.Get());
        if (engine::GameObject* go = GameObject())
            if (T* found = go->GetComponent<T>())
            {
                m_cache.emplace(key, engine::Ref<engine::Component>(found));
                return found;
            }
        engine::Log::Error(m_name + " has no " + key);
        return nullptr;
    }
    template <typename T> T* Get() { return GetCom<T>(); }

private:
    std::string m_name;
    engine::Ref<engine::Transform> m_transform;
    std::map<std::string, engine::Ref<engine::Component>> m_cache;
};

class PageBase : public engine::Component
{
public:
    std::string Name;
    // The canvas the page shows under, and the copy of its template.
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::GameObject> Root;
    // Dialogs of one layer (other than -1) wait for each other; -1 never waits.
    int Layer = -1;
    // While set and on top, back does nothing.
    bool BackLock = false;
    float SecondUpdataTime = 1.0f;
    std::vector<std::function<void()>> OnRefreshData;

    virtual void SecondUpdate() {}
    virtual void RefreshData();
    // The key of the page that back goes to; "" for none.
    virtual std::string Esc() { return ""; }
    virtual void SetName(const std::string& name);
    virtual void DisableChildrenTouch() {}
    virtual void SecondUpdateByShowing() {}
    virtual void EnableChildrenTouch() {}
    virtual void Disappear() {}
    virtual void Show();
    virtual void Close();
    virtual std::string GetPageType() const { return ""; }

    bool IsShowing() const;
    // The child at that path under the root, or null (logged).
    engine::Transform* Find(const std::string& path) const;
    // The node of that name anywhere in the page, or null (logged).
    engine::Transform* FindChild(const std::string& name) const;
    UIItem Item(const std::string& name) const { return UIItem(name, FindChild(name)); }
    template <typename T> T* FindCom(const std::string& path) const
    {
        engine::Transform* t = Root ? Root->GetTransform().Find(path) : nullptr;
        T* com = t ? t->GetGameObject().GetComponent<T>() : nullptr;
        if (!com) engine::Log::Error("ui item is null");
        return com;
    }
    template <typename Logic, typename Page> Logic& AddUILogic(Page& page)
    {
        Logic& logic = GetGameObject().AddComponent<Logic>();
        logic.Init(page);
        return logic;
    }

    // The time gathered toward the next periodic update.
    float SecondTimer = 0;

protected:
    virtual void InitItems() {}
    virtual void SetContent() {}
    void LateUpdate() override;
};

class View : public PageBase
{
public:
    std::string GetPageType() const override { return "View"; }
};

class Dialog : public PageBase
{
public:
    std::string GetPageType() const override { return "Dialog"; }
};

// Game logic bound to one page: refreshes when the page refreshes.
template <typename T> class UILogicBase : public engine::Component
{
public:
    engine::Ref<T> Page;

    void Init(T& page)
    {
        Page = &page;
        const engine::Ref<UILogicBase> self(this);
        page.OnRefreshData.push_back(
            [self]
            {
                if (UILogicBase* logic = self.Get()) logic->RefreshData();
            });
        InitItems();
    }
    engine::Transform* Find(const std::string& path) const
    {
        T* page = Page.Get();
        engine::Transform* t = page && page->Root ? page->Root->GetTransform().Find(path) : nullptr;
        if (!t) engine::Log::Error("ui item is null");
        return t;
    }
    template <typename C> C* FindCom(const std::string& path) const
    {
        T* page = Page.Get();
        engine::Transform* t = page && page->Root ? page->Root->GetTransform().Find(path) : nullptr;
        return t ? t->GetGameObject().GetComponent<C>() : nullptr;
    }

protected:
    virtual void InitItems() {}
    virtual void RefreshData() {}
};

// The pages' owner and their stack. IT is the concrete manager.
template <typename IT> class UIMangerBase : public engine::Component
{
public:
    static IT* Instance() { return s_instance.Get(); }

    // Every registered page by key; the shown ones bottom to top; the dialogs waiting for their layer.
    std::map<std::string, engine::Ref<PageBase>> AllUIs;
    std::vector<std::string> ShowList;
    std::vector<engine::Ref<PageBase>> ClashList;

    virtual void Init() {}

    // Registers page type T, built from "UI/<name>"; without a name, from its key less the first character.
    template <typename T> T& AddUI(const char* templateName = nullptr)
    {
        T& page = GetGameObject().template AddComponent<T>();
        const std::string key = PageKey<T>();
        page.SetName(templateName ? std::string(templateName) : key.substr(1));
        AllUIs[key] = &page;
        return page;
    }

    void RefreshDataAll()
    {
        for (auto& [key, page] : AllUIs)
            if (PageBase* p = page.Get()) p->RefreshData();
    }

    virtual void Back()
    {
        PageBase* top = GetLastPage();
        if (!top || top->BackLock) return;
        const std::string target = top->Esc();
        if (target.empty())
        {
            if (ShowList.size() > 1) Close(KeyOf(*top), true);
            return;
        }
        auto it = AllUIs.find(target);
        if (it == AllUIs.end() || !it->second) return;
        const std::string topKey = ShowList.back();
        ShowList.clear();
        if (it->second->GetPageType() == "Dialog")
            ShowList.push_back(topKey);
        else
            top->Close();
        Show(target);
    }

    void GoBack()
    {
        if (ShowList.size() > 1) Close(ShowList.back(), true);
    }

    template <typename T> void Show()
    {
        if (!HasUI<T>()) AddUI<T>();
        Show(PageKey<T>());
    }
    template <typename T> bool HasUI() const { return AllUIs.count(PageKey<T>()) != 0; }
    template <typename T> T* UI()
    {
        if (!HasUI<T>()) AddUI<T>();
        return dynamic_cast<T*>(AllUIs[PageKey<T>()].Get());
    }
    template <typename T> void Close(bool isRestoreDialog) { Close(PageKey<T>(), isRestoreDialog); }

    void Close(const std::string& name, bool isRestoreDialog)
    {
        if (ShowList.empty() || ShowList.back() != name) return;
        ShowList.pop_back();
        PageBase* page = Page(name);
        if (!page) return;
        if (page->GetPageType() == "Dialog")
        {
            page->Close();
            if (!ClashList.empty())
            {
                // Shown first, then the last entry dropped: one that still clashes has queued itself again,
                // and so stays waiting. The list is served last in, first out.
                if (PageBase* waiting = ClashList.back().Get()) Show(KeyOf(*waiting));
                if (!ClashList.empty()) ClashList.pop_back();
            }
            return;
        }
        // The closed view is hidden too, so that nothing of it stays live under the view below.
        page->Close();
        int view = -1;
        for (int i = static_cast<int>(ShowList.size()) - 1; i >= 0; --i)
            if (PageBase* p = Page(ShowList[i]); p && p->GetPageType() == "View")
            {
                view = i;
                break;
            }
        if (view < 0) return;
        Page(ShowList[view])->Show();
        if (isRestoreDialog)
        {
            for (std::size_t i = view + 1; i < ShowList.size(); ++i)
                if (PageBase* p = Page(ShowList[i])) p->Show();
        }
        else
            ShowList.resize(view + 1);
    }

    void Show(const std::string& name)
    {
        auto it = AllUIs.find(name);
        if (it == AllUIs.end())
        {
            engine::Log::Error("this ui is not in this uimanager");
            return;
        }
        PageBase* page = it->second.Get();
        if (!page) return;
        if (page->GetPageType() == "View")
        {
            ClashList.clear();
            for (const std::string& key : ShowList)
                if (PageBase* p = Page(key)) p->Close();
        }
        else if (PageBase* top = GetLastPage();
                 top && top->GetPageType() == "Dialog" && top->Layer != -1 && top->Layer == page->Layer)
        {
            ClashList.emplace_back(page);
            return;
        }
        std::erase(ShowList, name);
        ShowList.push_back(name);
        page->Show();
    }

    // Shows T after that many seconds of game time (T must be registered by then).
    template <typename T> void DelayShow(float seconds) { StartRoutine(ShowLater(PageKey<T>(), seconds)); }

    PageBase* GetLastPage() const { return ShowList.empty() ? nullptr : Page(ShowList.back()); }
    std::string CurrentView() const { return ShowList.empty() ? "" : ShowList.back(); }

protected:
    void Awake() override { s_instance = dynamic_cast<IT*>(this); }
    void Start() override { Init(); }

private:
    PageBase* Page(const std::string& key) const
    {
        auto it = AllUIs.find(key);
        return it == AllUIs.end() ? nullptr : it->second.Get();
    }
    std::string KeyOf(const PageBase& page) const { return PageKey(typeid(page)); }
    engine::Routine ShowLater(std::string key, float seconds)
    {
        co_await engine::WaitForSeconds(seconds);
        Show(key);
    }

    static inline engine::Ref<IT> s_instance;
};

} // namespace Common
