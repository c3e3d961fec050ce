#pragma once
// The overlay that announces the turn order at the game start: a banner
// over a spinning revolver while the first player is drawn, then the first
// player's portrait sliding in beside a widening banner that names them,
// and out again. Hidden outside those two presentations.

#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Engine::UI {
class Image;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::UI {
class Banner;
}

namespace Vesko::View {

class LoadingRevolverIndicator;

class PlayerOrderDeterminationView : public Engine::Cloneable<PlayerOrderDeterminationView, BaseView> {
public:
  static constexpr const char* kTurnOrderTerm = "GeneralInGame/Text/TurnOrder";
  static constexpr const char* kPlaysFirstTerm = "GeneralInGame/Text/PlayerPlaysFirst";
  static constexpr const char* kAvatarVariation = "Avatar";
  static constexpr const char* kAvatarContextTag = "ingame";
  static constexpr float kPickFadeInDuration = 0.35f;
  static constexpr float kPickFadeOutDuration = 0.15f;

  struct Parts {
    Engine::UI::Image* playerAvatar = nullptr;
    UI::Banner* infoBanner = nullptr;
    UI::Banner* choosingFirstPlayerBanner = nullptr;
    LoadingRevolverIndicator* revolverIndicator = nullptr;
  };

  PlayerOrderDeterminationView() = default;
  PlayerOrderDeterminationView(const PlayerOrderDeterminationView& other);

  void SetParts(const Parts& parts);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  Feedback::FeedbackPtr _OnFirstPlayerPick();
  Feedback::FeedbackPtr _OnShowStartGame(std::string firstPlayerId);

private:
  // The portrait between the start and end x on the banner's line, the
  // banner's width and fade, and the portrait's fade, together.
  Feedback::FeedbackPtr _Transition(bool in, float y) const;

  Engine::Ref<Engine::UI::Image> m_PlayerAvatar;
  Engine::Ref<UI::Banner> m_InfoBanner;
  Engine::Ref<UI::Banner> m_ChoosingFirstPlayerBanner;
  Engine::Ref<LoadingRevolverIndicator> m_RevolverIndicator;
  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
};

}  // namespace Vesko::View
