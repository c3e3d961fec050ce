#pragma once
// Moves the in-game layout's viri-sheet container anchor from where it is at
// the step's start to the anchor of a mode over a duration (linear, by frame
// time), finishing once more than the duration has passed; lands on the
// mode's anchor in its end.
//
// The mode's anchor comes from the viri-sheet settings (Hide: HideAnchor;
// Overview and Compare: OverviewAnchor; Edit: EditAnchor; any other mode 0).
// For Overview, Compare and Edit the layout's own anchor of that mode wins
// when it is set (0 or more), unless the step uses the reference anchors.

#include "engine/scene/Ref.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/Feedback.h"

namespace Vesko::View {
class IIngameLayout;
}

namespace Vesko::Feedback {

class FeedbackLayoutChangeViriSheetMode : public Feedback {
public:
  FeedbackLayoutChangeViriSheetMode(View::IIngameLayout* layout, View::EViriSheetMode newMode, float duration,
                                    bool useReferenceAnchors);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override;

  // The anchor chosen at the start.
  float NewAnchor() const { return m_NewAnchor; }

private:
  Engine::Ref<View::IIngameLayout> m_Layout;
  View::EViriSheetMode m_NewMode;
  float m_Duration;
  bool m_UseReferenceAnchors;
  float m_PreviousAnchor = 0.0f;
  float m_NewAnchor = 0.0f;
  float m_Elapsed = 0.0f;
};

}  // namespace Vesko::Feedback
