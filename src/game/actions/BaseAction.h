#pragma once
// The root of every action: the one way match state changes, and what the
// action histories, saves and room messages carry. This is the seam the
// action framework fills (running, consequences, presentation); here it
// holds what the histories need to round-trip: the id, the time stamp and
// the consequences, each written with its own "$type".

#include <memory>
#include <vector>

#include "engine/json/Archive.h"

namespace Vesko::Action {

class BaseAction : public Engine::Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("Vesko.Action.BaseAction, Vesko")

  using Ptr = std::shared_ptr<BaseAction>;

  BaseAction() = default;
  ~BaseAction() override = default;

  int ActionId() const { return m_ActionId; }
  double Timestamp() const { return m_Timestamp; }
  const std::vector<Ptr>& Consequences() const { return m_Consequences; }

  void SetActionId(int id) { m_ActionId = id; }
  void SetTimestamp(double timestamp) { m_Timestamp = timestamp; }
  void AddConsequence(Ptr consequence) { m_Consequences.push_back(std::move(consequence)); }

  // Derived actions call this first, then list their own marked fields.
  void Reflect(Engine::Json::Archive& a) override;

protected:
  int m_ActionId = 0;
  double m_Timestamp = 0.0;
  std::vector<Ptr> m_Consequences;
};

}  // namespace Vesko::Action
