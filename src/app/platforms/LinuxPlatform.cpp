#include "app/platforms/LinuxPlatform.h"

#include "core/logging/M.h"
#include "engine/ui/events/SdlTextInput.h"

namespace Vesko::Platforms {

void LinuxPlatform::ShowShareSheet(const std::string& text) {
  // SDL's clipboard while a window runs; a headless run keeps it in the process.
  Engine::UI::SdlTextInput::SetClipboard(text);
  QztLogger::M::LogF(kLogChannel, "Shared to the clipboard: {0}", text);
}

}  // namespace Vesko::Platforms
