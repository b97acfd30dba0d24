// The two roads of a data read, as an asset or as bytes, and their error messages.
#include "framework/resource/DataAssetReader.h"

namespace framework
{

DataAssetReader::DataAssetReader(std::string kind, Handlers handlers)
    : m_shared(std::make_shared<Shared>(Shared{std::move(kind), std::move(handlers)}))
{
    std::weak_ptr<Shared> weak = m_shared;
    auto assetCallbacks = std::make_shared<LoadAssetCallbacks>();
    assetCallbacks->success =
        [weak](const std::string& name, const Asset& asset, float duration, const UserData& userData)
    {
        auto s = weak.lock();
        if (!s) return;
        bool ok = false;
        std::string problem;
        if (!asset)
            problem = "asset is missing";
        else if (!s->handlers.readAsset)
            problem = "no reader";
        else
            ok = s->handlers.readAsset(name, asset, userData);
        if (s->handlers.releaseAsset && asset) s->handlers.releaseAsset(asset);
        if (ok)
        {
            if (s->handlers.succeeded) s->handlers.succeeded(name, duration, userData);
        }
        else if (s->handlers.failed)
        {
            if (problem.empty()) problem = s->HelperProblem();
            s->handlers.failed(
                name, "Load " + s->kind + " failure, asset name '" + name + "': " + problem + ".", userData);
        }
    };
    assetCallbacks->failure = [weak](const std::string& name, LoadResourceStatus status,
                                     const std::string& error, const UserData& userData)
    {
        auto s = weak.lock();
        if (!s || !s->handlers.failed) return;
        s->handlers.failed(name,
                           "Load " + s->kind + " failure, asset name '" + name + "', status '" +
                               ToString(status) + "', error message '" + error + "'.",
                           userData);
    };
    m_assetCallbacks = assetCallbacks;

    auto binaryCallbacks = std::make_shared<LoadBinaryCallbacks>();
    binaryCallbacks->success = [weak](const std::string& name, std::span<const std::uint8_t> bytes,
                                      float duration, const UserData& userData)
    {
        auto s = weak.lock();
        if (!s) return;
        const bool ok = s->handlers.readBytes && s->handlers.readBytes(name, bytes, userData);
        if (ok)
        {
            if (s->handlers.succeeded) s->handlers.succeeded(name, duration, userData);
        }
        else if (s->handlers.failed)
        {
            s->handlers.failed(
                name, "Load " + s->kind + " failure, asset name '" + name + "': " + s->HelperProblem() + ".",
                userData);
        }
    };
    binaryCallbacks->failure = assetCallbacks->failure;
    m_binaryCallbacks = binaryCallbacks;
}

void DataAssetReader::Read(IResourceManager* resourceManager, const std::string& assetName, int priority,
                           UserData userData)
{
    const Handlers& h = m_shared->handlers;
    if (!resourceManager)
    {
        if (h.failed)
            h.failed(assetName,
                     "You must set resource manager first (" + m_shared->kind + " '" + assetName + "').",
                     userData);
        return;
    }
    switch (resourceManager->HasAsset(assetName))
    {
    case HasAssetResult::BinaryOnDisk:
        resourceManager->LoadBinary(assetName, m_binaryCallbacks, std::move(userData));
        return;
    case HasAssetResult::AssetOnDisk:
        resourceManager->LoadAsset(assetName, AssetType::Text, priority, m_assetCallbacks,
                                   std::move(userData));
        return;
    case HasAssetResult::NotExist:
    case HasAssetResult::NotReady:
        break;
    }
    if (h.failed)
        h.failed(assetName, "Can not load " + m_shared->kind + " '" + assetName + "' which is not exist.",
                 userData);
}

} // namespace framework
