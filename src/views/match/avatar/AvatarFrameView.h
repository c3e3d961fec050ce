#pragma once
// One player's portrait frame in the turn-order strip: the suspect's
// portrait, the player's name on a banner in the player's colour, the
// active-player look, the reply indicator of the current suggestion, the key
// token counter of Variant mode, the greyed-out portrait of a player who is
// out, the location chosen for a viri card, a card revealed for a viri card
// and a small fan of placeholders that dealt cards fly to.
//
// Selection mode (the strip asks the local player to pick another player):
// the frames glow, show a bobbing arrow, light up green under the pointer,
// and a click sends the frame's player id through the input dispatcher the
// strip gave. The frames of one strip learn of each other's clicks and
// hovers through two events shared by all frames (OnAvatarSelected,
// OnAvatarHovered), which a frame joins only while in selection mode.
//
// Parts are wired by the template that builds the frame (SetParts); any of
// them may be missing, and the frame works with what it has.

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/events/InputEventDispatcher.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardSet.h"
#include "views/base/BaseView.h"

namespace Engine {
class Material;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::Data {
class PlayerData;
}
namespace Vesko::UI {
class Banner;
class VeskoHover;
}  // namespace Vesko::UI

namespace Vesko::View {

class ICurveLayout;
class KeyQuestionIndicator;
class ReplyIndicator;

class AvatarFrameView : public Engine::Cloneable<AvatarFrameView, BaseView>,
                        public Engine::UI::IPointerClickHandler,
                        public Engine::UI::IPointerEnterHandler,
                        public Engine::UI::IPointerExitHandler {
public:
  static constexpr const char* kLogChannel = "AvatarFrameView";
  static constexpr const char* kClickSound = "SFX_ButtonPress";
  static constexpr const char* kAvatarVariation = "Avatar";
  static constexpr const char* kAvatarContextTag = "ingame";
  static constexpr const char* kGreyscaleProperty = "_Greyscale";
  // The glow of the hovered frame, "#60FF67".
  static constexpr Engine::Color kHoveredGlowColor{0x60 / 255.0f, 1.0f, 0x67 / 255.0f, 1.0f};
  // The arrow bobs from 15 below to 25 above its template position.
  static constexpr float kArrowRangeBelow = 15.0f;
  static constexpr float kArrowRangeAbove = 25.0f;
  // The dealt-card fan: placeholder size, and the spacing of a full fan
  // (reached at kFullFanCards cards; fewer cards overlap less).
  static constexpr float kFanSlotWidth = 70.0f;
  static constexpr float kFanSlotHeight = 100.0f;
  static constexpr float kFullFanSpacing = -35.0f;
  static constexpr int kFullFanCards = 6;
  // The portrait, name, frame and ornament tint of an inactive frame, and
  // the factors of the name banner's colour.
  static constexpr float kInactiveTint = 0.5f;
  static constexpr float kActiveBannerFactor = 2.0f;
  static constexpr float kInactiveBannerFactor = 0.5f;

  using PlayerDispatcher = Events::Input::InputEventDispatcher<std::string>;

  struct Parts {
    Engine::UI::RectTransform* content = nullptr;
    Engine::UI::Image* playerAvatar = nullptr;
    UI::Banner* playerNameBanner = nullptr;
    ReplyIndicator* replyIndicator = nullptr;
    KeyQuestionIndicator* keyQuestionIndicator = nullptr;
    Engine::SceneObject* playerHighlightScenode = nullptr;
    Engine::UI::Image* playerHighlight = nullptr;
    Engine::UI::Image* selectionEnabledArrow = nullptr;
    Engine::SceneObject* selectionEnabledArrowScenode = nullptr;
    Engine::SceneObject* selectionEnabledArrowHighlightedScenode = nullptr;
    Engine::UI::RectTransform* arrowWrapper = nullptr;
    Engine::SceneObject* arrowWrapperScenode = nullptr;
    Engine::UI::Image* frame = nullptr;
    // The frame picture's own colour, which the active and inactive tints
    // darken (white: the tint alone).
    Engine::Color frameColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::UI::Image* ornament = nullptr;
    Engine::UI::TextLabel* viriCardChosenLocation = nullptr;
    Engine::SceneObject* viriCardChosenLocationScenode = nullptr;
    // A component implementing ICurveLayout (optional).
    ICurveLayout* cardHandLayout = nullptr;
    Engine::UI::Image* platformImage = nullptr;
    Engine::Transform* viriCardRevealedCardContainer = nullptr;
    // The portrait's material; each frame draws with its own copy (none:
    // a copy of the portrait's material).
    std::shared_ptr<Engine::Material> avatarMaterial;
    UI::VeskoHover* veskoHover = nullptr;
  };

  // Shared by every frame: a click on a frame, and the pointer entering
  // (true) or leaving (false) one. Frames in selection mode listen.
  static Engine::Event<AvatarFrameView*>& OnAvatarSelected();
  static Engine::Event<AvatarFrameView*, bool>& OnAvatarHovered();

  AvatarFrameView() = default;
  AvatarFrameView(const AvatarFrameView& other);

  void SetParts(const Parts& parts);
  // The card fan alone (a component implementing ICurveLayout), for a
  // template that adds its fan after the frame's other parts.
  void SetCardHandLayout(ICurveLayout* layout);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  // Fills the frame for the seat: portrait, name banner, key token counter
  // (hidden; in Variant with the seat's token count, and left as it is while
  // a saved game replays away from the shared local-play screen), reply
  // hidden, one fan placeholder per hand card, platform icon hidden.
  void Setup(const std::shared_ptr<Data::PlayerData>& player);
  const std::shared_ptr<Data::PlayerData>& GamePlayer() const { return m_GamePlayer; }
  // Empty before Setup.
  std::string PlayerId() const;
  // Raised with the player id when this frame is selected (null: none).
  void SetOnClickAction(PlayerDispatcher* dispatcher) { m_OnClickAction = dispatcher; }

  // [SECTION] Operations of the steps and the strip
  // Key token counter shown active or dimmed; the name banner's colour is
  // the player's colour times 2 (active) or 0.5, and the name, ornament,
  // frame and portrait are tinted (c, c, c, 1), c = 1 (active) or 0.5.
  void FEEDBACK_SetAvatarActive(bool active);
  bool AvatarActive() const { return m_AvatarActive; }
  void FEEDBACK_SetContentAnchoredPosition(const Engine::Vector2& position);
  Engine::Vector2 ContentAnchoredPosition() const;
  void FEEDBACK_ShowReply(bool replied);
  void FEEDBACK_HideReply();
  void FEEDBACK_SetKeyQuestionSetVisible(bool visible);
  void FEEDBACK_SetKeyQuestionValue(int value);
  // "_Greyscale" 1 on the frame's own portrait material; never reverted.
  void FEEDBACK_SetPlayerOut();
  bool PlayerOut() const;
  void Feedback_ShowViriCardChosenLocation(const std::string& text);
  void Feedback_HideViriCardChosenLocation();
  // Hides the cross-play platform icon.
  void UpdateCrossPlayIndicator();
  // Selection mode on or off.
  void FEEDBACK_SetHighlightPulsatingState(bool on);
  bool SelectionMode() const { return m_SelectionMode; }
  // The idle glow's alpha, only while neither hovered nor selected.
  void UpdateHighlightAlpha(float alpha);
  // The arrow at lerp(lowest, highest, clamp01(t)).
  void UpdateArrowHeight(float t);
  Engine::Vector3 GetKeyQuestionLocation() const;
  Engine::Transform* GetKeyQuestionTransform() const;
  // The i-th placeholder of the card fan; null without a fan or slot.
  Engine::UI::RectTransform* GetTargetForDealtCard(int index) const;
  // The base flag, then the hover look is refreshed.
  void SetInteractable(bool interactable) override;

  bool Hovered() const { return m_Hovered; }
  bool Selected() const { return m_Selected; }
  Engine::Vector2 MinimumArrowPosition() const { return m_MinimumPosition; }
  Engine::Vector2 MaximumArrowPosition() const { return m_MaximumPosition; }
  Engine::Material* AvatarMaterial() const { return m_AvatarMaterialCopy.get(); }
  ICurveLayout* CardHandLayout() const;
  Engine::Transform* ViriCardRevealedCardContainer() const;

  // [SECTION] Pointer and shared events
  // Any click plays the button sound and raises OnAvatarSelected; only
  // frames in selection mode act on it.
  void Click();
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;
  void AvatarFrameSelected(AvatarFrameView* frame);
  void AvatarFrameHovered(AvatarFrameView* frame, bool hovered);

  // [SECTION] Step-building handlers (no step for another player's id)
  Feedback::FeedbackPtr ChangeCoinsCounterValue(const std::string& playerId, int value);
  Feedback::FeedbackPtr ConstructShowViriCardChosenLocation(const std::string& playerId, const std::string& text);
  Feedback::FeedbackPtr ConstructHideViriCardChosenLocation(const std::string& playerId);
  Feedback::FeedbackPtr _ConstructUpdateCrossPlayIndicator(const std::string& playerId);
  // Creates the card widget now, in the revealed-card container, with the
  // player's card back; returns the step that shows it.
  Feedback::FeedbackPtr _OnViriCardRevealedCard(const std::string& playerId, const Data::GameCardSet& cards);
  // The step that disposes of the first revealed card; none without one.
  Feedback::FeedbackPtr HideCardsShownForViriCard();

private:
  bool _IsThisPlayer(const std::string& playerId) const;
  void _SetupKeyQuestionIndicator();
  void _SetupCardFan();
  void _RefreshHoverLook();
  void _ResetHighlight();
  void _JoinSharedEvents(bool join);

  Engine::Ref<Engine::UI::RectTransform> m_ContentRectTransform;
  Engine::Ref<Engine::UI::Image> m_PlayerAvatar;
  Engine::Ref<UI::Banner> m_PlayerNameBanner;
  Engine::Ref<ReplyIndicator> m_ReplyIndicator;
  Engine::Ref<KeyQuestionIndicator> m_KeyQuestionIndicator;
  Engine::Ref<Engine::SceneObject> m_PlayerHighlightScenode;
  Engine::Ref<Engine::UI::Image> m_PlayerHighlight;
  Engine::Ref<Engine::UI::Image> m_SelectionEnabledArrow;
  Engine::Ref<Engine::SceneObject> m_SelectionEnabledArrowScenode;
  Engine::Ref<Engine::SceneObject> m_SelectionEnabledArrowHighlightedScenode;
  Engine::Ref<Engine::UI::RectTransform> m_ArrowWrapper;
  Engine::Ref<Engine::SceneObject> m_ArrowWrapperScenode;
  Engine::Ref<Engine::UI::Image> m_Frame;
  Engine::Color m_FrameColor{1.0f, 1.0f, 1.0f, 1.0f};
  Engine::Ref<Engine::UI::Image> m_Ornament;
  Engine::Ref<Engine::UI::TextLabel> m_ViriCardChosenLocation;
  Engine::Ref<Engine::SceneObject> m_ViriCardChosenLocationScenode;
  Engine::Ref<ICurveLayout> m_CardHandLayout;
  Engine::Ref<Engine::UI::Image> m_PlatformImage;
  Engine::Ref<Engine::Transform> m_ViriCardRevealedCardContainer;
  std::shared_ptr<Engine::Material> m_AvatarMaterial;
  Engine::Ref<UI::VeskoHover> m_VeskoHover;

  std::shared_ptr<Engine::Material> m_AvatarMaterialCopy;
  std::shared_ptr<Data::PlayerData> m_GamePlayer;
  PlayerDispatcher* m_OnClickAction = nullptr;
  Engine::Color m_BannerBaseColor{1.0f, 1.0f, 1.0f, 1.0f};
  // The name's ink before the active tint: ivory on a dark seat colour,
  // near-black on a light one, so every seat's name stays legible.
  Engine::Vector2 m_MinimumPosition{0.0f, 0.0f};
  Engine::Vector2 m_MaximumPosition{0.0f, 0.0f};
  bool m_Hovered = false;
  bool m_Selected = false;
  bool m_SelectionMode = false;
  bool m_AvatarActive = true;
};

}  // namespace Vesko::View
