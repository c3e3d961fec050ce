/*
 * Builds a glTF model of a square bar two units tall, bent by a hip and a knee bone, and works out
 * with plain trigonometry where its vertices and joint matrices belong at a given time. The
 * model's first clip, the expected poses and KneeDegrees each describe the same motion on their
 * own, so a change to one has to be carried into the others. Tests instantiate the model, let
 * SampleClip write a pose into its node transforms, and compare what the renderer then computes
 * with the expected values.
 */
#include "TwoBoneRig.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace Testing {

namespace {

Quaternion AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1)); }
// glTF keys store a quaternion as x, y, z, w. SampleClip undoes this order when it builds the
// quaternion with w first.
Vector4 Xyzw(const Quaternion& q) { return Vector4(q.x, q.y, q.z, q.w); }

// One half of the bar: rings at y0, y0 + 0.5, y0 + 1, four sides each with
// their own vertices (flat normals).
void AddHalf(float y0, std::vector<Vector3>& pos, std::vector<Vector3>& nrm, std::vector<Vector2>& uv,
             std::vector<Color>& col, std::vector<JointIndices>& joints, std::vector<Vector4>& weights,
             std::vector<std::uint32_t>& tris) {
  const float h = TwoBoneRig::kHalfWidth;
  const Vector3 normals[4] = {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
  const Vector3 along[4] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
  for (int side = 0; side < 4; ++side) {
    // Indices count through the vertex arrays both halves share: a half adds 4 sides x 3 rings x 2
    // edges = 24 vertices, so the upper half's triangles start at 24.
    const auto first = static_cast<std::uint32_t>(pos.size());
    for (int ring = 0; ring < 3; ++ring) {
      const float y = y0 + 0.5f * static_cast<float>(ring);
      for (int edge = 0; edge < 2; ++edge) {
        const float s = edge == 0 ? -1.0f : 1.0f;
        pos.push_back(normals[side] * h + along[side] * (s * h) + Vector3(0, y, 0));
        nrm.push_back(normals[side]);
        // Each side takes a quarter of the texture's width, and v runs from 0 at the foot to 1 at
        // y = 2, across both halves.
        uv.emplace_back(0.25f * static_cast<float>(side) + 0.25f * static_cast<float>(edge), y * 0.5f);
        col.emplace_back(1.0f, y * 0.5f, 0.25f * static_cast<float>(side), 1.0f);
        // These are positions in the skin's joint list, 0 for the hip and 1 for the knee, not node
        // indices.
        joints.emplace_back(0, 1, 0, 0);
        // The rings at y = 0 and 0.5 follow the hip, those at 1.5 and 2 the knee, and y = 1 is
        // shared half and half. Both halves have a ring at y = 1 with the same weights, so the
        // seam stays closed when the bar bends. The steps of 0.5 are exact in floating point,
        // which makes the comparisons reliable.
        const float knee = y <= 0.5f ? 0.0f : (y >= 1.5f ? 1.0f : 0.5f);
        weights.emplace_back(1.0f - knee, knee, 0.0f, 0.0f);
      }
    }
    for (std::uint32_t ring = 0; ring < 2; ++ring) {
      // a and b are the lower edge of the quad, d and c the upper one, with d above a and c above
      // b.
      const std::uint32_t a = first + ring * 2, b = a + 1, c = a + 3, d = a + 2;
      // Front faces: normalize(cross(c - a, b - a)) points outward.
      const bool outward = glm::dot(glm::cross(pos[c] - pos[a], pos[b] - pos[a]), normals[side]) > 0.0f;
      if (outward) {
        tris.insert(tris.end(), {a, b, c, a, c, d});
      } else {
        tris.insert(tris.end(), {a, c, b, a, d, c});
      }
    }
  }
}

}  // namespace

GltfModel TwoBoneRig::Make() {
  GltfModel model;
  // The node constants are indices into this array, and each link is written twice, as the child's
  // parent and in the parent's children, so both must change together.
  model.nodes.resize(4);
  model.nodes[kRig] = GltfNode{.name = "Rig", .children = {kHip, kBar}};
  model.nodes[kHip] = GltfNode{.name = "Hip", .parent = kRig, .children = {kKnee}};
  model.nodes[kKnee] = GltfNode{.name = "Knee", .parent = kHip, .translation = Vector3(0, 1, 0)};
  model.nodes[kBar] = GltfNode{.name = "Bar", .parent = kRig, .mesh = 0, .skin = 0};
  model.rootNodes = {kRig};

  std::vector<Vector3> pos, nrm;
  std::vector<Vector2> uv;
  std::vector<Color> col;
  std::vector<JointIndices> joints;
  std::vector<Vector4> weights;
  std::vector<std::uint32_t> lower, upper;
  AddHalf(0.0f, pos, nrm, uv, col, joints, weights, lower);
  AddHalf(1.0f, pos, nrm, uv, col, joints, weights, upper);
  auto mesh = std::make_shared<Mesh>("Bar");
  mesh->SetVertices(pos);
  mesh->SetNormals(nrm);
  mesh->SetUV0(uv);
  mesh->SetColors(col);
  mesh->SetJoints(joints);
  mesh->SetWeights(weights);
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles(lower, 0);
  mesh->SetTriangles(upper, 1);
  // Tangents depend on the positions, normals, UVs and triangles, so all of these are set first.
  mesh->RecalculateTangents();
  model.meshes.push_back(GltfMesh{.name = "Bar", .mesh = mesh, .submeshMaterials = {0, 1}});

  auto checker = std::make_shared<Texture2D>(4, 4);
  checker->SetName("Checker");
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      checker->SetPixel(x, y, (x + y) % 2 ? Color32(255, 255, 255, 255) : Color32(40, 160, 60, 255));
  checker->Apply();
  checker->SetFilterMode(FilterMode::Point);
  model.materials.push_back(GltfMaterial{.name = "Lower", .baseColorFactor = Color(0.8f, 0.3f, 0.2f, 1.0f)});
  // The tests read these values back as engine settings: roughness 0.7 as smoothness 0.3, Blend as
  // alpha blending, and double-sided as culling turned off.
  model.materials.push_back(GltfMaterial{.name = "Upper",
                                         .baseColorFactor = Color(0.2f, 0.5f, 0.9f, 0.8f),
                                         .baseColorTexture = checker,
                                         .metallicFactor = 0.2f,
                                         .roughnessFactor = 0.7f,
                                         .alphaMode = GltfAlphaMode::Blend,
                                         .doubleSided = true});

  // Each matrix undoes its joint's bind position. The knee is bound at y = 1, so its matrix moves
  // down by 1 and a vertex at y = 2 lies at 1 in knee space. Moving the knee node means changing
  // this matrix too.
  model.skins.push_back(GltfSkin{.name = "Legs",
                                 .joints = {kHip, kKnee},
                                 .skeleton = kHip,
                                 .inverseBindMatrices = {Matrix4x4(1.0f),
                                                         glm::translate(Matrix4x4(1.0f), Vector3(0, -1, 0))}});

  GltfAnimationClip bend{.name = "bend", .duration = 1.0f};
  bend.channels.push_back(GltfAnimationChannel{.node = kHip,
                                               .path = GltfAnimationPath::Translation,
                                               .times = {0.0f, 1.0f},
                                               .values = {Vector4(0.0f), Vector4(0, 0.5f, 0, 0)}});
  // Both keys turn about Z, so slerp changes the angle evenly, giving 60 degrees at 0.5 s. The
  // first key is already bent by 30 degrees, so time 0 is not the bind pose.
  bend.channels.push_back(GltfAnimationChannel{.node = kKnee,
                                               .path = GltfAnimationPath::Rotation,
                                               .times = {0.0f, 1.0f},
                                               .values = {Xyzw(AboutZ(30.0f)), Xyzw(AboutZ(90.0f))}});
  model.animations.push_back(bend);
  // Every other kind of key, for writing and reading back.
  GltfAnimationClip idle{.name = "idle", .duration = 2.0f};
  idle.channels.push_back(GltfAnimationChannel{.node = kRig,
                                               .path = GltfAnimationPath::Scale,
                                               .interpolation = GltfInterpolation::Step,
                                               .times = {0.0f, 2.0f},
                                               .values = {Vector4(1, 1, 1, 0), Vector4(1.1f, 1.1f, 1.1f, 0)}});
  // A cubic spline key has three values, in-tangent, value and out-tangent, so two keys need six.
  // Here x goes from 0 to 0.3.
  idle.channels.push_back(GltfAnimationChannel{
      .node = kRig,
      .path = GltfAnimationPath::Translation,
      .interpolation = GltfInterpolation::CubicSpline,
      .times = {0.0f, 1.5f},
      .values = {Vector4(0.0f), Vector4(0.0f), Vector4(0, 0, 1, 0), Vector4(0, 0, -1, 0), Vector4(0.3f, 0, 0, 0),
                 Vector4(0.0f)}});
  model.animations.push_back(idle);
  return model;
}

// Blends the two bones' results by weight without normalizing, so the weights should add up to 1.
// With the knee at 90 degrees and t = 1, a vertex at (0, 2, 0) that follows only the knee lands at
// (-1, 1.5, 0).
Vector3 TwoBoneRig::HandPosed(const Vector3& v, float hipWeight, float kneeWeight, float t) {
  const float lift = 0.5f * t;
  const Vector3 byHip(v.x, v.y + lift, v.z);
  const float a = glm::radians(KneeDegrees(t));
  const float c = std::cos(a), s = std::sin(a);
  // Turned about the knee (one unit up the bar), then lifted with the hip.
  const Vector3 byKnee(v.x * c - (v.y - 1.0f) * s, v.x * s + (v.y - 1.0f) * c + 1.0f + lift, v.z);
  return hipWeight * byHip + kneeWeight * byKnee;
}

// The same motion as HandPosed, as matrices that already include the inverse bind. They don't
// depend on where the figure stands: figures moved sideways are expected to have the same palette.
std::vector<Matrix4x4> TwoBoneRig::HandPalette(float t) {
  const float lift = 0.5f * t;
  const float a = glm::radians(KneeDegrees(t));
  const float c = std::cos(a), s = std::sin(a);
  Matrix4x4 hip(1.0f);
  hip[3] = Vector4(0, lift, 0, 1);
  // x' = c x - s (y - 1), y' = s x + c (y - 1) + 1 + lift (columns).
  Matrix4x4 knee(1.0f);
  knee[0] = Vector4(c, s, 0, 0);
  knee[1] = Vector4(-s, c, 0, 0);
  // The constant parts of the two sums above: -s * -1 = s, and 1 + lift - c. At 90 degrees and t =
  // 1 this is (1, 1.5, 0).
  knee[3] = Vector4(s, 1.0f + lift - c, 0, 1);
  return {hip, knee};
}

Camera* MakeRigStage() {
  SceneObject* sun = SceneObject::Create("Sun");
  sun->transform()->SetEulerAngles({40.0f, 20.0f, 0.0f});
  sun->AddComponent<Light>()->SetIntensity(1.0f);
  SceneObject* camObj = SceneObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform()->SetPosition({0.0f, 1.3f, -5.0f});
  camObj->transform()->LookAt(Vector3(0.0f, 1.3f, 0.0f));
  Camera* camera = camObj->AddComponent<Camera>();
  camera->SetFieldOfView(45.0f);
  // The picture test expects this colour as (26, 31, 51) in bytes, so changing it affects that
  // check and the stored picture.
  camera->SetBackgroundColor(Color(0.1f, 0.12f, 0.2f, 1.0f));
  return camera;
}

// Sets local transforms directly and expects one value per key, as in the bend clip. Whatever the
// clip has no channel for keeps its earlier value.
void SampleClip(const GltfAnimationClip& clip, float time, const std::vector<SceneObject*>& nodes) {
  for (const GltfAnimationChannel& ch : clip.channels) {
    if (ch.times.empty() || ch.node < 0 || static_cast<size_t>(ch.node) >= nodes.size() || !nodes[ch.node]) continue;
    // Finds the last key at or before the time. Before the first key k stays 0 and the clamp below
    // holds that key's value.
    size_t k = 0;
    while (k + 1 < ch.times.size() && ch.times[k + 1] <= time) ++k;
    const size_t next = std::min(k + 1, ch.times.size() - 1);
    float f = 0.0f;
    // At or past the last key next equals k, so f stays 0, the last value is held and nothing is
    // divided by a zero span. A Step channel also keeps f at 0 and holds key k until the next one.
    if (next != k && ch.interpolation != GltfInterpolation::Step)
      f = std::clamp((time - ch.times[k]) / (ch.times[next] - ch.times[k]), 0.0f, 1.0f);
    Transform* tr = nodes[ch.node]->transform();
    const Vector4 a = ch.values[k], b = ch.values[next];
    switch (ch.path) {
      case GltfAnimationPath::Translation:
        tr->SetLocalPosition(glm::mix(Vector3(a), Vector3(b), f));
        break;
      case GltfAnimationPath::Scale:
        tr->SetLocalScale(glm::mix(Vector3(a), Vector3(b), f));
        break;
      case GltfAnimationPath::Rotation:
        tr->SetLocalRotation(glm::slerp(Quaternion(a.w, a.x, a.y, a.z), Quaternion(b.w, b.x, b.y, b.z), f));
        break;
    }
  }
}

}  // namespace Testing
