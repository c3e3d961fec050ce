/*
 * Translates a room's matchmaking choices into option indexes for the room service, and stored
 * indexes back into text. Two positions carry the meaning: a parameter's place in the registered
 * list gives its property key, and an option's place in that parameter's list gives the number
 * stored under it. ToRoomOptions and GetQuery write through _IndexOf and _OptionIndex, while the
 * reading methods go through _ReadOption, which checks a stored number before using it. Chosen
 * values sit in a second list and are matched against the registered options only when they are
 * written out.
 */
#include "game/host/room/RoomParameters.h"

#include <charconv>
#include <string_view>

#include "core/logging/M.h"
#include "game/content/VeskoDataStore.h"
#include "engine/json/EnumInfo.h"
#include "game/state/EGameMode.h"

namespace Vesko {

namespace {

constexpr const char* kLogChannel = "RoomParameters";

// The parameters a lobby filter asks about, in the filter's order.
constexpr RoomParameters::EParameter kQueryKeys[] = {
    RoomParameters::EParameter::Board, RoomParameters::EParameter::GameMode, RoomParameters::EParameter::NumPlayers,
    RoomParameters::EParameter::VeskoMultiplayerVersion};

// The table is indexed by the enumerator's numeric value, so its order must follow EParameter:
// GameType = 4 picks the fifth name. A value outside the table is printed as its number; a
// negative one lands there too, because the unsigned cast makes it huge.
std::string ParameterName(RoomParameters::EParameter parameter) {
  static const char* const kNames[] = {"Board", "GameMode", "NumPlayers", "VeskoMultiplayerVersion", "GameType"};
  const auto index = static_cast<std::size_t>(parameter);
  return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int>(parameter));
}

// Serves const and mutable lists alike, since List is deduced with its constness. Gives end() when
// no entry matches, so callers must compare before they dereference.
template <class List>
auto FindEntry(List& list, RoomParameters::EParameter parameter) {
  auto it = list.begin();
  while (it != list.end() && it->first != parameter) ++it;
  return it;
}

// Accepts an index stored as either integer width or as decimal text; a property of another type
// gives none.
std::optional<long long> ParseIndex(const Qzt::Network::PropertyValue& value) {
  if (const auto* i32 = std::get_if<std::int32_t>(&value)) return *i32;
  if (const auto* i64 = std::get_if<std::int64_t>(&value)) return *i64;
  if (const auto* text = std::get_if<std::string>(&value)) {
    long long parsed = 0;
    const char* end = text->data() + text->size();
    auto [ptr, error] = std::from_chars(text->data(), end, parsed);
    // Both tests are needed: from_chars stops without an error at the first character that is no
    // digit, so "12x" would pass as 12 if ptr were not compared with the end.
    if (error == std::errc() && ptr == end) return parsed;
  }
  return std::nullopt;
}

}  // namespace

RoomParameters RoomParameters::CreateDefault(std::vector<std::string> boardIds) {
  std::vector<std::string> gameModes;
  // A mode's option index is its place in this list, not its enumerator value: Classic is 0 and
  // ViriCards is 2. Reordering the list changes what a stored number means.
  for (Data::EGameMode mode : {Data::EGameMode::Classic, Data::EGameMode::Variant, Data::EGameMode::ViriCards,
                               Data::EGameMode::None})
    gameModes.push_back(Engine::Json::EnumToString(mode));
  std::vector<std::string> versions;
  // The options run from "0" to "99", so here index and version number agree: kMultiplayerVersion
  // "6" is stored as 6.
  for (int i = 0; i < 100; ++i) versions.push_back(std::to_string(i));

  RoomParameters parameters;
  // The order of these calls hands out the keys: GameMode C0, Board C1, NumPlayers C2,
  // VeskoMultiplayerVersion C3, GameType C4.
  parameters.RegisterParameter(EParameter::GameMode, std::move(gameModes));
  parameters.RegisterParameter(EParameter::Board, std::move(boardIds));
  // The stored number is the index, not the player count: "3" travels as 0 and "6" as 3.
  parameters.RegisterParameter(EParameter::NumPlayers, {"3", "4", "5", "6"});
  parameters.RegisterParameter(EParameter::VeskoMultiplayerVersion, std::move(versions));
  // Option order, not the game-type enumeration's values: only the online types have one.
  parameters.RegisterParameter(EParameter::GameType, {"Online", "PlayWithFriends", "LocalPlay"});
  return parameters;
}

RoomParameters RoomParameters::CreateDefault(const DataStore::VeskoDataStore* dataStore) {
  // Without a database Board is still registered, with no options, so the keys after it do not
  // shift.
  return CreateDefault(dataStore ? dataStore->GetBoardIds() : std::vector<std::string>{});
}

bool RoomParameters::RegisterParameter(EParameter parameter, std::vector<std::string> options) {
  // A second entry would never be found, because _IndexOf stops at the first match; refusing it
  // also keeps later positions unchanged.
  if (_IndexOf(parameter) >= 0) {
    QztLogger::M::LogError(kLogChannel, "Parameter " + ParameterName(parameter) + " is registered already");
    return false;
  }
  m_ParametersWithOptions.emplace_back(parameter, std::move(options));
  return true;
}

// Replaces the whole earlier list. Neither the parameter nor the texts are checked here: an
// unregistered parameter is skipped when written out, and an unknown text becomes index -1.
void RoomParameters::SetParameterValues(EParameter parameter, std::vector<std::string> values) {
  auto it = FindEntry(m_ParametersWithValues, parameter);
  if (it != m_ParametersWithValues.end()) it->second = std::move(values);
  else m_ParametersWithValues.emplace_back(parameter, std::move(values));
}

// Afterwards GetQuery falls back to the ">= 0" condition and ToRoomOptions leaves the property
// out.
void RoomParameters::ClearParameterValue(EParameter parameter) {
  auto it = FindEntry(m_ParametersWithValues, parameter);
  if (it != m_ParametersWithValues.end()) m_ParametersWithValues.erase(it);
}

std::string RoomParameters::GetParameterKey(EParameter parameter) const {
  const int index = _IndexOf(parameter);
  return index < 0 ? std::string() : "C" + std::to_string(index);
}

// With the default set and only NumPlayers set to "3" and "5", the result is "C1 >= 0 AND C0 >= 0
// AND (C2 = 0 OR C2 = 2) AND C3 >= 0". Clauses follow kQueryKeys, so Board's C1 comes before
// GameMode's C0.
std::string RoomParameters::GetQuery() const {
  std::string query;
  for (EParameter parameter : kQueryKeys) {
    const int index = _IndexOf(parameter);
    if (index < 0) continue;  // a set built by hand without it: no condition
    const std::string key = GetParameterKey(parameter);
    std::string clause;
    auto values = FindEntry(m_ParametersWithValues, parameter);
    if (values == m_ParametersWithValues.end()) {
      clause = key + " >= 0";
    } else {
      // The brackets keep the alternatives together, since AND binds tighter than OR.
      clause = "(";
      for (std::size_t i = 0; i < values->second.size(); ++i) {
        if (i > 0) clause += " OR ";
        clause += key + " = " + std::to_string(_OptionIndex(index, values->second[i]));
      }
      clause += ")";
    }
    if (!query.empty()) query += " AND ";
    query += clause;
  }
  return query;
}

Qzt::Network::NetworkRoomOptions RoomParameters::ToRoomOptions(std::uint8_t maxPlayers, int playerTtl,
                                                                int emptyRoomTtl) const {
  Qzt::Network::NetworkRoomOptions options;
  options.PublishUserId = true;
  options.IsOpen = true;
  options.IsVisible = true;
  options.MaxPlayers = maxPlayers;
  options.PlayerTtl = playerTtl;
  options.EmptyRoomTtl = emptyRoomTtl;
  // Follows the order in which values were set; the key still comes from the registration
  // position.
  for (const auto& [parameter, values] : m_ParametersWithValues) {
    const int index = _IndexOf(parameter);
    if (index < 0) continue;
    // A room has one value per parameter, so alternatives after the first are dropped. _ReadOption
    // later rejects a stored -1 and reports no option.
    const int option = values.empty() ? -1 : _OptionIndex(index, values.front());
    options.CustomProperties[GetParameterKey(parameter)] = static_cast<std::int32_t>(option);
  }
  // Lists keys of unset parameters too, so each key GetQuery can name is among them.
  for (std::size_t i = 0; i < m_ParametersWithOptions.size(); ++i)
    options.CustomRoomPropertiesForLobby.push_back("C" + std::to_string(i));
  return options;
}

std::optional<std::string> RoomParameters::GetParameterValue(const Qzt::Network::NetworkRoomOptions& networkRoomOptions,
                                                             EParameter parameter) const {
  return _ReadOption(networkRoomOptions.CustomProperties, parameter);
}

std::optional<std::string> RoomParameters::GetParameterValue(const Qzt::Network::NetworkRoom& networkRoom,
                                                             EParameter parameter) const {
  return _ReadOption(networkRoom.CustomProperties, parameter);
}

// An unregistered parameter or a missing property gives none silently; a property that is there
// but unusable is logged as well.
std::optional<std::string> RoomParameters::_ReadOption(const Qzt::Network::PropertyMap& properties,
                                                       EParameter parameter) const {
  const int index = _IndexOf(parameter);
  if (index < 0) return std::nullopt;
  auto property = properties.find(GetParameterKey(parameter));
  if (property == properties.end()) return std::nullopt;
  const std::vector<std::string>& options = m_ParametersWithOptions[static_cast<std::size_t>(index)].second;
  const std::optional<long long> option = ParseIndex(property->second);
  // A room made by a build with other content (or a forged one) may hold an
  // index this device has no option for.
  if (!option || *option < 0 || *option >= static_cast<long long>(options.size())) {
    QztLogger::M::LogWarning(kLogChannel, "Room property " + property->first + " holds no option of " +
                                              ParameterName(parameter));
    return std::nullopt;
  }
  return options[static_cast<std::size_t>(*option)];
}

// "C3" leaves "3" and gives the fourth registered parameter, while "C" alone leaves nothing and
// gives none.
std::optional<RoomParameters::EParameter> RoomParameters::GetParameterOfKey(const std::string& key) const {
  std::string digits;
  for (char c : key)
    if (c != 'C') digits += c;
  int position = 0;
  const char* end = digits.data() + digits.size();
  auto [ptr, error] = std::from_chars(digits.data(), end, position);
  // The range test protects the indexing below: "C-1" parses as -1, and a room from elsewhere may
  // carry a position past the end.
  if (digits.empty() || error != std::errc() || ptr != end || position < 0 ||
      position >= static_cast<int>(m_ParametersWithOptions.size()))
    return std::nullopt;
  return m_ParametersWithOptions[static_cast<std::size_t>(position)].first;
}

std::vector<std::string> RoomParameters::DescribeProperties(const Qzt::Network::PropertyMap& properties) const {
  std::vector<std::string> lines;
  for (const auto& [key, value] : properties) {
    const std::optional<EParameter> parameter = GetParameterOfKey(key);
    if (!parameter) continue;
    // This lookup also logs a warning for an invalid index, so describing such a room writes to
    // the log.
    std::optional<std::string> option = _ReadOption(properties, *parameter);
    if (!option) {
      const std::optional<long long> raw = ParseIndex(value);
      // An index of 9 among four options shows as "9"; a value that ParseIndex cannot read shows
      // as "?".
      option = raw ? std::to_string(*raw) : std::string("?");
    }
    lines.push_back(ParameterName(*parameter) + ": " + *option);
  }
  return lines;
}

std::string RoomParameters::NetworkRoomToString(const Qzt::Network::NetworkRoom& networkRoom) const {
  std::vector<std::string> lines = DescribeProperties(networkRoom.CustomProperties);
  lines.push_back(std::to_string(networkRoom.PlayerCount) + "/" + std::to_string(networkRoom.MaxPlayers));
  std::string text;
  // The new line goes before each line but the first, so the text neither starts nor ends with
  // one, as in "GameMode: ViriCards", then "3/6".
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

const std::vector<std::string>& RoomParameters::GetParameterValues(EParameter parameter) const {
  // The static empty list gives the returned reference something to refer to when nothing is set.
  // Otherwise the reference points into m_ParametersWithValues, so setting or clearing values can
  // invalidate it.
  static const std::vector<std::string> kNone;
  auto it = FindEntry(m_ParametersWithValues, parameter);
  return it == m_ParametersWithValues.end() ? kNone : it->second;
}

std::string RoomParameters::Name(EParameter parameter) { return ParameterName(parameter); }

std::vector<std::string> RoomParameters::GetDropdownOptions(EParameter parameter) const {
  const int index = _IndexOf(parameter);
  // Unregistered and registered without options look the same to the caller: an empty list.
  if (index < 0) return {};
  return m_ParametersWithOptions[static_cast<std::size_t>(index)].second;
}

// This position is both the number in the property key and the index into m_ParametersWithOptions.
int RoomParameters::_IndexOf(EParameter parameter) const {
  for (std::size_t i = 0; i < m_ParametersWithOptions.size(); ++i)
    if (m_ParametersWithOptions[i].first == parameter) return static_cast<int>(i);
  return -1;
}

// parameterIndex must come from _IndexOf and be at least 0, as it is used unchecked. Texts must
// match exactly, and of two equal options the first wins.
int RoomParameters::_OptionIndex(int parameterIndex, const std::string& value) const {
  const std::vector<std::string>& options = m_ParametersWithOptions[static_cast<std::size_t>(parameterIndex)].second;
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i] == value) return static_cast<int>(i);
  return -1;
}

}  // namespace Vesko
