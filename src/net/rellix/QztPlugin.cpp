#include "net/rellix/QztPlugin.h"

#include "core/logging/M.h"

namespace Qzt::Network {

void QztPlugin::Log(std::string_view channel, std::string_view message) { QztLogger::M::Log(channel, message); }
void QztPlugin::LogWarning(std::string_view channel, std::string_view message) {
  QztLogger::M::Log(channel, message);
}
void QztPlugin::LogError(std::string_view channel, std::string_view message) { QztLogger::M::Log(channel, message); }

}  // namespace Qzt::Network
