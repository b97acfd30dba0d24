// Instance ids and liveness tokens of engine objects.
#include "engine/core/Object.h"

namespace engine
{

namespace
{
std::int64_t g_nextInstanceId = 1;
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_life(std::make_shared<Liveness>()) {}

Object::~Object()
{
    m_life->alive = false;
}

} // namespace engine
