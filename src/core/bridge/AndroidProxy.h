#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bridge/IAppBase.h"
#include "platform/java/JavaProxy.h"

namespace MobileApp {

// Receives the Java layer's callbacks: a Java object implementing the callback interface. Calls arrive
// on Java threads and are handed to the main thread, where the listeners run in registration order.
class AndroidProxy : public platform::java::JavaProxy, public std::enable_shared_from_this<AndroidProxy> {
public:
    static constexpr const char* TypeName = "MobileApp.AndroidProxy";

    // A new proxy implementing `interfaceName`, whose method `onMethod` (any letter case) is the callback.
    static std::shared_ptr<AndroidProxy> Create(JNIEnv* env, const std::string& interfaceName,
                                                const std::string& onMethod);

    // On the Java thread: only the method name is checked and the call queued for the main thread.
    bool Invoke(JNIEnv* env, const std::string& methodName, jobjectArray args) override;
    void On(std::vector<platform::java::Ref> args);
    void AddAction(BridgeListener action) { _onActions.push_back(std::move(action)); }

    const platform::java::Ref& JavaObject() const { return _object; }

    static inline std::shared_ptr<AndroidProxy> _imp;

private:
    explicit AndroidProxy(std::string onMethod) : _onMethod(std::move(onMethod)) {}
    // On the main thread.
    void Deliver(const std::vector<platform::java::Ref>& args);

    const std::string _onMethod;
    std::vector<BridgeListener> _onActions;
    platform::java::Ref _object;
};

}  // namespace MobileApp
