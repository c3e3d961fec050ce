#pragma once
// The request view of suggestions and accusations; the suggestion
// interaction views' work fills in the view itself.

namespace Vesko::View {

class RequestView {
public:
  enum class EPosition { Elevated = 0, Default = 1 };
};

}  // namespace Vesko::View
