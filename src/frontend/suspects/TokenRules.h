#pragma once
// What the suspect selection asks about tokens: whether a case file still
// locks one, which are new to the player, clearing a new mark and saving.
// New tokens are kept under "NEW_TOKEN_ITEMS" in the persistent store; a
// token that a case-file page rewards stays locked until the case
// files report the page complete (they keep no progress yet). Tests install
// their own rules.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vesko::DataStore {
class Token;
class VeskoDataStore;
}  // namespace Vesko::DataStore

namespace Vesko::Suspects {

struct TokenRules {
  static constexpr const char* kNewTokensKey = "NEW_TOKEN_ITEMS";

  std::function<bool(const DataStore::Token&)> isLocked;
  std::function<std::vector<std::string>()> newTokenIds;
  std::function<void(const std::string& tokenId)> removeNotification;
  // Writes the persistent store.
  std::function<void()> save;

  // The new tokens of a suspect (a badge count).
  int NotificationCount(const DataStore::VeskoDataStore& dataStore, const std::string& suspectId) const;

  static TokenRules Application();
  static TokenRules& Current();
  // Null: the application's again.
  static void Install(std::unique_ptr<TokenRules> rules);
};

}  // namespace Vesko::Suspects
