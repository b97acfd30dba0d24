// The framework's base: game speed, where resources come from, and a language forced for development runs.
#pragma once

#include <map>

#include "framework/localization/Language.h"

namespace framework
{

class IResourceManager;

// Where the framework's managers get their assets: the app's built-in resources, packed bundles, or
// loose project folders while developing. The shipped game uses the built-in resources.
enum class ResourceMode
{
    BuiltinResources = 0,
    Package = 1,
    Editor = 2,
};

class BaseManager
{
public:
    ResourceMode GetResourceMode() const { return m_resourceMode; }
    void SetResourceMode(ResourceMode mode) { m_resourceMode = mode; }
    // The loader that serves a mode; the one of the current mode is handed to every manager.
    void RegisterResourceManager(ResourceMode mode, IResourceManager* resourceManager);
    IResourceManager* GetResourceManager() const;
    IResourceManager* GetResourceManager(ResourceMode mode) const;

    // A language forced over the device's while developing; Unspecified when none is set.
    Language EditorLanguage() const { return m_editorLanguage; }
    void SetEditorLanguage(Language language) { m_editorLanguage = language; }

    // The engine's time scale.
    float GameSpeed() const;
    void SetGameSpeed(float speed);
    bool IsGamePaused() const { return GameSpeed() <= 0; }
    bool IsNormalGameSpeed() const { return GameSpeed() == 1.0f; }
    // Stops game time, remembering the speed for ResumeGame.
    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed();

private:
    ResourceMode m_resourceMode = ResourceMode::BuiltinResources;
    std::map<ResourceMode, IResourceManager*> m_resourceManagers;
    Language m_editorLanguage = Language::Unspecified;
    float m_speedBeforePause = 1.0f;
};

} // namespace framework
