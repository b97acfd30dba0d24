// Names and named data of the state machines.
#include "framework/fsm/FsmBase.h"

#include "engine/core/Log.h"

namespace framework
{

// Builds a machine's display name and keeps its named data in an ordered map that owns the values,
// so a pointer from GetData lasts only until that entry is replaced, removed or cleared.
std::string FsmBase::FullName() const
{
    return m_name.empty() ? std::string(OwnerTypeName()) : std::string(OwnerTypeName()) + "." + m_name;
}

bool FsmBase::HasData(const std::string& name) const
{
    return m_data.count(name) != 0;
}

Variable* FsmBase::GetData(const std::string& name) const
{
    auto it = m_data.find(name);
    return it == m_data.end() ? nullptr : it->second.get();
}

void FsmBase::SetData(const std::string& name, std::unique_ptr<Variable> data)
{
    if (name.empty())
    {
        engine::Log::Error("Fsm '" + FullName() + "': data name is empty.");
        return;
    }
    // Overwriting destroys the earlier value; a null `data` still makes an entry, so HasData says
    // true while GetData returns null.
    m_data[name] = std::move(data);
}

bool FsmBase::RemoveData(const std::string& name)
{
    return m_data.erase(name) != 0;
}

std::vector<std::string> FsmBase::GetAllDataNames() const
{
    std::vector<std::string> names;
    names.reserve(m_data.size());
    for (const auto& [name, value] : m_data)
        names.push_back(name);
    return names;
}

} // namespace framework
