#pragma once
// Everything a generated board scene names, registered for the template
// files (ComponentRegistry): the UI components (UITemplateComponents, for
// the dice scene's input surface), the physics components and the "WalkPath"
// layer (BoardPhysics::Install), the board's own components
// (BoardSceneComponents: BoardSpaceObject, BoardRoomHighlight), and here
// the engine's components and the camera rig's frustum shifter with the
// fields the content tool writes:
//
//   MeshFilter          m_Mesh: {"$asset": "<bundle>/<model>.gltf#<mesh>"}
//   MeshRenderer        m_Shader (a built-in shader), m_Colours ("#rrggbb",
//                       one material per submesh); reference m_MainTex: a
//                       picture ("<bundle>/<path>.png") on every material
//   SkinnedMeshRenderer the same fields; its mesh, bones and root bone as
//                       FigureSceneComponents reads them (with the figures'
//                       animator and model views)
//   Camera              m_FieldOfView, m_NearClipPlane, m_FarClipPlane
//   Light               m_Color, m_Intensity (directional; it shines along the object's forward)
//   CameraFrustumShifter  no fields (it shifts the camera on its object)
//   VirtualCamera       fieldOfView, priority (numbers), followOffset (three
//                       numbers); references followTarget, lookAtTarget
//   CameraBrain         m_DefaultBlendSeconds (0 or more)
//   CameraOverMind      the board's rig (BoardCameraOverMind); references
//                       m_VirtualCameraParent, m_CameraFollow (any object),
//                       m_CameraFrustumShifter (an object with that component)
//   StaticDie, DicePhysicsSimulator  no fields
//   DiceControllerInputHandler  reference m_RaycastableGraphic (an object
//                       with a UI graphic: the surface the dice take the
//                       pointer on; its hit test is the dice input switch)
//   DiceController      m_InvalidRollCheck (bool), the scene's tuning
//                       m_ThrowForceMult, m_TorqueMult, m_DiceResultCameraOffset,
//                       m_DiceHoldCameraOffset, m_DiceRollReadyCameraOffset,
//                       m_DiceHorizontalOffset (numbers); references ("$object")
//                       m_DiceCamera, m_DiceControllerInputHandler,
//                       m_DicePhysicsSimulator, m_CameraFrustumShifter (an
//                       object with that component), m_DiceParent (any object)
//
// Register runs once before any board bundle loads (again: harmless).

namespace Vesko::View {

class BoardSceneEngineComponents {
public:
  static void Register();
};

}  // namespace Vesko::View
