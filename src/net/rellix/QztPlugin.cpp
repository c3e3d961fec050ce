#include "net/rellix/QztPlugin.h"

#include "core/logging/M.h"
#include "engine/core/Text.h"

namespace Qzt::Network {

// The room service's lines quote what the server sent (regions, errors):
// each stays one bounded line.
void QztPlugin::Log(std::string_view channel, std::string_view message) {
  QztLogger::M::Log(channel, Engine::Text::Excerpt(message));
}
void QztPlugin::LogWarning(std::string_view channel, std::string_view message) {
  QztLogger::M::Log(channel, Engine::Text::Excerpt(message));
}
void QztPlugin::LogError(std::string_view channel, std::string_view message) {
  QztLogger::M::Log(channel, Engine::Text::Excerpt(message));
}

}  // namespace Qzt::Network
