/*
 * Keeps, reads and removes secrets through libsecret's synchronous calls, which block the calling
 * thread until the keyring replies. Open() hands out a store only after the bus check, the service
 * connection and a trial lookup have succeeded; the store object itself holds no state. The calls
 * share one schema and a "name" attribute, which is how a stored item is found again, and failures
 * end as a log line and a plain result.
 */
#include "orbix/cloud/SecretServiceCredentialStore.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace Qzt::Hub {

namespace {

// The schema is static, so the returned pointer stays valid for the whole run. Its null-named
// entry ends the attribute list.
const SecretSchema* Schema() {
  static const SecretSchema schema = {"org.vesko.Credentials",
                                      SECRET_SCHEMA_NONE,
                                      {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

// A session bus this process may use without one being launched for it.
bool HasSessionBus() {
  // A non-empty variable is accepted without a test of the address. Otherwise a socket must exist
  // at a path such as /run/user/1000/bus; an ordinary file there does not count.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat st {};
  return runtime && *runtime && ::stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// Takes over the error and frees it after copying the text, so a caller must not use the pointer
// afterwards. Null is allowed and gives "unknown error", which Set() needs when a store call fails
// without details.
std::string Message(GError* error) {
  std::string text = error && error->message ? error->message : "unknown error";
  if (error) g_error_free(error);
  return text;
}

}  // namespace

std::shared_ptr<SecretServiceCredentialStore> SecretServiceCredentialStore::Open() {
  if (!HasSessionBus()) return nullptr;
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_LOAD_COLLECTIONS, nullptr, &error);
  if (!service) {
    Engine::Log::Info("Credentials: no Secret Service: " + Message(error));
    return nullptr;
  }
  // A lookup is the question that tells whether the service really answers.
  gchar* probe = secret_password_lookup_sync(Schema(), nullptr, &error, "name", "probe", nullptr);
  // Released ahead of the error check, so both ways out give the reference back.
  g_object_unref(service);
  if (error) {
    Engine::Log::Info("Credentials: the Secret Service does not answer: " + Message(error));
    return nullptr;
  }
  // A null probe only means that no such item exists, which still shows that the service answered.
  if (probe) secret_password_free(probe);
  return std::make_shared<SecretServiceCredentialStore>();
}

std::optional<std::string> SecretServiceCredentialStore::Get(const std::string& name) {
  GError* error = nullptr;
  gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &error, "name", name.c_str(), nullptr);
  // Checked before the null result, since null without an error just means nothing is stored under
  // this name.
  if (error) {
    Engine::Log::Error("Credentials: the keyring could not be read: " + Message(error));
    return std::nullopt;
  }
  if (!secret) return std::nullopt;
  std::string value(secret);
  // Freed only after the copy above, because secret_password_free() also wipes the memory.
  secret_password_free(secret);
  return value;
}

bool SecretServiceCredentialStore::Set(const std::string& name, const std::string& secret) {
  GError* error = nullptr;
  const std::string label = "Vesko: " + name;
  const gboolean ok = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                                 nullptr, &error, "name", name.c_str(), nullptr);
  if (!ok || error) {
    Engine::Log::Error("Credentials: the keyring did not keep " + name + ": " + Message(error));
    return false;
  }
  return true;
}

bool SecretServiceCredentialStore::Delete(const std::string& name) {
  GError* error = nullptr;
  // The return value is left aside because it is also false when no item matched, and for Delete()
  // that is a success: only an error counts as failure.
  secret_password_clear_sync(Schema(), nullptr, &error, "name", name.c_str(), nullptr);
  if (error) {
    Engine::Log::Error("Credentials: the keyring did not remove " + name + ": " + Message(error));
    return false;
  }
  return true;
}

}  // namespace Qzt::Hub
