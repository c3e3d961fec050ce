/*
 * Builds a sideways scroll view and fills it with one card per theme from the data store, passing
 * the finished cards to the selection group it derives from. Build has to come before the init
 * calls for the cards to land in the scroll content, and each init replaces the cards of the one
 * before. In local play the companion application turns its scroll position into a fraction of the
 * content width and sends it through the room controller. The other side subscribes to a
 * dispatcher, multiplies the fraction by its own content width and moves its content there.
 */
#include "frontend/play/ThemeCardRow.h"

#include <utility>

#include "engine/codec/Bytes.h"
#include <nlohmann/json.hpp>

#include "engine/json/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/mainmenu/MainMenuLayout.h"
#include "frontend/play/PlayServices.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/host/EMatchMessage.h"
#include "game/host/room/IMultiplayerController.h"
#include "ui/controls/VeskoButton.h"

namespace Vesko::Play {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::TextLabel;

constexpr const char* kRemoteEventType = "Vesko.ThemeSelectionView+RemoteEvent, Vesko";
const Engine::Color kCard(0.16f, 0.18f, 0.25f, 1.0f);
const Engine::Color kHighlight(0.98f, 0.90f, 0.55f, 1.0f);
const Engine::Color kFocus(0.98f, 0.95f, 0.86f, 1.0f);
const Engine::Color kName(0.96f, 0.93f, 0.86f, 1.0f);

// Creates a child object with a rect of the given place and size. Passed on to Stretch, the size
// becomes the difference from the parent's size, so zero fills the parent exactly.
RectTransform* Element(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

RectTransform* Stretch(RectTransform* rect) {
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  return rect;
}

}  // namespace

void ThemeCardRow::Build(SceneObject* root) {
  // A scroll view that is still alive means the row is built, so a second call changes nothing.
  if (m_ScrollRect.get()) return;
  RectTransform* view = Element("ThemeScroll", root, {0.0f, 0.0f}, {1800.0f, kCardHeight + 80.0f});
  auto* scroll = view->sceneObject()->AddComponent<Engine::UI::ScrollRect>();
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  RectTransform* viewport = Stretch(Element("Viewport", view->sceneObject(), {0.0f, 0.0f}, {0.0f, 0.0f}));
  viewport->sceneObject()->AddComponent<Engine::UI::RectMask2D>();
  viewport->sceneObject()->AddComponent<Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  auto* content = SceneObject::Create("ThemeContainer", viewport->sceneObject())->AddComponent<RectTransform>();
  // Anchoring and pivoting at the left middle makes the content grow to the right as _Init widens
  // it for the cards.
  content->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
  content->SetPivot(Vector2(0.0f, 0.5f));
  content->SetSizeDelta({0.0f, kCardHeight});
  content->SetAnchoredPosition(Vector2(0.0f));
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  m_ScrollRect = scroll;
  m_ScrollRectContent = content;
  m_ThemeContainer = content->sceneObject();
}

// Creates one unbound card and returns it for Init. Its place comes from the number of entries
// already stored, so the caller must store each card before making the next, or two would share a
// place.
ThemeEntry* ThemeCardRow::_MakeCard() {
  SceneObject* container = m_ThemeContainer.get() ? m_ThemeContainer.get() : sceneObject();
  // A gap comes first, then a card and a gap for each earlier entry, then half a card to reach the
  // centre. With 440 wide cards and gaps of 40, the centres fall at 260, 740 and 1220.
  const float x = kCardGap + static_cast<float>(m_Entries.size()) * (kCardWidth + kCardGap) + kCardWidth / 2.0f;
  RectTransform* rect = Element("ThemeCard", container, {x, 0.0f}, {kCardWidth, kCardHeight});
  rect->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
  SceneObject* card = rect->sceneObject();
  // This clear image takes the pointer for the whole card; the frame, rim, background, picture and
  // label turn their raycast target off so that they don't compete with it.
  Image* hit = card->AddComponent<Image>();
  hit->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  // The frame reaches 12 units past the card on each side and the rim 7. Both are created before
  // the content, which then covers their middle and leaves a border showing.
  Image* frame = Stretch(Element("HighlightFrame", card, {0.0f, 0.0f}, {24.0f, 24.0f}))->sceneObject()->AddComponent<Image>();
  frame->SetColor(kHighlight);
  frame->SetRaycastTarget(false);
  Image* rim = Stretch(Element("FocusRim", card, {0.0f, 0.0f}, {14.0f, 14.0f}))->sceneObject()->AddComponent<Image>();
  rim->SetColor(kFocus);
  rim->SetRaycastTarget(false);
  rim->sceneObject()->SetActive(false);
  RectTransform* content = Stretch(Element("Content", card, {0.0f, 0.0f}, {0.0f, 0.0f}));
  Image* back = content->sceneObject()->AddComponent<Image>();
  back->SetColor(kCard);
  back->SetRaycastTarget(false);
  Image* picture = Element("ThemeImage", content->sceneObject(), {0.0f, 60.0f}, {kCardWidth - 30.0f, kCardHeight - 170.0f})
                       ->sceneObject()
                       ->AddComponent<Image>();
  picture->SetRaycastTarget(false);
  picture->SetPreserveAspect(true);
  auto* label = Element("ThemeLabel", content->sceneObject(), {0.0f, -kCardHeight / 2.0f + 90.0f}, {kCardWidth - 20.0f, 70.0f})
                    ->sceneObject()
                    ->AddComponent<TextLabel>();
  label->SetFontSize(48.0f);
  label->SetColor(kName);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  label->SetRaycastTarget(false);
  SceneObject* caseFiles = Element("CaseFileWrapper", content->sceneObject(), {0.0f, -kCardHeight / 2.0f + 35.0f}, {260.0f, 50.0f})
                               ->sceneObject();
  UI::VeskoButton* progress =
      MainMenuLayout::Button(caseFiles, "CaseFileProgressionButton", {{0.0f, 0.0f}, {240.0f, 50.0f}}, "", 30.0f);
  progress->SetInteractable(true);
  SceneObject* loading = Element("Loading", card, {0.0f, 0.0f}, {80.0f, 80.0f})->sceneObject();
  auto* entry = card->AddComponent<ThemeEntry>();
  entry->SetTargetGraphic(back);
  entry->SetFocusRim(rim->sceneObject());
  // The background is passed as the one tintable graphic, the part that a non-plain init colours.
  // SetParts also hides the loading object.
  entry->SetParts(content->sceneObject()->transform(), picture, label, frame, progress, caseFiles, loading, {back});
  return entry;
}

// Shared by both forms of init. It destroys the old cards, makes new ones in the store's order and
// fits the content width to them. Without a data store the row ends up empty.
void ThemeCardRow::_Init(UI::MenuSystem::ESelectionMode selectionMode, std::vector<std::string> selectedThemes,
                         bool plainInit) {
  _SetSelectionMode(selectionMode);
  _SetDefaultSelection(std::move(selectedThemes));
  for (const Engine::Ref<ThemeEntry>& old : m_Entries)
    if (ThemeEntry* entry = old.get()) SceneObject::Destroy(entry->sceneObject());
  // Clearing the list also restarts the card places from the left edge.
  m_Entries.clear();
  PlayServices& services = PlayServices::Current();
  std::shared_ptr<const DataStore::VeskoDataStore> store = services.dataStore ? services.dataStore() : nullptr;
  std::vector<ThemeEntry*> cards;
  if (store) {
    for (const std::shared_ptr<DataStore::Theme>& theme : store->GetAllThemes()) {
      // A null theme is skipped before a card is made, so it leaves no hole in the row.
      if (!theme) continue;
      ThemeEntry* card = _MakeCard();
      // Counted for the next card's place.
      m_Entries.emplace_back(card);
      card->Init(theme, plainInit);
      cards.push_back(card);
    }
  }
  // Three cards give 40 + 3 * 480 = 1480, which leaves one gap after the last card's right edge at
  // 1440.
  if (RectTransform* content = m_ScrollRectContent.get())
    content->SetSizeDelta({kCardGap + static_cast<float>(cards.size()) * (kCardWidth + kCardGap), kCardHeight});
  // The cards are handed over last, because ThemeEntry::Init hides the selection frame and would
  // undo any mark set earlier.
  _SetEntries(std::move(cards));
}

void ThemeCardRow::Init(UI::MenuSystem::ESelectionMode selectionMode, std::vector<std::string> selectedThemes) {
  _Init(selectionMode, std::move(selectedThemes), true);
}

// Fills the row for local play and then picks its role: the companion application sends its
// scrolling, any other process follows. With a callback, each card reports its press to it;
// without one, the cards become display only.
void ThemeCardRow::InitForLocalPlay(Events::EventDispatcherRegistry* dispatcher, UI::MenuSystem::ESelectionMode selectionMode,
                                    std::function<void(ThemeEntry&)> callback, std::vector<std::string> selectedThemes) {
  _Init(selectionMode, std::move(selectedThemes), false);
  for (const Engine::Ref<ThemeEntry>& ref : m_Entries) {
    ThemeEntry* card = ref.get();
    if (!card) continue;
    card->SetCaseFileState(false);
    if (callback)
      card->OnEntryPressed().Add(callback);
    else
      card->InitForLocalPlayPlatform();
  }
  PlayServices& services = PlayServices::Current();
  Engine::UI::ScrollRect* scroll = m_ScrollRect.get();
  if (services.companionApp && services.companionApp()) {
    // The stored id keeps a repeated init from adding a second listener, which would send every
    // scroll twice.
    if (scroll && !m_ScrollListener)
      m_ScrollListener = scroll->onValueChanged().Add(this, [this](Vector2) { _SendRemoteEvent(); });
    return;
  }
  if (scroll) {
    // The following side takes its position from the received events, so its own scrolling is
    // switched off and its scrollbar, if there is one, is hidden.
    scroll->SetEnabled(false);
    if (Engine::UI::Scrollbar* bar = scroll->horizontalScrollbar()) bar->sceneObject()->SetActive(false);
  }
  // Without a dispatcher the row is still filled but follows nobody. Cleanup needs this same
  // dispatcher to end the subscription.
  if (dispatcher) {
    m_Dispatcher = dispatcher;
    dispatcher->InputDispachers.CompanionAppScrolledThemeSelectionScrollView
        .Subscribe<&ThemeCardRow::HandleScrollViewChangedRemotely>(this);
  }
}

std::string ThemeCardRow::SerializeEvent(const RemoteEvent& remoteEvent) {
  Engine::Json::Value json = Engine::Json::Value::object();
  json["$type"] = kRemoteEventType;
  json["NormalizedHorizontal"] = remoteEvent.NormalizedHorizontal;
  return json.dump();
}

void ThemeCardRow::_SendRemoteEvent() {
  RectTransform* content = m_ScrollRectContent.get();
  if (!content) return;
  const float width = content->rect().width;
  // Sending a fraction lets both sides have different content widths: a local x of -370 on a width
  // of 1480 is sent as -0.25. A width of zero sends 0 instead of dividing by it.
  const float normalized = width != 0.0f ? content->sceneObject()->transform()->localPosition().x / width : 0.0f;
  PlayServices& services = PlayServices::Current();
  Qzt::Network::IMultiplayerController* controller = services.controller ? services.controller() : nullptr;
  // With no room controller the position is dropped; the next scroll change tries again.
  if (!controller) return;
  controller->SendMessage(Qzt::Network::NetworkMessage(static_cast<std::uint8_t>(Host::EMatchMessage::ThemeSelectionRemoveEvent),
                                                       Engine::ToBytes(SerializeEvent(CreateEvent(normalized)))));
}

void ThemeCardRow::HandleScrollViewChangedRemotely(const ThemeScrollEvent& receivedEvent) {
  // Events that arrive while the row is hidden are ignored, not stored for later.
  if (!sceneObject() || !sceneObject()->activeInHierarchy()) return;
  RectTransform* content = m_ScrollRectContent.get();
  if (!content) return;
  Engine::Transform* transform = content->sceneObject()->transform();
  Engine::Vector3 position = transform->localPosition();
  // The reverse of the sender's division: -0.25 on a width of 2000 gives a local x of -500. The y
  // and z positions stay as they were.
  position.x = receivedEvent.NormalizedHorizontal * content->rect().width;
  transform->SetLocalPosition(position);
}

void ThemeCardRow::Cleanup(Events::EventDispatcherRegistry* dispatcher) {
  for (const Engine::Ref<ThemeEntry>& ref : m_Entries)
    if (ThemeEntry* card = ref.get()) {
      // The card's own cleanup runs before its object is destroyed, while its button is still
      // there to remove the listener from.
      card->Cleanup();
      SceneObject::Destroy(card->sceneObject());
    }
  if (dispatcher)
    dispatcher->InputDispachers.CompanionAppScrolledThemeSelectionScrollView
        .Unsubscribe<&ThemeCardRow::HandleScrollViewChangedRemotely>(this);
  if (dispatcher == m_Dispatcher) m_Dispatcher = nullptr;
}

// Returns the first live card whose theme id matches exactly, case included, or null when there is
// none.
ThemeEntry* ThemeCardRow::_ConvertDataToEntry(const std::string& themeId) const {
  for (const Engine::Ref<ThemeEntry>& ref : m_Entries)
    if (ThemeEntry* card = ref.get(); card && card->ThemeId() == themeId) return card;
  return nullptr;
}

}  // namespace Vesko::Play
