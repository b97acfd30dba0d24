// Where the built-in loader gets its assets from: the files under the asset root, or a stand-in in tests.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/resource/Asset.h"

namespace Quindle
{

// An asynchronous load of one built-in asset. Polled once a frame; the result is taken once it is done.
class BuiltinLoadRequest
{
public:
    virtual ~BuiltinLoadRequest() = default;
    virtual bool IsDone() = 0;
    // Empty when the built-in resources hold nothing at the path.
    virtual framework::Asset Result() = 0;
};

// Loads by resource path: the asset name without "Assets/GameMain/Resources/" and without its extension.
class BuiltinAssetSource
{
public:
    virtual ~BuiltinAssetSource() = default;

    // Empty when there is nothing at the path. When it was not simply missing (a refused path, a file that
    // could not be decoded) the reason goes to `error` when given, else to the log. `extensionHint` is the
    // extension of the asset name ("bytes"): of two files that differ only in extension, that one is taken.
    virtual framework::Asset Load(const std::string& resourcePath, framework::AssetType type,
                                  std::string* error = nullptr, std::string_view extensionHint = {}) = 0;
    virtual std::shared_ptr<BuiltinLoadRequest> LoadAsync(const std::string& resourcePath,
                                                          framework::AssetType type,
                                                          std::string_view extensionHint = {}) = 0;
};

} // namespace Quindle
