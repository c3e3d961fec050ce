#pragma once
// A render studio's player token (see RenderStudioObjectView.h).

#include <string>

#include "engine/render/TextureRef.h"
#include "engine/runtime/Event.h"
#include "ui/renderstudio/RenderStudioObjectView.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::UI {

class RenderStudioTokenView : public RenderStudioObjectView {
public:
  // The token's model; nothing when that token is already shown.
  virtual void LoadModel(const DataStore::VeskoDataStore& dataStore, const std::string& tokenId) = 0;
  virtual void TokenHighlight(bool enable) = 0;
  // Renders a width x height picture of the token, raised later through
  // OnTextureReady.
  virtual void GetPhotograph(int width, int height) = 0;

  Engine::Event<Engine::TextureRef>& OnTextureReady() { return m_OnTextureReady; }

protected:
  RenderStudioTokenView() = default;
  // A copy has listeners of its own.
  RenderStudioTokenView(const RenderStudioTokenView& other) : RenderStudioObjectView(other) {}

  Engine::Event<Engine::TextureRef> m_OnTextureReady;
};

}  // namespace Vesko::UI
