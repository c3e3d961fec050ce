#include "ui/menus/GDPRFlow.h"

#include "core/logging/M.h"

namespace Vesko::UI::MenuSystem {

void GDPRFlow::Start(EStep /*step*/, std::function<void()> onFinish, bool /*force*/) {
  QztLogger::M::Log("GDPRFlow", "privacy flow placeholder: finished without an answer (no consent, analytics off)");
  if (onFinish) onFinish();
}

}  // namespace Vesko::UI::MenuSystem
