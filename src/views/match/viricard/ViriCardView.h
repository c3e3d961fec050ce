#pragma once
// The viri card of the Viri Cards mode: the card widget with a viri card's
// text on its front (the theme's card background, a magnifier in the
// theme's colour, the card's localised description) and the card back with
// the back's viri-card icon. A card revealing one card of a category names
// the card the turn's draw picked, or its category ("Suspect", "Weapon",
// "Rooms") while nothing is picked yet. The widget turns like every card
// widget: half a turn about its vertical axis shows the back.
//
// Parts are wired by its template (SetViriParts); any may be missing.

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/viricard/IViriCardView.h"

namespace Vesko::View {

class ViriCardView : public Engine::Cloneable<ViriCardView, SuggestionCardView>, public IViriCardView {
public:
  static constexpr const char* kLogChannel = "ViriCardView";
  // The card back's variation that holds the icon shown on a viri card's back.
  static constexpr const char* kBackIconVariation = "ViriCardIcon";
  static constexpr const char* kBackgroundVariation = "CardImageBackground";

  ViriCardView() = default;
  ViriCardView(const ViriCardView& other);

  // The description label, the front's magnifier and the back's icon.
  void SetViriParts(Engine::UI::TextLabel* description, Engine::UI::Image* magnifier, Engine::UI::Image* backMagnifier);

  BaseView* AsView() override { return this; }
  // Shows the viri card's front (or, with showBack, its back) with the
  // vanity item's back. A missing card is logged and shows an empty front.
  void Setup(const DataStore::VeskoDataStore& dataStore, const std::shared_ptr<DataStore::ViriCard>& card,
             const std::string& cardBackVanityItemId, bool showBack) override;
  using SuggestionCardView::Setup;

  // The text for the card: its localised description, for a card revealing
  // one card of a category with the revealed card's name as its argument,
  // or that category's word when no name is given.
  static std::string DescriptionFor(const DataStore::ViriCard& card, const std::string& revealedCardName = {});

  // Turns the card face down (half a turn about its vertical axis) or up, at once.
  void ShowSide(bool back);
  // The step that turns the face-down card face up over kFlipDuration; its
  // end leaves it face up, also when skipped. Null without an object.
  Feedback::FeedbackPtr ConstructFlipCardFeedback();
  static constexpr float kFlipDuration = 0.25f;

  const std::shared_ptr<DataStore::ViriCard>& ViriCard() const { return m_ViriCard; }
  std::string DescriptionText() const;
  Engine::UI::Image* Magnifier() const;
  Engine::UI::Image* BackMagnifier() const;

private:
  // The localised name of the card the current turn's latest viri-card draw
  // picked to reveal; empty when there is no such draw or pick.
  std::string _RevealedCardName(const DataStore::VeskoDataStore& dataStore) const;
  void _ShowThemeFront(const DataStore::VeskoDataStore& dataStore);
  void _ShowBackIcon(const DataStore::VeskoDataStore& dataStore);

  Engine::Ref<Engine::UI::TextLabel> m_Description;
  Engine::Ref<Engine::UI::Image> m_Magnifier;
  Engine::Ref<Engine::UI::Image> m_BackMagnifier;
  std::shared_ptr<DataStore::ViriCard> m_ViriCard;
};

}  // namespace Vesko::View
