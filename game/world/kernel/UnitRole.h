// What a lower part of the world knows a unit above it by: the part names the role it needs of the unit (a
// store's diner, its hired hand), the unit implements it, and the part includes the role, never the unit's
// class. A RoleRef keeps a role as an engine::Ref keeps a unit: it reads as empty once the unit is gone.
#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"
#include "game/world/kernel/TUnit.h"

namespace Quindle
{

class UnitRole
{
public:
    virtual ~UnitRole() = default;

    // The unit that plays the role (only units implement roles).
    TUnit& Unit() { return dynamic_cast<TUnit&>(*this); }
    const TUnit& Unit() const { return dynamic_cast<const TUnit&>(*this); }
};

template <typename Role> class RoleRef
{
public:
    RoleRef() = default;
    RoleRef(std::nullptr_t) {}
    RoleRef(Role* role) : m_unit(role ? &role->Unit() : nullptr), m_role(role) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, Role*>>>
    RoleRef(const engine::Ref<U>& unit) : RoleRef(static_cast<Role*>(unit.Get()))
    {
    }

    Role* Get() const { return m_unit ? m_role : nullptr; }
    Role* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const RoleRef& o) const { return Get() == o.Get(); }
    bool operator==(const Role* p) const { return Get() == p; }
    void Reset() { *this = RoleRef(); }

private:
    engine::Ref<TUnit> m_unit;
    Role* m_role = nullptr;
};

} // namespace Quindle
