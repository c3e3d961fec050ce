#pragma once
// A player token's 3D model in a 2D layout: owns one token render studio
// made from its template by Init and keeps the model at its rectangle every
// late frame. In texture mode the studio leaves the UI camera stack and the
// element shows a photograph instead: GetTokenTexture asks the studio for
// one, the element's height high and 16:9 wide, and OnTextureReady raises
// it when it comes.

#include <string>
#include <string_view>

#include "engine/render/TextureRef.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "ui/renderstudio/RenderStudioTokenView.h"
#include "ui/widgets/UIModelView.h"

namespace Vesko::UI {

class UITokenModelView : public Engine::Cloneable<UITokenModelView, UIModelView> {
public:
  static constexpr float kPhotographAspect = 1.7777778f;

  UITokenModelView() = default;
  // A copy has listeners of its own.
  UITokenModelView(const UITokenModelView& other);

  void SetStudioTemplate(RenderStudioTokenView* studioTemplate) { m_RenderStudioTemplate = studioTemplate; }

  // Instantiates the studio (not rendering unless the element is active and
  // enabled) and listens for its photographs. Again after Init: nothing.
  void Init();
  void SetToken(const DataStore::VeskoDataStore& dataStore, const std::string& tokenId);
  void ToggleTokenHighlight(bool enable);
  // Into texture mode: a photograph is asked for first. The studio is out
  // of the camera stack exactly in texture mode.
  void UseTextureMode(bool textureMode);
  // A photograph the element's height high (whole pixels, at least one)
  // and kPhotographAspect times that wide.
  void GetTokenTexture();
  // Destroys the studio; harmless twice.
  void CleanUp();

  Engine::Event<Engine::TextureRef>& OnTextureReady() { return m_OnTextureReady; }
  // Kept for the screens that show the photograph; the view does not set it.
  bool usingTexture() const { return m_UsingTexture; }
  void SetUsingTexture(bool value) { m_UsingTexture = value; }

  RenderStudioTokenView* renderStudioInstance() const { return m_RenderStudioInstance.get(); }

  std::string_view className() const override { return "UITokenModelView"; }

protected:
  void OnEnable() override;
  void OnDisable() override;
  RenderStudioObjectView* studio() const override { return m_RenderStudioInstance.get(); }

private:
  Engine::Ref<RenderStudioTokenView> m_RenderStudioTemplate;
  Engine::Ref<RenderStudioTokenView> m_RenderStudioInstance;
  Engine::Event<Engine::TextureRef> m_OnTextureReady;
  bool m_UsingTexture = false;
};

}  // namespace Vesko::UI
