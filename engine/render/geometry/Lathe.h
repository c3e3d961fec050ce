#pragma once
// Solids of revolution: a 2D profile of (radius, height) points turned
// around the Y axis. Game tokens, and the round primitives, are made this way.
//
// The profile may run in either direction; it is turned so the solid lies on
// the inside. An end on the axis (radius 0) closes the solid in a point; an
// end off the axis gets a flat cap unless caps are turned off. A profile
// whose last point equals its first is a closed loop (a torus-like ring).
//
// uv0: u goes once around (0 at +X), v runs along the profile by length from
// its start as turned (the bottom of a solid); flat caps take the disc's own
// projection instead. uv1: the top-down projection, the widest radius mapped
// to the unit square, for decals on top faces.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Engine {

class Mesh;
class MeshBuilder;

enum class LatheShading {
  Smooth,   // normals shared across profile corners flatter than creaseAngle
  Faceted,  // every quad flat, for a cut-stone look
};

struct LatheOptions {
  int segments = 32;  // around the axis, at least 3
  LatheShading shading = LatheShading::Smooth;
  float creaseAngleDegrees = 40.0f;  // sharper profile corners stay hard edges
  bool capEnds = true;               // flat discs on ends that stop off the axis
  // Exact outward (radius, height) normals, one per profile point, for
  // surfaces whose shape is known (spheres, capsules); every point then
  // shares its normal across the corner. Empty: from the profile's spans.
  std::vector<Vector2> profileNormals;
};

class Lathe {
public:
  // The solid, or an empty mesh (with an error logged) for a profile of
  // fewer than two distinct points, a negative radius or non-finite values.
  static std::shared_ptr<Mesh> Revolve(const std::vector<Vector2>& profile, const LatheOptions& options = {},
                                       const std::string& name = "Lathe");
  // The same, appended to a builder's current submesh; false on a bad profile.
  static bool Revolve(MeshBuilder& builder, const std::vector<Vector2>& profile, const LatheOptions& options);

  // A rounder profile through the same points (Catmull-Rom, subdivisions
  // extra points per span). Corners turning more than cornerAngleDegrees and
  // both ends stay where they are, sharp.
  static std::vector<Vector2> SmoothProfile(const std::vector<Vector2>& points, int subdivisions,
                                            float cornerAngleDegrees = 60.0f);

  // Ready token profiles, standing on y = 0 and one unit tall, from the axis
  // at the bottom to the axis at the top.
  static std::vector<Vector2> PawnProfile();
  static std::vector<Vector2> ChessPieceProfile();
  static std::vector<Vector2> SkittleProfile();

  // Those profiles scaled to height, smoothed and turned.
  static std::shared_ptr<Mesh> Pawn(float height = 1.0f, int segments = 32);
  static std::shared_ptr<Mesh> ChessPiece(float height = 1.0f, int segments = 32);
  static std::shared_ptr<Mesh> Skittle(float height = 1.0f, int segments = 32);
};

}  // namespace Engine
