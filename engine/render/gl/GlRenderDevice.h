#pragma once
// GlRenderDevice: the OpenGL 3.3 core back-end (through libepoxy) on the
// context of a Window. Everything a camera draws goes into off-screen
// targets: the window's scene target (at the render scale, multisampled
// when asked) is resolved and scaled into a window-sized target, which is
// what screenshots read and what is copied to the window when shown.

#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"

namespace Engine {

class Window;

class GlRenderDevice final : public RenderDevice {
public:
  // Null (reason in error) when the context lacks what the device needs.
  static std::unique_ptr<GlRenderDevice> Create(Window& window, std::string* error = nullptr);
  ~GlRenderDevice() override;

  RendererBackend backend() const override { return RendererBackend::OpenGL; }
  std::string description() const override;
  void BeginFrame() override;
  void EndFrame(bool present) override;
  void ConfigureWindowTarget(int sceneWidth, int sceneHeight, int windowWidth, int windowHeight, int samples) override;
  bool CreateRenderTexture(const RenderTexture& texture) override;
  void SetRenderTarget(const RenderTexture* target) override;
  void SetViewport(const PixelRect& viewport) override;
  void Clear(bool color, bool depth, const Color& clearColor) override;
  void SetView(const ViewState& view, const SceneLighting& lighting) override;
  void Draw(const DrawCommand& command) override;
  bool ReadPixels(const RenderTexture* source, std::vector<Color32>& pixels, int& width, int& height) override;
  double lastGpuFrameMs() const override;
  GpuMemory memory() const override;
  std::vector<HeldTexture> heldTextures() const override;
  void EndMultisampling(bool keepColor, bool keepDepth) override;
  bool SetSwapInterval(int interval) override;

  struct Impl;

private:
  explicit GlRenderDevice(Window& window);
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Engine
