#pragma once
// The authored keyframe clips of the figures and the animator controller
// that plays them, as the controller file's JSON (clips inline). The base
// layer's states "suspect_weapon_" + idle, misc, stick, bigstick, stab,
// gun and "victim_sitting" stand at the "MotionTime" parameter's
// normalised time (the reenactment steps drive it); the arrest's
// "suspect_won", "suspect_lost" and "suspect_handcuffed" play on the clock
// and hold their last pose;
// the "Effects" layer's "suspect_fadein" dissolves the body in from the
// feet on "MotionTimeEffects" (1 by default: fully shown).
//
// Curves key bone rotations by their path below the figure's root
// ("Skeleton/Root/Hips/...") and the body's "_FadeVertical".

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vesko::ContentBuild {

class FigureClips {
public:
  static constexpr const char* kSkeleton = "Skeleton";
  static constexpr const char* kBody = "Body";

  // Every state name of the base layer, in order.
  static const std::vector<std::string>& BaseStates();
  static nlohmann::ordered_json Controller();
};

}  // namespace Vesko::ContentBuild
