/*
 * Forwards the start of the step to the provider's navigation setup, if there is one.
 */
#include "presentation/steps/ui/FeedbackNavigationSteps.h"

#include "ui/navigation/INavigableProvider.h"

namespace Vesko::Feedback {

void FeedbackNavigableProviderSetupNavigation::OnStart() {
  if (m_Provider) m_Provider->SetupNavigation();
}

}  // namespace Vesko::Feedback
