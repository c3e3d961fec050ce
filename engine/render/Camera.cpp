/*
 * Turns camera settings and a transform into matrices, and converts points between world, viewport
 * and screen space. A world point passes through the view and projection matrices to a viewport
 * position, 0..1 across the camera's rect, and then through pixelRect to pixels of the target
 * texture or the screen; the reverse path undoes these steps. Matrices are built on each call, so
 * setters have nothing to invalidate. OnEnable and OnDisable maintain a shared registry in
 * creation order, which main and allCameras read. A CameraStack refers to other cameras and drops
 * dead entries before it uses an index.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// Holds raw pointers without owning them; OnDisable and the destructor must take a camera out
// before it dies.
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> all;
  return all;
}

std::uint64_t NextSequence() {
  static std::uint64_t next = 0;
  return ++next;
}

constexpr float kDegToRad = 0.017453292519943295f;

}  // namespace

// ---------------------------------------------------------------------------
// CameraStack

void CameraStack::Prune() const {
  // Runs from const readers too, so a stack can shrink between two calls and an index kept from
  // earlier may then name another camera.
  std::erase_if(m_Entries, [](const Ref<Camera>& r) { return r.get() == nullptr; });
}

int CameraStack::Count() const {
  Prune();
  return static_cast<int>(m_Entries.size());
}

Camera* CameraStack::At(int index) const {
  Prune();
  if (index < 0 || index >= static_cast<int>(m_Entries.size())) return nullptr;
  return m_Entries[static_cast<std::size_t>(index)].get();
}

// Count() prunes and gives the end position, which Insert accepts as an append.
bool CameraStack::Add(Camera* camera) { return Insert(Count(), camera); }

bool CameraStack::Insert(int index, Camera* camera) {
  Prune();
  if (camera == nullptr) {
    Log::Error("Camera stack: cannot add a null camera");
    return false;
  }
  if (camera == m_Owner) {
    Log::Error("Camera stack: a camera cannot be in its own stack");
    return false;
  }
  if (Contains(camera)) {
    Log::Error("Camera stack: camera '" + camera->name() + "' is already in the stack");
    return false;
  }
  // The size itself is allowed: with two entries, index 2 appends and 3 is refused.
  if (index < 0 || index > static_cast<int>(m_Entries.size())) {
    Log::Error("Camera stack: index " + std::to_string(index) + " is outside 0.." + std::to_string(m_Entries.size()));
    return false;
  }
  m_Entries.insert(m_Entries.begin() + index, Ref<Camera>(camera));
  return true;
}

bool CameraStack::Remove(Camera* camera) {
  // IndexOf has pruned the list already, so the index is valid for the erase below.
  const int i = IndexOf(camera);
  if (i < 0) return false;
  m_Entries.erase(m_Entries.begin() + i);
  return true;
}

bool CameraStack::RemoveAt(int index) {
  Prune();
  if (index < 0 || index >= static_cast<int>(m_Entries.size())) {
    Log::Error("Camera stack: no entry at index " + std::to_string(index));
    return false;
  }
  m_Entries.erase(m_Entries.begin() + index);
  return true;
}

int CameraStack::IndexOf(const Camera* camera) const {
  // Null is ruled out first, so it cannot be searched for among the entries.
  if (camera == nullptr) return -1;
  Prune();
  for (std::size_t i = 0; i < m_Entries.size(); ++i)
    if (m_Entries[i].get() == camera) return static_cast<int>(i);
  return -1;
}

std::vector<Camera*> CameraStack::cameras() const {
  Prune();
  std::vector<Camera*> out;
  out.reserve(m_Entries.size());
  for (const auto& r : m_Entries) out.push_back(r.get());
  return out;
}

// ---------------------------------------------------------------------------
// Camera

Camera::Camera() : m_Sequence(NextSequence()) { m_Stack.m_Owner = this; }

// Copies the settings but takes a new sequence number, so a clone sorts as the later camera.
// m_Registered is not copied: the registry holds the source's pointer, and the clone gets in
// through its own OnEnable.
Camera::Camera(const Camera& other)
    : Cloneable(other),
      m_Orthographic(other.m_Orthographic),
      m_FieldOfView(other.m_FieldOfView),
      m_OrthographicSize(other.m_OrthographicSize),
      m_Near(other.m_Near),
      m_Far(other.m_Far),
      m_Aspect(other.m_Aspect),
      m_CustomProjection(other.m_CustomProjection),
      m_Projection(other.m_Projection),
      m_ClearFlags(other.m_ClearFlags),
      m_Background(other.m_Background),
      m_Rect(other.m_Rect),
      m_Depth(other.m_Depth),
      m_CullingMask(other.m_CullingMask),
      m_Target(other.m_Target),
      m_RenderType(other.m_RenderType),
      m_Stack(other.m_Stack),
      m_ClearDepth(other.m_ClearDepth),
      m_AllowMSAA(other.m_AllowMSAA),
      m_Sequence(NextSequence()) {
  // Insert compares with m_Owner to keep a camera out of its own stack, so the copied stack must
  // name this camera and not the source.
  m_Stack.m_Owner = this;
}

Camera::~Camera() {
  // Covers destruction without an earlier OnDisable, which would leave a dangling pointer in the
  // registry.
  if (m_Registered) std::erase(Registry(), this);
}

void Camera::OnEnable() {
  if (m_Registered) return;
  // Kept in creation order so allCameras and ties in depth are stable.
  auto& r = Registry();
  // Finds the place by sequence number: with 1 and 3 registered, re-enabling 2 puts it between
  // them and not at the end.
  auto it = std::upper_bound(r.begin(), r.end(), m_Sequence,
                             [](std::uint64_t s, const Camera* c) { return s < c->m_Sequence; });
  r.insert(it, this);
  m_Registered = true;
}

void Camera::OnDisable() {
  if (!m_Registered) return;
  std::erase(Registry(), this);
  m_Registered = false;
}

void Camera::SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }

void Camera::SetFieldOfView(float degrees) {
  if (!std::isfinite(degrees)) return;
  // The projection uses the tangent of half the angle, which grows without bound towards 180
  // degrees and is zero at 0.
  m_FieldOfView = std::clamp(degrees, 1e-5f, 179.0f);
}

void Camera::SetOrthographicSize(float size) {
  if (std::isfinite(size)) m_OrthographicSize = size;
}

void Camera::SetNearClipPlane(float distance) {
  if (std::isfinite(distance)) m_Near = distance;
}

void Camera::SetFarClipPlane(float distance) {
  if (std::isfinite(distance)) m_Far = distance;
}

float Camera::aspect() const {
  // Zero stands for automatic. SetAspect refuses anything not above zero, so ResetAspect is the
  // way back to following the pixel rect.
  if (m_Aspect > 0.0f) return m_Aspect;
  const Rect pr = pixelRect();
  return pr.height > 0.0f ? pr.width / pr.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
  if (std::isfinite(aspect) && aspect > 0.0f) m_Aspect = aspect;
}

void Camera::ResetAspect() { m_Aspect = 0.0f; }

Matrix4x4 Camera::BuiltProjection(float a) const {
  // A degenerate clip range would give a matrix of infinities.
  const float n = m_Near;
  // With near and far both 0.3, far becomes 0.301. A far plane in front of the near one is passed
  // on as it is.
  const float f = std::fabs(m_Far - m_Near) < 1e-6f ? m_Near + 1e-3f : m_Far;
  if (m_Orthographic) {
    // The orthographic size is half the height: size 5 at aspect 2 shows -10..10 across and -5..5
    // up.
    const float h = m_OrthographicSize;
    return glm::orthoRH_NO(-h * a, h * a, -h, h, n, f);
  }
  // Perspective needs a near plane above zero, hence the floor; the orthographic branch takes zero
  // or negative values as given.
  return glm::perspectiveRH_NO(m_FieldOfView * kDegToRad, a, std::max(n, 1e-5f), f);
}

Matrix4x4 Camera::projectionMatrix() const { return m_CustomProjection ? m_Projection : BuiltProjection(aspect()); }

// A custom matrix wins, then an aspect set on the camera, then the argument, and 1 when that is
// not positive.
Matrix4x4 Camera::ProjectionMatrixForAspect(float a) const {
  if (m_CustomProjection) return m_Projection;
  return BuiltProjection(m_Aspect > 0.0f ? m_Aspect : (a > 0.0f ? a : 1.0f));
}

void Camera::SetProjectionMatrix(const Matrix4x4& projection) {
  m_Projection = projection;
  m_CustomProjection = true;
}

void Camera::ResetProjectionMatrix() { m_CustomProjection = false; }

Matrix4x4 Camera::cameraToWorldMatrix() const {
  Vector3 position(0.0f);
  Quaternion rotation(1.0f, 0.0f, 0.0f, 0.0f);
  if (const Transform* t = transform()) {
    position = t->position();
    rotation = t->rotation();
  }
  // Scale is left out; camera space's -Z is the object's +Z.
  Matrix4x4 m = glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation);
  // Rightmost, so the flip applies to the camera-space point first: (0, 0, -1) becomes (0, 0, 1)
  // and is then rotated and moved. It also makes this a mirroring matrix, with determinant -1.
  return m * glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
}

Matrix4x4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

void Camera::SetRect(const Rect& r) {
  const float x0 = std::clamp(r.xMin(), 0.0f, 1.0f), y0 = std::clamp(r.yMin(), 0.0f, 1.0f);
  const float x1 = std::clamp(r.xMax(), 0.0f, 1.0f), y1 = std::clamp(r.yMax(), 0.0f, 1.0f);
  m_Rect = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

int Camera::targetWidth() const { return m_Target ? m_Target->width() : Screen::width(); }
int Camera::targetHeight() const { return m_Target ? m_Target->height() : Screen::height(); }

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
  return Rect(m_Rect.x * w, m_Rect.y * h, m_Rect.width * w, m_Rect.height * h);
}

void Camera::SetPixelRect(const Rect& pixels) {
  // At least 1, so an empty target does not cause a division by zero.
  const float w = static_cast<float>(std::max(1, targetWidth())), h = static_cast<float>(std::max(1, targetHeight()));
  SetRect(Rect(pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h));
}

// Rounded, as the rect may fall between pixels: half of 1365 is 682.5 and gives 683.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

// x and y are 0..1 inside the camera's rect; z is the distance in front of the camera along its
// view axis, not a depth-buffer value, and is negative behind it.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
  const Vector4 clip = projectionMatrix() * view;
  // With a perspective projection w is zero in the plane through the camera, where the division
  // would give infinities or NaN.
  const float w = std::fabs(clip.w) < 1e-20f ? 1e-20f : clip.w;
  return Vector3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z);
}

// Undoes WorldToViewportPoint, reading vp.z as that same distance along the view axis.
Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
  const Matrix4x4 p = projectionMatrix();
  const float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f;
  const float vz = -vp.z;
  // The camera-space point at depth z that projects to (nx, ny): two linear
  // equations in x and y, which hold for any projection matrix (lens shift
  // and oblique ones too).
  const float a00 = p[0][0] - nx * p[0][3], a01 = p[1][0] - nx * p[1][3];
  // Multiplying out nx = clip.x / clip.w, with vz known, leaves a00 * x + a01 * y = b0; the ny
  // pair below is built the same way. For a symmetric perspective with p[0][0] = 1, nx = 0.5 and
  // vz = -10: a00 = 1, a01 = 0 and b0 = 5, so x = 5, and 5 / 10 is 0.5 again.
  const float b0 = -((p[2][0] - nx * p[2][3]) * vz + (p[3][0] - nx * p[3][3]));
  const float a10 = p[0][1] - ny * p[0][3], a11 = p[1][1] - ny * p[1][3];
  const float b1 = -((p[2][1] - ny * p[2][3]) * vz + (p[3][1] - ny * p[3][3]));
  const float det = a00 * a11 - a01 * a10;
  Vector3 view;
  if (std::fabs(det) > 1e-20f) {
    // Cramer's rule on the two equations.
    view = Vector3((b0 * a11 - a01 * b1) / det, (a00 * b1 - b0 * a10) / det, vz);
  } else {
    // The equations do not fix a single x and y here, so the point is taken from the viewport ray
    // instead.
    const Ray ray = ViewportPointToRay(vp);
    return ray.GetPoint(vp.z);
  }
  return Vector3(cameraToWorldMatrix() * Vector4(view, 1.0f));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  const Rect pr = pixelRect();
  // A rect without width or height leaves the pixel offset undivided.
  const float w = pr.width != 0.0f ? pr.width : 1.0f, h = pr.height != 0.0f ? pr.height : 1.0f;
  return Vector3((s.x - pr.x) / w, (s.y - pr.y) / h, s.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  const Rect pr = pixelRect();
  return Vector3(pr.x + v.x * pr.width, pr.y + v.y * pr.height, v.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Unprojects one point on the near plane and one on the far plane and joins them, which serves
// perspective, orthographic and custom matrices alike. The ray therefore starts on the near plane
// and not at the camera's position.
Ray Camera::ViewportPointToRay(const Vector3& vp) const {
  const Matrix4x4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
  const float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f;
  // Clip z runs from -1 (near) to 1 (far), matching the _NO projections in BuiltProjection; a
  // custom matrix has to follow the same range.
  Vector4 a = inv * Vector4(nx, ny, -1.0f, 1.0f);
  Vector4 b = inv * Vector4(nx, ny, 1.0f, 1.0f);
  const Vector3 nearPoint = Vector3(a) / a.w;
  const Vector3 farPoint = Vector3(b) / b.w;
  return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() {
  if (sceneObject() == nullptr) return;
  Graphics::RenderCamera(*this);
}

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : Registry()) {
    if (!c->isActiveAndEnabled() || !c->CompareTag("MainCamera")) continue;
    // The lowest depth wins. The strict comparison leaves ties with the camera created first,
    // because the registry is in creation order.
    if (best == nullptr || c->m_Depth < best->m_Depth) best = c;
  }
  return best;
}

// Returns a copy, so a caller may enable or disable cameras while walking it without disturbing
// the loop.
std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Registry())
    if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

}  // namespace Engine
