/*
 * Appends an entry to a list owned by the test for render target changes, clears and draws, in the
 * order they arrive. A viewport change adds no entry; the latest one is remembered and copied into
 * the clears and draws that follow. Texture creation and pixel reads are passed to an inner null
 * device, so callers get its answers without a GL context.
 */
#pragma once
// A render device that records what it is asked to draw, for tests of the
// order and selection of draws above the back-ends.

#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/null/NullRenderDevice.h"

namespace Testing {

class RecordingDevice : public Engine::RenderDevice {
public:
  // Only the fields that belong to the kind are filled, the rest keep their defaults. The pointers
  // are borrowed, so they are good for comparing while the objects live.
  struct Call {
    std::string kind;  // "target", "clear", "view", "draw"
    const Engine::Mesh* mesh = nullptr;
    const Engine::Material* material = nullptr;
    const Engine::RenderTexture* target = nullptr;
    Engine::PixelRect viewport;
    bool clearColor = false;
    bool clearDepth = false;
  };

  // Shared with the test after the device moves into Graphics.
  explicit RecordingDevice(std::vector<Call>* calls) : m_Calls(calls) {}

  Engine::RendererBackend backend() const override { return Engine::RendererBackend::Null; }
  std::string description() const override { return "recording"; }
  void BeginFrame() override {}
  void EndFrame(bool) override {}
  void ConfigureWindowTarget(int, int, int, int, int) override {}
  bool CreateRenderTexture(const Engine::RenderTexture& t) override { return m_Null.CreateRenderTexture(t); }
  void SetRenderTarget(const Engine::RenderTexture* target) override {
    Call c;
    c.kind = "target";
    c.target = target;
    m_Calls->push_back(c);
  }
  void SetViewport(const Engine::PixelRect& v) override { m_Viewport = v; }
  void Clear(bool color, bool depth, const Engine::Color&) override {
    Call c;
    c.kind = "clear";
    c.clearColor = color;
    c.clearDepth = depth;
    c.viewport = m_Viewport;
    m_Calls->push_back(c);
  }
  void SetView(const Engine::ViewState&, const Engine::SceneLighting&) override {}
  void Draw(const Engine::DrawCommand& cmd) override {
    Call c;
    c.kind = "draw";
    c.mesh = cmd.mesh;
    c.material = cmd.material;
    c.viewport = m_Viewport;
    m_Calls->push_back(c);
  }
  bool ReadPixels(const Engine::RenderTexture* s, std::vector<Engine::Color32>& p, int& w, int& h) override {
    return m_Null.ReadPixels(s, p, w, h);
  }

private:
  // Not owned: the vector must outlive the device, which writes to it on later calls.
  std::vector<Call>* m_Calls;
  Engine::PixelRect m_Viewport;
  Engine::NullRenderDevice m_Null;
};

}  // namespace Testing
