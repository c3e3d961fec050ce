#pragma once
// The card widget of every in-game card view (pickers, card rows, the hand,
// the previews, the room intro, replies). It shows one card of the match:
// the front picture and name from the content database, the back from the
// card-back vanity item. Which face shows follows the widget's world
// rotation (turned more than a quarter about the vertical the back shows),
// so a flip is a rotation of the widget. The interactable style says how the
// card shows whether it can be picked: a darkening overlay while it cannot,
// a slow breathing scale while it can. Clicks reach it through its input
// handler component (SuggestionCardViewInputHandler).
//
// Parts are wired by the template that builds the widget (SetParts); any of
// them may be missing, and the widget works with what it has.

#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "game/events/InputEventDispatcher.h"
#include "game/state/GameCardId.h"
#include "views/base/BaseView.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Data {
class GameCardDeck;
}

namespace Vesko::View {

class SuggestionCardViewInputHandler;

// Bit 1: darken while not interactable; bit 2: breathe while interactable.
enum class EInteractableStyle : std::uint8_t {
  None = 0,
  DarkenNonInteractable = 1,
  HighlightInteractable = 2,
  DarkenAndHighlight = 3,
  Interactable = 4,
};

class SuggestionCardView : public Engine::Cloneable<SuggestionCardView, BaseView> {
public:
  static constexpr const char* kLogChannel = "SuggestionCardView";
  // The collection context under which card pictures are loaded.
  static constexpr const char* kCardContextTag = "ingame";
  // Breathing of an interactable card: 1 to 1.07 and back, 0.84 s each way.
  static constexpr float kBreathScale = 1.07f;
  static constexpr float kBreathDuration = 0.84f;

  using CardDispatcher = Events::Input::InputEventDispatcher<Data::GameCardId>;

  SuggestionCardView() = default;
  SuggestionCardView(const SuggestionCardView& other);

  // The widget's parts: the two faces, the darkening overlay, the card's
  // name, the follow-up target background (tinted with a player's colour)
  // and marker, and the input handler.
  void SetParts(Engine::UI::Image* front, Engine::UI::Image* back, Engine::UI::Image* cardFade,
                Engine::UI::TextLabel* nameLabel, Engine::UI::Image* followUpTargetBackground,
                Engine::SceneObject* followUpTargetMarker, SuggestionCardViewInputHandler* inputHandler);

  // Shows the content card of that unique id with the vanity item's back.
  // An unknown card is logged and leaves the front empty; an unknown or
  // empty back falls back to the content's default card back.
  void Setup(const DataStore::VeskoDataStore& dataStore, const std::string& cardId,
             const std::string& cardBackVanityItemId);
  // The match card: stores it and shows the deck's content card for it. A
  // card the deck does not hold is logged and shows nothing.
  void Setup(const DataStore::VeskoDataStore& dataStore, const Data::GameCardDeck& cardDeck,
             Data::GameCardId gameCardId, const std::string& cardBackVanityItemId);

  // NONE until set up by match card.
  Data::GameCardId GameCardId() const { return m_GameCardId; }
  // The content card's unique id; empty until set up.
  const std::string& CardId() const { return m_CardId; }
  const std::string& CardBackId() const { return m_CardBackId; }

  void SetInteractableStyle(EInteractableStyle style) { m_InteractableStyle = style; }
  EInteractableStyle InteractableStyle() const { return m_InteractableStyle; }

  // The base flag, then ShowInteractable with the same value.
  void SetInteractable(bool interactable) override;
  // The darkening overlay shows exactly when the style has bit 1 and show is
  // false; the widget's tweens are cancelled (its scale back to 1); with bit
  // 2 and show true, the breathing starts.
  void ShowInteractable(bool show);
  // Enables or disables the input handler component, when there is one.
  void SetInputEnabled(bool enabled);
  bool InputEnabled() const;

  // A click on an interactable card raises this dispatcher with the card
  // (null: no dispatch).
  void SetEventDispatcher(CardDispatcher* dispatcher) { m_EventDispatcher = dispatcher; }
  CardDispatcher* EventDispatcher() const { return m_EventDispatcher; }

  // Tints the follow-up target background with the player's colour and
  // shows it and the marker; Hide switches both off.
  void ShowFollowUpTarget(const std::string& targetPlayerId);
  void HideFollowUpTarget();
  bool FollowUpTargetShown() const { return m_FollowUpTargetShown; }

  // Whether the front faces the viewer (the widget is not turned more than
  // a quarter about its vertical axis).
  bool IsFrontFacing() const { return m_FrontFacing; }
  // Shows the face that the current rotation turns to the viewer; called
  // each late frame, and by steps that turn the widget and must see it at once.
  void UpdateFacing();

  Engine::UI::RectTransform* GetTransform() const { return RectTransform(); }
  SuggestionCardViewInputHandler* InputHandler() const;
  Engine::UI::Image* CardFade() const;
  Engine::UI::Image* Front() const;
  Engine::UI::Image* Back() const;
  // Whether the breathing tween runs.
  bool IsBreathing() const;
  // Stops the breathing (the scale back to 1) without touching the
  // darkening; ShowInteractable starts it again. For owners that scale the
  // card themselves (the card row's emphasis).
  void StopBreathing() { _CancelTweens(); }

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  void LateUpdate() override;
  void OnDestroy() override;

private:
  void _CancelTweens();
  void _SetCardFadeShown(bool shown);
  void _ShowContentCard(const DataStore::VeskoDataStore& dataStore, const std::string& cardId);
  void _ShowCardBack(const DataStore::VeskoDataStore& dataStore, const std::string& cardBackVanityItemId);

  Engine::Ref<Engine::UI::Image> m_Front;
  Engine::Ref<Engine::UI::Image> m_Back;
  Engine::Ref<Engine::UI::Image> m_CardFade;
  Engine::Ref<Engine::UI::TextLabel> m_NameLabel;
  Engine::Ref<Engine::UI::Image> m_FollowUpTargetBackground;
  Engine::Ref<Engine::SceneObject> m_FollowUpTargetMarker;
  Engine::Ref<SuggestionCardViewInputHandler> m_InputHandler;

  EInteractableStyle m_InteractableStyle = EInteractableStyle::None;
  CardDispatcher* m_EventDispatcher = nullptr;
  Data::GameCardId m_GameCardId;
  std::string m_CardId;
  std::string m_CardBackId;
  int m_BreathTweenId = -1;
  bool m_FrontFacing = true;
  bool m_FollowUpTargetShown = false;
};

}  // namespace Vesko::View
