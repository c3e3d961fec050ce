#pragma once
// A render studio's suspect model (see RenderStudioObjectView.h).

#include <string>

#include "ui/renderstudio/RenderStudioObjectView.h"
#include "ui/utils/ERenderOrder.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::UI {

class RenderStudioSuspectView : public RenderStudioObjectView {
public:
  // Once, after the studio is instantiated.
  virtual void Init() = 0;
  // The suspect's model from the content database.
  virtual void LoadModel(const DataStore::VeskoDataStore& dataStore, const std::string& suspectId) = 0;
  // No suspect: the studio's empty state.
  virtual void ShowEmpty() = 0;
  // Where the studio camera goes in the UI camera's stack.
  virtual void SetStudioRenderOrder(ERenderOrder renderOrder) = 0;

protected:
  RenderStudioSuspectView() = default;
  RenderStudioSuspectView(const RenderStudioSuspectView&) = default;
};

}  // namespace Vesko::UI
