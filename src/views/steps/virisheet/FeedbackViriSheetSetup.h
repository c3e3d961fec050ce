#pragma once
// Sets the viri sheet up for its owner, in its end, while the view exists:
// the older view is set up and put in its default mode, the current one is
// fully set up (for a loaded game when load is set).

#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Vesko::View {
class IViriSheetView;
class IViriSheetViewOld;
}  // namespace Vesko::View

namespace Vesko::Feedback {

class FeedbackViriSheetSetup : public Feedback {
public:
  FeedbackViriSheetSetup(View::IViriSheetViewOld* view, std::string ownerId, bool load);
  FeedbackViriSheetSetup(View::IViriSheetView* view, std::string ownerId, bool load);

  void OnEnd() override;

private:
  Engine::Ref<View::IViriSheetViewOld> m_ViewOld;
  Engine::Ref<View::IViriSheetView> m_View;
  std::string m_OwnerId;
  bool m_Load;
};

}  // namespace Vesko::Feedback
