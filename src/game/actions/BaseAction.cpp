#include "game/actions/BaseAction.h"

namespace Vesko::Action {

void BaseAction::Reflect(Engine::Json::Archive& a) {
  a("m_ActionId", m_ActionId);
  a("m_Timestamp", m_Timestamp);
  a("m_Consequences", m_Consequences);
}

}  // namespace Vesko::Action
