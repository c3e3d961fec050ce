/*
 * Compares two game states given as JSON text and describes the first difference found, or returns
 * an empty string. GameDisagreement takes the three action histories out of both documents and
 * passes them to HistoryDisagreement, which groups actions by origin; the fields that remain must
 * then be plainly equal.
 */
#include "net/e2e/support/MatchAgreement.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/logic/ActionHistory.h"

namespace E2E {

namespace {

constexpr const char* kHistories[] = {"m_LobbyHistory", "m_GameHistory", "m_PostGameHistory"};

std::string Excerpt(const std::string& text) { return text.size() > 400 ? text.substr(0, 400) + "..." : text; }

std::string HistoryDisagreement(const std::string& name, const nlohmann::json& first, const nlohmann::json& second) {
  std::vector<std::string> a, b;
  std::map<int, std::vector<std::string>> byOriginA, byOriginB;
  for (const auto& action : first) {
    a.push_back(action.dump());
    byOriginA[OriginOfActionId(action.value("m_ActionId", 0LL))].push_back(a.back());
  }
  for (const auto& action : second) {
    b.push_back(action.dump());
    byOriginB[OriginOfActionId(action.value("m_ActionId", 0LL))].push_back(b.back());
  }
  // Once the totals are equal, walking the first side's origins is enough: an origin found on the
  // second side alone would leave some group of the first side without its match.
  if (a.size() != b.size())
    return name + " holds " + std::to_string(a.size()) + " actions on one device, " + std::to_string(b.size()) +
           " on the other";
  for (const auto& [origin, actions] : byOriginA) {
    const auto& other = byOriginB[origin];
    // The four-iterator form also stops at the end of the shorter group: x, y against x gives
    // position 1, with y against (none).
    const auto mismatch = std::mismatch(actions.begin(), actions.end(), other.begin(), other.end());
    if (mismatch.first != actions.end() || mismatch.second != other.end())
      return name + ": the actions of origin " + std::to_string(origin) + " differ at position " +
             std::to_string(mismatch.first - actions.begin()) + ": " +
             Excerpt(mismatch.first != actions.end() ? *mismatch.first : "(none)") + " against " +
             Excerpt(mismatch.second != other.end() ? *mismatch.second : "(none)");
  }
  return {};
}

}  // namespace

int OriginOfActionId(long long actionId) {
  // Narrowing to unsigned 32 bits first makes the shift fill with zeros, so an id with its top bit
  // set does not give a negative origin.
  return static_cast<int>(static_cast<std::uint32_t>(actionId) >> Vesko::ActionHistory::ACTION_ID_BITS);
}

std::string GameDisagreement(const std::string& first, const std::string& second) {
  nlohmann::json a = nlohmann::json::parse(first, nullptr, false);
  nlohmann::json b = nlohmann::json::parse(second, nullptr, false);
  if (a.is_discarded() || b.is_discarded() || !a.is_object() || !b.is_object()) return "a game does not read as JSON";
  for (const char* history : kHistories) {
    const nlohmann::json empty = nlohmann::json::array();
    const auto& actionsA = a.contains(history) ? a[history].value("m_Actions", empty) : empty;
    const auto& actionsB = b.contains(history) ? b[history].value("m_Actions", empty) : empty;
    if (std::string problem = HistoryDisagreement(history, actionsA, actionsB); !problem.empty()) return problem;
    // Taken out so that the field comparison below does not report the permitted differences in
    // order.
    a.erase(history);
    b.erase(history);
  }
  for (auto it = a.begin(); it != a.end(); ++it) {
    if (!b.contains(it.key())) return it.key() + " is missing on one device";
    if (b[it.key()] != it.value())
      return it.key() + " differs: " + Excerpt(it.value().dump()) + " against " + Excerpt(b[it.key()].dump());
  }
  // The first game's keys have all matched by now, so unequal sizes mean extra keys in the second.
  if (a.size() != b.size()) return "one device's game has fields the other's lacks";
  return {};
}

}  // namespace E2E
