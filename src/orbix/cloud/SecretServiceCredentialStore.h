#pragma once
// Credentials in the desktop's Secret Service (the keyring) through
// libsecret, as items of this program's own schema keyed by name.

#include <memory>
#include <optional>
#include <string>

#include "orbix/cloud/ICredentialStore.h"

namespace Qzt::Hub {

class SecretServiceCredentialStore : public ICredentialStore {
public:
  // Null when no session bus is set or no Secret Service answers on it
  // (nothing is started to find out, beyond what the bus activates).
  static std::shared_ptr<SecretServiceCredentialStore> Open();

  std::optional<std::string> Get(const std::string& name) override;
  bool Set(const std::string& name, const std::string& secret) override;
  bool Delete(const std::string& name) override;
};

}  // namespace Qzt::Hub
