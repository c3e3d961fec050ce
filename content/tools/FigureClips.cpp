/*
 * Builds the figures' animator controller as one JSON object. Controller() pairs state names with
 * clip names and takes the clips from Clips(), where the poses are written as bone turns in
 * degrees; Clip() turns a list of poses into one curve per bone, through Quat() for the values and
 * BonePath() for the target. States find their clips by name, so a clip renamed in Clips() must be
 * renamed in Controller() too. Rotations are keyed from the straight rest pose, while hips
 * positions are keyed as whole local positions, rest offset included.
 */
#include "content/tools/FigureClips.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "content/tools/FigureRig.h"
#include "engine/math/MathTypes.h"

namespace Vesko::ContentBuild {

namespace {

using Json = nlohmann::ordered_json;
using R = FigureRig;

// A pose key: a bone turned by Euler degrees (x, then y, then z).
struct Turn {
  int bone;
  float x, y, z;
};
// One pose at one moment, in the same unit as the clip's length. The clips below start at 0 and
// put their last key exactly at their length, so normalised time 1 lands on the final pose.
struct Key {
  float time;
  std::vector<Turn> turns;
};

// The rightmost factor acts first, so the bone turns about x, then y, then z; another order gives
// another pose as soon as two angles are set. The array is written x, y, z, w, although glm's own
// constructor takes w first. Quat(-90, 0, 0) gives [-0.7071, 0, 0, 0.7071], each part rounded to
// four places.
Json Quat(float x, float y, float z) {
  const Engine::Quaternion q = glm::angleAxis(glm::radians(z), Engine::Vector3(0, 0, 1)) *
                               glm::angleAxis(glm::radians(y), Engine::Vector3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(x), Engine::Vector3(1, 0, 0));
  auto r = [](float v) { return std::round(v * 10000.0f) / 10000.0f; };
  return Json::array({r(q.x), r(q.y), r(q.z), r(q.w)});
}

// The path starts below the figure's root and must spell the same node names as the template
// FigureModelWriter writes; both take them from kSkeleton and FigureRig, so a renamed bone stays
// in step.
std::string BonePath(int bone) { return std::string(FigureClips::kSkeleton) + "/" + R::Path(bone); }

// One rotation curve per bone any key turns; a bone a key leaves out
// stands straight at that key.
Json Clip(const std::string& name, float length, const std::vector<Key>& keys,
          const std::vector<std::pair<float, float>>& hipsDrop = {}) {
  // Gathers the bones over all keys first, since a bone may appear in just one of them and still
  // needs a value at each. Sorting by bone index keeps the order of the curves independent of the
  // order in which the poses list their turns.
  std::vector<int> bones;
  for (const Key& k : keys)
    for (const Turn& t : k.turns)
      if (std::find(bones.begin(), bones.end(), t.bone) == bones.end()) bones.push_back(t.bone);
  std::sort(bones.begin(), bones.end());
  Json curves = Json::array();
  for (int bone : bones) {
    Json values = Json::array();
    for (const Key& k : keys) {
      // Starts from no turn, which is what a key without this bone gets. In "stick" the right
      // forearm is missing at 0.0 and stands at -40 at 0.45, so its curve runs from [0, 0, 0, 1]
      // into the bend. Were a bone listed twice in one key, the later turn would win.
      Turn at{bone, 0, 0, 0};
      for (const Turn& t : k.turns)
        if (t.bone == bone) at = t;
      // A key is one flat array: the time, then the four quaternion parts.
      Json key = Json::array({k.time});
      for (const auto& v : Quat(at.x, at.y, at.z)) key.push_back(v);
      values.push_back(key);
    }
    curves.push_back({{"path", BonePath(bone)}, {"target", "rotation"}, {"interpolation", "linear"}, {"keys", values}});
  }
  if (!hipsDrop.empty()) {
    // A position curve holds the hips' whole local position, so the rest offset goes into each
    // key; the drop alone would pull the hips to their parent's origin. A positive drop lowers the
    // body and a negative one lifts it: "won" sinks by 0.05 at 0.5, then rises 0.08 above rest at
    // 0.8 for the hop.
    const Engine::Vector3 rest = R::BoneOf(R::Hips).rest;
    Json values = Json::array();
    for (const auto& [time, drop] : hipsDrop) values.push_back(Json::array({time, rest.x, rest.y - drop, rest.z}));
    curves.push_back(
        {{"path", BonePath(R::Hips)}, {"target", "position"}, {"interpolation", "linear"}, {"keys", values}});
  }
  return {{"name", name}, {"length", length}, {"wrap", "ClampForever"}, {"curves", curves}};
}

// Figures face +Z, so a negative x turn swings a hanging limb forward: -90 on an upper arm holds
// it level in front, -170 brings it almost overhead, and +28 takes it behind the back. Mirrored
// poses keep the sign of x and flip that of z between the R and L bones.
Json Clips() {
  Json clips = Json::array();
  // Standing, weight shifting, the hand loose at the side.
  clips.push_back(Clip("idle", 2.0f,
                       {{0.0f, {{R::Spine, 0, 0, 1}, {R::Head, 0, 0, -2}, {R::UpperArmR, -4, 0, 4}, {R::UpperArmL, -4, 0, -4}}},
                        {1.0f, {{R::Spine, 2, 0, -1}, {R::Head, 3, 6, 2}, {R::UpperArmR, -8, 0, 6}, {R::UpperArmL, -2, 0, -6}}},
                        {2.0f, {{R::Spine, 0, 0, 1}, {R::Head, 0, 0, -2}, {R::UpperArmR, -4, 0, 4}, {R::UpperArmL, -4, 0, -4}}}}));
  // A one-handed blow from above the shoulder.
  clips.push_back(Clip("stick", 1.2f,
                       {{0.0f, {{R::UpperArmR, -10, 0, 5}}},
                        {0.45f, {{R::Chest, 0, 18, 0}, {R::UpperArmR, -170, 0, 10}, {R::ForearmR, -40, 0, 0}, {R::Head, -8, 0, 0}}},
                        {0.7f, {{R::Spine, 14, -10, 0}, {R::Chest, 8, -16, 0}, {R::UpperArmR, -55, 0, 0}, {R::ForearmR, -10, 0, 0}, {R::Head, 10, 0, 0}}},
                        {1.2f, {{R::Spine, 10, -8, 0}, {R::Chest, 6, -12, 0}, {R::UpperArmR, -45, 0, 0}, {R::ForearmR, -15, 0, 0}, {R::Head, 8, 0, 0}}}}));
  // Both hands over the head, then a long swing down.
  clips.push_back(Clip("bigstick", 1.4f,
                       {{0.0f, {{R::UpperArmR, -20, 0, 0}, {R::UpperArmL, -20, 0, 0}}},
                        {0.55f, {{R::Spine, -10, 0, 0}, {R::UpperArmR, -175, 0, -15}, {R::UpperArmL, -175, 0, 15}, {R::ForearmR, -30, 0, 0}, {R::ForearmL, -30, 0, 0}}},
                        {0.85f, {{R::Spine, 24, 0, 0}, {R::Chest, 10, 0, 0}, {R::UpperArmR, -40, 0, -20}, {R::UpperArmL, -40, 0, 20}, {R::Head, 12, 0, 0}}},
                        {1.4f, {{R::Spine, 20, 0, 0}, {R::Chest, 8, 0, 0}, {R::UpperArmR, -35, 0, -18}, {R::UpperArmL, -35, 0, 18}, {R::Head, 10, 0, 0}}}}));
  // Drawn back, then a thrust forward with the weight on the front foot.
  clips.push_back(Clip("stab", 1.0f,
                       {{0.0f, {{R::UpperArmR, -10, 0, 5}}},
                        {0.4f, {{R::Chest, 0, 22, 0}, {R::UpperArmR, 30, 0, 20}, {R::ForearmR, -100, 0, 0}, {R::ThighR, 8, 0, 0}}},
                        {0.6f, {{R::Spine, 12, -8, 0}, {R::Chest, 6, -14, 0}, {R::UpperArmR, -85, 0, 0}, {R::ForearmR, -5, 0, 0}, {R::ThighL, -25, 0, 0}, {R::ShinL, 20, 0, 0}}},
                        {1.0f, {{R::Spine, 10, -6, 0}, {R::Chest, 5, -12, 0}, {R::UpperArmR, -80, 0, 0}, {R::ForearmR, -8, 0, 0}, {R::ThighL, -22, 0, 0}, {R::ShinL, 18, 0, 0}}}}));
  // Arm up and level, a kick at the shot.
  clips.push_back(Clip("gun", 1.0f,
                       {{0.0f, {{R::UpperArmR, -10, 0, 5}}},
                        {0.4f, {{R::Chest, 0, -10, 0}, {R::UpperArmR, -90, -10, 0}, {R::Head, 0, -6, 0}}},
                        {0.55f, {{R::Chest, -4, -10, 0}, {R::UpperArmR, -112, -10, 0}, {R::ForearmR, -12, 0, 0}, {R::Head, -4, -6, 0}}},
                        {1.0f, {{R::Chest, 0, -10, 0}, {R::UpperArmR, -92, -10, 0}, {R::Head, 0, -6, 0}}}}));
  // Lifted high and brought down hard.
  clips.push_back(Clip("misc", 1.2f,
                       {{0.0f, {{R::UpperArmR, -10, 0, 5}}},
                        {0.5f, {{R::Spine, -6, 0, 0}, {R::UpperArmR, -135, 0, -10}, {R::ForearmR, -60, 0, 0}, {R::UpperArmL, -30, 0, -10}}},
                        {0.8f, {{R::Spine, 18, 0, 0}, {R::UpperArmR, -30, 0, 0}, {R::ForearmR, -20, 0, 0}, {R::UpperArmL, -10, 0, -12}, {R::Head, 10, 0, 0}}},
                        {1.2f, {{R::Spine, 15, 0, 0}, {R::UpperArmR, -28, 0, 0}, {R::ForearmR, -20, 0, 0}, {R::UpperArmL, -8, 0, -10}, {R::Head, 8, 0, 0}}}}));
  // Arms flung up, a hop.
  clips.push_back(Clip("won", 2.0f,
                       {{0.0f, {}},
                        {0.5f, {{R::UpperArmR, -160, 0, 25}, {R::UpperArmL, -160, 0, -25}, {R::Head, -12, 0, 0}, {R::Spine, -6, 0, 0}}},
                        {1.0f, {{R::UpperArmR, -170, 0, 30}, {R::UpperArmL, -170, 0, -30}, {R::Head, -15, 0, 0}, {R::Spine, -8, 0, 0}}},
                        {2.0f, {{R::UpperArmR, -165, 0, 35}, {R::UpperArmL, -165, 0, -35}, {R::Head, -10, 0, 0}, {R::Spine, -6, 0, 0}}}},
                       {{0.0f, 0.0f}, {0.5f, 0.05f}, {0.8f, -0.08f}, {1.1f, 0.0f}, {2.0f, 0.0f}}));
  // Dejected but still facing the photographer: the shoulders dropped and
  // drawn in, the hands clasped low in front, the chin lowered a little and
  // turned aside, so the face (not the hat's crown) is what the camera sees.
  clips.push_back(Clip("lost", 2.0f,
                       {{0.0f, {}},
                        {1.2f, {{R::Spine, 4, 0, 0}, {R::Chest, 3, 0, 0}, {R::Neck, 2, 0, 0}, {R::Head, 5, 10, 3}, {R::ShoulderR, 0, 0, -10}, {R::ShoulderL, 0, 0, 10}, {R::UpperArmR, -16, 0, -10}, {R::UpperArmL, -16, 0, 10}, {R::ForearmR, -40, 0, -22}, {R::ForearmL, -40, 0, 22}}},
                        {2.0f, {{R::Spine, 5, 0, 0}, {R::Chest, 4, 0, 0}, {R::Neck, 2, 0, 0}, {R::Head, 6, 12, 4}, {R::ShoulderR, 0, 0, -12}, {R::ShoulderL, 0, 0, 12}, {R::UpperArmR, -18, 0, -12}, {R::UpperArmL, -18, 0, 12}, {R::ForearmR, -44, 0, -24}, {R::ForearmL, -44, 0, 24}}}},
                       {{0.0f, 0.0f}, {2.0f, 0.02f}}));
  // Wrists brought together behind the back.
  clips.push_back(Clip("handcuffed", 2.0f,
                       {{0.0f, {}},
                        {0.8f, {{R::UpperArmR, 28, 0, -12}, {R::UpperArmL, 28, 0, 12}, {R::ForearmR, 0, 0, -55}, {R::ForearmL, 0, 0, 55}, {R::Head, 10, 0, 0}}},
                        {2.0f, {{R::Spine, 6, 0, 0}, {R::UpperArmR, 30, 0, -14}, {R::UpperArmL, 30, 0, 14}, {R::ForearmR, 0, 0, -60}, {R::ForearmL, 0, 0, 60}, {R::Head, 16, 0, 0}}}}));
  // Slumped in a chair: thighs forward, shins down, head to one side.
  const Key sitting{0.0f, {{R::ThighR, -88, 0, 4}, {R::ThighL, -88, 0, -4}, {R::ShinR, 88, 0, 0}, {R::ShinL, 84, 0, 0},
                           {R::Spine, -8, 0, 0}, {R::Chest, -6, 0, 0}, {R::Head, 14, 0, 24}, {R::UpperArmR, -10, 0, 12},
                           {R::UpperArmL, -10, 0, -12}, {R::ForearmR, -50, 0, 0}, {R::ForearmL, -55, 0, 0}}};
  // Two equal keys make a still pose: whatever MotionTime says, the value between them is the
  // same. The shins' 88 and 84 undo the thighs' -88, which leaves the lower legs about upright,
  // and both keys lower the hips by the same 0.44.
  Key sittingEnd = sitting;
  sittingEnd.time = 1.0f;
  clips.push_back(Clip("sitting", 1.0f, {sitting, sittingEnd}, {{0.0f, 0.44f}, {1.0f, 0.44f}}));
  // Written out by hand because Clip() makes bone curves, and this one drives a material property
  // of the body. The keys run straight from 0 at time 0 to 1 at time 1, so the normalised time is
  // itself the fade value.
  clips.push_back({{"name", "fadein"},
                   {"length", 1.0f},
                   {"wrap", "ClampForever"},
                   {"curves", Json::array({{{"path", FigureClips::kBody},
                                            {"target", "material"},
                                            {"property", "_FadeVertical"},
                                            {"interpolation", "linear"},
                                            {"keys", Json::array({Json::array({0.0f, 0.0f}), Json::array({1.0f, 1.0f})})}}})}});
  return clips;
}

}  // namespace

// The order matters: Controller() walks this list and its clip names by the same index. The list
// is built on the first call and lives until the program ends, so the returned reference stays
// valid.
const std::vector<std::string>& FigureClips::BaseStates() {
  static const std::vector<std::string> states = {
      "suspect_weapon_idle",     "suspect_weapon_misc", "suspect_weapon_stick", "suspect_weapon_bigstick",
      "suspect_weapon_stab",     "suspect_weapon_gun",  "suspect_won",          "suspect_lost",
      "suspect_handcuffed",      "victim_sitting"};
  return states;
}

Json FigureClips::Controller() {
  // Runs parallel to BaseStates(): index 3 is "suspect_weapon_bigstick" there and "bigstick" here.
  // A state added to one list needs its clip at the same place in the other, because the loop is
  // bounded by BaseStates() and not by this array.
  static const char* kClipOf[] = {"idle", "misc", "stick", "bigstick", "stab", "gun", "won", "lost", "handcuffed", "sitting"};
  Json states = Json::array();
  // The cutscenes only tell their figures which state to play: the
  // arrest's states run on the clock and hold their last pose.
  for (std::size_t i = 0; i < BaseStates().size(); ++i) {
    const std::string& name = BaseStates()[i];
    // These three get no "motionTime" entry, which is what leaves them to the clock; the other
    // states are tied to the parameter.
    const bool onTheClock = name == "suspect_won" || name == "suspect_lost" || name == "suspect_handcuffed";
    if (onTheClock) states.push_back({{"name", name}, {"clip", kClipOf[i]}});
    else states.push_back({{"name", name}, {"clip", kClipOf[i]}, {"motionTime", "MotionTime"}});
  }
  // Json::array is spelt out because nlohmann reads a bare braced list of string-and-value pairs
  // as an object, and a list of states or layers must stay an array even with one entry.
  Json effects = Json::array({{{"name", "suspect_fadein"}, {"clip", "fadein"}, {"motionTime", "MotionTimeEffects"}}});
  // The Effects layer can lie over the base layer at full weight because the two share no target:
  // its clip keys the body's material, the base clips key bones.
  return {{"parameters", Json::array({{{"name", "MotionTime"}, {"default", 0}}, {{"name", "MotionTimeEffects"}, {"default", 1}}})},
          {"clips", Clips()},
          {"layers", Json::array({{{"name", "Base Layer"}, {"defaultState", "suspect_weapon_idle"}, {"states", states}},
                                  {{"name", "Effects"}, {"weight", 1}, {"blending", "override"},
                                   {"defaultState", "suspect_fadein"}, {"states", effects}}})}};
}

}  // namespace Vesko::ContentBuild
