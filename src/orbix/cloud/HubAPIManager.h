#pragma once
// The door of every cloud function: an https POST of one JSON object to
// <base>/<function>, answered by one JSON object whose "Status" is "OK" on
// success. Outcomes arrive through exactly one of the two callbacks, on the
// main thread; the no-session error before SendRequest returns.
//
//   Engine::Json::Value args = Engine::Json::Value::object();
//   args["FriendCode"] = code;
//   HubAPIManager::SendRequest("AddFriend", std::move(args), onSuccess, onError, true, 15);
//
// The arguments are an object whose members go out in insertion order,
// after "Token" for a signed-in call (or with it in its place when the
// caller gave one) and before the five common members;
// records are turned into members with HubArg (enumerations by name, nulls
// left out). A member whose value is null is not sent (a warning says so).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/Archive.h"
#include "orbix/HubError.h"
#include "orbix/WireJson.h"

namespace Qzt::Hub {

class IOrbixCloudEnvironmentSettingsProvider;
class IOrbixCloudTokenProvider;
class IOrbixCloudTokenStore;

// A record (or any serialisable value) as an argument.
template <class T>
Engine::Json::Value HubArg(const T& value) {
  return Engine::Json::Parse(Orbix::Cloud::Shared::WriteWire(value));
}

class HubAPIManager {
public:
  static constexpr int HubClientVersion = 0;
  static constexpr int DefaultTimeoutSeconds = 15;

  using SuccessCallback = std::function<void(const std::string& body)>;
  using ErrorCallback = std::function<void(const HubError& error)>;

  static void Initialise(std::shared_ptr<IOrbixCloudEnvironmentSettingsProvider> cloudEnvironmentSettingsProvider,
                         std::shared_ptr<IOrbixCloudTokenProvider> cloudTokenProvider,
                         std::shared_ptr<IOrbixCloudTokenStore> cloudTokenStore);

  // args: an object or null. The time-out runs on the engine's task timers.
  static void SendRequest(const std::string& functionName, Engine::Json::Value args, SuccessCallback onSuccess,
                          ErrorCallback onError, bool requiresAuthentication, int timeoutSeconds);
  static void SendGameBackendRequest(const std::string& functionName, Engine::Json::Value args,
                                     SuccessCallback onSuccess, ErrorCallback onError, bool requiresAuthentication) {
    SendRequest(functionName, std::move(args), std::move(onSuccess), std::move(onError), requiresAuthentication,
                DefaultTimeoutSeconds);
  }

  // The request body SendRequest would send for these arguments (the common
  // members added, nulls left out, compact UTF-8).
  static std::string BuildBody(const std::string& functionName, Engine::Json::Value args);

  // Names of the functions in flight (duplicates allowed).
  static std::vector<std::string> CurrentActiveRequests();
  // Null before Initialise.
  static IOrbixCloudTokenStore* CloudTokenStore();
  static IOrbixCloudTokenProvider* CloudTokenProvider();

  // Forgets the collaborators, the in-flight list and the one-time warning.
  static void ResetForTests();
};

}  // namespace Qzt::Hub
