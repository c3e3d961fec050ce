#pragma once
// Where the transport reads the session token of signed-in calls.

#include <string>

namespace Qzt::Hub {

class IOrbixCloudTokenProvider {
public:
  virtual ~IOrbixCloudTokenProvider() = default;
  // "" when signed out.
  virtual std::string GetToken() const = 0;
};

}  // namespace Qzt::Hub
