#pragma once
// Reading a cloud function's reply body: one JSON object whose "Status" is
// exactly "OK" on success; anything else is a HubError.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/Archive.h"
#include "orbix/HubError.h"

namespace Qzt::Hub {

struct HubReply {
  // Set when the call failed; otherwise Body holds the reply object.
  std::optional<HubError> Error;
  Engine::Json::Value Body;

  bool Succeeded() const { return !Error; }

  // Never throws: any text ends in a success or exactly one error.
  static HubReply Read(std::string_view body);
};

// The body as error messages show it: every string value of a member that
// carries a secret (a token, a password, a sign-in code) replaced by "***",
// then cut to 1 KiB (whole UTF-8 characters).
std::string RedactReplyBody(std::string_view body);

// Error 10 for a reply that is no JSON object, its body redacted.
HubError InvalidJsonError(std::string_view body);

}  // namespace Qzt::Hub
