/*
 * Supplies the screens' model as a bundle of shared pointers, taking an installed bundle first and
 * otherwise filling one from the application, with null members when there is none.
 */
#include "progression/screens/CaseFileServices.h"

#include <optional>

#include "app/AppController.h"
#include "game/content/VeskoDataStore.h"
#include "progression/CaseFiles.h"
#include "progression/VanityController.h"

namespace Vesko::CaseFileScreens {

namespace {
// A function-local static is built on first use, so Install does not depend on static
// initialisation order.
std::optional<CaseFileServices>& Installed() {
  static std::optional<CaseFileServices> services;
  return services;
}
}  // namespace

CaseFileServices CaseFileServices::Current() {
  if (Installed()) return *Installed();
  CaseFileServices services;
  if (AppController* app = AppController::Instance()) {
    services.caseFiles = app->m_CaseFiles;
    services.dataStore = app->m_DataStore;
    services.vanity = app->m_VanityController;
  }
  return services;
}

void CaseFileServices::Install(CaseFileServices services) { Installed() = std::move(services); }
void CaseFileServices::Uninstall() { Installed().reset(); }

}  // namespace Vesko::CaseFileScreens
