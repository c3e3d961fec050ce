#pragma once
// The main screen's background behind the post-game screens of a local-play
// match: the theme's blurred front-end picture, loaded at Init and shown
// (for good) by ShowScoreSpectatorBackgroundDispatcher. Outside local play
// it loads and listens to nothing.

#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Engine::UI {
class Image;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}

namespace Vesko::View {

class LocalPlayPostGameAnalysisBackgroundView
    : public Engine::Cloneable<LocalPlayPostGameAnalysisBackgroundView, BaseView> {
public:
  static constexpr const char* kContextTag = "ingame";

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  void SetBackground(Engine::UI::Image* image);
  Feedback::FeedbackPtr _OnShowBackground();

private:
  Engine::Ref<Engine::UI::Image> m_Background;
  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
};

}  // namespace Vesko::View
