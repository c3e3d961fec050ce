#include "game/state/StateJson.h"

#include "core/logging/M.h"
#include "engine/core/Text.h"

namespace Vesko::Data {

Engine::Json::Options StateJsonOptions() {
  Engine::Json::Options options;
  options.typeNames = true;
  return options;
}

void LogStateReadError(std::string_view channel, const std::string& what, const std::string& message) {
  // The reader's message may quote the text it refused.
  QztLogger::M::LogError(channel, "Refused " + what + ": " + Engine::Text::Excerpt(message));
}

}  // namespace Vesko::Data
