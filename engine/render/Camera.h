#pragma once
// Camera: renders the renderers of the layers in its culling mask, from
// every loaded scene, into the window or its target texture.
//
// Each frame the renderer draws every enabled Base camera by depth (lower
// first, ties in creation order); right after a base camera come the
// Overlay cameras of its stack, in stack order, into the same target and
// viewport, each clearing only depth. Overlay cameras not in a stack, and
// Base cameras placed in one, are not drawn as part of it.
//
// Coordinates: screen points are pixels of the target (the window or the
// target texture) from its bottom-left corner; viewport points are 0..1
// across the camera's rect; the z of either is the distance in world units
// in front of the camera. The view looks along the object's +Z; the view
// matrix follows the OpenGL convention (camera space looks along -Z) and
// the projection matrix maps that to OpenGL clip space. Matrices are glm's
// column-major: row r, column c is m[c][r].

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Camera;
class RenderTexture;

enum class CameraClearFlags {
  Skybox = 1,      // no sky here: cleared to the background colour
  SolidColor = 2,
  Depth = 3,       // depth only
  Nothing = 4,
};

enum class CameraRenderType { Base, Overlay };

// The ordered overlay cameras of a base camera. Destroyed cameras drop out.
class CameraStack {
public:
  int Count() const;
  // Null for an index out of range.
  Camera* At(int index) const;
  Camera* operator[](int index) const { return At(index); }
  // False (with a logged error) for null, the stack's own camera, a camera
  // already in it, or an index outside 0..Count().
  bool Add(Camera* camera);
  bool Insert(int index, Camera* camera);
  bool Remove(Camera* camera);
  bool RemoveAt(int index);
  bool Contains(const Camera* camera) const { return IndexOf(camera) >= 0; }
  int IndexOf(const Camera* camera) const;
  void Clear() { m_Entries.clear(); }
  std::vector<Camera*> cameras() const;

private:
  friend class Camera;
  void Prune() const;

  Camera* m_Owner = nullptr;
  mutable std::vector<Ref<Camera>> m_Entries;
};

class Camera : public Cloneable<Camera> {
public:
  Camera();
  // The copy keeps the stack's entries (a clone's references into its own
  // tree are redirected by Instantiate).
  Camera(const Camera& other);
  ~Camera() override;

  // --- projection ---
  bool orthographic() const { return m_Orthographic; }
  void SetOrthographic(bool orthographic);
  // Vertical, in degrees (kept within 1e-5..179).
  float fieldOfView() const { return m_FieldOfView; }
  void SetFieldOfView(float degrees);
  // Half the view's height in world units.
  float orthographicSize() const { return m_OrthographicSize; }
  void SetOrthographicSize(float size);
  float nearClipPlane() const { return m_Near; }
  void SetNearClipPlane(float distance);
  float farClipPlane() const { return m_Far; }
  void SetFarClipPlane(float distance);
  // Width over height: the viewport's unless set.
  float aspect() const;
  void SetAspect(float aspect);
  void ResetAspect();

  // The projection in use: the one set with SetProjectionMatrix, or the one
  // made from the values above. ResetProjectionMatrix goes back to the
  // latter (it follows changes of those values again).
  Matrix4x4 projectionMatrix() const;
  // The same for a viewport of another shape (an overlay camera drawing in
  // its base camera's viewport); a set projection is returned as it is.
  Matrix4x4 ProjectionMatrixForAspect(float aspect) const;
  void SetProjectionMatrix(const Matrix4x4& projection);
  void ResetProjectionMatrix();
  bool hasCustomProjection() const { return m_CustomProjection; }
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;

  // --- what and where it draws ---
  CameraClearFlags clearFlags() const { return m_ClearFlags; }
  void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
  const Color& backgroundColor() const { return m_Background; }
  void SetBackgroundColor(const Color& color) { m_Background = color; }
  // The viewport as a part of the target (0..1 on each axis; clamped).
  const Rect& rect() const { return m_Rect; }
  void SetRect(const Rect& normalized);
  // The viewport in target pixels.
  Rect pixelRect() const;
  void SetPixelRect(const Rect& pixels);
  int pixelWidth() const;
  int pixelHeight() const;
  // The size of what it draws into: the target texture or the screen.
  int targetWidth() const;
  int targetHeight() const;
  float depth() const { return m_Depth; }
  void SetDepth(float depth) { m_Depth = depth; }
  LayerMask cullingMask() const { return m_CullingMask; }
  void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return m_Target; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_Target = std::move(texture); }

  // Base cameras draw on their own; Overlay cameras only in a base camera's
  // stack. Can be switched at any time.
  CameraRenderType renderType() const { return m_RenderType; }
  void SetRenderType(CameraRenderType type) { m_RenderType = type; }
  CameraStack& cameraStack() { return m_Stack; }
  const CameraStack& cameraStack() const { return m_Stack; }
  // For overlay cameras: clear depth before drawing (default on).
  bool clearDepth() const { return m_ClearDepth; }
  void SetClearDepth(bool clear) { m_ClearDepth = clear; }
  // Off: this camera draws into the window's picture without multisampling
  // (default on). What was drawn before it in the frame is resolved first,
  // and everything after it in the frame is single-sampled too. Suited to a
  // camera of flat, screen-aligned interface, whose edges multisampling
  // leaves as they are while the software renderer pays for every sample.
  // A camera with a target texture follows the texture's own samples.
  bool allowMSAA() const { return m_AllowMSAA; }
  void SetAllowMSAA(bool allow) { m_AllowMSAA = allow; }

  // --- conversions ---
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point, in world space.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  // --- rendering on demand ---
  // Draws this camera (and its stack) now, into its target texture or the
  // window; the usual way to fill a texture for a preview or a photograph.
  void Render();
  // Draw calls of this camera's last render, its stack not counted.
  int lastDrawCount() const { return m_LastDrawCount; }
  // Renderers drawn (some submesh of) in its last render.
  int lastRendererCount() const { return m_LastRendererCount; }
  // How many times it has rendered.
  std::int64_t renderCount() const { return m_RenderCount; }

  // The enabled camera tagged "MainCamera" with the lowest depth; null when
  // there is none.
  static Camera* main();
  // Every enabled camera on an active object, in creation order.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  std::uint64_t creationSequence() const { return m_Sequence; }
  // Written by the render pipeline.
  void RecordRender(int drawCalls, int renderers) {
    m_LastDrawCount = drawCalls;
    m_LastRendererCount = renderers;
    ++m_RenderCount;
  }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Matrix4x4 BuiltProjection(float aspect) const;

  bool m_Orthographic = false;
  float m_FieldOfView = 60.0f;
  float m_OrthographicSize = 5.0f;
  float m_Near = 0.3f;
  float m_Far = 1000.0f;
  float m_Aspect = 0.0f;  // 0: from the viewport
  bool m_CustomProjection = false;
  Matrix4x4 m_Projection{1.0f};
  CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
  Color m_Background = Color(0.19215687f, 0.3019608f, 0.4745098f, 0.0f);
  Rect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
  float m_Depth = 0.0f;
  LayerMask m_CullingMask = LayerMask::Everything();
  std::shared_ptr<RenderTexture> m_Target;
  CameraRenderType m_RenderType = CameraRenderType::Base;
  CameraStack m_Stack;
  bool m_ClearDepth = true;
  bool m_AllowMSAA = true;
  std::uint64_t m_Sequence;
  int m_LastDrawCount = 0;
  int m_LastRendererCount = 0;
  std::int64_t m_RenderCount = 0;
  bool m_Registered = false;
};

}  // namespace Engine
