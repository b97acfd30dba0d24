// Instance ids and liveness tokens of engine objects.
#include "engine/core/Object.h"

namespace engine
{

namespace
{
std::int64_t g_nextInstanceId = 1;
}

void LifeToken::Free(Liveness* life)
{
    delete life;
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_life(LifeToken::Make()) {}

Object::~Object()
{
    m_life.Expire();
}

} // namespace engine
