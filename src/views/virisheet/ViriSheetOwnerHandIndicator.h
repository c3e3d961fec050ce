#pragma once
// The viri sheet's hand icon: its transform is the point the cards of the
// local player's hand fly out of and back into, and its object is switched
// off while the hand is open. The viri sheet's work puts it on its icon;
// the hand view finds it among the loaded scenes' objects.

#include "engine/scene/Component.h"

namespace Vesko::View {

class ViriSheetOwnerHandIndicator : public Engine::Cloneable<ViriSheetOwnerHandIndicator, Engine::Component> {};

}  // namespace Vesko::View
