/*
 * Resizes a hint's panel when the viri sheet changes mode. Two subscriptions lead to the same
 * width choice: the match's handler returns the tween to its dispatcher, while the local handler
 * queues it on the message's own controller, which Update drives. SetupEventBinding makes both
 * subscriptions and _Unbind ends them.
 */
#include "frontend/tutorials/FTUECompanionMessages.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/GameContext.h"
#include "presentation/steps/common/FeedbackTween.h"
#include "ui/utils/ScreenUtils.h"

namespace Vesko {

namespace {

// The message's width from its width at the start to a target, linear.
class FeedbackFTUEWidth final : public Feedback::Common::FeedbackTween {
public:
  FeedbackFTUEWidth(Engine::UI::RectTransform* rect, float to, float duration)
      : FeedbackTween(duration, ::Vesko::Feedback::EEasing::None), m_Rect(rect), m_To(to) {}

private:
  void _ApplyStart() override {
    // Read when the tween starts, not when it is made, so a tween that waited in a queue continues
    // from the width the previous one left.
    if (auto* rect = m_Rect.get()) m_From = rect->sizeDelta().x;
  }
  // From 1100 to 880 at progress 0.5 this gives 1100 + (880 - 1100) * 0.5 = 990.
  void _ApplyProgress(float progress) override { _Set(m_From + (m_To - m_From) * progress); }
  void _ApplyEnd() override { _Set(m_To); }
  void _Set(float width) {
    // Only the width changes; the height is kept. If the panel has gone the tween still runs its
    // time without effect.
    if (auto* rect = m_Rect.get()) rect->SetSizeDelta({width, rect->sizeDelta().y});
  }
  Engine::Ref<Engine::UI::RectTransform> m_Rect;
  float m_From = 0.0f;
  float m_To;
};

// Null when the root, its "Panel" child or the child's transform is absent; CurrentWidth then
// answers 0.
Engine::UI::RectTransform* Panel(const Engine::SceneObject* root) {
  Engine::SceneObject* panel = root ? root->FindChild("Panel") : nullptr;
  return panel ? panel->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

}  // namespace

FTUECompanionSuggestionMessage::~FTUECompanionSuggestionMessage() { _Unbind(); }

std::optional<float> FTUECompanionSuggestionMessage::TargetWidth(View::EViriSheetMode mode, float aspect) {
  // The margin of 0.01 treats screens just under 7:3 (about 2.333) as wide: 2.33 is 0.003 short
  // and gets no width, while 16:9 (about 1.778) is 0.556 short and gets one.
  if (kWideAspect - aspect <= 0.01f) return std::nullopt;
  return mode == View::EViriSheetMode::Edit ? kEditWidth : kOtherWidth;
}

float FTUECompanionSuggestionMessage::CurrentWidth() const {
  const Engine::UI::RectTransform* rect = Panel(sceneObject());
  return rect ? rect->sizeDelta().x : 0.0f;
}

// Clearing the pointers makes a second call harmless. They are not owned and the destructor uses
// them too, so the dispatchers must outlive the message unless it was unbound first.
void FTUECompanionSuggestionMessage::_Unbind() {
  if (m_Registry)
    m_Registry->ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher
        .Unsubscribe<&FTUECompanionSuggestionMessage::OnViriSheetModeChanged>(this);
  if (m_Local)
    m_Local->LocalInputEventDispatchers.ViriSheetModeChangeDispatcher
        .Unsubscribe<&FTUECompanionSuggestionMessage::OnLocalViriSheetModeChanged>(this);
  m_Registry = nullptr;
  m_Local = nullptr;
}

void FTUECompanionSuggestionMessage::SetupEventBinding(bool bind) {
  // Dropping the old subscriptions first keeps a repeated bind from handling each change twice.
  _Unbind();
  if (!bind || !m_GameContext) return;
  // A new binding starts with an empty queue. Unbinding keeps the controller, so Update goes on
  // driving a tween that is already queued.
  m_FeedbackController = std::make_shared<Feedback::FeedbackController>();
  m_Registry = m_GameContext->GetEventDispatcher();
  if (m_Registry)
    m_Registry->ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher
        .Subscribe<&FTUECompanionSuggestionMessage::OnViriSheetModeChanged>(this);
  LocalDataSystemLogic* notes = m_GameContext->GetLocalDataSystemLogic();
  m_Local = notes ? &notes->EventDispatchersRegistry() : nullptr;
  if (m_Local)
    m_Local->LocalInputEventDispatchers.ViriSheetModeChangeDispatcher
        .Subscribe<&FTUECompanionSuggestionMessage::OnLocalViriSheetModeChanged>(this);
}

std::shared_ptr<Feedback::IFeedback> FTUECompanionSuggestionMessage::OnViriSheetModeChanged(View::EViriSheetMode mode) {
  const std::optional<float> width = TargetWidth(mode, Utils::ScreenUtils::GetCurrentScreenAspectRatio());
  if (!width) return std::make_shared<Feedback::ParallelFeedback>();
  return std::make_shared<FeedbackFTUEWidth>(Panel(sceneObject()), *width, kTweenSeconds);
}

void FTUECompanionSuggestionMessage::OnLocalViriSheetModeChanged(View::EViriSheetMode mode, bool /*unused*/) {
  // This event takes no feedback back from its handler, so the step has to be queued here to be
  // played.
  if (m_FeedbackController) m_FeedbackController->Add(OnViriSheetModeChanged(mode));
}

void FTUECompanionSuggestionMessage::Update() {
  FTUEMsgInGame::Update();
  if (m_FeedbackController) m_FeedbackController->OnUpdate();
}

}  // namespace Vesko
