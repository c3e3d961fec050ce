#pragma once
// Secrets kept by name across runs (the session token): the desktop's
// keyring where there is one, else a private file.

#include <optional>
#include <string>

namespace Qzt::Hub {

class ICredentialStore {
public:
  virtual ~ICredentialStore() = default;
  // nullopt when none is stored (or it cannot be read: logged).
  virtual std::optional<std::string> Get(const std::string& name) = 0;
  // False when it could not be kept (logged).
  virtual bool Set(const std::string& name, const std::string& secret) = 0;
  // True when none is stored afterwards.
  virtual bool Delete(const std::string& name) = 0;
};

}  // namespace Qzt::Hub
