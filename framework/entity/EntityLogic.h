// Base of the behaviour of a shown entity: the component on the entity's object that the manager drives.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/core/UserData.h"

#include "engine/core/Transform.h"

namespace framework
{

class EntityManager;

class EntityLogic : public engine::Component
{
public:
    int Id() const { return m_id; }
    const std::string& EntityAssetName() const { return m_assetName; }
    const std::string& EntityGroupName() const { return m_groupName; }
    // Shown: between OnShow and OnHide.
    bool Available() const { return m_available; }

protected:
    // Once per instance, when its object is first made from the template.
    virtual void OnInit(const UserData& /*userData*/) {}
    // Each time the entity is shown; the default makes its object active.
    virtual void OnShow(const UserData& userData);
    // Each time it is hidden (`isShutdown` when the manager goes away); the default makes it inactive.
    virtual void OnHide(bool isShutdown, const UserData& userData);
    // A child entity was attached under `parentTransform` (this entity's object or a child of it).
    virtual void OnAttached(EntityLogic& /*child*/, engine::Transform& /*parentTransform*/,
                            const UserData& /*userData*/)
    {
    }
    virtual void OnDetached(EntityLogic& /*child*/, const UserData& /*userData*/) {}
    // This entity was attached to `parent`; the default moves its object under `parentTransform`.
    virtual void OnAttachTo(EntityLogic& parent, engine::Transform& parentTransform,
                            const UserData& userData);
    // The default moves its object back under its group.
    virtual void OnDetachFrom(EntityLogic& parent, const UserData& userData);
    // Each frame while shown, with game time and real time.
    virtual void OnUpdate(float /*elapsedSeconds*/, float /*realElapsedSeconds*/) {}

private:
    friend class EntityManager;

    int m_id = 0;
    std::string m_assetName;
    std::string m_groupName;
    engine::Ref<engine::Transform> m_groupRoot;
    bool m_available = false;
};

} // namespace framework
