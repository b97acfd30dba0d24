// Events of the download manager: a download started, finished, or failed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/net/Http.h"
#include "framework/core/UserData.h"
#include "framework/event/GameEventArgs.h"

namespace framework
{

// Carries the news of one download to its listeners, who can match the events by serial id.
// DownloadManager takes an object from ReferencePool, copies the task's fields into it and passes
// it to the EventManager. Because the objects are pooled, Clear has to put back every field, or a
// later event would show the data of an earlier one.
struct DownloadStartEventArgs : GameEventArgsOf<DownloadStartEventArgs>
{
    int serialId = 0;
    std::string downloadPath;
    std::string downloadUri;
    UserData userData;
    void Clear() override
    {
        serialId = 0;
        downloadPath.clear();
        downloadUri.clear();
        userData.reset();
    }
};

struct DownloadSuccessEventArgs : GameEventArgsOf<DownloadSuccessEventArgs>
{
    int serialId = 0;
    std::string downloadPath;
    std::string downloadUri;
    std::uint64_t currentLength = 0; // bytes of the written file
    UserData userData;
    void Clear() override
    {
        serialId = 0;
        downloadPath.clear();
        downloadUri.clear();
        currentLength = 0;
        userData.reset();
    }
};

// Can arrive without a start event before it, when the target path is empty or its folder can't be
// made; error is then HttpError::File.
struct DownloadFailureEventArgs : GameEventArgsOf<DownloadFailureEventArgs>
{
    int serialId = 0;
    std::string downloadPath;
    std::string downloadUri;
    engine::HttpError error = engine::HttpError::None;
    std::string errorMessage;
    UserData userData;
    void Clear() override
    {
        serialId = 0;
        downloadPath.clear();
        downloadUri.clear();
        error = engine::HttpError::None;
        errorMessage.clear();
        userData.reset();
    }
};

} // namespace framework
