#pragma once
// The requested cards of an exchange (a suggestion, an accusation, a key
// question, a viri card) in slots along a curve, on a strip whose width
// follows the number of cards and which moves between a raised and a
// normal place. While an answer is awaited the strip shows a "..." banner.
// A key question by another player goes after the cards already shown, so
// a request hidden without resetting keeps its cards. During an
// accusation's reveal each revealed category marks the requested card of
// that category right or wrong.
//
// Slots are made from the slot template on demand and reused; they go only
// in the clean-up.

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/content/ECardCategory.h"
#include "game/events/payloads/EInteractionType.h"
#include "game/events/payloads/ERequestViewPosition.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardSet.h"
#include "views/base/BaseView.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class RectTransform;
}
namespace Vesko::UI {
class Banner;
}

namespace Vesko::View {

class AccusationMarkerView;
class ICurveLayout;
class IViriSheetModeLayoutAdjuster;
class SuggestionCardView;

class RequestView : public Engine::Cloneable<RequestView, BaseView> {
public:
  using EPosition = ERequestViewPosition;

  static constexpr const char* kLogChannel = "RequestView";
  static constexpr const char* kMarkerCollection = "ingame";
  static constexpr const char* kMarkerContextTag = "ingame";
  // The strip's width while an answer is awaited, and the banner's text.
  static constexpr float kWaitWidth = 480.0f;
  // The strip's offsets unless the template sets others (StripWidth).
  static constexpr float kDefaultOffset = 100.0f;
  static constexpr float kDefaultSlotOffset = 20.0f;
  static constexpr const char* kWaitText = "...";
  static constexpr float kPositionChangeDuration = 0.3f;
  static constexpr float kMarkerStep = 0.5f;
  static constexpr float kMarkerDrop = -3.0f;

  // The strip's anchored place for each position.
  static Engine::Vector2 PositionFor(EPosition position);
  // The strip's width for n cards in slots w wide.
  static float StripWidth(float slotWidth, int cards, float offset, float slotOffset);
  // The world shift of a marker on the card view of that slot: (k 0.5, -3, 0)
  // with k 1, 0, -1 for the first three slots and 0 past them.
  static Engine::Vector3 MarkerOffset(int slotIndex);

  void SetParts(ICurveLayout* curveLayout, Engine::UI::RectTransform* layoutContainer,
                Engine::UI::RectTransform* slotPrefab, UI::Banner* bannerView, Engine::SceneObject* bannerViewScenode,
                IViriSheetModeLayoutAdjuster* viriSheetModeLayoutAdjuster);
  void SetOffsets(float offset, float slotOffset) {
    m_Offset = offset;
    m_SlotOffset = slotOffset;
  }

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  Feedback::FeedbackPtr _OnShowRequest(const std::string& activePlayerId, EInteractionType interactionType,
                                       Data::GameCardSet request);
  // The show step of the new marker, or null when no requested card is of
  // that category.
  Feedback::FeedbackPtr OnSolutionCardRevealed(DataStore::ECardCategory category, bool correct);
  Feedback::FeedbackPtr _OnPositionChangeRequested(EPosition position);
  Feedback::FeedbackPtr _OnHideRequest();
  Feedback::FeedbackPtr _OnHideRequestWithoutResetting();

  // Called by the request steps.
  void FEEDBACK_SetupView(const std::string& activePlayerId, EInteractionType interactionType,
                          Data::GameCardSet request);
  // Cleans every card view up and switches its slot off; slots stay.
  void FEEDBACK_ResetView();

  // The card view of each slot made so far, in slot order.
  std::vector<SuggestionCardView*> SuggestionCardViews() const;
  std::vector<Engine::UI::RectTransform*> CardSlots() const;
  // The number of slots switched on.
  int ActiveSlotCount() const;
  std::vector<AccusationMarkerView*> AccusationMarkers() const;
  Engine::UI::RectTransform* LayoutContainer() const;
  UI::Banner* BannerView() const;
  Engine::SceneObject* BannerViewScenode() const;

private:
  Engine::UI::RectTransform* _CreateSlot();

  Engine::Ref<ICurveLayout> m_CurveLayout;
  Engine::Ref<Engine::UI::RectTransform> m_LayoutContainer;
  Engine::Ref<Engine::UI::RectTransform> m_SlotPrefab;
  Engine::Ref<UI::Banner> m_BannerView;
  Engine::Ref<Engine::SceneObject> m_BannerViewScenode;
  Engine::Ref<IViriSheetModeLayoutAdjuster> m_ViriSheetModeLayoutAdjuster;
  float m_Offset = kDefaultOffset;
  float m_SlotOffset = kDefaultSlotOffset;
  std::vector<Engine::Ref<SuggestionCardView>> m_SuggestionCardViews;
  std::vector<Engine::Ref<Engine::UI::RectTransform>> m_CardSlots;
  std::vector<Engine::Ref<AccusationMarkerView>> m_AccusationMarkers;
};

}  // namespace Vesko::View
