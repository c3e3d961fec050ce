/*
 * Turns the content's status records into presence text and hands the result to RichPresence. A
 * text goes through two passes: names between percent signs become presence values, then keys
 * between braces become the full text of the status with that key, which goes through the same
 * passes itself. SetRichPresenceStatus builds the simple text and the full texts before it
 * publishes them together. Presence values must be set before that call, since a later change does
 * not reach a status already resolved.
 */
#include "app/platforms/RichPresenceStatus.h"

#include "app/platforms/RichPresence.h"
#include "core/logging/M.h"
#include "engine/localization/Localizer.h"
#include "game/content/Status.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UTexts.h"

namespace Vesko::Presence {

using Engine::Localization::Localizer;
using U::GetLocalization;
using U::kMaxVariableNesting;
using U::kVariableError;
using U::ResolveVariables;

namespace {

constexpr std::string_view kPresenceChannel = "FeedbackRichPresence";

std::string PresenceData(const std::string& key) { return Qzt::Presence::RichPresence::GetData(key); }

// depth counts the statuses being resolved around this one, so that a status
// that holds itself (directly or through others) ends in kVariableError
// rather than in endless recursion: every text resolution starts its own
// nesting count afresh.
std::string ResolveSteamKeyAt(std::string_view statusKey,
                              const std::vector<std::shared_ptr<DataStore::Status>>& statuses,
                              const std::string& language, int depth) {
  // The outermost status has depth 0, so kMaxVariableNesting levels still resolve beneath it and
  // the next one down gives kVariableError.
  if (depth > kMaxVariableNesting) return std::string(kVariableError);
  const DataStore::Status* status = nullptr;
  for (const auto& candidate : statuses) {
    // Null records are skipped, and of several records with the same key the first one wins.
    if (candidate && candidate->SteamKey == statusKey) {
      status = candidate.get();
      break;
    }
  }
  // An unknown key yields an empty text rather than kVariableError, so it does not spoil a status
  // that nests it.
  if (status == nullptr) return std::string();
  const std::string text = GetLocalization(status->SteamContentLocKey, true, 0, true, false, nullptr, language);
  // Presence values go in before the braces are read, so a value that itself holds a key in braces
  // is resolved by the next pass. A value never set comes out as "<unknown>".
  const std::string withData = ResolveVariables(text, '%', '%', PresenceData);
  // Nested statuses in the same language, so a translated presence text
  // never carries an English part.
  std::string resolved = ResolveVariables(withData, '{', '}', [&](const std::string& key) {
    return ResolveSteamKeyAt(key, statuses, language, depth + 1);
  });
  // One error anywhere replaces the whole text. A status that nests this one then finds the error
  // in its own text and collapses too, so a cycle ends as a single kVariableError instead of
  // layers of half-resolved text.
  if (resolved.find(kVariableError) != std::string::npos) return std::string(kVariableError);
  return resolved;
}

}  // namespace

std::string ResolveSteamKey(std::string_view statusKey, const std::vector<std::shared_ptr<DataStore::Status>>& statuses,
                            std::string_view language) {
  return ResolveSteamKeyAt(statusKey, statuses, std::string(language), 0);
}

std::string ResolveSimpleStatus(std::string_view simpleStatus,
                                const std::vector<std::shared_ptr<DataStore::Status>>& statuses,
                                std::string_view language) {
  const std::string withData = ResolveVariables(simpleStatus, '%', '%', PresenceData);
  // Nested keys go through the public ResolveSteamKey, so each of them starts its own count at
  // depth 0.
  return ResolveVariables(withData, '{', '}',
                          [&](const std::string& key) { return ResolveSteamKey(key, statuses, language); });
}

std::vector<std::shared_ptr<DataStore::Status>> PresenceStatuses(const DataStore::VeskoDataStore& dataStore) {
  if (!dataStore.HasMetadataOfType(DataStore::EVeskoDataType::Status)) return {};
  return dataStore.GetMetadataCollectionArray<DataStore::Status>(DataStore::EVeskoDataType::Status);
}

void SetRichPresenceStatus(const DataStore::VeskoDataStore& dataStore, DataStore::EStatus statusType) {
  const std::shared_ptr<DataStore::Status> status = dataStore.GetStatusByType(statusType);
  if (!status) {
    QztLogger::M::LogErrorF(kPresenceChannel, "No rich presence status of the kind {0}; the presence stays as it was",
                            statusType);
    return;
  }
  // Fetched once here and shared by all the resolutions below.
  const std::vector<std::shared_ptr<DataStore::Status>> statuses = PresenceStatuses(dataStore);

  Qzt::Presence::RichPresence::RichPresenceStatus presence;
  presence.Simple = ResolveSimpleStatus(status->SimpleStatus, statuses, kRichPresenceLanguage);
  // The map is keyed by the language's code, while the text is resolved by the language's name.
  for (const auto& language : Localizer::GetLanguages())
    presence.FullResolvedAllLanguages[language.code] = ResolveSteamKey(status->SteamKey, statuses, language.name);
  presence.Full = ResolveSteamKey(status->SteamKey, statuses, kRichPresenceLanguage);

  QztLogger::M::Log(kPresenceChannel, "Setting rich presence to " + presence.Simple + " - " + presence.Full);
  Qzt::Presence::RichPresence::SetStatus(presence);
}

}  // namespace Vesko::Presence
