#pragma once
// The card widget of every in-game card view (pickers, card rows, the hand,
// the previews, the room intro, replies). It shows one card of the match:
// on its front the theme's card background, the card's picture, corners in
// the theme's (or the suspect's) colour and the card's name; on its back the
// card-back vanity item. A suspect card's background shows the suspect's
// card colour through a tint laid over the white background. Which face
// shows follows the widget's world rotation (turned more than a quarter
// about the vertical the back shows), so a flip is a rotation of the
// widget. The interactable style says how the card shows whether it can be
// picked: a darkening overlay while it cannot, a slow breathing scale while
// it can. Pointer input reaches it through its input handler component
// (SuggestionCardViewInputHandler): a hover lights the card's highlight.
//
// Parts are wired by the template that builds the widget (SetParts); any of
// them may be missing, and the widget works with what it has.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/events/InputEventDispatcher.h"
#include "game/state/GameCardId.h"
#include "views/base/BaseView.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko {
class CaseFiles;
}
namespace Vesko::DataStore {
class Card;
class VeskoDataStore;
}  // namespace Vesko::DataStore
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

  // The picture's variation, and the theme background's with its variant
  // for suspect cards.
  static constexpr const char* kPictureVariation = "Card";
  static constexpr const char* kBackgroundVariation = "CardImageBackground";
  static constexpr const char* kSuspectVariant = "Suspect";
  static constexpr const char* kHoverSound = "SFX_Hover";

  // The widget's parts. The front's background is the front face; it holds,
  // bottom up, the suspect tint (once made), the picture, the corners and
  // the name.
  struct Parts {
    Engine::UI::Image* frontBackground = nullptr;
    Engine::UI::Image* picture = nullptr;
    Engine::UI::Image* corners = nullptr;
    Engine::UI::TextLabel* nameLabel = nullptr;
    Engine::UI::Image* back = nullptr;
    Engine::UI::Image* cardFade = nullptr;
    Engine::SceneObject* highlight = nullptr;
    Engine::UI::Image* followUpTargetBackground = nullptr;
    Engine::SceneObject* followUpTargetMarker = nullptr;
    SuggestionCardViewInputHandler* inputHandler = nullptr;
  };

  SuggestionCardView() = default;
  SuggestionCardView(const SuggestionCardView& other);

  void SetParts(const Parts& parts);
  // The case files whose time-limited extra case file of a theme gives its
  // room cards their own pictures; null (the default): none.
  void SetCaseFiles(const CaseFiles* caseFiles) { m_CaseFiles = caseFiles; }

  // Shows the content card of that unique id with the vanity item's back.
  // An unknown card is logged and leaves the front empty; an unknown or
  // empty back falls back to the content's default card back.
  void Setup(const DataStore::VeskoDataStore& dataStore, const std::string& cardId,
             const std::string& cardBackVanityItemId);
  // The match card: stores it and shows the deck's content card for it. A
  // card the deck does not hold is logged and shows nothing.
  void Setup(const DataStore::VeskoDataStore& dataStore, const Data::GameCardDeck& cardDeck,
             Data::GameCardId gameCardId, const std::string& cardBackVanityItemId);
  // Only the back, of that vanity item (the default one for an unknown id).
  void SetupBackOnly(const DataStore::VeskoDataStore& dataStore, const std::string& cardBackId);

  // The theme's card background ("CardImageBackground", with the variant
  // appended when given; the plain one when the theme has no such variant)
  // from the theme's own bundle; null (reported by the loader) when
  // missing. Without a variant the corner colour becomes the theme's colour.
  static std::shared_ptr<Engine::Sprite> LoadThemeCardBackground(const DataStore::VeskoDataStore& dataStore,
                                                                 const std::string& themeId,
                                                                 Engine::Color& cornerColour,
                                                                 const std::string& variant = {});
  // The card's picture of that variation; for a room card during a
  // time-limited extra case file of its theme, the case file's own picture
  // when it has one.
  static std::shared_ptr<Engine::Sprite> LoadCardPicture(const DataStore::Card& card, const CaseFiles* caseFiles,
                                                         const std::string& variation);

  // NONE until set up by match card.
  Data::GameCardId GameCardId() const { return m_GameCardId; }
  // The content card's unique id; empty until set up.
  const std::string& CardId() const { return m_CardId; }
  const std::string& CardBackId() const { return m_CardBackId; }

  void SetInteractableStyle(EInteractableStyle style) { m_InteractableStyle = style; }
  EInteractableStyle InteractableStyle() const { return m_InteractableStyle; }
  // Whether the stored style shares a bit with the one given.
  bool IsStyle(EInteractableStyle styleToCheck) const;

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

  // The hover highlight follows the state; lighting it plays the hover
  // sound when hover sounds are on. Raised by the input handler's hover.
  void SetHighlightState(SuggestionCardView* cardView, bool highlighted);
  bool Highlighted() const;

  // Whether the front faces the viewer (the widget is not turned more than
  // a quarter about its vertical axis).
  bool IsFrontFacing() const { return m_FrontFacing; }
  // Shows the face that the current rotation turns to the viewer; called
  // each late frame, and by steps that turn the widget and must see it at once.
  void UpdateFacing();

  Engine::UI::RectTransform* GetTransform() const { return RectTransform(); }
  SuggestionCardViewInputHandler* InputHandler() const;
  Engine::UI::Image* CardFade() const;
  // The front's background (its object is the front face) and the back.
  Engine::UI::Image* Front() const;
  Engine::UI::Image* Back() const;
  Engine::UI::Image* Picture() const;
  Engine::UI::Image* Corners() const;
  // The suspect card's tint; null unless the card shown is a suspect.
  Engine::UI::Image* SuspectTint() const;
  std::string NameText() const;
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
  // The front's pictures, corner colour and name; then, with the front
  // background's colour: for a suspect card the white background under a
  // tint of that colour, for any other card that colour on the background
  // and no tint.
  void _SetupFront(std::shared_ptr<Engine::Sprite> cardImage, std::shared_ptr<Engine::Sprite> cardImageBackground,
                   const Engine::Color& cornerColours, const std::string& label);
  void _SetupFront(std::shared_ptr<Engine::Sprite> cardImage, std::shared_ptr<Engine::Sprite> cardImageBackground,
                   const Engine::Color& cornerColours, const std::string& label,
                   const Engine::Color& cardFrontBackgroundColor, bool suspect);
  void _SetupBack(const DataStore::VeskoDataStore& dataStore, const std::string& cardBackVanityItemId);
  void _SubscribeHandler();
  void _UnsubscribeHandler();

  Engine::Ref<Engine::UI::Image> m_Front;
  Engine::Ref<Engine::UI::Image> m_Picture;
  Engine::Ref<Engine::UI::Image> m_Corners;
  Engine::Ref<Engine::UI::Image> m_SuspectTint;
  Engine::Ref<Engine::UI::Image> m_Back;
  Engine::Ref<Engine::UI::Image> m_CardFade;
  Engine::Ref<Engine::SceneObject> m_Highlight;
  Engine::Ref<Engine::UI::TextLabel> m_NameLabel;
  Engine::Ref<Engine::UI::Image> m_FollowUpTargetBackground;
  Engine::Ref<Engine::SceneObject> m_FollowUpTargetMarker;
  Engine::Ref<SuggestionCardViewInputHandler> m_InputHandler;
  const CaseFiles* m_CaseFiles = nullptr;

  EInteractableStyle m_InteractableStyle = EInteractableStyle::HighlightInteractable;
  CardDispatcher* m_EventDispatcher = nullptr;
  Data::GameCardId m_GameCardId;
  std::string m_CardId;
  std::string m_CardBackId;
  int m_BreathTweenId = -1;
  std::uint64_t m_HoverListener = 0;
  bool m_FrontFacing = true;
  bool m_FollowUpTargetShown = false;
};

}  // namespace Vesko::View
