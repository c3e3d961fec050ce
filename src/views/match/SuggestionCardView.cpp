#include "views/match/SuggestionCardView.h"

#include <stdexcept>

#include "app/ResourceManager.h"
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
bool HasBit(EInteractableStyle style, std::uint8_t bit) { return (static_cast<std::uint8_t>(style) & bit) != 0; }
}  // namespace

SuggestionCardView::SuggestionCardView(const SuggestionCardView& other)
    : Cloneable(other),
      m_Front(other.m_Front),
      m_Back(other.m_Back),
      m_CardFade(other.m_CardFade),
      m_NameLabel(other.m_NameLabel),
      m_FollowUpTargetBackground(other.m_FollowUpTargetBackground),
      m_FollowUpTargetMarker(other.m_FollowUpTargetMarker),
      m_InputHandler(other.m_InputHandler),
      m_InteractableStyle(other.m_InteractableStyle) {}

void SuggestionCardView::SetParts(Engine::UI::Image* front, Engine::UI::Image* back, Engine::UI::Image* cardFade,
                                  Engine::UI::TextLabel* nameLabel, Engine::UI::Image* followUpTargetBackground,
                                  Engine::SceneObject* followUpTargetMarker,
                                  SuggestionCardViewInputHandler* inputHandler) {
  m_Front = front;
  m_Back = back;
  m_CardFade = cardFade;
  m_NameLabel = nameLabel;
  m_FollowUpTargetBackground = followUpTargetBackground;
  m_FollowUpTargetMarker = followUpTargetMarker;
  m_InputHandler = inputHandler;
  if (inputHandler) inputHandler->SetCardView(this);
}

void SuggestionCardView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // A clone's parts are remapped to the clone's own objects, but the
  // handler's back link is plain data: point it at this widget.
  if (auto* handler = m_InputHandler.get()) handler->SetCardView(this);
  HideFollowUpTarget();
  UpdateFacing();
}

void SuggestionCardView::Cleanup() {
  _CancelTweens();
  m_EventDispatcher = nullptr;
  BaseView::Cleanup();
}

void SuggestionCardView::OnDestroy() { _CancelTweens(); }

void SuggestionCardView::Setup(const DataStore::VeskoDataStore& dataStore, const std::string& cardId,
                               const std::string& cardBackVanityItemId) {
  _ShowContentCard(dataStore, cardId);
  _ShowCardBack(dataStore, cardBackVanityItemId);
}

void SuggestionCardView::Setup(const DataStore::VeskoDataStore& dataStore, const Data::GameCardDeck& cardDeck,
                               Data::GameCardId gameCardId, const std::string& cardBackVanityItemId) {
  m_GameCardId = gameCardId;
  std::string cardId;
  try {
    cardId = cardDeck.GetCardIdByGameCardId(gameCardId);
  } catch (const std::out_of_range&) {
    QztLogger::M::LogError(kLogChannel,
                           "The match deck holds no card " + std::to_string(gameCardId.Value()) + " to show");
  }
  _ShowContentCard(dataStore, cardId);
  _ShowCardBack(dataStore, cardBackVanityItemId);
}

void SuggestionCardView::_ShowContentCard(const DataStore::VeskoDataStore& dataStore, const std::string& cardId) {
  m_CardId = cardId;
  std::shared_ptr<DataStore::Card> card = cardId.empty() ? nullptr : dataStore.GetCardById(cardId);
  if (!card && !cardId.empty()) QztLogger::M::LogError(kLogChannel, "No card '" + cardId + "' in the content");
  if (auto* front = m_Front.get())
    front->SetSprite(card ? ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(*card, "", kCardContextTag)
                          : nullptr);
  if (auto* label = m_NameLabel.get()) label->SetText(card ? U::GetLocalization(card->LocKey) : std::string());
}

void SuggestionCardView::_ShowCardBack(const DataStore::VeskoDataStore& dataStore,
                                       const std::string& cardBackVanityItemId) {
  std::shared_ptr<Data::VanityItem> item =
      cardBackVanityItemId.empty() ? nullptr : dataStore.GetVanityItem(cardBackVanityItemId);
  if (!item) {
    if (!cardBackVanityItemId.empty())
      QztLogger::M::LogWarning(kLogChannel,
                               "No card back '" + cardBackVanityItemId + "'; showing the default card back");
    item = dataStore.GetVanityItem(dataStore.DefaultCardBackVanityItemId());
  }
  m_CardBackId = item ? item->UniqueId : std::string();
  if (auto* back = m_Back.get())
    back->SetSprite(item ? ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(*item, "", kCardContextTag)
                         : nullptr);
}

void SuggestionCardView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  ShowInteractable(interactable);
}

void SuggestionCardView::ShowInteractable(bool show) {
  _SetCardFadeShown(HasBit(m_InteractableStyle, 1) && !show);
  _CancelTweens();
  if (HasBit(m_InteractableStyle, 2) && show) {
    Engine::SceneObject* object = sceneObject();
    if (object)
      m_BreathTweenId = Engine::Tween::Glidex::Scale(object, Engine::Vector3(kBreathScale), kBreathDuration)
                            .SetLoopPingPong()
                            .Id();
  }
}

bool SuggestionCardView::IsBreathing() const {
  return m_BreathTweenId >= 0 && Engine::Tween::Glidex::IsTweening(m_BreathTweenId);
}

void SuggestionCardView::_CancelTweens() {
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
  const Engine::Vector3 forward = Engine::Quat::Rotate(object->transform()->rotation(), Engine::Vector3(0, 0, 1));
  m_FrontFacing = forward.z >= 0.0f;
  if (auto* front = m_Front.get(); front && front->sceneObject() != object)
    front->sceneObject()->SetActive(m_FrontFacing);
  if (auto* back = m_Back.get(); back && back->sceneObject() != object) back->sceneObject()->SetActive(!m_FrontFacing);
}

void SuggestionCardView::LateUpdate() { UpdateFacing(); }

SuggestionCardViewInputHandler* SuggestionCardView::InputHandler() const { return m_InputHandler.get(); }
Engine::UI::Image* SuggestionCardView::CardFade() const { return m_CardFade.get(); }
Engine::UI::Image* SuggestionCardView::Front() const { return m_Front.get(); }
Engine::UI::Image* SuggestionCardView::Back() const { return m_Back.get(); }

}  // namespace Vesko::View
