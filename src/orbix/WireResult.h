#pragma once
// The status every reply of the platform's server carries: a result record
// ("Status": "OK" beside its members) or the wire error
// ({"Status": "Error", "HubErrorCode": n, "ErrorMessage": text}).

#include <cstdint>
#include <string>

#include "engine/json/Archive.h"

namespace Orbix::Cloud::Shared {

enum class HubResultStatus { Unknown = -1, OK = 0, Error = 1 };
ENGINE_ENUM(HubResultStatus, ByName, "Orbix.Cloud.Shared.HubResultStatus", Unknown, OK, Error)

class IHubResult {
public:
  virtual ~IHubResult() = default;
  virtual HubResultStatus GetStatus() const = 0;
};

// Base of the result records: "Status" first, then the result's members.
class HubResult : public IHubResult {
public:
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.HubResult")
  HubResultStatus Status = HubResultStatus::OK;

  HubResultStatus GetStatus() const override { return Status; }
  void Reflect(Engine::Json::Archive& a) { a("Status", Status); }
};

class HubError : public IHubResult {
public:
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.HubError")
  HubResultStatus Status = HubResultStatus::Error;
  std::int32_t HubErrorCode = 0;
  std::string ErrorMessage;

  HubResultStatus GetStatus() const override { return Status; }
  void Reflect(Engine::Json::Archive& a) {
    a("Status", Status);
    a("HubErrorCode", HubErrorCode);
    a("ErrorMessage", ErrorMessage);
  }
};

}  // namespace Orbix::Cloud::Shared
