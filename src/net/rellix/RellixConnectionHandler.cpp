/*
 * Passes connection requests to the shared client and raises the client's connection callbacks as
 * events for the rest of the library. A true result from a request means only that the attempt
 * started; its outcome arrives later, during the client's Service().
 */
#include "net/rellix/RellixConnectionHandler.h"

#include "net/rellix/QztPlugin.h"

namespace Qzt::Network::Rellix {

RellixConnectionHandler::RellixConnectionHandler(std::shared_ptr<IRellixClient> client) : m_Client(std::move(client)) {
  // The parameter has been moved from by now, so the body has to use m_Client. The client receives
  // a plain pointer, which the destructor takes back.
  m_Client->AddCallbackTarget(static_cast<IConnectionCallbacks*>(this));
}

RellixConnectionHandler::~RellixConnectionHandler() {
  m_Client->RemoveCallbackTarget(static_cast<IConnectionCallbacks*>(this));
}

void RellixConnectionHandler::OnConnected() {
  QztPlugin::Log(kLogChannel, "Connected to Rellix. Region: " + m_Client->CloudRegion());
  OnConnectedEvent.Invoke();
}

void RellixConnectionHandler::OnConnectedToMaster() { OnConnectedToMasterEvent.Invoke(); }

// Listeners get the cause twice, as number and as name: ApplicationQuit arrives as 18 and
// "ApplicationQuit".
void RellixConnectionHandler::OnDisconnected(EServiceDisconnectCause cause) {
  OnDisconnectedEvent.Invoke(static_cast<std::int32_t>(cause), ToString(cause));
}

bool RellixConnectionHandler::Connect() {
  if (IsConnectedAndReady()) return false;
  return m_Client->ConnectUsingSettings();
}

bool RellixConnectionHandler::Reconnect() {
  if (IsConnectedAndReady()) return false;
  return m_Client->ReconnectToMaster();
}

std::optional<std::string> RellixConnectionHandler::GetRegion() const {
  std::string region = m_Client->CloudRegion();
  if (region.empty()) return std::nullopt;
  return region;
}

void RellixConnectionHandler::SetRegion(const std::string& regionCode) { m_Client->Settings().FixedRegion = regionCode; }

void RellixConnectionHandler::Disconnect() {
  if (IsConnectedAndReady()) m_Client->Disconnect();
}

bool RellixConnectionHandler::IsConnectedAndReady() const { return m_Client->IsConnectedAndReady(); }

}  // namespace Qzt::Network::Rellix
