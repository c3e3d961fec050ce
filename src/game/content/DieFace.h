#pragma once
// One face of a die.

#include <cstdint>
#include <string>
#include <vector>

#include "core/datastore/Metadata.h"
#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

// Written by member name wherever it is serialised (the dice of a roll carry it).
enum class EDieName { Regular = 0, ViriCards = 1, Variant = 2 };
ENGINE_ENUM(EDieName, ByName, "Vesko.DataStore.EDieName, Vesko", Regular, ViriCards, Variant)

enum class EDieFaceType : std::uint32_t { None = 0, Number = 1, Viri = 2 };
ENGINE_ENUM(EDieFaceType, ByNumber, "Vesko.DataStore.EDieFaceType, Vesko", None, Number, Viri)

constexpr EDieFaceType operator|(EDieFaceType a, EDieFaceType b) {
  return static_cast<EDieFaceType>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr EDieFaceType operator&(EDieFaceType a, EDieFaceType b) {
  return static_cast<EDieFaceType>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

class DieFace : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.DieFace, Vesko")

  // The name of an EDieName member: the die the face belongs to.
  std::string DieName;
  // Names of EDieFaceType flags.
  std::vector<std::string> FaceType;
  int Value = 0;
  // The asset name of the face.
  std::string Asset;

  // The FaceType names combined, computed on first read and kept; a face
  // whose names give None computes again on each read. Names that are no
  // flag are logged and left out.
  EDieFaceType DieFaceType();

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("DieName", DieName);
    a("FaceType", FaceType);
    a("Value", Value);
    a("Asset", Asset);
  }

private:
  EDieFaceType m_DieFaceType = EDieFaceType::None;
};

}  // namespace Vesko::DataStore
