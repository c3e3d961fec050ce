/*
 * Supplies the token rules as a set of replaceable functions, with defaults that read and write
 * the persistent store. Current() hands out the installed set, or the application's when none is
 * installed. Install destroys the set it replaces, so do not keep a reference from Current()
 * across it.
 */
#include "frontend/suspects/TokenRules.h"

#include <algorithm>

#include "core/storage/PersistentStorage.h"
#include "game/content/Token.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko::Suspects {

namespace {

using Qzt::Storage::PersistentStorage;

std::unique_ptr<TokenRules>& Installed() {
  static std::unique_ptr<TokenRules> installed;
  return installed;
}

}  // namespace

// An unset newTokenIds counts as no new tokens. With new ids {a, b} and a suspect owning b and c,
// the result is 1; an id stored twice still counts its token once.
int TokenRules::NotificationCount(const DataStore::VeskoDataStore& dataStore, const std::string& suspectId) const {
  if (!newTokenIds) return 0;
  const std::vector<std::string> ids = newTokenIds();
  int count = 0;
  for (const auto& token : dataStore.GetTokensForSuspectId(suspectId))
    if (token && std::find(ids.begin(), ids.end(), token->UniqueId) != ids.end()) ++count;
  return count;
}

TokenRules TokenRules::Application() {
  TokenRules rules;
  rules.isLocked = [](const DataStore::Token& token) { return token.IsRewardForCompletingCaseFilePage(); };
  rules.newTokenIds = [] { return PersistentStorage::GetStringArray(kNewTokensKey); };
  rules.removeNotification = [](const std::string& tokenId) {
    std::vector<std::string> ids = PersistentStorage::GetStringArray(kNewTokensKey);
    const auto end = std::remove(ids.begin(), ids.end(), tokenId);
    // An id that is not in the list causes no write. Otherwise all its copies go, and the caller
    // still has to call save.
    if (end == ids.end()) return;
    ids.erase(end, ids.end());
    PersistentStorage::SetStringArray(kNewTokensKey, ids);
  };
  rules.save = [] { PersistentStorage::Save(); };
  return rules;
}

TokenRules& TokenRules::Current() {
  static TokenRules application = Application();
  return Installed() ? *Installed() : application;
}

void TokenRules::Install(std::unique_ptr<TokenRules> rules) { Installed() = std::move(rules); }

}  // namespace Vesko::Suspects
