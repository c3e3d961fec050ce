/*
 * Slides the sheet's container to the anchor that belongs to a mode. OnStart picks both ends of
 * the move, OnUpdate blends between them by elapsed frame time, and OnEnd writes the chosen
 * anchor, so both depend on OnStart having run.
 */
#include "views/steps/virisheet/FeedbackLayoutChangeViriSheetMode.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ViriSheetFeedbackSettings.h"
#include "views/steps/virisheet/TimedStepProgress.h"
#include "views/layout/IIngameLayout.h"

namespace Vesko::Feedback {

using View::EViriSheetMode;

FeedbackLayoutChangeViriSheetMode::FeedbackLayoutChangeViriSheetMode(View::IIngameLayout* layout,
                                                                     EViriSheetMode newMode, float duration,
                                                                     bool useReferenceAnchors)
    : m_Layout(layout), m_NewMode(newMode), m_Duration(duration), m_UseReferenceAnchors(useReferenceAnchors) {}

void FeedbackLayoutChangeViriSheetMode::OnStart() {
  m_Elapsed = 0.0f;
  View::IIngameLayout* layout = m_Layout.get();
  if (!layout) return;
  // Read at the start and not when the step is built, so the move begins wherever the container
  // stands by then.
  m_PreviousAnchor = layout->GetViriSheetContainerAnchor();
  const auto settings =
      Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings::ViriSheetFeedbackSettings>();
  // A negative anchor of the layout's own counts as unset.
  const auto own = [this](float layoutAnchor, float settingsAnchor) {
    // With a settings anchor of 0.5, a layout anchor of 0.3 gives 0.3 and one of -1 gives 0.5; 0
    // counts as set. With reference anchors on, the result is 0.5 in each case.
    return !m_UseReferenceAnchors && layoutAnchor >= 0.0f ? layoutAnchor : settingsAnchor;
  };
  switch (m_NewMode) {
    case EViriSheetMode::Hide:
      // Hide takes the settings value whatever m_UseReferenceAnchors says.
      m_NewAnchor = settings->HideAnchor;
      break;
    case EViriSheetMode::Overview:
    case EViriSheetMode::Compare:
      m_NewAnchor = own(layout->GetOverviewViriSheetAnchor(), settings->OverviewAnchor);
      break;
    case EViriSheetMode::Edit:
      m_NewAnchor = own(layout->GetEditViriSheetAnchor(), settings->EditAnchor);
      break;
    default:
      m_NewAnchor = 0.0f;
      break;
  }
}

void FeedbackLayoutChangeViriSheetMode::OnUpdate() {
  m_Elapsed += Engine::Time::deltaTime();
  if (View::IIngameLayout* layout = m_Layout.get())
    layout->SetViriSheetAnchor(
        Engine::Mathf::Lerp(m_PreviousAnchor, m_NewAnchor, ClampedProgress(m_Elapsed, m_Duration)));
}

void FeedbackLayoutChangeViriSheetMode::OnEnd() {
  // Before OnStart m_NewAnchor is still 0, and that is what would be written.
  if (View::IIngameLayout* layout = m_Layout.get()) layout->SetViriSheetAnchor(m_NewAnchor);
}

// The strict comparison means a zero duration still needs an update with some frame time.
bool FeedbackLayoutChangeViriSheetMode::IsFinished() { return m_Elapsed > m_Duration; }

}  // namespace Vesko::Feedback
