#pragma once
// The model the case-file screens read and change: the case files, the
// content database and the cosmetics, the running application's unless a
// test installs its own.

#include <memory>

namespace Vesko {
class CaseFiles;
class VanityController;
}  // namespace Vesko
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::CaseFileScreens {

struct CaseFileServices {
  std::shared_ptr<CaseFiles> caseFiles;
  std::shared_ptr<const DataStore::VeskoDataStore> dataStore;
  std::shared_ptr<VanityController> vanity;

  bool Ready() const { return caseFiles && dataStore && vanity; }

  // The installed ones, else the application's.
  static CaseFileServices Current();
  static void Install(CaseFileServices services);
  static void Uninstall();
};

}  // namespace Vesko::CaseFileScreens
