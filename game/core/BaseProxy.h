// Base of the data proxies: a named owner of one model of player state, loaded from and saved to the settings
// store.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/ModelJson.h"
#include "game/core/TextId.h"

namespace Quindle
{

class BaseProxy
{
public:
    static constexpr const char* NAME = "Proxy";
    // What the player is told, once, when a record of the saved game was set aside.
    static constexpr TextId DamagedRecordText{51003};

    explicit BaseProxy(std::string proxyName = NAME);
    virtual ~BaseProxy() = default;
    BaseProxy(const BaseProxy&) = delete;
    BaseProxy& operator=(const BaseProxy&) = delete;

    // The registry name, also the settings key of the model (or its prefix, for per-level models).
    const std::string& ProxyName() const { return m_proxyName; }
    void SetProxyName(std::string proxyName)
    {
        m_proxyName = proxyName.empty() ? NAME : std::move(proxyName);
    }

    // Called by the registry right after it stored the proxy; proxies cache their tables here.
    virtual void OnRegister() = 0;
    virtual void OnRemove() {}
    // Writes what an older version of the game left unsaved (once the asset table can be read); most proxies
    // have nothing to migrate.
    virtual void CheckAndCreateOldSave() {}
    // Flushes the settings store. Each proxy's own Save hands its model to the debounced saver first,
    // whose write ends with this.
    virtual void Save();

    // The model stored under `key`: nothing when the key is absent. A stored text that is not the model
    // (a damaged or hand-edited save) is moved to a backup key, logged with the key and the fault, named in
    // the store's notice and told to the player once; it also reads as nothing, so the proxy starts from its
    // default and nothing else is lost.
    template <JsonModel T> static std::optional<T> ReadModel(const std::string& key)
    {
        const std::optional<std::string> text = StoredText(key);
        if (!text) return std::nullopt;
        try
        {
            return ModelJson::FromText<T>(*text, key);
        }
        catch (const ModelJsonError& e)
        {
            SetAsideDamaged(key, *text, e.what());
            return std::nullopt;
        }
    }
    static bool HasStoredModel(const std::string& key);
    static void RemoveStoredModel(const std::string& key);
    // Where the damaged text of `key` is kept: "<key>.damaged", numbered from 2 when that is taken.
    static std::string BackupKeyFor(const std::string& key);

    // Writes `text` under `key` and flushes the store: the body of every debounced model write. Within a
    // batch of writes (FlushAll, or the keys that came due on one frame) the batch flushes it once, at its
    // end.
    static void WriteAndFlush(const std::string& key, const std::string& text);

protected:
    // Hands the saver a write of `model` as it is now (a copy), under `key`.
    template <JsonModel T> static void SaveSnapshot(const std::string& key, T model)
    {
        auto copy = std::make_shared<const T>(std::move(model));
        Schedule(key, [key, copy] { WriteAndFlush(key, ModelJson::ToText(*copy)); });
    }
    // Hands the saver a write of `model` as it will be when the write runs. `model` must be a member of
    // this proxy; a proxy gone by then writes nothing.
    template <JsonModel T> void SaveLive(const std::string& key, const T& model)
    {
        std::weak_ptr<const int> alive = m_alive;
        const T* live = &model;
        Schedule(key,
                 [key, alive, live]
                 {
                     if (alive.expired()) return;
                     WriteAndFlush(key, ModelJson::ToText(*live));
                 });
    }
    // Writes every pending save and the settings store now, in one write: a one-time step and its marker
    // then reach the disk together, so a crash can neither lose the step nor let it run twice.
    static void CommitNow();

private:
    static std::optional<std::string> StoredText(const std::string& key);
    static void SetAsideDamaged(const std::string& key, const std::string& text, const std::string& problem);
    static void Schedule(const std::string& key, std::function<void()> write);

    std::string m_proxyName;
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

} // namespace Quindle
