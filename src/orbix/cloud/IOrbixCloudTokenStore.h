#pragma once
// Where sign-in replies keep the session token, and sign-out removes it.

#include <string>

namespace Qzt::Hub {

class IOrbixCloudTokenStore {
public:
  virtual ~IOrbixCloudTokenStore() = default;
  virtual void SetToken(const std::string& token) = 0;
  virtual void ClearToken() = 0;
};

}  // namespace Qzt::Hub
