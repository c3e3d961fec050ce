/*
 * Builds the option lists of a parameter set and gives each parameter its text name. CreateDefault
 * fills m_Options only, so Values stays empty until SetValues is called. Enumerators serve as
 * array slots, so a new one must stay below kParameterCount and needs its own case in Name.
 */
#include "net/RoomParameters.h"

#include "engine/json/EnumInfo.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameType.h"

namespace Vesko::Network {

RoomParameters RoomParameters::CreateDefault(std::vector<std::string> boardIds) {
  using Engine::Json::EnumToString;
  RoomParameters parameters;
  parameters.m_Options[_Index(EParameter::Board)] = std::move(boardIds);
  for (const auto mode :
       {Data::EGameMode::Classic, Data::EGameMode::Variant, Data::EGameMode::ViriCards, Data::EGameMode::None})
    parameters.m_Options[_Index(EParameter::GameMode)].push_back(EnumToString(mode));
  // Both ends are included: the options are "3", "4", "5" and "6".
  for (int seats = 3; seats <= 6; ++seats)
    parameters.m_Options[_Index(EParameter::NumPlayers)].push_back(std::to_string(seats));
  parameters.m_Options[_Index(EParameter::VeskoMultiplayerVersion)] = {"6"};
  for (const auto type : {Data::EGameType::Online, Data::EGameType::PlayWithFriends, Data::EGameType::LocalPlay})
    parameters.m_Options[_Index(EParameter::GameType)].push_back(EnumToString(type));
  return parameters;
}

const char* RoomParameters::Name(EParameter parameter) {
  switch (parameter) {
    case EParameter::Board:
      return "Board";
    case EParameter::GameMode:
      return "GameMode";
    case EParameter::NumPlayers:
      return "NumPlayers";
    case EParameter::VeskoMultiplayerVersion:
      return "VeskoMultiplayerVersion";
    case EParameter::GameType:
      return "GameType";
  }
  // Reached only by a number cast to EParameter that matches no enumerator.
  return "";
}

}  // namespace Vesko::Network
