// The services for one run of the game: the desktop stand-ins over the data folder, their pump, the A/B
// registry, and the "services" section of the run report (adverts shown, purchases granted, events).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace Quindle
{

class LocalServices;

class ServicesComponent : public engine::Component
{
public:
    // Without a data folder nothing is written to files and no service is installed.
    ServicesComponent(std::string dataFolder, std::string scriptFile);
    ~ServicesComponent() override;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    std::string m_dataFolder;
    std::string m_scriptFile;
    std::unique_ptr<LocalServices> m_services;
    int m_reportSection = 0;
};

} // namespace Quindle
