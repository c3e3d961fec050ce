#pragma once
// The deal as the players see it, in every game mode: the suspect, weapon
// and room cards slide in as three piles beside the envelope, turn over and
// are shuffled; one card of each pile goes into the envelope; the rest leave
// with the envelope, merge and are dealt to the avatar frames of the
// turn-order strip; then the local player's hand is fanned out, marked on
// the viri sheet and put away.
//
// On the shared local-play board the hand is left to the phones: after the
// deal the board tells every phone to show its hand, waits until every one
// has seen it, and dismisses all dealt cards. A phone plays no shuffle: on
// the board's word it makes its own card views (the solution cards left
// out), shows its hand and, once its player confirms, tells the board.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "views/match/setup/GameModeSetupView.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class RectTransform;
}

namespace Vesko::View {

class AvatarFrameView;
class ICurveLayout;
class SuggestionCardView;

class ClassicGameModeSetupView : public Engine::Cloneable<ClassicGameModeSetupView, GameModeSetupView> {
public:
  static constexpr const char* kLogChannel = "ClassicGameModeSetupView";
  // A presented hand's slots, named by the card's 64-bit value.
  static constexpr float kHandSlotWidth = 337.0f;
  static constexpr float kHandSlotHeight = 512.0f;
  static constexpr float kSwapOffset = 10.0f;
  static constexpr float kMergeWait = 0.35f;
  static constexpr float kDealWait = 0.5f;
  static constexpr float kPresentWait = 1.0f;

  ClassicGameModeSetupView() = default;
  ClassicGameModeSetupView(const ClassicGameModeSetupView& other);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  // Every card of the deck, category by category, under the card container.
  void CreateCardViews();

  // Handlers of the shuffle and of the deal (main screen), and the hand part
  // (the deal's handler on a phone).
  Feedback::FeedbackPtr _OnSuggestionCardsShuffle();
  Feedback::FeedbackPtr _OnSuggestionCardsDeal();
  Feedback::FeedbackPtr _ShowHandCardsFeedback();

  // The lists the steps read when they run.
  void _SetLocalPlayerHandCardViews(const std::vector<SuggestionCardView*>& cards);
  std::vector<SuggestionCardView*> _GetLocalPlayerHandCardViews() const;
  // The cards to deal that are not in the local hand.
  std::vector<SuggestionCardView*> _GetRemainingCardViews() const;
  // All cards to deal.
  std::vector<SuggestionCardView*> _GetAllCardViews() const;

  // Live card views (the solution cards go once they reach the envelope).
  std::vector<SuggestionCardView*> AllCardViews() const;
  const std::vector<Engine::Ref<Engine::UI::RectTransform>>& PlayerHandLocators() const {
    return m_PlayerHandLocators;
  }

  // [SECTION] Settings (content of the presenter's scene)
  Engine::Ref<Engine::Transform> m_CardContainer;
  Engine::Ref<Engine::Transform> m_EnvelopeTransform;
  std::vector<Engine::Ref<Engine::Transform>> m_SlideStartLocators;
  // Element 0 is also the start of the offset by which the dealt cards leave.
  std::vector<Engine::Ref<Engine::Transform>> m_SlideEndLocators;
  // Element 0: the end of that offset; element 1: where the piles merge.
  std::vector<Engine::Ref<Engine::Transform>> m_CenterLocators;
  Engine::Ref<Engine::Transform> m_EnvelopeShowLocation;
  Engine::Ref<Engine::Transform> m_EnvelopeHideLocator;
  Engine::Ref<ICurveLayout> m_PlayerHandLayout;
  // The avatar frames of the turn-order strip the cards are dealt to.
  std::vector<Engine::Ref<AvatarFrameView>> m_AvatarFrameViews;

protected:
  Feedback::FeedbackPtr _OnGameSetupEnd() override;
  Feedback::FeedbackPtr _OnGameSetupStart() override;

private:
  bool _IsCompanion() const;
  // The hand presented on this device: the first seat presented as a local
  // human, on the shared board the first presented as remote.
  std::optional<std::string> _PresentedHandOwner() const;
  std::vector<SuggestionCardView*> _SolutionCards() const;
  void _SetCardsToDeal();

  std::vector<Engine::Ref<SuggestionCardView>> m_AllCardViews;
  std::vector<std::vector<Engine::Ref<SuggestionCardView>>> m_CategoryCardViews;
  std::vector<Engine::Ref<SuggestionCardView>> m_CardsToDeal;
  std::vector<Engine::Ref<SuggestionCardView>> m_CardViewsForLocalPlayer;
  std::vector<Engine::Ref<Engine::UI::RectTransform>> m_PlayerHandLocators;
  // The deal handler Init subscribed (the phone's or the main screen's).
  bool m_SubscribedCompanionDeal = false;
};

}  // namespace Vesko::View
