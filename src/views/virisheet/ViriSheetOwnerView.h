#pragma once
// The viri sheet's corner header above the row headers: the owner's
// miniature portrait, a line in the owner's suspect colour and the hand
// indicator, scaled to the row-header column's width.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class Image;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class ViriSheetOwnerHandIndicator;

class ViriSheetOwnerView : public Engine::Cloneable<ViriSheetOwnerView, Engine::Component> {
public:
  static constexpr const char* kLogChannel = "ViriSheetOwnerView";

  // The owner's suspect colour and miniature, and the indicator for the
  // owner's hand size.
  void Init(Logic::GameContext& gameContext, const std::string& ownerId);
  // Uniformly scaled to be exactly as wide as the row-header column.
  void Layout(float rowHeaderWidth);
  void SetCardBackStyle(const DataStore::VeskoDataStore& dataStore, const std::string& cardBackId);
  void Cleanup();

  ViriSheetOwnerHandIndicator* GetViriSheetOwnerHandIndicator() const;

  // Authored on the sheet's template.
  Engine::Ref<Engine::UI::Image> m_OwnerMiniaturePortrait;
  Engine::Ref<Engine::UI::Image> m_OwnerColorLine;
  Engine::Ref<ViriSheetOwnerHandIndicator> m_ViriSheetOwnerHandIndicator;
};

}  // namespace Vesko::View
