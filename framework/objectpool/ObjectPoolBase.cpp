// Automatic release timing shared by every object pool.
#include "framework/objectpool/ObjectPoolBase.h"

#include "framework/core/TypeName.h"

namespace framework
{

std::string ObjectPoolBase::FullName() const
{
    return m_name.empty() ? TypeName(ObjectType()) : TypeName(ObjectType()) + "." + m_name;
}

void ObjectPoolBase::SetCapacity(int capacity)
{
    if (capacity < 0) capacity = 0;
    if (m_options.capacity == capacity) return;
    m_options.capacity = capacity;
    Release();
}

void ObjectPoolBase::SetExpireTime(float seconds)
{
    if (seconds < 0) seconds = 0;
    if (m_options.expireTime == seconds) return;
    m_options.expireTime = seconds;
    Release();
}

void ObjectPoolBase::Update(float, float realElapsedSeconds)
{
    m_autoReleaseTime += realElapsedSeconds;
    if (m_autoReleaseTime < m_options.autoReleaseInterval) return;
    m_autoReleaseTime = 0;
    Release();
}

} // namespace framework
