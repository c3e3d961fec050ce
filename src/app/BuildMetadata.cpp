/*
 * Turns the build constants into the text of the start-up log, and gives the console application
 * id its value from a build setting.
 */
#include "app/BuildMetadata.h"

#include <utility>

#ifndef VESKO_SWITCH_APPLICATION_ID
// Used only when the build does not define the macro; a build that does must give a quoted string.
#define VESKO_SWITCH_APPLICATION_ID "0000000000000000"
#endif

namespace Vesko {

const char* const BuildMetadata::SWITCH_APPLICATION_ID = VESKO_SWITCH_APPLICATION_ID;

std::string BuildMetadata::Print() {
  // This list is kept by hand: a constant added to the struct is not printed until it has a row
  // here.
  const std::pair<const char*, const char*> fields[] = {
      {"P4_CHANGELIST", P4_CHANGELIST},
      {"RELLIX_GAME_VERSION", RELLIX_GAME_VERSION},
      {"VESKO2_MULTIPLAYER_VERSION", VESKO2_MULTIPLAYER_VERSION},
      {"BUILD_BRANCH", BUILD_BRANCH},
      {"BUILD_VERSION", BUILD_VERSION},
      {"SWITCH_APPLICATION_ID", SWITCH_APPLICATION_ID},
      {"VQA_UDP_PORT_OVERRIDE", VQA_UDP_PORT_OVERRIDE},
      {"PS4_REGION", PS4_REGION},
      {"CROSSPLAY_PLATFORM_NAME", CROSSPLAY_PLATFORM_NAME},
  };
  std::string text;
  for (const auto& [name, value] : fields) text += std::string(name) + ": " + value + "\n";
  return text;
}

}  // namespace Vesko
