#pragma once
// NullRenderDevice: takes every call a GPU device takes and draws nothing.
// It counts what it was asked to do, so headless tests can see the draws,
// and marks render textures created, so their state matches a real run.
// Skinned draws are skinned on the CPU (the GL shaders' sums), so the poses
// a headless run draws can be read back.

#include "engine/render/RenderDevice.h"

namespace Engine {

class NullRenderDevice final : public RenderDevice {
public:
  struct Counters {
    int frames = 0;
    int clears = 0;
    int draws = 0;
    int targetChanges = 0;
    int texturesCreated = 0;
    int skinnedDraws = 0;
  };

  RendererBackend backend() const override { return RendererBackend::Null; }
  std::string description() const override { return "null"; }
  void BeginFrame() override { ++m_Counters.frames; }
  void EndFrame(bool) override {}
  void ConfigureWindowTarget(int sceneWidth, int sceneHeight, int windowWidth, int windowHeight, int) override {
    m_SceneWidth = sceneWidth;
    m_SceneHeight = sceneHeight;
    m_WindowWidth = windowWidth;
    m_WindowHeight = windowHeight;
  }
  bool CreateRenderTexture(const RenderTexture& texture) override;
  void SetRenderTarget(const RenderTexture*) override { ++m_Counters.targetChanges; }
  void SetViewport(const PixelRect&) override {}
  void Clear(bool, bool, const Color&) override { ++m_Counters.clears; }
  void SetView(const ViewState&, const SceneLighting&) override {}
  void Draw(const DrawCommand& command) override;
  // Transparent black of the right size.
  bool ReadPixels(const RenderTexture* source, std::vector<Color32>& pixels, int& width, int& height) override;

  const Counters& counters() const { return m_Counters; }
  // The joint palette and the skinned mesh-space positions of the last
  // skinned draw.
  const std::vector<Matrix4x4>& lastJointMatrices() const { return m_LastJoints; }
  const std::vector<Vector3>& lastSkinnedVertices() const { return m_LastSkinned; }

private:
  std::vector<Matrix4x4> m_LastJoints;
  std::vector<Vector3> m_LastSkinned;
  Counters m_Counters;
  int m_SceneWidth = 0, m_SceneHeight = 0, m_WindowWidth = 0, m_WindowHeight = 0;
};

}  // namespace Engine
