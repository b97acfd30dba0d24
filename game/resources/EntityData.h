// What an entity is shown with: its id, the asset id of its template, and where it stands.
#pragma once

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/entity/EntityLogic.h"

namespace Quindle
{

class EntityData
{
public:
    virtual ~EntityData() = default;

    int Id() const { return m_Id; }
    // An asset id: the asset table names the entity's template.
    int TypeId() const { return m_TypeId; }
    engine::Vector3 Position() const { return m_Position; }
    void SetPosition(engine::Vector3 position) { m_Position = position; }
    engine::Quaternion Rotation() const { return m_Rotation; }
    void SetRotation(engine::Quaternion rotation) { m_Rotation = rotation; }
    engine::Vector3 Size() const { return m_Size; }
    void SetSize(engine::Vector3 size) { m_Size = size; }

protected:
    EntityData(int entityId, int typeId) : m_Id(entityId), m_TypeId(typeId) {}

private:
    int m_Id;
    int m_TypeId;
    engine::Vector3 m_Position{0, 0, 0};
    engine::Quaternion m_Rotation = engine::Quaternion::identity();
    engine::Vector3 m_Size{1, 1, 1};
};

// The game's entity logic: keeps the data it was shown with (handed over as a shared_ptr<EntityData>).
class Entity : public framework::EntityLogic
{
public:
    const std::shared_ptr<EntityData>& GetEntityData() const { return m_EntityData; }

protected:
    void OnShow(const framework::UserData& userData) override
    {
        framework::EntityLogic::OnShow(userData);
        if (const auto* data = framework::UserDataAs<std::shared_ptr<EntityData>>(userData))
            m_EntityData = *data;
    }

private:
    std::shared_ptr<EntityData> m_EntityData;
};

} // namespace Quindle
