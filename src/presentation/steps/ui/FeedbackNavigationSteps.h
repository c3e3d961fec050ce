#pragma once
// Gamepad navigation steps: linking a view's navigable elements when the
// step starts, and the case-file entry's navigables update, which has
// nothing left to do (kept so that the sequences that queue it still build).
// Both are finished at once.

#include "game/feedback/Feedback.h"

namespace Vesko {
class CaseFileEntry;
}

namespace Vesko::UI::Input {
class INavigable;
class INavigableProvider;
}  // namespace Vesko::UI::Input

namespace Vesko::Feedback {

// The provider must outlive the step; a null one does nothing.
class FeedbackNavigableProviderSetupNavigation : public Feedback {
public:
  explicit FeedbackNavigableProviderSetupNavigation(UI::Input::INavigableProvider* provider) : m_Provider(provider) {}
  void OnStart() override;

private:
  UI::Input::INavigableProvider* m_Provider;
};

class FeedbackTriggerUpdateNavigables : public Feedback {
public:
  FeedbackTriggerUpdateNavigables(CaseFileEntry* entry, UI::Input::INavigable* newCurrentNavigable)
      : m_CaseFileEntry(entry), m_Navigable(newCurrentNavigable) {}

private:
  [[maybe_unused]] CaseFileEntry* m_CaseFileEntry;
  [[maybe_unused]] UI::Input::INavigable* m_Navigable;
};

}  // namespace Vesko::Feedback
