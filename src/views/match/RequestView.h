#pragma once
// The request view of suggestions and accusations; the suggestion
// interaction views' work fills in the view itself.

#include "game/events/payloads/ERequestViewPosition.h"

namespace Vesko::View {

class RequestView {
public:
  using EPosition = ERequestViewPosition;
};

}  // namespace Vesko::View
