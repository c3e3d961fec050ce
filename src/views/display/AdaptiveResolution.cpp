/*
 * Keeps an off-screen image sized to a scaled screen and connects it to the 3D camera that draws
 * it and the raw image that shows it. OnEnable builds the image and takes over the pipeline's
 * render scale, LateUpdate readjusts it through AdaptResolution, and OnDisable undoes both and
 * forgets the camera. A camera therefore has to be set again after the component has been off.
 */
#include "views/display/AdaptiveResolution.h"

#include <algorithm>
#include <cmath>

#include "core/logging/M.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/core/RawImage.h"

namespace Vesko::Utils {

namespace {

constexpr const char* kChannel = "AdaptiveResolution";

// A fraction of a screen side in whole pixels, within 1..side.
int ScaledSide(float scale, int side) {
  // NaN or infinity counts as full size. For a side of 1080, a scale of 0.75 gives 810, 1.5 is
  // held to 1080 and 0 becomes 1.
  if (!std::isfinite(scale)) scale = 1.0f;
  const double scaled = std::trunc(static_cast<double>(scale) * side);
  return static_cast<int>(std::clamp(scaled, 1.0, static_cast<double>(std::max(side, 1))));
}

}  // namespace

// Besides the image, the used rectangle, frame timings and saved pipeline scale are left at their
// defaults, since they belong to one component's own running state.
AdaptiveResolution::AdaptiveResolution(const AdaptiveResolution& other)
    : Cloneable<AdaptiveResolution>(other),
      m_CurrentCamera(other.m_CurrentCamera),
      m_UICamera(other.m_UICamera),
      m_OutputImage(other.m_OutputImage),
      m_Uniform(other.m_Uniform),
      m_WidthScale(other.m_WidthScale),
      m_HeightScale(other.m_HeightScale),
      m_ApplyCameraRect(other.m_ApplyCameraRect),
      m_ApplyUVRect(other.m_ApplyUVRect) {}

Engine::Camera* AdaptiveResolution::currentCamera() const { return m_CurrentCamera.get(); }
void AdaptiveResolution::SetUICamera(Engine::Camera* camera) { m_UICamera = camera; }
Engine::Camera* AdaptiveResolution::uiCamera() const { return m_UICamera.get(); }
void AdaptiveResolution::SetOutputImage(Engine::UI::RawImage* image) { m_OutputImage = image; }
Engine::UI::RawImage* AdaptiveResolution::outputImage() const { return m_OutputImage.get(); }

void AdaptiveResolution::OnEnable() {
  // Dropping any earlier image first lets the new one start at the current target size instead of
  // a size it once grew to.
  ReleaseRenderTexture();
  AdaptResolution();
  if (Engine::UI::RawImage* image = m_OutputImage.get()) image->SetEnabled(true);
  SaveRenderPipelineScale();
}

void AdaptiveResolution::OnDisable() {
  // Must come before the camera is forgotten, because the release detaches the image through
  // m_CurrentCamera.
  ReleaseRenderTexture();
  ResetCamera(m_CurrentCamera.get());
  m_CurrentCamera = nullptr;
  if (Engine::UI::RawImage* image = m_OutputImage.get()) image->SetEnabled(false);
  RestoreRenderPipelineScale();
}

void AdaptiveResolution::ReleaseRenderTexture() {
  if (!m_RenderTexture) return;
  // Camera and raw image are detached only if they still use this image, so a texture set on them
  // by other code stays. Both let go before the image is released.
  if (Engine::Camera* camera = m_CurrentCamera.get(); camera && camera->targetTexture() == m_RenderTexture)
    camera->SetTargetTexture(nullptr);
  if (Engine::UI::RawImage* image = m_OutputImage.get();
      image && image->texture().renderTexture() == m_RenderTexture)
    image->SetTexture(nullptr);
  m_RenderTexture->Release();
  m_RenderTexture.reset();
}

void AdaptiveResolution::ResetCamera(Engine::Camera* camera) {
  if (!camera) return;
  camera->SetTargetTexture(nullptr);
  camera->SetRect(Engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));
}

void AdaptiveResolution::SetCurrentCamera(Engine::Camera* camera) {
  // The outgoing camera gets its full viewport back and no target texture, even while the
  // component is off.
  ResetCamera(m_CurrentCamera.get());
  m_CurrentCamera = camera;
  if (!camera || !isActiveAndEnabled()) return;
  // AdaptResolution attaches the camera only when it makes a new image, so an existing image has
  // to be attached here.
  if (m_RenderTexture) camera->SetTargetTexture(m_RenderTexture);
  AdaptResolution();
}

void AdaptiveResolution::SwitchMode(AdaptiveResolution& component, bool enable, float amount) {
  if (Engine::Camera* ui = component.m_UICamera.get()) {
    ui->SetRenderType(enable ? Engine::CameraRenderType::Base : Engine::CameraRenderType::Overlay);
    if (Engine::Camera* current = component.m_CurrentCamera.get()) {
      if (enable)
        current->cameraStack().Remove(ui);
      else if (!current->cameraStack().Contains(ui))
        current->cameraStack().Add(ui);
    }
  }
  // The scales are set before the component is switched, so that OnEnable sizes the image with
  // them. Switching comes last also because OnDisable clears the current camera, which the stack
  // change above needs.
  component.m_WidthScale = amount;
  component.m_HeightScale = amount;
  component.SetEnabled(enable);
}

void AdaptiveResolution::AdaptResolution() {
  // Overwrites the stored height scale, so turning uniform off later does not bring the old value
  // back.
  if (m_Uniform) m_HeightScale = m_WidthScale;
  const int screenW = std::max(Engine::Screen::width(), 1);
  const int screenH = std::max(Engine::Screen::height(), 1);
  // Never beyond the screen, never below a pixel.
  const int targetW = ScaledSide(m_WidthScale, screenW);
  const int targetH = ScaledSide(m_HeightScale, screenH);
  Engine::Camera* camera = m_CurrentCamera.get();

  // An image of 960x540 asked for 800x600 is replaced by one of 960x600, of which 800/960 by
  // 600/600 is used.
  if (!m_RenderTexture || m_RenderTexture->width() < targetW || m_RenderTexture->height() < targetH) {
    // Grow only: the new image covers the old one on both sides as well.
    int width = targetW, height = targetH;
    if (m_RenderTexture) {
      width = std::max(width, m_RenderTexture->width());
      height = std::max(height, m_RenderTexture->height());
      if (m_RenderTexture->IsCreated()) {
        // The camera lets go of the old image before it is released and receives the new one
        // below.
        if (camera && camera->targetTexture() == m_RenderTexture) camera->SetTargetTexture(nullptr);
        m_RenderTexture->Release();
      }
    }
    m_RenderTexture = std::make_shared<Engine::RenderTexture>(width, height, 32);
    m_RenderTexture->Create();
    if (Engine::UI::RawImage* image = m_OutputImage.get()) image->SetTexture(m_RenderTexture);
    if (camera) camera->SetTargetTexture(m_RenderTexture);
  }

  m_RenderRect = Engine::Rect(0.0f, 0.0f, static_cast<float>(targetW) / static_cast<float>(m_RenderTexture->width()),
                              static_cast<float>(targetH) / static_cast<float>(m_RenderTexture->height()));
  // The two rectangles belong together: with the viewport alone reduced, the raw image would also
  // show the undrawn margin; with the UV rectangle alone, only a part of the picture.
  if (m_ApplyCameraRect && camera) camera->SetRect(m_RenderRect);
  if (m_ApplyUVRect) {
    if (Engine::UI::RawImage* image = m_OutputImage.get()) image->SetUVRect(m_RenderRect);
  }
  CaptureFrameTimings();
}

void AdaptiveResolution::CaptureFrameTimings() {
  ++m_frameCount;
  // The first two calls take no sample. The third stores one and the fourth a second, which is
  // when the CPU and GPU times are first published.
  if (m_frameCount < 3) return;
  // The latest first.
  for (int i = static_cast<int>(m_FrameTimings.size()) - 1; i > 0; --i) m_FrameTimings[i] = m_FrameTimings[i - 1];
  m_FrameTimings[0] = Engine::Graphics::lastFrameStats();
  m_FrameTimingCount = std::min(m_FrameTimingCount + 1, static_cast<int>(m_FrameTimings.size()));
  const int returned = std::min(m_FrameTimingCount, NumFrameTimings);
  if (returned > 1) {
    m_CPUFrameTime = m_FrameTimings[0].cpuFrameMs;
    m_GPUFrameTime = m_FrameTimings[0].gpuMs;
  }
}

bool AdaptiveResolution::SaveRenderPipelineScale() {
  if (!Engine::Graphics::isInitialized()) {
    QztLogger::M::LogError(kChannel, "Unable to find RenderPipeline settings");
    return false;
  }
  // Calling this twice without a restore in between would save the 1 set below and lose the real
  // scale.
  m_RenderPipelineScale = Engine::Graphics::renderScale();
  Engine::Graphics::SetRenderScale(1.0f);
  return true;
}

bool AdaptiveResolution::RestoreRenderPipelineScale() {
  if (!Engine::Graphics::isInitialized()) {
    QztLogger::M::LogError(kChannel, "Unable to find RenderPipeline settings");
    return false;
  }
  Engine::Graphics::SetRenderScale(m_RenderPipelineScale);
  return true;
}

}  // namespace Vesko::Utils
