/*
 * Shows one player's frame in a match: portrait, name plate, indicators and the fan of card slots.
 * Init must come before Setup, which needs the context to fill the frame from a player. The
 * subscribed handlers that take a player id return null unless it is this frame's player, so of
 * all the frames only the right one answers with a step. Selection runs through two static events
 * shared by the frames: a click or hover is announced to each frame that has joined, and each
 * works out for itself whether it was the one meant.
 */
#include "views/match/avatar/AvatarFrameView.h"

#include <algorithm>

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "views/steps/board/BoardStepSupport.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "presentation/widgets/Banner.h"
#include "ui/utils/TextContrast.h"
#include "ui/widgets/UISounds.h"
#include "ui/widgets/VeskoHover.h"
#include "views/base/ViewFactory.h"
#include "views/layout/ICurveLayout.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/avatar/KeyQuestionIndicator.h"
#include "views/match/avatar/ReplyIndicator.h"
#include "views/match/avatar/steps/FeedbackAvatarFrameSteps.h"

namespace Vesko::View {

namespace {

// The name's plate as it shows: the seat's colour brightened (active) or
// dimmed, each channel at most 1.
Engine::Color ShownPlate(const Engine::Color& colour, float factor) {
  // A channel of 0.8 with a factor of 1.5 would be 1.2 and is cut to 1. Alpha is passed on
  // unscaled, so dimming never makes the plate transparent.
  return Engine::Color(std::min(colour.r * factor, 1.0f), std::min(colour.g * factor, 1.0f),
                       std::min(colour.b * factor, 1.0f), colour.a);
}

// The name in ivory or in ink, whichever stands further from its plate as
// it shows; a plate of middling lightness, where neither reaches 4.5 : 1,
// gets the halo for the ink round every glyph.
void InkNameOnPlate(UI::Banner& banner, const Engine::Color& plate) {
  using Utils::TextContrast;
  const Engine::Color dark(0.12f, 0.1f, 0.09f, 1.0f), light(1.0f, 1.0f, 1.0f, 1.0f);
  // A tie goes to the dark ink. The contrast is taken against the plate passed in, so callers must
  // hand over the colour as shown, from ShownPlate, and not the seat's base colour.
  const Engine::Color ink =
      TextContrast::ContrastRatio(dark, plate) >= TextContrast::ContrastRatio(light, plate) ? dark : light;
  banner.SetColor(plate);
  banner.SetTextColor(ink);
  // The fully transparent halo has a purpose: the name is inked again whenever the frame is
  // activated or dimmed, and a halo given for an earlier plate has to be taken away.
  banner.SetTextHalo(TextContrast::ContrastRatio(ink, plate) >= TextContrast::kLegibleRatio
                         ? Engine::Color(0.0f, 0.0f, 0.0f, 0.0f)
                         : TextContrast::HaloFor(ink));
}

// Both directions build the handler from the same method and view, so what is unsubscribed matches
// what was subscribed.
template <auto Method, class Dispatcher>
void Subscription(Dispatcher& dispatcher, AvatarFrameView* view, bool subscribe) {
  using Handler = typename Dispatcher::Handler;
  if (subscribe)
    dispatcher.Subscribe(Handler::template Bind<Method>(view));
  else
    dispatcher.Unsubscribe(Handler::template Bind<Method>(view));
}

// The single list for Init and Cleanup: a dispatcher added here is joined and left without a
// second place to keep in step.
void Subscriptions(Events::Feedback::ViewFeedbackEventDispatchers& views, AvatarFrameView* view, bool subscribe) {
  Subscription<&AvatarFrameView::ChangeCoinsCounterValue>(views.ChangeFollowUpCoinCounter, view, subscribe);
  Subscription<&AvatarFrameView::ConstructShowViriCardChosenLocation>(views.ShowViriCardChosenLocation, view,
                                                                      subscribe);
  Subscription<&AvatarFrameView::ConstructHideViriCardChosenLocation>(views.HideViriCardChosenLocation, view,
                                                                      subscribe);
  Subscription<&AvatarFrameView::_ConstructUpdateCrossPlayIndicator>(views.UpdateAvatarFrameViewCrossPlayIndicator,
                                                                     view, subscribe);
  Subscription<&AvatarFrameView::_OnViriCardRevealedCard>(views.ShowCardChosenForViriCard, view, subscribe);
  Subscription<&AvatarFrameView::HideCardsShownForViriCard>(views.HideCardsChosenForViriCards, view, subscribe);
}

// Parts are optional. A reference that is empty or whose object is gone is passed over, so callers
// need no test of their own; Tint does the same for images.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (Engine::SceneObject* o = object.get()) o->SetActive(active);
}

void Tint(const Engine::Ref<Engine::UI::Image>& image, const Engine::Color& color) {
  if (Engine::UI::Image* i = image.get()) i->SetColor(color);
}

}  // namespace

// A static inside the function is created at the first call, so there is no start-up order to
// respect, and every frame gets the same event. It outlives the frames, which is why they must
// leave it in time.
Engine::Event<AvatarFrameView*>& AvatarFrameView::OnAvatarSelected() {
  static Engine::Event<AvatarFrameView*> event;
  return event;
}

Engine::Event<AvatarFrameView*, bool>& AvatarFrameView::OnAvatarHovered() {
  static Engine::Event<AvatarFrameView*, bool> event;
  return event;
}

// Copies the references to the parts and the source material, but no state: the player, the
// material copy, the click action and the selection flags keep their defaults. A clone therefore
// needs its own Init and Setup. If it shared m_AvatarMaterialCopy, greying one portrait would grey
// the other too.
AvatarFrameView::AvatarFrameView(const AvatarFrameView& other)
    : Cloneable(other),
      m_ContentRectTransform(other.m_ContentRectTransform),
      m_PlayerAvatar(other.m_PlayerAvatar),
      m_PlayerNameBanner(other.m_PlayerNameBanner),
      m_ReplyIndicator(other.m_ReplyIndicator),
      m_KeyQuestionIndicator(other.m_KeyQuestionIndicator),
      m_PlayerHighlightScenode(other.m_PlayerHighlightScenode),
      m_PlayerHighlight(other.m_PlayerHighlight),
      m_SelectionEnabledArrow(other.m_SelectionEnabledArrow),
      m_SelectionEnabledArrowScenode(other.m_SelectionEnabledArrowScenode),
      m_SelectionEnabledArrowHighlightedScenode(other.m_SelectionEnabledArrowHighlightedScenode),
      m_ArrowWrapper(other.m_ArrowWrapper),
      m_ArrowWrapperScenode(other.m_ArrowWrapperScenode),
      m_Frame(other.m_Frame),
      m_FrameColor(other.m_FrameColor),
      m_Ornament(other.m_Ornament),
      m_ViriCardChosenLocation(other.m_ViriCardChosenLocation),
      m_ViriCardChosenLocationScenode(other.m_ViriCardChosenLocationScenode),
      m_CardHandLayout(other.m_CardHandLayout),
      m_PlatformImage(other.m_PlatformImage),
      m_ViriCardRevealedCardContainer(other.m_ViriCardRevealedCardContainer),
      m_AvatarMaterial(other.m_AvatarMaterial),
      m_VeskoHover(other.m_VeskoHover) {}

// Has to run before Init, which measures the arrow wrapper and copies the portrait's material from
// the parts set here.
void AvatarFrameView::SetParts(const Parts& parts) {
  m_ContentRectTransform = parts.content;
  m_PlayerAvatar = parts.playerAvatar;
  m_PlayerNameBanner = parts.playerNameBanner;
  m_ReplyIndicator = parts.replyIndicator;
  m_KeyQuestionIndicator = parts.keyQuestionIndicator;
  m_PlayerHighlightScenode = parts.playerHighlightScenode;
  m_PlayerHighlight = parts.playerHighlight;
  m_SelectionEnabledArrow = parts.selectionEnabledArrow;
  m_SelectionEnabledArrowScenode = parts.selectionEnabledArrowScenode;
  m_SelectionEnabledArrowHighlightedScenode = parts.selectionEnabledArrowHighlightedScenode;
  m_ArrowWrapper = parts.arrowWrapper;
  m_ArrowWrapperScenode = parts.arrowWrapperScenode;
  m_Frame = parts.frame;
  m_FrameColor = parts.frameColor;
  m_Ornament = parts.ornament;
  m_ViriCardChosenLocation = parts.viriCardChosenLocation;
  m_ViriCardChosenLocationScenode = parts.viriCardChosenLocationScenode;
  SetCardHandLayout(parts.cardHandLayout);
  m_PlatformImage = parts.platformImage;
  m_ViriCardRevealedCardContainer = parts.viriCardRevealedCardContainer;
  m_AvatarMaterial = parts.avatarMaterial;
  m_VeskoHover = parts.veskoHover;
}

void AvatarFrameView::SetCardHandLayout(ICurveLayout* layout) {
  m_CardHandLayout = layout;
  // The reference can stay empty although a layout was passed, so both are tested. A null layout
  // simply means a frame without a fan and is not logged.
  if (layout && !m_CardHandLayout)
    QztLogger::M::LogError(kLogChannel, "The card fan layout is not a scene component; the frame has no fan");
}

void AvatarFrameView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  if (auto* registry = gameContext.GetEventDispatcher()) Subscriptions(registry->ViewFeedbackDispatchers, this, true);
  if (Engine::UI::RectTransform* wrapper = m_ArrowWrapper.get()) {
    // The arrow's place at this moment is the middle of its travel, so Init has to run before
    // anything moves it. With y = 10, a range of 4 below and 6 above gives 6 to 16; x is the same
    // at both ends.
    const Engine::Vector2 position = wrapper->anchoredPosition();
    m_MinimumPosition = {position.x, position.y - kArrowRangeBelow};
    m_MaximumPosition = {position.x, position.y + kArrowRangeAbove};
  }
  if (Engine::UI::Image* avatar = m_PlayerAvatar.get()) {
    // Each frame draws with its own copy, because the greyscale of a player who is out is a
    // property of the material: on a shared one every portrait would turn grey. The material from
    // the parts goes before the one on the image, and with neither the copy is null.
    const std::shared_ptr<Engine::Material> source = m_AvatarMaterial ? m_AvatarMaterial : avatar->material();
    m_AvatarMaterialCopy = source ? std::make_shared<Engine::Material>(*source) : nullptr;
    avatar->SetMaterial(m_AvatarMaterialCopy);
  }
}

void AvatarFrameView::Cleanup() {
  // The image lets go of the copy before the frame drops its own reference.
  if (Engine::UI::Image* avatar = m_PlayerAvatar.get()) avatar->SetMaterial(nullptr);
  m_AvatarMaterialCopy.reset();
  if (m_GameContext) {
    if (auto* registry = m_GameContext->GetEventDispatcher())
      Subscriptions(registry->ViewFeedbackDispatchers, this, false);
  }
  // Done whatever the selection mode is, so a frame cleaned up in the middle of a selection is not
  // called later by the static events.
  _JoinSharedEvents(false);
  m_SelectionMode = false;
  m_OnClickAction = nullptr;
  BaseView::Cleanup();
}

std::string AvatarFrameView::PlayerId() const { return m_GamePlayer ? m_GamePlayer->PlayerId() : std::string(); }

// False until Setup has stored a player, so even an empty id does not match a frame that has none.
bool AvatarFrameView::_IsThisPlayer(const std::string& playerId) const {
  return m_GamePlayer && m_GamePlayer->PlayerId() == playerId;
}

void AvatarFrameView::Setup(const std::shared_ptr<Data::PlayerData>& player) {
  if (!player) {
    QztLogger::M::LogError(kLogChannel, "Setup without a player; the frame stays as it is");
    return;
  }
  // Stored before the context is checked: after a Setup that came too early, PlayerId() already
  // answers although nothing has been drawn.
  m_GamePlayer = player;
  if (m_GameContext == nullptr) {
    QztLogger::M::LogError(kLogChannel, "Setup of " + player->PlayerId() + " before Init");
    return;
  }
  const DataStore::VeskoDataStore* dataStore = m_GameContext->GetDataStore();
  if (Engine::UI::Image* avatar = m_PlayerAvatar.get()) {
    std::shared_ptr<DataStore::Suspect> suspect =
        player->SuspectId() && dataStore ? dataStore->GetSuspectById(*player->SuspectId()) : nullptr;
    // A portrait that fails to load (logged by the loader) leaves the
    // template's picture in place.
    if (suspect) {
      if (auto sprite =
              ResourceManager::LoadGameAssetResource<Engine::Sprite>(*suspect, "", kAvatarContextTag, {kAvatarVariation}))
        avatar->SetSprite(sprite);
    } else
      QztLogger::M::LogError(kLogChannel, "No suspect portrait for " + player->PlayerId());
  }
  if (UI::Banner* banner = m_PlayerNameBanner.get()) {
    banner->SetText(player->GetLocalizedPlayerName(*m_GameContext));
    // Kept unscaled, because FEEDBACK_SetAvatarActive derives both the bright and the dimmed plate
    // from it. Until that is called, the factor of 1 below shows the colour as it is.
    m_BannerBaseColor = U::GetPlayerColorForPlayerId(*m_GameContext, player->PlayerId());
    InkNameOnPlate(*banner, ShownPlate(m_BannerBaseColor, 1.0f));
  }
  _SetupKeyQuestionIndicator();
  if (ReplyIndicator* reply = m_ReplyIndicator.get()) reply->Hide();
  _SetupCardFan();
  UpdateCrossPlayIndicator();
}

void AvatarFrameView::_SetupKeyQuestionIndicator() {
  KeyQuestionIndicator* indicator = m_KeyQuestionIndicator.get();
  if (indicator == nullptr) return;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  if (gameData == nullptr || gameData->GameMode() != Data::EGameMode::Variant) {
    indicator->Hide();
    return;
  }
  // A saved game being replayed sets the counters through its own steps;
  // the shared local-play screen sets them up again all the same.
  if (Feedback::IsReplayingSavedGame(m_GameContext) && !U::IsLocalPlaySpectator(*m_GameContext)) return;
  // The value is set although the indicator is hidden right after, so the number is already
  // correct when FEEDBACK_SetKeyQuestionSetVisible shows it.
  indicator->SetValue(m_GamePlayer->NumCoins());
  indicator->Hide();
}

// Puts one empty slot for each card in the player's hand under the fan and adds it to the layout.
// The slots are places, not cards: GetTargetForDealtCard later asks the layout for one by index.
void AvatarFrameView::_SetupCardFan() {
  ICurveLayout* layout = m_CardHandLayout.get();
  if (layout == nullptr) return;
  Engine::Transform* fanTransform = layout->LayoutTransform();
  if (fanTransform == nullptr) return;
  Engine::SceneObject* fanObject = fanTransform->sceneObject();
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const Data::GameCardDeck* deck = gameData && gameData->CardDeck() ? gameData->CardDeck().get() : nullptr;
  int cards = 0;
  // Works on a copy, so the player's hand is untouched. Each round takes out the lowest card,
  // which also ends the loop: a hand of {3, 7} makes the slot for 3, then the one for 7.
  Data::GameCardSet hand = m_GamePlayer->CardHand();
  while (!hand.Empty()) {
    const Data::GameCardId card = hand.Lowest();
    hand = hand.Subtract(Data::GameCardSet(card));
    // The card's number serves as the name when there is no deck or the deck throws for this card.
    // The slot is needed either way, so a failed lookup is swallowed.
    std::string name = std::to_string(card.Value());
    if (deck) {
      try {
        name = deck->GetCardIdByGameCardId(card);
      } catch (const std::exception&) {
      }
    }
    Engine::SceneObject* slot = Engine::SceneObject::Create(name, fanObject);
    auto* rect = slot->AddComponent<Engine::UI::RectTransform>();
    // With both anchors at the same point the size delta is the slot's real size, whatever the
    // size of the fan around it.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({kFanSlotWidth, kFanSlotHeight});
    slot->transform()->SetLocalScale(Engine::Vector3(1.0f));
    layout->AddNewTransform(rect);
    ++cards;
  }
  // The spacing grows with the hand until the fan is full. If kFullFanCards were 6, three cards
  // would get half of kFullFanSpacing, eight would be held at the full value, and an empty hand
  // would get 0.
  layout->SetSpacing(kFullFanSpacing * std::clamp(static_cast<float>(cards) / kFullFanCards, 0.0f, 1.0f));
  // The slots are laid out before the fan is switched off, so they have their places while it is
  // hidden.
  layout->UpdateLayout();
  fanObject->SetActive(false);
}

void AvatarFrameView::FEEDBACK_SetAvatarActive(bool active) {
  m_AvatarActive = active;
  if (KeyQuestionIndicator* indicator = m_KeyQuestionIndicator.get()) indicator->SetActive(active);
  const float c = active ? 1.0f : kInactiveTint;
  const Engine::Color tint(c, c, c, 1.0f);
  if (UI::Banner* banner = m_PlayerNameBanner.get()) {
    // From the player's colour each time, so that repeated calls do not
    // compound.
    // The ink is chosen again for the dimmed plate, never dimmed with it.
    InkNameOnPlate(*banner, ShownPlate(m_BannerBaseColor, active ? kActiveBannerFactor : kInactiveBannerFactor));
  }
  Tint(m_Ornament, tint);
  // The frame has a colour of its own, so the grey factor is multiplied into m_FrameColor. Setting
  // the plain tint, as for the ornament and the portrait, would replace that colour.
  Tint(m_Frame, Engine::Color(m_FrameColor.r * c, m_FrameColor.g * c, m_FrameColor.b * c, m_FrameColor.a));
  Tint(m_PlayerAvatar, tint);
}

void AvatarFrameView::FEEDBACK_SetContentAnchoredPosition(const Engine::Vector2& position) {
  if (Engine::UI::RectTransform* content = m_ContentRectTransform.get()) content->SetAnchoredPosition(position);
}

Engine::Vector2 AvatarFrameView::ContentAnchoredPosition() const {
  const Engine::UI::RectTransform* content = m_ContentRectTransform.get();
  return content ? content->anchoredPosition() : Engine::Vector2(0.0f, 0.0f);
}

void AvatarFrameView::FEEDBACK_ShowReply(bool replied) {
  if (ReplyIndicator* reply = m_ReplyIndicator.get()) reply->ShowReply(replied);
}

void AvatarFrameView::FEEDBACK_HideReply() {
  if (ReplyIndicator* reply = m_ReplyIndicator.get()) reply->Hide();
}

void AvatarFrameView::FEEDBACK_SetKeyQuestionSetVisible(bool visible) {
  KeyQuestionIndicator* indicator = m_KeyQuestionIndicator.get();
  if (indicator == nullptr) return;
  if (visible)
    indicator->Show();
  else
    indicator->Hide();
}

void AvatarFrameView::FEEDBACK_SetKeyQuestionValue(int value) {
  if (KeyQuestionIndicator* indicator = m_KeyQuestionIndicator.get()) indicator->SetValue(value);
}

void AvatarFrameView::FEEDBACK_SetPlayerOut() {
  Engine::UI::Image* avatar = m_PlayerAvatar.get();
  if (avatar == nullptr) return;
  if (!m_AvatarMaterialCopy) {
    // Not initialised: the frame still draws with a material of its own.
    const std::shared_ptr<Engine::Material> source = m_AvatarMaterial ? m_AvatarMaterial : avatar->material();
    if (!source) return;
    m_AvatarMaterialCopy = std::make_shared<Engine::Material>(*source);
    avatar->SetMaterial(m_AvatarMaterialCopy);
  }
  m_AvatarMaterialCopy->SetFloat(kGreyscaleProperty, 1.0f);
  // The image keeps the same material object and only a property of it has changed, so it has to
  // be told.
  avatar->SetMaterialDirty();
}

// Read back from the material, not from a flag: a frame without a copy, such as one after Cleanup,
// reports that its player is not out.
bool AvatarFrameView::PlayerOut() const {
  return m_AvatarMaterialCopy && m_AvatarMaterialCopy->GetFloat(kGreyscaleProperty) >= 1.0f;
}

void AvatarFrameView::Feedback_ShowViriCardChosenLocation(const std::string& text) {
  // The text is set before the label's object is switched on, so an old location never shows.
  if (Engine::UI::TextLabel* label = m_ViriCardChosenLocation.get()) label->SetText(text);
  SetActive(m_ViriCardChosenLocationScenode, true);
}

void AvatarFrameView::Feedback_HideViriCardChosenLocation() {
  if (Engine::UI::TextLabel* label = m_ViriCardChosenLocation.get()) label->SetText("");
  SetActive(m_ViriCardChosenLocationScenode, false);
}

void AvatarFrameView::UpdateCrossPlayIndicator() {
  if (Engine::UI::Image* platform = m_PlatformImage.get()) platform->sceneObject()->SetActive(false);
}

// [SECTION] Selection mode

void AvatarFrameView::FEEDBACK_SetHighlightPulsatingState(bool on) {
  m_SelectionMode = on;
  SetActive(m_PlayerHighlightScenode, on);
  SetActive(m_SelectionEnabledArrowScenode, on);
  SetActive(m_ArrowWrapperScenode, on);
  SetActive(m_SelectionEnabledArrowHighlightedScenode, false);
  // Hover and selection are cleared both on entering and on leaving the mode, and before
  // _RefreshHoverLook reads them, so a choice from an earlier round does not linger.
  m_Hovered = false;
  m_Selected = false;
  _ResetHighlight();
  // Outside selection mode a frame is not told of clicks and hovers, its own included.
  _JoinSharedEvents(on);
  _RefreshHoverLook();
}

void AvatarFrameView::_JoinSharedEvents(bool join) {
  if (join) {
    OnAvatarSelected().Add(this, &AvatarFrameView::AvatarFrameSelected);
    OnAvatarHovered().Add(this, &AvatarFrameView::AvatarFrameHovered);
  } else {
    OnAvatarSelected().Remove(this, &AvatarFrameView::AvatarFrameSelected);
    OnAvatarHovered().Remove(this, &AvatarFrameView::AvatarFrameHovered);
  }
}

void AvatarFrameView::_ResetHighlight() {
  // White leaves the pictures in their own colours. It also brings the glow's alpha back to 1
  // after UpdateHighlightAlpha has changed it.
  const Engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
  Tint(m_SelectionEnabledArrow, white);
  Tint(m_PlayerHighlight, white);
  SetActive(m_SelectionEnabledArrowHighlightedScenode, false);
  SetActive(m_SelectionEnabledArrowScenode, true);
}

void AvatarFrameView::_RefreshHoverLook() {
  // The hover widget is driven from m_Hovered with a made-up pointer event, so its look follows
  // the shared hover state even when no pointer event reached it directly.
  if (UI::VeskoHover* hover = m_VeskoHover.get()) {
    Engine::UI::PointerEventData pointer(nullptr);
    if (m_Hovered)
      hover->OnPointerEnter(pointer);
    else
      hover->OnPointerExit(pointer);
  }
  // A frame that is selected but no longer hovered meets neither branch and keeps its highlighted
  // look after the pointer has left.
  if (m_Hovered) {
    Tint(m_PlayerHighlight, kHoveredGlowColor);
    SetActive(m_SelectionEnabledArrowHighlightedScenode, true);
    SetActive(m_SelectionEnabledArrowScenode, false);
  } else if (!m_Selected) {
    _ResetHighlight();
  }
}

void AvatarFrameView::UpdateHighlightAlpha(float alpha) {
  // The pulse gives way to hover and selection: it writes the alpha of the same glow and would
  // otherwise spoil their steady look.
  if (m_Hovered || m_Selected) return;
  if (Engine::UI::Image* glow = m_PlayerHighlight.get()) {
    Engine::Color color = glow->color();
    color.a = alpha;
    glow->SetColor(color);
  }
}

void AvatarFrameView::UpdateArrowHeight(float t) {
  Engine::UI::RectTransform* wrapper = m_ArrowWrapper.get();
  if (wrapper == nullptr) return;
  // Values outside 0 to 1 stop at the ends. With y from 6 to 16, t = 0.25 gives 8.5. The ends are
  // set in Init.
  const float k = std::clamp(t, 0.0f, 1.0f);
  wrapper->SetAnchoredPosition({m_MinimumPosition.x + (m_MaximumPosition.x - m_MinimumPosition.x) * k,
                                m_MinimumPosition.y + (m_MaximumPosition.y - m_MinimumPosition.y) * k});
}

// The origin also stands for a missing indicator. A caller that has to tell the two apart should
// ask GetKeyQuestionTransform, which returns null then.
Engine::Vector3 AvatarFrameView::GetKeyQuestionLocation() const {
  const Engine::Transform* transform = GetKeyQuestionTransform();
  return transform ? transform->position() : Engine::Vector3(0.0f);
}

Engine::Transform* AvatarFrameView::GetKeyQuestionTransform() const {
  const KeyQuestionIndicator* indicator = m_KeyQuestionIndicator.get();
  return indicator ? indicator->sceneObject()->transform() : nullptr;
}

ICurveLayout* AvatarFrameView::CardHandLayout() const { return m_CardHandLayout.get(); }

Engine::Transform* AvatarFrameView::ViriCardRevealedCardContainer() const {
  return m_ViriCardRevealedCardContainer.get();
}

Engine::UI::RectTransform* AvatarFrameView::GetTargetForDealtCard(int index) const {
  const ICurveLayout* layout = m_CardHandLayout.get();
  return layout ? layout->GetTransformAt(index) : nullptr;
}

void AvatarFrameView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  _RefreshHoverLook();
}

// [SECTION] Pointer and shared events

void AvatarFrameView::Click() {
  UI::PlayUISound(kClickSound);
  // Only announces the click. The frame's own reaction comes back through AvatarFrameSelected, so
  // a frame that has not joined the shared events plays the sound but does not become selected.
  OnAvatarSelected().Invoke(this);
}

void AvatarFrameView::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { Click(); }
void AvatarFrameView::OnPointerEnter(Engine::UI::PointerEventData& /*eventData*/) {
  OnAvatarHovered().Invoke(this, true);
}
void AvatarFrameView::OnPointerExit(Engine::UI::PointerEventData& /*eventData*/) {
  OnAvatarHovered().Invoke(this, false);
}

// Keeps at most one joined frame selected. If A is selected and B is clicked, both are told of B:
// B selects itself, and A finds that it was selected before and gives up its look.
void AvatarFrameView::AvatarFrameSelected(AvatarFrameView* frame) {
  const bool wasSelected = m_Selected;
  m_Selected = frame == this;
  if (m_Selected) {
    // There is no test of wasSelected here, so clicking the selected frame again dispatches its
    // player id again.
    if (m_OnClickAction) m_OnClickAction->Dispatch(PlayerId());
  } else if (wasSelected) {
    // Passing no frame makes m_Hovered false, and with m_Selected now false too, _RefreshHoverLook
    // resets the glow and the arrow.
    AvatarFrameHovered(nullptr, false);
  }
}

void AvatarFrameView::AvatarFrameHovered(AvatarFrameView* frame, bool hovered) {
  // An enter on another frame clears this one as well, so the highlight moves on even if this
  // frame's own exit was never reported.
  m_Hovered = hovered && frame == this;
  _RefreshHoverLook();
}

// [SECTION] Step-building handlers

Feedback::FeedbackPtr AvatarFrameView::ChangeCoinsCounterValue(const std::string& playerId, int value) {
  if (!_IsThisPlayer(playerId)) return nullptr;
  return std::make_shared<Feedback::FeedbackAvatarFrameViewSetKeyQuestionValue>(this, value);
}

Feedback::FeedbackPtr AvatarFrameView::ConstructShowViriCardChosenLocation(const std::string& playerId,
                                                                           const std::string& text) {
  if (!_IsThisPlayer(playerId)) return nullptr;
  return std::make_shared<Feedback::FeedbackShowViriCardChosenLocationOnAvatarFrame>(this, text);
}

Feedback::FeedbackPtr AvatarFrameView::ConstructHideViriCardChosenLocation(const std::string& playerId) {
  if (!_IsThisPlayer(playerId)) return nullptr;
  return std::make_shared<Feedback::FeedbackHideViriCardChosenLocationOnAvatarFrame>(this);
}

Feedback::FeedbackPtr AvatarFrameView::_ConstructUpdateCrossPlayIndicator(const std::string& playerId) {
  if (!_IsThisPlayer(playerId)) return nullptr;
  return std::make_shared<Feedback::FeedbackUpdateCrossPlayIndicator>(this);
}

Feedback::FeedbackPtr AvatarFrameView::_OnViriCardRevealedCard(const std::string& playerId,
                                                               const Data::GameCardSet& cards) {
  if (!_IsThisPlayer(playerId) || m_GameContext == nullptr) return nullptr;
  // Everything that can be missing is checked before the card view is created, so no card without
  // contents is left in the container.
  if (cards.Empty()) {
    QztLogger::M::LogError(kLogChannel, "No card to reveal for " + playerId);
    return nullptr;
  }
  if (!cards.IsSingleCard())
    QztLogger::M::LogWarning(kLogChannel, "More than one card revealed for " + playerId + "; showing the first");
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const DataStore::VeskoDataStore* dataStore = m_GameContext->GetDataStore();
  if (gameData == nullptr || !gameData->CardDeck() || dataStore == nullptr) {
    QztLogger::M::LogError(kLogChannel, "No match deck or content to show the revealed card of " + playerId);
    return nullptr;
  }
  Engine::Transform* container = m_ViriCardRevealedCardContainer.get();
  if (container == nullptr) {
    QztLogger::M::LogError(kLogChannel, "The frame of " + playerId + " has no place for a revealed card");
    return nullptr;
  }
  auto* card = ViewFactory::CreateView<SuggestionCardView>(*m_GameContext, container);
  if (card == nullptr) return nullptr;
  // The card is created and filled right away and only its appearance is left to the returned
  // step. Of several cards the lowest is taken: {4, 9} shows 4.
  card->Setup(*dataStore, *gameData->CardDeck(), cards.Lowest(), U::GetCardBackId(*m_GameContext, playerId));
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(card, true);
}

Feedback::FeedbackPtr AvatarFrameView::HideCardsShownForViriCard() {
  Engine::Transform* container = m_ViriCardRevealedCardContainer.get();
  // No player id comes with this event, so each frame answers for its own container, and an empty
  // one adds no step. The test also makes sure that child 0 exists below.
  if (container == nullptr || container->childCount() == 0) return nullptr;
  Engine::SceneObject* first = container->GetChild(0)->sceneObject();
  // A card widget is disposed of (cleaned up, then destroyed) as the view
  // factory made it; anything else is destroyed.
  if (auto* card = first->GetComponent<SuggestionCardView>())
    return std::make_shared<Feedback::Common::FeedbackViewDispose>(card);
  return std::make_shared<Feedback::FeedbackScenodeDestroy>(first);
}

}  // namespace Vesko::View
