// Bookkeeping of the state machines and their deferred destruction.
#include "framework/fsm/FsmManager.h"

#include <algorithm>

namespace framework
{

FsmManager::~FsmManager()
{
    Shutdown();
}

std::string FsmManager::FullName(std::type_index type, const std::string& name)
{
    return name.empty() ? TypeName(type) : TypeName(type) + "." + name;
}

FsmBase* FsmManager::Find(std::type_index type, const std::string& name) const
{
    auto it = m_byName.find({type, name});
    return it == m_byName.end() ? nullptr : it->second;
}

std::vector<FsmBase*> FsmManager::GetAllFsms() const
{
    std::vector<FsmBase*> out;
    for (const auto& f : m_fsms)
        if (f && !f->IsDestroyed()) out.push_back(f.get());
    return out;
}

bool FsmManager::DestroyFsm(FsmBase* fsm)
{
    if (!fsm || fsm->IsDestroyed()) return false;
    auto owned = [fsm](const auto& f) { return f.get() == fsm; };
    if (std::none_of(m_fsms.begin(), m_fsms.end(), owned)) return false;
    m_byName.erase({fsm->OwnerType(), fsm->Name()});
    fsm->Shutdown(); // its callbacks may create or destroy other machines
    auto it = std::find_if(m_fsms.begin(), m_fsms.end(), owned);
    // Leave the slot empty while an update walks the list; the object itself may still be running a
    // callback (a state that destroys its own machine), so it waits in m_destroyed.
    m_destroyed.push_back(std::move(*it));
    if (m_updating == 0) m_fsms.erase(it);
    FreeFinished();
    return true;
}

void FsmManager::FreeFinished()
{
    if (m_updating > 0) return;
    std::vector<std::unique_ptr<FsmBase>> keep;
    for (auto& f : m_destroyed)
    {
        if (f->m_busy > 0)
        {
            keep.push_back(std::move(f));
            continue;
        }
        f->ReleaseStates();
    }
    m_destroyed = std::move(keep);
}

void FsmManager::Update(float elapsedSeconds, float realElapsedSeconds)
{
    ++m_updating;
    const std::size_t count = m_fsms.size(); // machines made during this update start next frame
    for (std::size_t i = 0; i < count; ++i)
    {
        FsmBase* fsm = m_fsms[i].get();
        if (!fsm || fsm->IsDestroyed()) continue;
        if (fsm->OwnerIsGone())
        {
            engine::Log::Warning("Fsm '" + fsm->FullName() + "' destroyed: its owner is gone.");
            DestroyFsm(fsm);
            continue;
        }
        fsm->Update(elapsedSeconds, realElapsedSeconds);
    }
    --m_updating;
    if (m_updating == 0)
    {
        std::erase(m_fsms, nullptr);
        FreeFinished();
    }
}

void FsmManager::Shutdown()
{
    while (!m_fsms.empty())
    {
        // Newest first, so machines made by other machines' states go before their makers.
        auto& last = m_fsms.back();
        if (!last || last->IsDestroyed())
        {
            m_fsms.pop_back();
            continue;
        }
        DestroyFsm(last.get());
    }
    m_byName.clear();
    FreeFinished();
}

} // namespace framework
