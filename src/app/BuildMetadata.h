#pragma once
// The build's constants, as the start-up log prints them.

#include <string>

namespace Vesko {

struct BuildMetadata {
  static constexpr const char* P4_CHANGELIST = "684564";
  static constexpr const char* RELLIX_GAME_VERSION = "4";
  static constexpr const char* VESKO2_MULTIPLAYER_VERSION = "6";
  static constexpr const char* BUILD_BRANCH = "EngixUpdate_678002";
  static constexpr const char* BUILD_VERSION = "0.0.34";
  // The console application id; a build setting (VESKO_SWITCH_APPLICATION_ID).
  static const char* const SWITCH_APPLICATION_ID;
  static constexpr const char* VQA_UDP_PORT_OVERRIDE = "0";
  static constexpr const char* PS4_REGION = "SIEE";
  static constexpr const char* CROSSPLAY_PLATFORM_NAME = "android";

  // "NAME: value" per constant, in declaration order, each line ended by a
  // line break.
  static std::string Print();
};

}  // namespace Vesko
