// Reads a data file (configuration, dictionary) through the resource manager and reports how it went.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "framework/resource/IResourceManager.h"

namespace framework
{

// Asks the resource manager whether it keeps the file as bytes on disk (then LoadBinary) or as an
// asset (then LoadAsset as text), hands what it gets to the parser and reports success or failure
// with the file's name and the reason. Outcomes that arrive after the reader is gone are dropped.
class DataAssetReader
{
public:
    struct Handlers
    {
        std::function<bool(const std::string& assetName, const Asset& asset, const UserData& userData)>
            readAsset;
        std::function<bool(const std::string& assetName, std::span<const std::uint8_t> bytes,
                           const UserData& userData)>
            readBytes;
        std::function<void(const Asset& asset)> releaseAsset;
        std::function<void(const std::string& assetName, float duration, const UserData& userData)> succeeded;
        std::function<void(const std::string& assetName, const std::string& errorMessage,
                           const UserData& userData)>
            failed;
        // The helper's own account of a read it refused (which lines, which bytes); may be empty.
        std::function<std::string()> lastError;
    };

    // `kind` names the data in messages ("config", "dictionary").
    DataAssetReader(std::string kind, Handlers handlers);
    DataAssetReader(const DataAssetReader&) = delete;
    DataAssetReader& operator=(const DataAssetReader&) = delete;

    void Read(IResourceManager* resourceManager, const std::string& assetName, int priority,
              UserData userData);

private:
    struct Shared
    {
        std::string kind;
        Handlers handlers;

        std::string HelperProblem() const
        {
            const std::string detail = handlers.lastError ? handlers.lastError() : std::string();
            return "the " + kind + " helper could not read it" +
                   (detail.empty() ? std::string() : ": " + detail);
        }
    };
    std::shared_ptr<Shared> m_shared;
    std::shared_ptr<const LoadAssetCallbacks> m_assetCallbacks;
    std::shared_ptr<const LoadBinaryCallbacks> m_binaryCallbacks;
};

} // namespace framework
