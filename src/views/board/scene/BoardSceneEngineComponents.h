#pragma once
// The engine's components (and the camera rig's frustum shifter) that the
// generated board scenes name, registered for the template files
// (ComponentRegistry) with the fields the content tool writes, and the
// physics layer "WalkPath" the board's squares sit on:
//
//   MeshFilter          m_Mesh: {"$asset": "<bundle>/<model>.gltf#<mesh>"}
//   MeshRenderer        m_Shader (a built-in shader), m_Colours ("#rrggbb",
//                       one material per submesh)
//   BoxCollider         center, size, isTrigger (the physics components' names)
//   Camera              m_FieldOfView, m_NearClipPlane, m_FarClipPlane
//   Light               m_Color, m_Intensity (directional; it shines along the object's forward)
//   BoardRoomHighlight  no fields
//   CameraFrustumShifter  no fields (it shifts the camera on its object)
//
// Register runs once before any board bundle loads (again: harmless).

namespace Vesko::View {

class BoardSceneEngineComponents {
public:
  static constexpr int kWalkPathLayer = 9;
  static constexpr const char* kWalkPathLayerName = "WalkPath";

  static void Register();
};

}  // namespace Vesko::View
