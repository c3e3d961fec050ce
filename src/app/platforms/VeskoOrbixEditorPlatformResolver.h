#pragma once
// The platform client's hub manager as the screens reach it: the one held
// by the running phone binding.

#include <memory>

namespace Qzt::Hub {
class HubManager;
}

namespace Vesko {

class VeskoOrbixEditorPlatformResolver {
public:
  // Null when the running binding is not the phone binding or holds none.
  static std::shared_ptr<Qzt::Hub::HubManager> GetHubManager();
};

}  // namespace Vesko
