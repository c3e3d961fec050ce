/*
 * Fills a card widget with a viri card's text, theme background and back icon, and turns it to one
 * side. Setup drives the work: the base class prepares the back, then the helpers here write the
 * description, front and icon, and ShowSide sets the rotation last. The description may depend on
 * the match, since a card that reveals a single card looks up the pick in the action history.
 * Missing parts or data leave the affected element empty or unchanged and do not stop the rest of
 * Setup.
 */
#include "views/match/viricard/ViriCardView.h"

#include <stdexcept>

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/assets/AssetKind.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/actions/ActionDrawViriCard.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/content/Card.h"
#include "game/content/Theme.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriCard.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/utils/ULocalization.h"
#include "views/match/FeedbackFlipCard.h"

namespace Vesko::View {

// The part references are copied but the shown viri card is not, so ViriCard() is null on a copy
// until its own Setup runs.
ViriCardView::ViriCardView(const ViriCardView& other)
    : Cloneable(other),
      m_Description(other.m_Description),
      m_Magnifier(other.m_Magnifier),
      m_BackMagnifier(other.m_BackMagnifier) {}

void ViriCardView::SetViriParts(Engine::UI::TextLabel* description, Engine::UI::Image* magnifier,
                                Engine::UI::Image* backMagnifier) {
  m_Description = description;
  m_Magnifier = magnifier;
  m_BackMagnifier = backMagnifier;
}

std::string ViriCardView::DescriptionFor(const DataStore::ViriCard& card, const std::string& revealedCardName) {
  if (card.Type == DataStore::EViriCardType::RevealSingle) {
    // Stays null for a target outside the three below. Such a card falls through to the plain
    // localised text, even when a revealed name was passed in. For a Weapon target, an empty name
    // gives the localised word for weapon as the argument, and a given name replaces that word.
    const char* category = nullptr;
    switch (card.Target) {
      case DataStore::EViriCardTarget::Suspect: category = "GeneralFrontend/Text/Suspect"; break;
      case DataStore::EViriCardTarget::Weapon: category = "GeneralFrontend/Text/Weapon"; break;
      case DataStore::EViriCardTarget::Location: category = "GeneralFrontend/Text/Rooms"; break;
      default: break;
    }
    if (category)
      return U::GetLocalizationWithParams(card.LocKey,
                                          {revealedCardName.empty() ? U::GetLocalization(category) : revealedCardName});
  }
  return U::GetLocalization(card.LocKey);
}

void ViriCardView::Setup(const DataStore::VeskoDataStore& dataStore, const std::shared_ptr<DataStore::ViriCard>& card,
                         const std::string& cardBackVanityItemId, bool showBack) {
  m_ViriCard = card;
  if (!card) QztLogger::M::LogError(kLogChannel, "No viri card to show");
  // No content card on a viri card's front: the base shows the back only.
  SuggestionCardView::Setup(dataStore, std::string(), cardBackVanityItemId);
  if (auto* label = m_Description.get())
    label->SetText(card ? DescriptionFor(*card, _RevealedCardName(dataStore)) : std::string());
  // The front and the icon are written after the base Setup, so they have the last word over
  // whatever the base put in those pictures.
  _ShowThemeFront(dataStore);
  _ShowBackIcon(dataStore);
  ShowSide(showBack);
}

void ViriCardView::ShowSide(bool back) {
  if (Engine::SceneObject* object = sceneObject())
    object->transform()->SetLocalRotation(back ? Engine::Quat::Euler(0.0f, 180.0f, 0.0f)
                                               : Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  // Called after the rotation has changed, so that the facing is worked out from the new side.
  UpdateFacing();
}

Feedback::FeedbackPtr ViriCardView::ConstructFlipCardFeedback() {
  if (!sceneObject()) return nullptr;
  return std::make_shared<FeedbackFlipCard>(this, kFlipDuration);
}

std::string ViriCardView::DescriptionText() const {
  const auto* label = m_Description.get();
  return label ? label->text() : std::string();
}

Engine::UI::Image* ViriCardView::Magnifier() const { return m_Magnifier.get(); }
Engine::UI::Image* ViriCardView::BackMagnifier() const { return m_BackMagnifier.get(); }

std::string ViriCardView::_RevealedCardName(const DataStore::VeskoDataStore& dataStore) const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!gameData || !gameData->CardDeck()) return std::string();
  // The name is found in three steps: the draw action in the history, the pick among its
  // consequences, and the picked card's content by way of the match deck.
  const auto draw = gameData->GameHistory().FindAction(*Logic::ActionTypeFilter::Of<Action::ActionDrawViriCard>());
  if (!draw) return std::string();
  for (const auto& consequence : draw->Consequences()) {
    const auto* picked = dynamic_cast<const Action::ActionViriCardPickedSingleCardToBeRevealed*>(consequence.get());
    // Consequences of other types are skipped. The first pick found settles the result: if its
    // card cannot be named, the method returns an empty string without trying later consequences.
    if (!picked) continue;
    try {
      // The pick holds the id of a card in this match, which the deck maps to a content id before
      // the data store can be asked. A std::out_of_range from either lookup and a null content
      // card both end at the warning below.
      const auto content = dataStore.GetCardById(gameData->CardDeck()->GetCardIdByGameCardId(picked->PickedCard()));
      if (content) return U::GetLocalization(content->LocKey);
    } catch (const std::out_of_range&) {
    }
    QztLogger::M::LogWarning(kLogChannel,
                             "The match deck holds no card " + std::to_string(picked->PickedCard()) + " to name");
    return std::string();
  }
  return std::string();
}

void ViriCardView::_ShowThemeFront(const DataStore::VeskoDataStore& dataStore) {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  // The match's theme is used when it is set and not empty, otherwise the data store's default. If
  // both are empty no lookup is made and no warning is logged.
  const std::string themeId =
      gameData && gameData->ThemeId() && !gameData->ThemeId()->empty() ? *gameData->ThemeId() : dataStore.DefaultThemeId();
  const auto theme = themeId.empty() ? nullptr : dataStore.GetThemeById(themeId);
  if (!theme && !themeId.empty()) QztLogger::M::LogWarning(kLogChannel, "No theme '" + themeId + "' for a viri card");
  if (auto* front = Front())
    front->SetSprite(theme ? ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(
                                 *theme, Engine::ToLowerAscii(theme->UniqueId) + "_ui", kCardContextTag,
                                 {kBackgroundVariation})
                           : nullptr);
  if (auto* magnifier = m_Magnifier.get(); magnifier && theme) magnifier->SetColor(theme->Colour);
}

void ViriCardView::_ShowBackIcon(const DataStore::VeskoDataStore& dataStore) {
  auto* icon = m_BackMagnifier.get();
  if (!icon) return;
  // An empty back id, an unknown item and a failed load all give a null sprite and share the error
  // below. The null is still set on the icon, so a widget set up again does not keep the previous
  // back's icon.
  const auto item = CardBackId().empty() ? nullptr : dataStore.GetVanityItem(CardBackId());
  auto sprite = item ? ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(*item, "", kCardContextTag,
                                                                                 {kBackIconVariation})
                     : nullptr;
  if (!sprite)
    QztLogger::M::LogError(kLogChannel, "Failed to fetch viricard magnifier back for theme " + CardBackId() +
                                            " on casefile " +
                                            (item ? Engine::ToLowerAscii(item->GetCaseFileId()) : std::string()));
  icon->SetSprite(sprite);
}

}  // namespace Vesko::View
