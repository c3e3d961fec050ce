#pragma once
// Reading a clip from a JSON value already parsed (the controller file
// holds clips inline). Internal to the animation folder.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimationClip.h"

namespace Engine::AnimationJson {

// Null with the reason in error when the value is not a well-formed clip.
std::shared_ptr<AnimationClip> ReadClip(const nlohmann::json& value, std::string& error);
// "Once", "Loop", "ClampForever" (any case); nothing for another text.
std::optional<WrapMode> ReadWrapMode(std::string_view text);

}  // namespace Engine::AnimationJson
