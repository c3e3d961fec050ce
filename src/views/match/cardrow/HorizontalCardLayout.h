#pragma once
// The in-game row of card widgets from which the local player picks one card
// of a category (the viri-card pick, the follow-up question, a suggestion on
// a companion phone). It fills itself with one SuggestionCardView per card of
// the category, lays them side by side centred on its own origin (index 0 is
// the rightmost card, so the cards stand in ascending card order from left
// to right), overlaps them when its rectangle is short of room, and opens a
// gap around the card the player clicked, which it also enlarges.
//
// Filling, showing and activating the row are steps returned to the owning
// views (the pickers reach it as an IPickerCardRow); the per-frame
// animation (fitting the row, moving cards toward their targets) runs in
// Update while the component is enabled.
//
// Calling order: Init once; then CreateShowFeedback for a first showing or,
// when the category changes, ResetView, ConstructFillLayoutWithCardsFeedback,
// GenerateActivateCardsFeedback and optionally SelectCard; ResetView when
// the row is dismissed; Cleanup at the end of the match.

#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/content/ECardCategory.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"
#include "views/base/BaseView.h"
#include "views/base/ViewInputBinding.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/pickers/IPickerCardRow.h"

namespace Vesko::View {


class HorizontalCardLayout : public Engine::Cloneable<HorizontalCardLayout, BaseView>, public IPickerCardRow {
public:
  static constexpr const char* kLogChannel = "HorizontalCardLayout";
  // The emphasised card's scale.
  static constexpr float kEmphasisScale = 1.3f;
  // Fly-in: each card starts this much after the one left of it and takes
  // kFlyInDuration to reach its place.
  static constexpr float kFlyInDelay = 0.1f;
  static constexpr float kFlyInDuration = 0.5f;
  // Spacing changes up to this much leave the resting positions as they are.
  static constexpr float kSpacingHysteresis = 0.01f;

  // The serialised tuning, with its defaults.
  struct Settings {
    // Distance between neighbouring card centres, in card widths.
    float cardOffsetPercentage = 0.5f;
    // Seconds the row takes to move one card width.
    float timeForOpen = 0.3f;
    // Extra shift, in card widths, of the other cards away from the emphasised one.
    float selectedCardOffset = 0.4f;
    // Room kept free at each end of the row, in UI units.
    float minimumSideBorder = 200.0f;
    // Spacing plus extra shift; the extra shift is this minus the current spacing.
    float maximumOffsetSum = 1.2f;
  };

  HorizontalCardLayout();
  // Copies the tuning only; the copy has no cards.
  HorizontalCardLayout(const HorizontalCardLayout& other);
  ~HorizontalCardLayout() override;

  void SetSettings(const Settings& settings);
  const Settings& GetSettings() const { return m_Settings; }

  // The base initialisation, then the configured spacing and extra shift
  // become the desired ones.
  void Init(Logic::GameContext& gameContext) override;
  // Destroys the layout's own scene object (and with it its cards), then
  // the base clean-up.
  void Cleanup() override;

  // Makes the row visible and flies the cards of the category in from the
  // left, 0.1 s apart, 0.5 s each; then activates them and asks for the
  // navigation to be evaluated again. Built at once: the component is
  // disabled until the activation step enables it.
  Feedback::FeedbackPtr CreateShowFeedback(DataStore::ECardCategory initialCategory,
                                           Data::GameCardSet cardsToLock) override;
  // FeedbackChangeHorizontalCardsLayoutCategory: the row reset and rebuilt
  // with the new category within the frame, the card picked before
  // emphasised again.
  Feedback::FeedbackPtr CreateChangeCategoryFeedback(DataStore::ECardCategory newCategory,
                                                     Data::GameCardSet cardsToLock,
                                                     Data::GameCardId previouslySelectedId) override;
  // FeedbackResetHorizontalCardLayout.
  Feedback::FeedbackPtr CreateResetFeedback() override;
  BaseView* AsView() override { return this; }
  // Creates the category's card views (hidden, at their resting positions)
  // and returns the sequence that shows them. Cards in the local player's
  // hand carry the player's marker and stay non-interactable until activated.
  Feedback::FeedbackPtr ConstructFillLayoutWithCardsFeedback(DataStore::ECardCategory categoryToGenerate,
                                                             Data::GameCardSet lockHandCards);
  // Enables the component and makes every card not in the lock set pickable.
  Feedback::FeedbackPtr GenerateActivateCardsFeedback();
  // Destroys the card views, empties every list and map and raises
  // OnNewCardHovered(null).
  void ResetView();

  // The clicked card's id; GameCardId(-1) while no card is selected.
  Data::GameCardId GetSelectedCardId() const;
  // De-emphasises the card at oldIndex (when valid) and emphasises the card
  // with that id, leaving the selection (GetSelectedCardId) as it is. An id
  // no spawned card carries is logged and changes nothing.
  void SelectCard(Data::GameCardId selectedCardId, int oldIndex);
  // The resting anchored position of a card of the row ((0, 0) for another).
  Engine::Vector2 GetDefaultPositionForCard(const Engine::UI::RectTransform* rectTransform) const;

  // OnNewCardHovered (IPickerCardRow) is raised with the card that becomes
  // emphasised, and with null when the row is reset.

  // Read-outs for the owning views and tests.
  const std::vector<Engine::Ref<SuggestionCardView>>& SpawnedCards() const { return m_SpawnedCards; }
  int SelectedCardIndex() const { return m_SelectedCardIndex; }
  SuggestionCardView* CardToEmphasize() const { return m_CardToEmphasize.get(); }
  // The current spacing and extra shift (in card widths).
  float CardOffsetPercentage() const { return m_Settings.cardOffsetPercentage; }
  float SelectedCardOffset() const { return m_Settings.selectedCardOffset; }
  Engine::Vector2 GetTargetPositionForCard(const Engine::UI::RectTransform* rectTransform) const;
  Engine::Vector3 GetTargetScaleForCard(const Engine::UI::RectTransform* rectTransform) const;

  void Update() override;
  void OnDisable() override;

  // The keys' and gamepad's choice (the UI's Navigate, read while the row is
  // shown with a card that can be chosen): the card beside the chosen one,
  // to the left (-1) or the right (+1) on screen, chosen as a click chooses
  // it; with none chosen, the leftmost or rightmost one.
  void ChooseNeighbour(int direction);

private:
  std::unique_ptr<ViewInputBinding> m_Keys;
  // The resting positions with the current spacing; with updatePosition the
  // cards are placed there at once.
  void _CalculateCardsPosition(bool updatePosition);
  // Fits the spacing to the layout's own width; true when the resting
  // positions were rebuilt.
  bool _CheckForLayoutChanges();
  float _CalculateNeededSpace() const;
  void _SetNewAnimationTargets();
  void _ResetAnimation();
  float _DistancePerTick() const;
  float _CardWidth() const;
  int _IndexOf(const Engine::UI::RectTransform* rectTransform) const;
  void _CardChangedSelectState(SuggestionCardView* card);
  void _Emphasize(SuggestionCardView* card);
  void _Deemphasize(SuggestionCardView* card);
  // The set-interactable step of one card by the lock set, with its log line.
  Feedback::FeedbackPtr _ActivateCardStep(SuggestionCardView* card);
  void _SubscribeClick(SuggestionCardView* card);
  void _ResumeBreathing();

  Settings m_Settings;
  float m_DesiredCardOffset = 0.5f;
  float m_DesiredSelectedCardOffset = 0.4f;
  // The spacing the resting positions were last built with.
  float m_BuiltCardOffset = 0.5f;

  std::vector<Engine::Ref<SuggestionCardView>> m_SpawnedCards;
  std::vector<Engine::Ref<Engine::UI::RectTransform>> m_CardTransforms;
  // Parallel to m_CardTransforms. The targets are the resting positions
  // unless a card is emphasised (m_HasEmphasisTargets).
  std::vector<Engine::Vector2> m_DefaultPositions;
  std::vector<Engine::Vector2> m_EmphasisPositions;
  bool m_HasEmphasisTargets = false;
  std::vector<Engine::Vector3> m_TargetScales;
  // Cards whose breathing paused while they were emphasised.
  std::vector<Engine::Ref<SuggestionCardView>> m_PausedBreathing;

  Engine::Ref<SuggestionCardView> m_CardToEmphasize;
  Engine::Ref<SuggestionCardView> m_LatestCardToEmphasize;
  int m_SelectedCardIndex = -1;
  Data::GameCardSet m_CardsToLock;
};

}  // namespace Vesko::View
