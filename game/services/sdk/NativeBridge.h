// Requests to the app's host activity (vibration, its loading spinner, the system toast), each handed to the
// activity's UI thread, and the component the native side sends its messages to by method name.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace Quindle
{

class NativeBridge : public Singleton<NativeBridge>
{
public:
    // Each request finds the current activity afresh; without one (no host) it is dropped.
    static void Vibrate(std::int64_t milliseconds, std::int32_t amplitude);
    void showNativeToast(const std::string& msg);
    void showNativeLoading();
    void dismissNativeLoading();
    // Makes the bridge before it is first needed; nothing else.
    static void WarmUp() { Instance(); }
};

// Sits on the framework object, which the native side addresses by its name.
class BridgeHelper : public engine::Component
{
public:
    static BridgeHelper* Instance() { return s_instance.Get(); }

    // The user arrived through a paid campaign (stored as 1 under "KEY_NON_ORGANIC_CAMPAINUSER").
    static bool isNonOrganic();
    static void SetIsNonOrganic(bool value);

    // Messages of the native side.
    void showRedeemEntrance();
    void HandlePushType(const std::string& type);
    // A message by its method name, as the native side sends it; false for a name this component lacks.
    bool ReceiveMessage(const std::string& method, const std::string& argument);

    std::string pushType;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BridgeHelper> s_instance;
};

} // namespace Quindle
