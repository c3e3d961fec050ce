#include "game/state/StateJson.h"

#include "core/logging/M.h"

namespace Vesko::Data {

Engine::Json::Options StateJsonOptions() {
  Engine::Json::Options options;
  options.typeNames = true;
  return options;
}

void LogStateReadError(std::string_view channel, const std::string& what, const std::string& message) {
  QztLogger::M::LogError(channel, "Refused " + what + ": " + message);
}

}  // namespace Vesko::Data
