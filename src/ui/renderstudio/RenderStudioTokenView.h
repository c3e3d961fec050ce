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
  // Renders a picture of the token, raised later through OnTextureReady;
  // each size is rounded to the nearest whole pixel, halves to even (see
  // PhotographDimension).
  virtual void GetPhotograph(float width, float height) = 0;

  // A photograph's size in pixels: the nearest integer, halves to the even
  // one (960.5 gives 960, 961.5 gives 962), at least 1.
  static int PhotographDimension(float size);

  Engine::Event<Engine::TextureRef>& OnTextureReady() { return m_OnTextureReady; }

protected:
  RenderStudioTokenView() = default;
  // A copy has listeners of its own.
  RenderStudioTokenView(const RenderStudioTokenView& other) : RenderStudioObjectView(other) {}

  Engine::Event<Engine::TextureRef> m_OnTextureReady;
};

}  // namespace Vesko::UI
