#pragma once
// Registers the physics components with the ComponentRegistry, so that
// template files can name them, with these fields (each optional; a field
// of another name or of the wrong kind fails the template):
//
//   BoxCollider      "isTrigger", "center" [x, y, z], "size" [x, y, z],
//                    "friction", "restitution"
//   SphereCollider   the collider fields and "radius"
//   CapsuleCollider  the collider fields, "radius", "height",
//                    "direction" ("X", "Y" or "Z")
//   MeshCollider     the collider fields and "convex" (the mesh comes
//                    from code or a mesh reference, not from fields)
//   Rigidbody        "bodyType" ("Static", "Kinematic" or "Dynamic"),
//                    "mass", "useGravity", "linearDamping", "angularDamping"
//
// Call once at start-up, before templates are read; calling again
// registers the same classes again.

namespace Engine {

void RegisterPhysicsComponents();

}  // namespace Engine
