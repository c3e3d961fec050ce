#pragma once
// The content's presence statuses as the platform's presence shows them:
// each status's texts resolved with the presence values and the statuses
// they nest, in the presence language and in every language.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vesko::DataStore {
class Status;
class VeskoDataStore;
enum class EStatus;
}  // namespace Vesko::DataStore

namespace Vesko::Presence {

// The language the presence services show: the full text and nested statuses.
inline constexpr std::string_view kRichPresenceLanguage = "English (UK)";

// Resolves the status of that kind (its simple text, its full text in
// kRichPresenceLanguage and in every language) and hands it to the
// platform's presence. A kind the content has no record of is logged and
// leaves the presence as it was.
void SetRichPresenceStatus(const DataStore::VeskoDataStore& dataStore, DataStore::EStatus status);
// The full text of the status with that key in the language (a name or a
// code): its text term translated, presence values filled in, nested
// statuses resolved in the same language. Empty when no status has the key.
std::string ResolveSteamKey(std::string_view statusKey, const std::vector<std::shared_ptr<DataStore::Status>>& statuses,
                            std::string_view language);
// A status's short text: presence values between percent signs filled in,
// then the keys between braces replaced by those statuses' full texts in
// the language.
std::string ResolveSimpleStatus(std::string_view simpleStatus,
                                const std::vector<std::shared_ptr<DataStore::Status>>& statuses,
                                std::string_view language);
// The content's presence status records (none when it has no such
// collection).
std::vector<std::shared_ptr<DataStore::Status>> PresenceStatuses(const DataStore::VeskoDataStore& dataStore);

}  // namespace Vesko::Presence
