#pragma once
// The banner that announces whose turn begins: the suspect's default pose
// sliding in, the suspect's name on one banner and "<player>'s turn" on the
// other; shown, held and hidden again by one step sequence, with a soft
// rumble on the device whose player's turn it is.

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI
namespace Vesko::UI {
class Banner;
}

namespace Vesko::View {

class ViriSheetModeLayoutAdjuster;

class StartTurnView : public Engine::Cloneable<StartTurnView, BaseView> {
public:
  static constexpr const char* kLogChannel = "StartTurnView";
  static constexpr const char* kPlayerTurnTerm = "GeneralInGame/Text/PlayerTurn";
  static constexpr const char* kPoseContextTag = "turn";

  StartTurnView() = default;
  StartTurnView(const StartTurnView& other);

  void SetParts(Engine::UI::Image* avatarImage, Engine::UI::RectTransform* avatarRectTransform,
                UI::Banner* characterNameBanner, UI::Banner* infoBanner,
                ViriSheetModeLayoutAdjuster* layoutAdjuster = nullptr);
  ViriSheetModeLayoutAdjuster* LayoutAdjuster() const;

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  Feedback::FeedbackPtr _ShowPlayerStartTurn(const std::string& playerId);
  // Hidden parts at the start position, then: show, in, wait, out, hide.
  Feedback::FeedbackPtr CreateBannerFeedback();
  // Fading in (start alpha below the end one) the banners fade over the
  // whole duration with ease-in, fading out over half of it with ease-out.
  Feedback::FeedbackPtr CreatingElementsTransitionFeedback(const Engine::Vector2& startAvatarPosition,
                                                           const Engine::Vector2& endAvatarPosition, float startAlpha,
                                                           float endAlpha, float startCharacterBannerWidth,
                                                           float endCharacterBannerWidth, float startInfoBannerWidth,
                                                           float endInfoBannerWidth);

private:
  void _SetUpBanners(const std::string& playerId);

  Engine::Ref<Engine::UI::Image> m_NextPlayerAvatarImage;
  Engine::Ref<Engine::UI::RectTransform> m_NextPlayerAvatarRectTransform;
  Engine::Ref<UI::Banner> m_CharacterNameBanner;
  Engine::Ref<UI::Banner> m_InfoBanner;
  // Moves the banners as the viri sheet changes mode; initialised and
  // cleaned up with the view.
  Engine::Ref<ViriSheetModeLayoutAdjuster> m_ViriSheetModeLayoutAdjuster;
};

}  // namespace Vesko::View
