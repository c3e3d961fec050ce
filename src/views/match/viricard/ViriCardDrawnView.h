#pragma once
// The viri card a seat has just drawn: it rises from below the screen,
// waits, turns face up and settles at the side, where it stays while the
// viri-card flow runs. With three seats or fewer it moves up out of the way
// while a hand view is open. A reveal-choice card drawn on another device
// rests higher (the drawer's interaction view stands below it) and that
// interaction view is shown only once the card has turned. The view also
// carries the banner saying that nobody holds a revealed card.

#include <string>

#include "engine/math/Vectors.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/events/InputEventDispatcher.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"
#include "views/base/BaseView.h"
#include "views/match/viricard/IViriCardDrawnView.h"

namespace Engine::UI {
class RectTransform;
}
namespace Vesko::UI {
class Banner;
}

namespace Vesko::View {

class ViriCardView;

class ViriCardDrawnView : public Engine::Cloneable<ViriCardDrawnView, BaseView>, public IViriCardDrawnView {
public:
  static constexpr const char* kLogChannel = "ViriCardDrawnView";
  static constexpr const char* kTravelSound = "SFX_CardsTravel";
  static constexpr const char* kDealSound = "SFX_CardsDeal";
  static constexpr const char* kWooshSound = "SFX_KeyWoosh";
  static constexpr float kRiseDuration = 0.5f;
  static constexpr float kBeforeFlip = 1.2f;
  static constexpr float kAfterFlip = 2.0f;
  static constexpr float kToSideDuration = 0.2f;
  static constexpr float kHandTravelDuration = 0.3f;
  static constexpr int kMaxSeatsForHandTravel = 3;
  // From the middle of the screen's left edge. Up there the card stands
  // right of the settings cog at the top left, clear of it.
  inline static const Engine::Vector2 kSidePosition{225.0f, 0.0f};
  inline static const Engine::Vector2 kRaisedSidePosition{450.0f, 660.0f};
  inline static const Engine::Vector2 kTopPosition{450.0f, 890.0f};

  ViriCardDrawnView() = default;
  // The copy has the same parts and no match.
  ViriCardDrawnView(const ViriCardDrawnView& other);

  void SetParts(ViriCardView* drawnCard, Engine::UI::RectTransform* leftPosition, UI::Banner* noOwnershipBanner,
                Engine::SceneObject* noOwnershipBannerObject, UI::Banner* callToActionBanner,
                Engine::SceneObject* callToActionBannerObject);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  // The card set up face down for the drawing seat, at its resting place.
  void Setup(const std::string& activePlayerId);
  // kRaisedSidePosition for another seat's reveal-choice card not aimed at
  // a player; kSidePosition otherwise.
  Engine::Vector2 GetCardPosition() const;

  Engine::Event<>& OnViriCardRevealed() override { return m_OnViriCardRevealed; }

  // [SECTION] The view events
  Feedback::FeedbackPtr OnViriCardDrawn(const std::string& activePlayerId);
  Feedback::FeedbackPtr TravelToTopPosition(const std::string& playerId, const std::string& targetPlayer,
                                            const Data::GameCardSet& suggestion,
                                            Events::Input::InputEventDispatcher<Data::GameCardId>* clickCardInputDispatcher);
  Feedback::FeedbackPtr TravelToDefaultPosition();
  Feedback::FeedbackPtr OnShowNoOwnershipBanner(const std::string& textToDisplay);
  Feedback::FeedbackPtr OnShowViriCardCallToAction(const std::string& textToDisplay);
  Feedback::FeedbackPtr OnHideViriCardCallToAction();
  Feedback::FeedbackPtr OnHideNoOwnershipBanner();
  Feedback::FeedbackPtr OnHideViriCardDrawn();

  ViriCardView* DrawnCard() const { return m_DrawnCard.get(); }
  Engine::UI::RectTransform* LeftPosition() const { return m_LeftPosition.get(); }

private:
  // A reveal-choice card not aimed at a player, drawn by a seat other than
  // this device's.
  bool _DrawnElsewhereForReveal(const std::string& drawerId) const;
  int _SeatCount() const;
  Feedback::FeedbackPtr _MoveSide(const Engine::Vector2& to) const;
  void _Subscribe(bool subscribe);

  Engine::Ref<ViriCardView> m_DrawnCard;
  Engine::Ref<Engine::UI::RectTransform> m_LeftPosition;
  Engine::Ref<UI::Banner> m_NoOwnershipBanner;
  Engine::Ref<Engine::SceneObject> m_NoOwnershipBannerScenode;
  Engine::Ref<UI::Banner> m_CallToActionBanner;
  Engine::Ref<Engine::SceneObject> m_CallToActionBannerScenode;
  Engine::Event<> m_OnViriCardRevealed;
  Logic::GameContext* m_Subscribed = nullptr;
};

}  // namespace Vesko::View
