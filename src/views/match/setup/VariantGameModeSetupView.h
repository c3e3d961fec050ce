#pragma once
// The key tokens of the Variant mode at the set-up: one token per seat
// slides in, spreads onto a curve and travels to its seat's avatar frame,
// where the frame's own token pops in. The tokens and their curve slots are
// made at the set-up start and released at its end.

#include <vector>

#include "engine/scene/Ref.h"
#include "views/match/setup/GameModeSetupView.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class RectTransform;
}

namespace Vesko::View {
class AvatarFrameView;
class ICurveLayout;
}  // namespace Vesko::View

namespace Vesko::UI {

class VariantGameModeSetupView : public Engine::Cloneable<VariantGameModeSetupView, View::GameModeSetupView> {
public:
  // The curve slot of a token.
  static constexpr float kSlotWidth = 150.0f;
  static constexpr float kSlotHeight = 100.0f;
  static constexpr float kStepWait = 0.2f;
  static constexpr const char* kWooshSound = "SFX_KeyWoosh";

  VariantGameModeSetupView() = default;
  VariantGameModeSetupView(const VariantGameModeSetupView& other);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  Feedback::FeedbackPtr _OnKeyTokenAward();

  // One per seat, in seat order.
  std::vector<Engine::SceneObject*> Tokens() const;
  const std::vector<Engine::Ref<Engine::UI::RectTransform>>& TokenLocators() const { return m_TokenLocators; }

  // [SECTION] Settings (content of the presenter's scene)
  Engine::Ref<Engine::SceneObject> m_KeyTokenPrefab;
  Engine::Ref<Engine::Transform> m_TokenContainer;
  Engine::Ref<Engine::Transform> m_ShowLocator;
  Engine::Ref<Engine::Transform> m_HideLocator;
  Engine::Ref<View::ICurveLayout> m_CurveLayout;
  // The avatar frames of the turn-order strip, one per seat in seat order.
  std::vector<Engine::Ref<View::AvatarFrameView>> m_AvatarFrameViews;

protected:
  Feedback::FeedbackPtr _OnGameSetupEnd() override;
  Feedback::FeedbackPtr _OnGameSetupStart() override;

private:
  std::vector<Engine::Ref<Engine::SceneObject>> m_Tokens;
  std::vector<Engine::Ref<Engine::UI::RectTransform>> m_TokenLocators;
};

}  // namespace Vesko::UI
