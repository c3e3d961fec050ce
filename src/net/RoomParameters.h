#pragma once
// The matchmaking parameters of a room: for each parameter the texts it may
// take (its options) and the values a room is created or searched with.
// One set is kept by the game controller and overwritten for every room it
// creates or searches.

#include <array>
#include <string>
#include <vector>

namespace Vesko::Network {

class RoomParameters {
public:
  enum class EParameter { Board = 0, GameMode = 1, NumPlayers = 2, VeskoMultiplayerVersion = 3, GameType = 4 };
  static constexpr int kParameterCount = 5;

  // The options of every parameter: the board ids given, the game modes'
  // names, "3" to "6" seats, the multiplayer version "6" and the names of
  // the room game types; no values yet.
  static RoomParameters CreateDefault(std::vector<std::string> boardIds = {});

  // "Board", "GameMode", "NumPlayers", "VeskoMultiplayerVersion", "GameType".
  static const char* Name(EParameter parameter);

  const std::vector<std::string>& Options(EParameter parameter) const { return m_Options[_Index(parameter)]; }
  const std::vector<std::string>& Values(EParameter parameter) const { return m_Values[_Index(parameter)]; }
  // Replaces the parameter's values.
  void SetValues(EParameter parameter, std::vector<std::string> values) {
    m_Values[_Index(parameter)] = std::move(values);
  }
  void SetValue(EParameter parameter, std::string value) { SetValues(parameter, {std::move(value)}); }

private:
  static std::size_t _Index(EParameter parameter) { return static_cast<std::size_t>(parameter); }

  std::array<std::vector<std::string>, kParameterCount> m_Options;
  std::array<std::vector<std::string>, kParameterCount> m_Values;
};

}  // namespace Vesko::Network
