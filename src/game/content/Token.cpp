/*
 * Derives a token's model variant from how it is unlocked, and a default token id from a suspect
 * id.
 */
#include "game/content/Token.h"

namespace Vesko::DataStore {

std::string Token::GetTokenVariant() const {
  if (IsRewardForCompletingCaseFilePage()) return "TokenAlt";
  if (UnlockedBy == kUnlockedByStorageKey) return "TokenElite";
  return "Token";
}

std::string Token::GetDefaultTokenForSuspect(const std::string& suspectId) {
  std::string token;
  // Each underscore adds six characters, so 12 spare ones cover two of them.
  token.reserve(suspectId.size() + 12);
  for (char c : suspectId) {
    if (c == '_') {
      token += "_Token_";
    } else {
      token += c;
    }
  }
  return token;
}

}  // namespace Vesko::DataStore
