#pragma once
// Where the request view of suggestions and accusations shows its cards.

namespace Vesko::View {

enum class ERequestViewPosition { Elevated = 0, Default = 1 };

}  // namespace Vesko::View
