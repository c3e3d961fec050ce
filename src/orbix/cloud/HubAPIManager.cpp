#include "orbix/cloud/HubAPIManager.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/MainThread.h"
#include "engine/async/TaskTimers.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/EnumInfo.h"
#include "engine/net/Http.h"
#include "orbix/HubManager.h"
#include "orbix/cloud/DeviceInfo.h"
#include "orbix/cloud/HubReply.h"
#include "orbix/cloud/IOrbixCloudTokenProvider.h"
#include "orbix/cloud/IOrbixCloudTokenStore.h"
#include "orbix/cloud/OrbixCloudEnvironmentSettings.h"
#include "orbix/cloud/OrbixInstallationId.h"

namespace Qzt::Hub {

namespace {

using Engine::Json::Value;

struct State {
  std::shared_ptr<IOrbixCloudEnvironmentSettingsProvider> settings;
  std::shared_ptr<IOrbixCloudTokenProvider> tokenProvider;
  std::shared_ptr<IOrbixCloudTokenStore> tokenStore;
  std::vector<std::string> active;  // main thread only
  bool warnedOffline = false;
};

State& S() {
  static State state;
  return state;
}

// Members whose value is null are left out at every depth.
void DropNulls(Value& v) {
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end();) {
      if (it->is_null()) {
        it = v.erase(it);
      } else {
        DropNulls(*it);
        ++it;
      }
    }
  } else if (v.is_array()) {
    for (Value& item : v) DropNulls(item);
  }
}

void RemoveOneActive(const std::string& name) {
  auto& active = S().active;
  if (auto it = std::find(active.begin(), active.end(), name); it != active.end()) active.erase(it);
}

std::string BaseUrl() {
  return S().settings ? S().settings->OrbixCloudEnvironmentSettings().AzureBaseURL() : std::string();
}

}  // namespace

void HubAPIManager::Initialise(std::shared_ptr<IOrbixCloudEnvironmentSettingsProvider> cloudEnvironmentSettingsProvider,
                               std::shared_ptr<IOrbixCloudTokenProvider> cloudTokenProvider,
                               std::shared_ptr<IOrbixCloudTokenStore> cloudTokenStore) {
  S().settings = std::move(cloudEnvironmentSettingsProvider);
  S().tokenProvider = std::move(cloudTokenProvider);
  S().tokenStore = std::move(cloudTokenStore);
}

std::string HubAPIManager::BuildBody(const std::string& functionName, Value args) {
  if (!args.is_object()) args = Value::object();
  args["TolleranHubClientVersion"] = HubClientVersion;
  args["TolleranHubGame"] = Engine::Json::EnumToString(HubManager::HubGame());
  args["TolleranHubGameVersion"] = Engine::Application::Version();
  args["DevicePlatform"] = Engine::Json::EnumToString(DeviceInfo::GetDevicePlatform());
  args["OrbixInstallationId"] = OrbixInstallationId::InstallationId();
  Value body = Value::object();
  for (auto& [key, value] : args.items()) {
    if (value.is_null()) {
      Engine::Log::Info("HubAPIManager: WARNING - In call to [" + functionName + "], [" + key +
                        "] is null (not sending arg to server)");
      continue;
    }
    DropNulls(value);
    body[key] = std::move(value);
  }
  return Engine::Json::Dump(body);
}

void HubAPIManager::SendRequest(const std::string& functionName, Value args, SuccessCallback onSuccess,
                                ErrorCallback onError, bool requiresAuthentication, int timeoutSeconds) {
  Engine::Log::Info("SendRequest: " + functionName);
  State& s = S();
  if (std::find(s.active.begin(), s.active.end(), functionName) != s.active.end())
    Engine::Log::Warning("Warning: [" + functionName + "] is being called while there is already an active request");
  if (args.is_null()) args = Value::object();
  if (!args.is_object()) {
    Engine::Log::Error("HubAPIManager: the arguments of [" + functionName + "] are not an object");
    if (onError) onError(HubError::InvalidArguments());
    return;
  }
  if (requiresAuthentication) {
    const std::string token = s.tokenProvider ? s.tokenProvider->GetToken() : std::string();
    if (token.empty()) {
      if (onError) onError(HubError::NotLoggedIntoOrbix());
      return;
    }
    if (args.contains("Token")) {
      args["Token"] = token;  // in its place when the caller put one there
    } else {
      Value withToken = Value::object();
      withToken["Token"] = token;  // else first, before the call's own members
      for (auto& [key, value] : args.items()) withToken[key] = std::move(value);
      args = std::move(withToken);
    }
  }

  const std::string base = BaseUrl();
  if (base.empty()) {
    // No service configured: the platform is offline, and stays quiet.
    if (!s.warnedOffline) {
      s.warnedOffline = true;
      Engine::Log::Warning("HubAPIManager: no platform service is configured; cloud calls fail as offline");
    }
    Engine::MainThread::Post([onError = std::move(onError)] {
      if (onError) onError(HubError::NetworkError());
    });
    return;
  }

  s.active.push_back(functionName);
  const std::string body = BuildBody(functionName, std::move(args));
  Engine::Net::HttpRequest request = Engine::Net::HttpRequest::Post(base + functionName, body, "application/json", "");
  request.maxRedirects = 0;
  // The engine's task timers end the wait, so the time-out follows the
  // engine's clock (the fake one in tests).
  request.timeoutSeconds = 0;
  auto cancel = std::make_shared<Engine::CancellationTokenSource>();
  request.cancellation = cancel->Token();
  auto timedOut = std::make_shared<std::atomic<bool>>(false);
  const Engine::TaskTimers::Id timer =
      Engine::TaskTimers::Schedule(std::max(0, timeoutSeconds), [cancel, timedOut] {
        timedOut->store(true);
        cancel->Cancel();
      });

  Engine::Net::Http::Send(std::move(request), [functionName, onSuccess = std::move(onSuccess),
                                               onError = std::move(onError), timer, timedOut, cancel,
                                               timeoutSeconds](const Engine::Net::HttpResponse& r) {
    Engine::TaskTimers::Cancel(timer);
    std::ostringstream completed;
    completed << "HubAPIManager: Request Completed: " << functionName << " [" << r.statusCode << "] ["
              << r.elapsedSeconds << "s]";
    Engine::Log::Info(completed.str());
    RemoveOneActive(functionName);
    if (r.error != Engine::Net::HttpError::None || r.statusCode == 0) {
      const std::string why = timedOut->load() ? "no reply within " + std::to_string(timeoutSeconds) + " s"
                                               : r.errorText;
      Engine::Log::Warning("HubAPIManager: Connection Error: " + why);
      if (onError) onError(HubError::NetworkError());
      return;
    }
    if (r.statusCode >= 400) {
      Engine::Log::Warning("HubAPIManager: Protocol Error: " + r.Describe());
      if (onError) onError(HubError::HttpError());
      return;
    }
    const std::string text = r.Text();
    HubReply reply = HubReply::Read(text);
    if (reply.Error) {
      if (onError) onError(*reply.Error);
      return;
    }
    if (onSuccess) onSuccess(text);
  });
}

std::vector<std::string> HubAPIManager::CurrentActiveRequests() { return S().active; }
IOrbixCloudTokenStore* HubAPIManager::CloudTokenStore() { return S().tokenStore.get(); }
IOrbixCloudTokenProvider* HubAPIManager::CloudTokenProvider() { return S().tokenProvider.get(); }

void HubAPIManager::ResetForTests() {
  State& s = S();
  s.settings.reset();
  s.tokenProvider.reset();
  s.tokenStore.reset();
  s.active.clear();
  s.warnedOffline = false;
}

}  // namespace Qzt::Hub
