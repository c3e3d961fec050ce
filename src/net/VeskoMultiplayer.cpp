#include "net/VeskoMultiplayer.h"

namespace Vesko {

VeskoMultiplayer::VeskoMultiplayer() : m_Controller(std::make_shared<Qzt::Network::MockMultiplayerController>()) {}

void VeskoMultiplayer::SetController(std::shared_ptr<Qzt::Network::IMultiplayerController> controller) {
  m_Controller = controller ? std::move(controller) : std::make_shared<Qzt::Network::MockMultiplayerController>();
}

}  // namespace Vesko
