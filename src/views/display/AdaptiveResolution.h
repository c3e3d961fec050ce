#pragma once
// AdaptiveResolution: renders the 3D camera at a fraction of the screen's
// size into an off-screen image that an interface raw image shows across
// the screen. The image is sized to the scaled screen and only ever grows
// while the component stays on: shrinking the scales changes only the used
// part (renderRect), which the camera's viewport and the raw image's uvRect
// follow. While it is on, the render pipeline's own render scale is held at
// 1 (and given back when it goes off).
//
// With scaled rendering on, the interface camera is a base camera of its
// own (drawing the raw image); off, it is an overlay in the 3D camera's
// stack (SwitchMode).

#include <array>
#include <memory>

#include "app/IAdaptiveResolution.h"
#include "engine/math/Rect.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine
namespace Engine::UI {
class RawImage;
}

namespace Vesko::Utils {

class AdaptiveResolution : public Engine::Cloneable<AdaptiveResolution>, public IAdaptiveResolution {
public:
  static constexpr int NumFrameTimings = 2;

  AdaptiveResolution() = default;
  // A copy shares no off-screen image with its original.
  AdaptiveResolution(const AdaptiveResolution& other);

  // Resets the previous camera; the new one renders into the off-screen
  // image at once when the component is on.
  void SetCurrentCamera(Engine::Camera* camera) override;
  Engine::Camera* currentCamera() const;
  void SetUICamera(Engine::Camera* camera) override;
  Engine::Camera* uiCamera() const;
  // On while the component runs (enabled, on an active object).
  bool IsAdaptiveResolutionActive() const override { return isActiveAndEnabled(); }
  void SetOutputImage(Engine::UI::RawImage* image);
  Engine::UI::RawImage* outputImage() const;

  // Interface camera to base (enable) or overlay (disable), the scales to
  // amount, and the component on or off.
  static void SwitchMode(AdaptiveResolution& component, bool enable, float amount);

  float widthScale() const { return m_WidthScale; }
  void SetWidthScale(float scale) { m_WidthScale = scale; }
  float heightScale() const { return m_HeightScale; }
  void SetHeightScale(float scale) { m_HeightScale = scale; }
  bool uniform() const { return m_Uniform; }
  void SetUniform(bool uniform) { m_Uniform = uniform; }
  bool applyCameraRect() const { return m_ApplyCameraRect; }
  void SetApplyCameraRect(bool apply) { m_ApplyCameraRect = apply; }
  bool applyUVRect() const { return m_ApplyUVRect; }
  void SetApplyUVRect(bool apply) { m_ApplyUVRect = apply; }

  // The part of the off-screen image in use, in fractions.
  const Engine::Rect& renderRect() const { return m_RenderRect; }
  const std::shared_ptr<Engine::RenderTexture>& renderTexture() const { return m_RenderTexture; }
  unsigned frameCount() const { return m_frameCount; }
  double cpuFrameTime() const { return m_CPUFrameTime; }
  double gpuFrameTime() const { return m_GPUFrameTime; }

  // Sizes the image to the scales and the screen (the per-frame step).
  void AdaptResolution();

protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { AdaptResolution(); }

  void ReleaseRenderTexture();
  void ResetCamera(Engine::Camera* camera);
  // Saving and restoring the pipeline's render scale; false (with the
  // logged error) when there is no pipeline to talk to.
  bool SaveRenderPipelineScale();
  bool RestoreRenderPipelineScale();
  void CaptureFrameTimings();

  std::array<Engine::FrameStats, NumFrameTimings + 1> m_FrameTimings{};
  int m_FrameTimingCount = 0;
  Engine::Ref<Engine::Camera> m_CurrentCamera;
  Engine::Ref<Engine::Camera> m_UICamera;
  std::shared_ptr<Engine::RenderTexture> m_RenderTexture;
  Engine::Ref<Engine::UI::RawImage> m_OutputImage;
  Engine::Rect m_RenderRect{0.0f, 0.0f, 1.0f, 1.0f};
  bool m_Uniform = false;
  float m_WidthScale = 1.0f;
  float m_HeightScale = 1.0f;
  bool m_ApplyCameraRect = false;
  bool m_ApplyUVRect = false;
  unsigned m_frameCount = 0;
  double m_GPUFrameTime = 0.0;
  double m_CPUFrameTime = 0.0;
  float m_RenderPipelineScale = 1.0f;
};

}  // namespace Vesko::Utils
