#include "app/platforms/profiling/RichPresenceDebug.h"

#include <string>

#include "app/AppController.h"
#include "app/platforms/RichPresence.h"
#include "app/platforms/RichPresenceStatus.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Status.h"
#include "game/content/VeskoDataStore.h"

namespace Qzt::Profiling {

using Qzt::Presence::RichPresence;
using Vesko::Presence::kRichPresenceLanguage;

void RichPresenceDebug::SetLabel(Engine::UI::TextLabel* label) { m_Label = label; }

void RichPresenceDebug::Update() {
  // The content is taken once; a panel that runs before the application
  // controller has its content keeps asking, rather than showing every
  // nested status as empty for good.
  if (!m_DataStore) {
    if (Vesko::AppController* controller = Vesko::AppController::Instance()) m_DataStore = controller->m_DataStore;
    if (m_DataStore) m_StatusesForDebugUI = Vesko::Presence::PresenceStatuses(*m_DataStore);
  }
  const RichPresence::RichPresenceStatus* status = RichPresence::GetCurrentStatus();
  Engine::UI::TextLabel* label = m_Label.get();
  if (status == nullptr || label == nullptr) return;
  const std::string simple =
      Vesko::Presence::ResolveSimpleStatus(status->Simple, m_StatusesForDebugUI, kRichPresenceLanguage);
  const std::string full = Vesko::Presence::ResolveSteamKey(status->Full, m_StatusesForDebugUI, kRichPresenceLanguage);
  label->SetText(simple + "\n" + full);
}

}  // namespace Qzt::Profiling
