/*
 * Drives one card widget through its life: parts are wired first, Init subscribes to the hover
 * event, a Setup call fills the faces, and Cleanup empties the widget for another Init. Both full
 * Setup overloads end in the same two steps, one resolving the content card into sprites and
 * colours for the front, the other choosing a card back with a fallback to the default. Parts are
 * held as references that may be empty, so code tests a part before using it. The breathing tween
 * and the hover listener are tracked by id, because both live outside the widget and have to be
 * released by it.
 */
#include "views/match/SuggestionCardView.h"

#include <stdexcept>

#include "app/ResourceManager.h"
#include "engine/assets/AssetKind.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/utils/UButtonSounds.h"
#include "progression/CaseFiles.h"
#include "ui/widgets/UISounds.h"
#include "core/logging/M.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Card.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameCardDeck.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "views/match/SuggestionCardViewInputHandler.h"

namespace Vesko::View {

namespace {
// The bit is a mask, not a position: style 3 (DarkenAndHighlight) answers true for 1 and for 2,
// while style 4 (Interactable) answers false for both.
bool HasBit(EInteractableStyle style, std::uint8_t bit) { return (static_cast<std::uint8_t>(style) & bit) != 0; }
}  // namespace

// A copy takes the parts, the case files and the style, but not the card ids, the dispatcher, the
// tween id or the listener id. Those two ids belong to the source widget: a copy holding them
// would cancel the source's tween or remove its hover listener. The copy subscribes for itself in
// Init.
SuggestionCardView::SuggestionCardView(const SuggestionCardView& other)
    : Cloneable(other),
      m_Front(other.m_Front),
      m_Picture(other.m_Picture),
      m_Corners(other.m_Corners),
      m_SuspectTint(other.m_SuspectTint),
      m_Back(other.m_Back),
      m_CardFade(other.m_CardFade),
      m_Highlight(other.m_Highlight),
      m_NameLabel(other.m_NameLabel),
      m_FollowUpTargetBackground(other.m_FollowUpTargetBackground),
      m_FollowUpTargetMarker(other.m_FollowUpTargetMarker),
      m_InputHandler(other.m_InputHandler),
      m_CaseFiles(other.m_CaseFiles),
      m_InteractableStyle(other.m_InteractableStyle) {}

// Replaces every wired part, so a part left null in the struct clears the earlier one. The suspect
// tint is not among them, since _SetupFront creates it on demand.
void SuggestionCardView::SetParts(const Parts& parts) {
  m_Front = parts.frontBackground;
  m_Picture = parts.picture;
  m_Corners = parts.corners;
  m_NameLabel = parts.nameLabel;
  m_Back = parts.back;
  m_CardFade = parts.cardFade;
  m_Highlight = parts.highlight;
  m_FollowUpTargetBackground = parts.followUpTargetBackground;
  m_FollowUpTargetMarker = parts.followUpTargetMarker;
  m_InputHandler = parts.inputHandler;
  // Only the back pointer is set here; the hover subscription waits for Init.
  if (parts.inputHandler) parts.inputHandler->SetCardView(this);
}

void SuggestionCardView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // Cleanup let the handler go; it answers for this widget again.
  _SubscribeHandler();
  HideFollowUpTarget();
  UpdateFacing();
  // Starts as not interactable: a style with bit 1 shows the overlay until SetInteractable(true),
  // and nothing breathes yet.
  ShowInteractable(false);
}

void SuggestionCardView::_SubscribeHandler() {
  SuggestionCardViewInputHandler* handler = m_InputHandler.get();
  if (handler == nullptr) return;
  handler->SetCardView(this);
  // Dropping the earlier listener first keeps a second Init without a Cleanup from leaving two,
  // which would play the hover sound twice.
  _UnsubscribeHandler();
  // The callback captures this widget, so it must be removed before the widget goes; Cleanup and
  // OnDestroy both do that.
  m_HoverListener = handler->OnSuggestionCardHovered.Add(
      [this](SuggestionCardView* card, bool highlighted) { SetHighlightState(card, highlighted); });
}

void SuggestionCardView::_UnsubscribeHandler() {
  // Id 0 means no subscription. If the handler is already gone there is nothing to remove from,
  // and the id is simply forgotten.
  if (m_HoverListener == 0) return;
  if (SuggestionCardViewInputHandler* handler = m_InputHandler.get())
    handler->OnSuggestionCardHovered.Remove(m_HoverListener);
  m_HoverListener = 0;
}

// Stops what is running, empties the front and cuts the ties to the handler and the dispatcher.
// Init restores the handler tie but not the dispatcher, which the owner has to set again. The card
// ids, the back sprite and the case files stay as they were.
void SuggestionCardView::Cleanup() {
  _CancelTweens();
  if (auto* front = m_Front.get()) front->SetSprite(nullptr);
  if (auto* picture = m_Picture.get()) picture->SetSprite(nullptr);
  if (auto* corners = m_Corners.get()) corners->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  if (auto* label = m_NameLabel.get()) label->SetText(std::string());
  _UnsubscribeHandler();
  if (auto* handler = m_InputHandler.get()) handler->SetCardView(nullptr);
  m_EventDispatcher = nullptr;
  HideFollowUpTarget();
  if (auto* highlight = m_Highlight.get()) highlight->SetActive(false);
  BaseView::Cleanup();
}

// Releases only what would outlive the widget, the tween and the listener; the visible parts are
// not reset.
void SuggestionCardView::OnDestroy() {
  _CancelTweens();
  _UnsubscribeHandler();
}

void SuggestionCardView::Setup(const DataStore::VeskoDataStore& dataStore, const std::string& cardId,
                               const std::string& cardBackVanityItemId) {
  _ShowContentCard(dataStore, cardId);
  _SetupBack(dataStore, cardBackVanityItemId);
}

void SuggestionCardView::Setup(const DataStore::VeskoDataStore& dataStore, const Data::GameCardDeck& cardDeck,
                               Data::GameCardId gameCardId, const std::string& cardBackVanityItemId) {
  // Stored before the lookup, so GameCardId() reports the requested card even when the deck does
  // not hold it.
  m_GameCardId = gameCardId;
  std::string cardId;
  try {
    // When this throws, cardId stays empty. _ShowContentCard then clears the front without logging
    // a second error, and the back is still set up.
    cardId = cardDeck.GetCardIdByGameCardId(gameCardId);
  } catch (const std::out_of_range&) {
    QztLogger::M::LogError(kLogChannel,
                           "The match deck holds no card " + std::to_string(gameCardId.Value()) + " to show");
  }
  Setup(dataStore, cardId, cardBackVanityItemId);
}

void SuggestionCardView::SetupBackOnly(const DataStore::VeskoDataStore& dataStore, const std::string& cardBackId) {
  _SetupBack(dataStore, cardBackId);
}

// Writes cornerColour only when the theme is found and no variant is given; otherwise the caller's
// value survives. _ShowContentCard relies on this to keep a suspect's own colour on the corners.
std::shared_ptr<Engine::Sprite> SuggestionCardView::LoadThemeCardBackground(const DataStore::VeskoDataStore& dataStore,
                                                                           const std::string& themeId,
                                                                           Engine::Color& cornerColour,
                                                                           const std::string& variant) {
  const auto theme = themeId.empty() ? nullptr : dataStore.GetThemeById(themeId);
  if (!theme) {
    QztLogger::M::LogError(kLogChannel, "No theme '" + themeId + "' for a card background");
    return nullptr;
  }
  std::vector<std::string> variations = {kBackgroundVariation};
  if (variant.empty()) {
    cornerColour = theme->Colour;
  } else {
    variations.push_back(variant);
  }
  // The bundle name is the lower-cased theme id plus a suffix, so a theme "Manor" would load from
  // "manor_ui".
  const std::string bundle = Engine::ToLowerAscii(theme->UniqueId) + "_ui";
  auto sprite = ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(*theme, bundle, kCardContextTag, variations);
  // A theme without the variant's own frame shows its plain one (under the
  // variant's tint), not a card without a frame.
  if (!sprite && !variant.empty())
    sprite = ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(*theme, bundle, kCardContextTag,
                                                                       {kBackgroundVariation});
  return sprite;
}

std::shared_ptr<Engine::Sprite> SuggestionCardView::LoadCardPicture(const DataStore::Card& card,
                                                                   const CaseFiles* caseFiles,
                                                                   const std::string& variation) {
  if (card.Category == DataStore::ECardCategory::Room && caseFiles != nullptr) {
    // Only room cards get here, and a case file without a picture for this card falls through to
    // the ordinary picture below.
    if (const auto caseFile = caseFiles->GetActiveTimeLimitedExtraCaseFileForTheme(card.ThemeId)) {
      if (auto sprite = ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(
              card, Engine::ToLowerAscii(caseFile->CaseFileId) + "_ui", kCardContextTag,
              {variation, caseFile->CaseFileId}))
        return sprite;
    }
  }
  return ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(card, "", kCardContextTag, {variation});
}

// Turns a card id into front sprites, colours and a name. An empty id is a quiet request for an
// empty front; an id the content does not know also empties it, but is logged. In both cases
// m_CardId keeps the id that was asked for.
void SuggestionCardView::_ShowContentCard(const DataStore::VeskoDataStore& dataStore, const std::string& cardId) {
  m_CardId = cardId;
  std::shared_ptr<DataStore::Card> card = cardId.empty() ? nullptr : dataStore.GetCardById(cardId);
  if (!card) {
    if (!cardId.empty()) QztLogger::M::LogError(kLogChannel, "No card '" + cardId + "' in the content");
    _SetupFront(nullptr, nullptr, {1.0f, 1.0f, 1.0f, 1.0f}, std::string(), {1.0f, 1.0f, 1.0f, 1.0f}, false);
    return;
  }
  Engine::Color cornerColour{1.0f, 1.0f, 1.0f, 1.0f};
  Engine::Color frontBackgroundColour{1.0f, 1.0f, 1.0f, 1.0f};
  std::string variant;
  const bool suspectCard = card->Category == DataStore::ECardCategory::Suspect;
  if (suspectCard) {
    if (const auto suspect = dataStore.GetSuspectById(card->UniqueId)) {
      cornerColour = suspect->Colour;
      frontBackgroundColour = suspect->CardColor;
      // The record's separate transparency value replaces the alpha of the card colour, which sets
      // how strongly the tint covers the background.
      frontBackgroundColour.a = suspect->CardColorTransparency;
    } else {
      QztLogger::M::LogError(kLogChannel, "No suspect record for the card '" + card->UniqueId + "'");
    }
    // Set even without a suspect record: the card still gets the suspect frame, with the corners
    // and the tint left white.
    variant = kSuspectVariant;
  }
  auto background = LoadThemeCardBackground(dataStore, card->ThemeId, cornerColour, variant);
  _SetupFront(LoadCardPicture(*card, m_CaseFiles, kPictureVariation), std::move(background), cornerColour,
              U::GetLocalization(card->LocKey), frontBackgroundColour, suspectCard);
}

void SuggestionCardView::_SetupFront(std::shared_ptr<Engine::Sprite> cardImage,
                                     std::shared_ptr<Engine::Sprite> cardImageBackground,
                                     const Engine::Color& cornerColours, const std::string& label) {
  if (auto* front = m_Front.get()) front->SetSprite(std::move(cardImageBackground));
  // Our card pictures are drawn as whole faces: the template stretches the
  // picture over the front, whatever resolution it was rendered at. A
  // missing picture or corner sprite draws nothing (not a blank rectangle).
  if (auto* picture = m_Picture.get()) {
    // The test has to come before the move on the next line, after which cardImage may be empty
    // and the picture would be switched off.
    picture->SetEnabled(cardImage != nullptr);
    picture->SetSprite(std::move(cardImage));
  }
  if (auto* corners = m_Corners.get()) {
    corners->SetColor(cornerColours);
    // The corner sprite comes from the template and is never assigned here, only coloured.
    corners->SetEnabled(corners->sprite() != nullptr);
  }
  if (auto* nameLabel = m_NameLabel.get()) nameLabel->SetText(label);
}

void SuggestionCardView::_SetupFront(std::shared_ptr<Engine::Sprite> cardImage,
                                     std::shared_ptr<Engine::Sprite> cardImageBackground,
                                     const Engine::Color& cornerColours, const std::string& label,
                                     const Engine::Color& cardFrontBackgroundColor, bool suspect) {
  // Keeps a second reference to the sprite, because the call below moves the parameter away and
  // the tint needs the same image.
  std::shared_ptr<Engine::Sprite> background = cardImageBackground;
  _SetupFront(std::move(cardImage), std::move(cardImageBackground), cornerColours, label);
  Engine::UI::Image* front = m_Front.get();
  if (!suspect) {
    if (Engine::UI::Image* tint = m_SuspectTint.get()) Engine::Object::Destroy(tint->sceneObject());
    // Cleared at once so that the next suspect card builds a new tint instead of finding the
    // destroyed one.
    m_SuspectTint = nullptr;
    if (front) front->SetColor(cardFrontBackgroundColor);
    return;
  }
  if (front == nullptr) return;
  // Resets the background to white; a colour left on it would show through the tint and mix with
  // the suspect's colour.
  front->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  // One tint object is kept from suspect to suspect; only its sprite and colour change below.
  if (m_SuspectTint.get() == nullptr) {
    // A copy of the background over the same rectangle, under everything
    // else the front holds.
    Engine::SceneObject* tintObject = Engine::SceneObject::Create("SuspectTint", front->sceneObject());
    auto* rect = tintObject->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    // As the first child the tint draws above the background but beneath the picture, the corners
    // and the name.
    tintObject->transform()->SetSiblingIndex(0);
    auto* tint = tintObject->AddComponent<Engine::UI::Image>();
    tint->SetType(front->type());
    tint->SetPreserveAspect(front->preserveAspect());
    // The tint covers the whole front, so it must not take pointer hits.
    tint->SetRaycastTarget(false);
    m_SuspectTint = tint;
  }
  if (Engine::UI::Image* tint = m_SuspectTint.get()) {
    tint->SetSprite(std::move(background));
    tint->SetColor(cardFrontBackgroundColor);
  }
}

// Falls back in two stages: an unknown id switches to the default item, and a known item whose
// sprite does not load switches to it as well. If the default item is missing too, the back gets a
// null sprite and CardBackId() is empty.
void SuggestionCardView::_SetupBack(const DataStore::VeskoDataStore& dataStore, const std::string& cardBackVanityItemId) {
  const std::string& defaultId = dataStore.DefaultCardBackVanityItemId();
  const std::string id = cardBackVanityItemId.empty() ? defaultId : cardBackVanityItemId;
  std::shared_ptr<Data::VanityItem> item = id.empty() ? nullptr : dataStore.GetVanityItem(id);
  const std::shared_ptr<Data::VanityItem> defaultItem = dataStore.GetVanityItem(defaultId);
  if (!item) {
    QztLogger::M::LogWarning(kLogChannel,
                             "unable to find CardBack '" + id + "', falling back to default CardBack");
    item = defaultItem;
  }
  std::shared_ptr<Engine::Sprite> sprite =
      item ? ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(*item, "", kCardContextTag) : nullptr;
  // Comparing with the default avoids loading the same item again after it has just failed.
  if (!sprite && item != defaultItem) {
    QztLogger::M::LogWarning(kLogChannel,
                             "unable to load sprite for CardBack '" + id + "', falling back to default CardBack");
    item = defaultItem;
    sprite = item ? ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(*item, "", kCardContextTag) : nullptr;
  }
  // Records the item finally chosen, not the id requested, so after a fallback CardBackId() gives
  // the default's id.
  m_CardBackId = item ? item->UniqueId : std::string();
  if (auto* back = m_Back.get()) back->SetSprite(std::move(sprite));
}

void SuggestionCardView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  ShowInteractable(interactable);
}

// With style 3, show false turns the overlay on and leaves the scale at 1; show true turns the
// overlay off and starts the breathing. With None or Interactable neither effect appears.
void SuggestionCardView::ShowInteractable(bool show) {
  _SetCardFadeShown(HasBit(m_InteractableStyle, 1) && !show);
  // Must come before the new tween: its id would otherwise overwrite the running one's, which
  // could then no longer be cancelled. It also makes each breath start from scale 1, not from a
  // half-grown card.
  _CancelTweens();
  if (HasBit(m_InteractableStyle, 2) && show) {
    Engine::SceneObject* object = sceneObject();
    if (object)
      m_BreathTweenId = Engine::Tween::Glidex::Scale(object, Engine::Vector3(kBreathScale), kBreathDuration)
                            .SetLoopPingPong()
                            .Id();
  }
}

// True when any bit is shared, so asking a Darken-only card for DarkenAndHighlight succeeds, while
// asking for None fails on every card.
bool SuggestionCardView::IsStyle(EInteractableStyle styleToCheck) const {
  return (static_cast<std::uint8_t>(m_InteractableStyle) & static_cast<std::uint8_t>(styleToCheck)) != 0;
}

// The card argument is ignored and this widget's own highlight changes. The sound plays on each
// call with true, even if the highlight is already lit.
void SuggestionCardView::SetHighlightState(SuggestionCardView* /*cardView*/, bool highlighted) {
  if (auto* highlight = m_Highlight.get()) highlight->SetActive(highlighted);
  if (highlighted && U::IsHoverSoundActive()) UI::PlayUISound(kHoverSound);
}

bool SuggestionCardView::Highlighted() const {
  const auto* highlight = m_Highlight.get();
  return highlight != nullptr && highlight->activeSelf();
}

bool SuggestionCardView::IsBreathing() const {
  // The stored id can outlast its tween, so the tween engine is asked as well.
  return m_BreathTweenId >= 0 && Engine::Tween::Glidex::IsTweening(m_BreathTweenId);
}

void SuggestionCardView::_CancelTweens() {
  // Ids from 0 up are live and -1 means none. The scale is reset only when a tween was stored, so
  // a scale set by an owner on a card that is not breathing is left alone.
  if (m_BreathTweenId >= 0) {
    Engine::Tween::Glidex::Cancel(m_BreathTweenId);
    m_BreathTweenId = -1;
    if (Engine::SceneObject* object = sceneObject()) object->transform()->SetLocalScale(Engine::Vector3(1.0f));
  }
}

void SuggestionCardView::_SetCardFadeShown(bool shown) {
  if (auto* fade = m_CardFade.get()) fade->sceneObject()->SetActive(shown);
}

void SuggestionCardView::SetInputEnabled(bool enabled) {
  if (auto* handler = m_InputHandler.get()) handler->SetEnabled(enabled);
}

bool SuggestionCardView::InputEnabled() const {
  const auto* handler = m_InputHandler.get();
  return handler != nullptr && handler->enabled();
}

void SuggestionCardView::ShowFollowUpTarget(const std::string& targetPlayerId) {
  m_FollowUpTargetShown = true;
  if (auto* background = m_FollowUpTargetBackground.get()) {
    // Without a game context the player's colour cannot be looked up; the background then shows in
    // the colour it already has.
    if (m_GameContext) background->SetColor(U::GetPlayerColorForPlayerId(*m_GameContext, targetPlayerId));
    background->sceneObject()->SetActive(true);
  }
  if (auto* marker = m_FollowUpTargetMarker.get()) marker->SetActive(true);
}

void SuggestionCardView::HideFollowUpTarget() {
  m_FollowUpTargetShown = false;
  if (auto* background = m_FollowUpTargetBackground.get()) background->sceneObject()->SetActive(false);
  if (auto* marker = m_FollowUpTargetMarker.get()) marker->SetActive(false);
}

void SuggestionCardView::UpdateFacing() {
  Engine::SceneObject* object = sceneObject();
  if (!object) return;
  // Rotates the forward axis into world space and reads its z. Turned 60 degrees about the
  // vertical, z is 0.5 and the front shows; at 120 degrees it is -0.5 and the back shows. Zero
  // counts as front.
  const Engine::Vector3 forward = Engine::Quat::Rotate(object->transform()->rotation(), Engine::Vector3(0, 0, 1));
  m_FrontFacing = forward.z >= 0.0f;
  // A face placed on the widget's own object is skipped, because switching it off would hide the
  // whole card.
  if (auto* front = m_Front.get(); front && front->sceneObject() != object)
    front->sceneObject()->SetActive(m_FrontFacing);
  if (auto* back = m_Back.get(); back && back->sceneObject() != object) back->sceneObject()->SetActive(!m_FrontFacing);
}

void SuggestionCardView::LateUpdate() { UpdateFacing(); }

SuggestionCardViewInputHandler* SuggestionCardView::InputHandler() const { return m_InputHandler.get(); }
Engine::UI::Image* SuggestionCardView::CardFade() const { return m_CardFade.get(); }
Engine::UI::Image* SuggestionCardView::Front() const { return m_Front.get(); }
Engine::UI::Image* SuggestionCardView::Back() const { return m_Back.get(); }
Engine::UI::Image* SuggestionCardView::Picture() const { return m_Picture.get(); }
Engine::UI::Image* SuggestionCardView::Corners() const { return m_Corners.get(); }
Engine::UI::Image* SuggestionCardView::SuspectTint() const { return m_SuspectTint.get(); }
std::string SuggestionCardView::NameText() const {
  const auto* label = m_NameLabel.get();
  return label ? label->text() : std::string();
}

}  // namespace Vesko::View
