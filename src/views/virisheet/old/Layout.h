#pragma once
// A component that divides its UI rectangle among its children on request.

#include "engine/scene/Component.h"

namespace Vesko::View::ViriSheet {

class Layout : public Engine::Component {
public:
  virtual void RecalculateLayout() = 0;
};

}  // namespace Vesko::View::ViriSheet
