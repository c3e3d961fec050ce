#pragma once
// The room title shown when a suggestion starts in a room: the localised
// room name over two lines that grow out from it, faded in with the
// title's sound (only when this device presents the current player as a
// human) and faded out again by the exit event. It also owns the room's
// intro card, the card widget that the suggestion preview then flies into
// its room slot and disposes of.

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardId.h"
#include "views/base/BaseView.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class CanvasGroup;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::View {

class SuggestionCardView;

class RoomIntroView : public Engine::Cloneable<RoomIntroView, BaseView> {
public:
  static constexpr const char* kTitleSound = "SFX_CardWoosh";
  static constexpr float kLineWidth = 400.0f;
  static constexpr float kInDuration = 1.0f;
  static constexpr float kOutDuration = 0.5f;
  static constexpr const char* kLogChannel = "RoomIntroView";

  RoomIntroView() = default;
  RoomIntroView(const RoomIntroView& other);

  void SetParts(Engine::UI::CanvasGroup* canvasGroup, Engine::UI::TextLabel* roomNameLabel,
                Engine::UI::RectTransform* lineRightSection, Engine::UI::RectTransform* lineLeftSection,
                Engine::Transform* cardTargetLocator);
  // Where the room's intro card is shown.
  Engine::Transform* CardTargetLocator() const;
  // The local position the room's intro card starts from, below the
  // visible area: (0, -h, 0) with h the screen height over 1.5 times the
  // canvas scale factor (a factor that is not positive counts as 1).
  static Engine::Vector3 IntroCardStartPosition(int screenHeight, float scaleFactor);
  // The same for this screen and the current canvas scale factor.
  static Engine::Vector3 IntroCardStartPosition();

  // The room's intro card. With the empty id, the last card made, when there
  // is one. Otherwise a new card widget under this view's parent, set up
  // with the room's deck card and the local player's card back, visible at
  // once and placed at IntroCardStartPosition(); null (logged) without a
  // match, a parent or a card widget template.
  SuggestionCardView* FEEDBACK_GetRoomIntroCardView(Data::GameCardId roomCardId);
  // The last intro card made; null once it was disposed of.
  SuggestionCardView* RoomIntroCard() const;

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  Feedback::FeedbackPtr _OnShowRoomIntro(const std::string& localizedRoomName);
  Feedback::FeedbackPtr _OnExitRoomIntro();

private:
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Engine::UI::TextLabel> m_RoomNameLabel;
  Engine::Ref<Engine::UI::RectTransform> m_LineRightSectionTransform;
  Engine::Ref<Engine::UI::RectTransform> m_LineLeftSectionTrasnsform;
  Engine::Ref<Engine::Transform> m_CardTargetLocator;
  Engine::Ref<SuggestionCardView> m_RoomIntroCard;
};

}  // namespace Vesko::View
