#pragma once
// The viri-card deck of the Viri Cards mode at the set-up: one widget per
// card of the match's deck slides in, turns over, is shuffled by pair swaps
// (offset 15) and slides out below with a back-swing, then all are hidden.
// The widgets are made when the deck's shuffle is presented and disposed of
// at the set-up end.

#include <vector>

#include "engine/scene/Ref.h"
#include "views/match/setup/GameModeSetupView.h"

namespace Engine {
class Transform;
}
namespace Vesko::View {
class IViriCardViewMaker;
}

namespace Vesko::UI {

class ViriCardsGameModeSetupView : public Engine::Cloneable<ViriCardsGameModeSetupView, View::GameModeSetupView> {
public:
  static constexpr float kSwapOffset = 15.0f;
  static constexpr float kStepWait = 0.35f;
  static constexpr const char* kWooshSound = "SFX_CardWoosh";

  ViriCardsGameModeSetupView() = default;
  ViriCardsGameModeSetupView(const ViriCardsGameModeSetupView& other);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  Feedback::FeedbackPtr _OnViriCardsShuffle();

  // The live widgets' views.
  std::vector<View::BaseView*> ViriCardViews() const;

  // [SECTION] Settings (content of the presenter's scene)
  Engine::Ref<Engine::Transform> m_ViriCardsContainer;
  Engine::Ref<Engine::Transform> m_HideTopLocator;
  Engine::Ref<Engine::Transform> m_ShowLocator;
  Engine::Ref<Engine::Transform> m_HideBottomLocator;
  // Makes the widgets; not owned, outlives the view.
  View::IViriCardViewMaker* m_ViriCardViewMaker = nullptr;

protected:
  Feedback::FeedbackPtr _OnGameSetupEnd() override;
  Feedback::FeedbackPtr _OnGameSetupStart() override;

private:
  std::vector<Engine::Ref<View::BaseView>> m_ViriCardViews;
};

}  // namespace Vesko::UI
