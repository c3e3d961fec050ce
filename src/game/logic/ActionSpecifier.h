#pragma once
// A position in a match's histories: the phase, the root action's index in
// that phase's history and the index in its flattened consequences. The
// loader resumes presentation there.

#include "engine/json/Archive.h"
#include "game/state/EPhase.h"

namespace Vesko::Logic {

class ActionSpecifier {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.Logic.ActionSpecifier, Vesko")

  Data::EPhase Phase = Data::EPhase::None;
  int Action = -1;
  int Consequence = -1;

  static constexpr ActionSpecifier Uninitialised() { return ActionSpecifier{}; }
  bool IsUninitialised() const { return *this == Uninitialised(); }

  friend constexpr bool operator==(const ActionSpecifier& a, const ActionSpecifier& b) {
    return a.Phase == b.Phase && a.Action == b.Action && a.Consequence == b.Consequence;
  }

  void Reflect(Engine::Json::Archive& a) {
    a("Phase", Phase);
    a("Action", Action);
    a("Consequence", Consequence);
  }
};

}  // namespace Vesko::Logic
