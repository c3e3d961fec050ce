#pragma once
// AnimatorController: what a state-machine animator plays, read from a
// JSON file: float parameters, layers (the first is the base; the others
// override what their clips animate, by their weight), and states, each
// with a clip, a speed, a loop flag and optionally a float parameter that
// gives its normalised time instead of the clock.
//
//   {"parameters": [{"name": "MotionTime", "default": 0}],
//    "clips": [ clips as AnimationClip::FromJson reads them ],
//    "layers": [{"name": "Base Layer", "defaultState": "idle",
//                "states": [{"name": "idle", "clip": "idle", "loop": true},
//                           {"name": "stab", "clip": "stab", "speed": 1,
//                            "motionTime": "MotionTime"}]},
//               {"name": "Effects", "weight": 1, "blending": "override",
//                "states": [{"name": "suspect_fadein", "clip": "fade",
//                            "motionTime": "MotionTimeEffects"}]}]}
//
// Clips are named from those given to the reader (a model's animations)
// and those inline in the file; an inline clip of a given clip's name adds
// its curves and events to a copy of it (events on a model's animation).
// A state whose clip is missing is kept, animating nothing (logged).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

struct AnimatorState {
  std::string name;
  // AnimationHash of the name, and of "<layer>.<name>".
  std::int32_t nameHash = 0;
  std::int32_t fullPathHash = 0;
  std::shared_ptr<AnimationClip> clip;
  float speed = 1.0f;
  bool loop = false;
  // The parameter that gives the normalised time; 0 for none.
  std::int32_t motionTimeParameter = 0;

  float length() const { return clip ? clip->length : 0.0f; }
};

struct AnimatorLayer {
  std::string name;
  float weight = 1.0f;
  std::vector<AnimatorState> states;
  int defaultState = 0;
};

struct AnimatorParameter {
  std::string name;
  std::int32_t hash = 0;
  float defaultValue = 0.0f;
};

class AnimatorController {
public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  // Null (with the reason logged, naming source) when the text is not a
  // well-formed controller.
  static std::shared_ptr<AnimatorController> FromJson(std::string_view text,
                                                      const std::vector<std::shared_ptr<AnimationClip>>& clips = {},
                                                      std::string_view source = "<memory>");
  static std::shared_ptr<AnimatorController> LoadFile(const std::string& path,
                                                      const std::vector<std::shared_ptr<AnimationClip>>& clips = {});

  // The clips of the states, each once, in layer and state order.
  std::vector<std::shared_ptr<AnimationClip>> Clips() const;
  // The state with that name hash or full path hash, in that layer (-1:
  // the first layer that has one); null when there is none.
  const AnimatorState* FindState(std::int32_t hash, int layer, int* foundLayer = nullptr, int* foundIndex = nullptr) const;
};

}  // namespace Engine
