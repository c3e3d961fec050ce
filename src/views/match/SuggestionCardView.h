#pragma once
// The card widget of every in-game card view (pickers, hand, previews, the
// room intro). Dispatchers carry it by pointer; the turn views' work fills
// in the widget itself.

namespace Vesko::View {

class SuggestionCardView;

}  // namespace Vesko::View
