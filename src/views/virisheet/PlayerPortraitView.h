#pragma once
// A viri-sheet column header: the player's colour behind the portrait and
// a row of cards-known markers, one per card in that player's hand, lit as
// the sheet's owner learns which cards the player holds.

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "views/virisheet/IPlayerPortraitView.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI
namespace Vesko::Data {
class PlayerData;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class ViriSheetPlayerHandCounterView;

class PlayerPortraitView : public Engine::Cloneable<PlayerPortraitView, Engine::Component>,
                           public IPlayerPortraitView {
public:
  // The player's colour; one marker per card in hand, all dim. The count of
  // known cards is kept.
  void Init(Logic::GameContext& gameContext, const Data::PlayerData& player);
  // Centred over the column at that position, as wide as it.
  void Layout(const Engine::Vector2& position, const Engine::Vector2& size);
  // Lights the first n markers and dims the rest.
  void SetNumberOfCardsKnown(int n);
  // IPlayerPortraitView: one more known card (lighting the next marker when
  // there is one); one fewer (never below 0), dimming the marker it frees.
  void FEEDBACK_IncreaseNumberOfCardsInHand() override;
  void FEEDBACK_ReduceNumberOfCardsInHand() override;
  void FEEDBACK_ChangePositionAndSize(const Engine::Vector2& anchoredPosition, const Engine::Vector2& size);

  const std::string& PlayerId() const { return m_PlayerId; }
  int CurrentOwnership() const { return m_CurrentOwnership; }

  // Authored on the header's template.
  Engine::Ref<Engine::UI::RectTransform> m_CardMarkerContainer;
  Engine::Ref<Engine::UI::RectTransform> m_PortraitRect;
  Engine::Ref<Engine::UI::Image> m_PortraitBG;
  std::vector<Engine::Ref<ViriSheetPlayerHandCounterView>> m_OwnershipSignallers;

private:
  ViriSheetPlayerHandCounterView* _Marker(int index) const;

  int m_CurrentOwnership = 0;
  std::string m_PlayerId;
};

}  // namespace Vesko::View
