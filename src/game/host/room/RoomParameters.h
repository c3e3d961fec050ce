#pragma once
// The matchmaking parameters of a room. Each parameter has a fixed list of
// options; a chosen option travels as its index in the room property "C" +
// the parameter's registration position ("C0" ... "C4"), so every device
// must build the same option lists in the same order. The same set builds
// the lobby filter that random joins and room lists send to the room
// service.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/host/room/IMultiplayerController.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko {

class RoomParameters {
public:
  enum class EParameter : std::int32_t { Board = 0, GameMode = 1, NumPlayers = 2, VeskoMultiplayerVersion = 3, GameType = 4 };

  // The protocol version of this build, an option of VeskoMultiplayerVersion.
  static constexpr const char* kMultiplayerVersion = "6";

  // No parameters registered.
  RoomParameters() = default;

  // The five parameters in the wire order (GameMode, Board, NumPlayers,
  // VeskoMultiplayerVersion, GameType), no values set. The board options are
  // the content database's board ids in its order; the network layer has no
  // database of its own, so the caller passes them.
  static RoomParameters CreateDefault(std::vector<std::string> boardIds);
  // The same with the content database's board ids (none without one).
  static RoomParameters CreateDefault(const DataStore::VeskoDataStore* dataStore);

  // False (logged) when the parameter is registered already.
  bool RegisterParameter(EParameter parameter, std::vector<std::string> options);
  // Several values are alternatives in the filter.
  void SetParameterValues(EParameter parameter, std::vector<std::string> values);
  void ClearParameterValue(EParameter parameter);

  // "C" + the registration position; empty for a parameter not registered.
  std::string GetParameterKey(EParameter parameter) const;
  // Board, GameMode, NumPlayers and VeskoMultiplayerVersion joined by " AND ":
  // an unset one matches any value (key + " >= 0"), a set one is its values'
  // option indexes as "(key = i OR key = j)". GameType never takes part.
  std::string GetQuery() const;
  // Open, visible, user ids published; one custom property per set
  // parameter (the index of its first value, -1 when that is no option) and
  // every registered key listed for the lobby.
  Qzt::Network::NetworkRoomOptions ToRoomOptions(std::uint8_t maxPlayers, int playerTtl, int emptyRoomTtl) const;
  // The option text the room property holds; none when the property is
  // absent or does not hold an option index of the parameter.
  std::optional<std::string> GetParameterValue(const Qzt::Network::NetworkRoomOptions& networkRoomOptions,
                                               EParameter parameter) const;
  // The same for a listed room.
  std::optional<std::string> GetParameterValue(const Qzt::Network::NetworkRoom& networkRoom,
                                               EParameter parameter) const;
  std::vector<std::string> GetDropdownOptions(EParameter parameter) const;
  // The parameter registered under a key: every "C" removed, the rest a
  // decimal position; none for a key that names no registered parameter.
  std::optional<EParameter> GetParameterOfKey(const std::string& key) const;
  // One "Name: option" line per room property that is a parameter, in the
  // properties' order ("GameMode: ViriCards"); a value that is no option
  // shows as it is stored.
  std::vector<std::string> DescribeProperties(const Qzt::Network::PropertyMap& properties) const;
  // A listed room for the room browser: its parameter lines, then
  // "players/max players", joined by new lines.
  std::string NetworkRoomToString(const Qzt::Network::NetworkRoom& networkRoom) const;
  // The values set on the parameter; empty when none is set.
  const std::vector<std::string>& GetParameterValues(EParameter parameter) const;
  // "Board", "GameMode", "NumPlayers", "VeskoMultiplayerVersion", "GameType".
  static std::string Name(EParameter parameter);

private:
  // Position in registration order, or -1.
  int _IndexOf(EParameter parameter) const;
  // The option index of the text, or -1.
  int _OptionIndex(int parameterIndex, const std::string& value) const;
  std::optional<std::string> _ReadOption(const Qzt::Network::PropertyMap& properties, EParameter parameter) const;

  std::vector<std::pair<EParameter, std::vector<std::string>>> m_ParametersWithOptions;
  std::vector<std::pair<EParameter, std::vector<std::string>>> m_ParametersWithValues;
};

}  // namespace Vesko
