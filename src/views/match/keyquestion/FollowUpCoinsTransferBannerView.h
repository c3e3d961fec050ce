#pragma once
// The banner of a follow-up question's coin transfer: the paying seat's
// suspect and the receiving seat's in their poses, with a card shown back
// up in the receiving seat's card back, on a strip that widens in while
// the contents fade in, and narrows out while they fade out.

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Vesko::View {

class IInformationBannerView;
class SuggestionCardView;

class FollowUpCoinsTransferBannerView : public Engine::Cloneable<FollowUpCoinsTransferBannerView, BaseView> {
public:
  static constexpr const char* kLogChannel = "FollowUpCoinsTransferBannerView";
  static constexpr const char* kPoseContextTag = "turn";
  static constexpr float kShowSeconds = 0.4f;
  static constexpr float kHideFadeSeconds = 0.2f;

  FollowUpCoinsTransferBannerView() = default;
  FollowUpCoinsTransferBannerView(const FollowUpCoinsTransferBannerView& other);

  void SetParts(IInformationBannerView* banner, Engine::UI::CanvasGroup* elements, Engine::UI::Image* activePlayer,
                Engine::UI::Image* passivePlayer, SuggestionCardView* cardView);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  Feedback::FeedbackPtr CreateShowFeedback(const std::string& activePlayer, const std::string& targetPlayer);
  Feedback::FeedbackPtr CreateHideFeedback();
  // The seat's suspect in its default pose, at its own size.
  void AssignPlayerPoseSpriteToImage(const std::string& playerId, Engine::UI::Image* targetSprite) const;

private:
  Engine::Ref<IInformationBannerView> m_BannerView;
  Engine::Ref<Engine::UI::CanvasGroup> m_ElementsCanvasGroup;
  Engine::Ref<Engine::UI::Image> m_ActivePlayer;
  Engine::Ref<Engine::UI::Image> m_PassivePlayer;
  Engine::Ref<SuggestionCardView> m_CardView;
  Logic::GameContext* m_Subscribed = nullptr;
};

}  // namespace Vesko::View
