#pragma once
// The layout of one board on a square grid: its squares with their type
// flags, and its areas (the corridor and the rooms) with doors, secret
// passages, neighbouring rooms and precomputed room-to-room paths.

#include <cstdint>
#include <string>
#include <vector>

#include "core/datastore/Metadata.h"
#include "engine/json/EnumInfo.h"
#include "engine/math/Color.h"
#include "game/content/ContentColor.h"
#include "game/utils/Coord.h"

namespace Vesko::DataStore {

enum class EBoardSpaceType : std::uint32_t {
  NONE = 0,
  CORRIDOR = 1,
  ROOM = 2,
  DOOR = 4,
  SECRET_PASSAGE = 8,
  PLAYER_START = 16,
  TOKEN_LOCATOR = 32,
  PROTOTYPE_LOCATION_LABEL = 64,
  FOYER = 128,
  AREA_MASK = 3,
};
ENGINE_ENUM(EBoardSpaceType, ByNumber, "Vesko.DataStore.EBoardSpaceType, Vesko", NONE, CORRIDOR, ROOM, DOOR,
            SECRET_PASSAGE, PLAYER_START, TOKEN_LOCATOR, PROTOTYPE_LOCATION_LABEL, FOYER, AREA_MASK)

constexpr EBoardSpaceType operator|(EBoardSpaceType a, EBoardSpaceType b) {
  return static_cast<EBoardSpaceType>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr EBoardSpaceType operator&(EBoardSpaceType a, EBoardSpaceType b) {
  return static_cast<EBoardSpaceType>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

class Board : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.Board, Vesko")

  using Coord = Vesko::Utils::Coord;

  struct BoardSpace {
    ENGINE_JSON_VALUE_TYPE("Vesko.DataStore.Board+BoardSpace, Vesko")
    Coord Id;
    EBoardSpaceType Type = EBoardSpaceType::NONE;

    bool HasType(EBoardSpaceType flags) const { return (Type & flags) != EBoardSpaceType::NONE; }
    void Reflect(Engine::Json::Archive& a) {
      a("Id", Id);
      a("Type", Type);
    }
  };

  // Two squares joined by a door or by a secret passage.
  struct Passage {
    ENGINE_JSON_VALUE_TYPE("Vesko.DataStore.Board+Passage, Vesko")
    Coord PointA;
    Coord PointB;
    void Reflect(Engine::Json::Archive& a) {
      a("PointA", PointA);
      a("PointB", PointB);
    }
  };

  struct ComputedPath {
    ENGINE_JSON_VALUE_TYPE("Vesko.DataStore.Board+ComputedPath, Vesko")
    ComputedPath() = default;
    ComputedPath(std::string destination, std::vector<Coord> path)
        : Destination(std::move(destination)), Path(std::move(path)) {}
    // The destination room's name.
    std::string Destination;
    // The squares in walking order.
    std::vector<Coord> Path;
    void Reflect(Engine::Json::Archive& a) {
      a("Destination", Destination);
      a("Path", Path);
    }
  };

  struct Area {
    ENGINE_JSON_VALUE_TYPE("Vesko.DataStore.Board+Area, Vesko")
    static constexpr int kDefaultNeighbouringRooms = 4;
    // An area whose name contains "Corridor" is a corridor; for a room, the
    // theme id + "_" + AreaName is the room card's unique id.
    std::string AreaName;
    Engine::Color AreaColour;
    std::vector<Coord> Spaces;
    std::vector<Passage> Doors;
    std::vector<Passage> Passages;
    std::vector<std::string> AdjacentAreas;
    Coord LabelLocation;
    // Empty entries allowed.
    std::vector<std::string> NeighbouringRooms = std::vector<std::string>(kDefaultNeighbouringRooms);
    std::vector<ComputedPath> ComputedPaths;

    void Reflect(Engine::Json::Archive& a) {
      a("AreaName", AreaName);
      ReflectColor(a, "AreaColour", AreaColour);
      a("Spaces", Spaces);
      a("Doors", Doors);
      a("Passages", Passages);
      a("AdjacentAreas", AdjacentAreas);
      a("LabelLocation", LabelLocation);
      a("NeighbouringRooms", NeighbouringRooms);
      a("ComputedPaths", ComputedPaths);
    }
  };

  std::vector<BoardSpace> Spaces;
  std::vector<Area> Areas;
  Coord BoundsLower = Coord::UNINITIALISED;
  Coord BoundsUpper = Coord::UNINITIALISED;

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("Spaces", Spaces);
    a("Areas", Areas);
    a("BoundsLower", BoundsLower);
    a("BoundsUpper", BoundsUpper);
  }
};

}  // namespace Vesko::DataStore
