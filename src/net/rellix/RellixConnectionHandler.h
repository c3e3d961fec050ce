#pragma once
// The connection area of the room service: connecting, reconnecting and
// disconnecting, the region, and the service's connection callbacks turned
// into the library's events. Connect, Reconnect and Disconnect ask the
// virtual IsConnectedAndReady, so a subclass's stricter test governs all
// three.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Event.h"
#include "net/rellix/IRellixClient.h"

namespace Qzt::Network::Rellix {

class RellixConnectionHandler : public IConnectionCallbacks {
public:
  static constexpr const char* kLogChannel = "RellixConnectionHandler";

  // Registers for the client's connection callbacks until destroyed.
  explicit RellixConnectionHandler(std::shared_ptr<IRellixClient> client);
  ~RellixConnectionHandler() override;
  RellixConnectionHandler(const RellixConnectionHandler&) = delete;
  RellixConnectionHandler& operator=(const RellixConnectionHandler&) = delete;

  Engine::Event<> OnConnectedEvent;
  Engine::Event<> OnConnectedToMasterEvent;
  // The service's cause number and its name.
  Engine::Event<std::int32_t, std::string> OnDisconnectedEvent;

  void OnConnected() override;
  void OnConnectedToMaster() override;
  void OnDisconnected(EServiceDisconnectCause cause) override;
  void OnRegionListReceived() override {}
  void OnCustomAuthenticationResponse() override {}
  void OnCustomAuthenticationFailed(const std::string& /*debugMessage*/) override {}

  // False when connected and ready already, else whether the attempt started.
  virtual bool Connect();
  virtual bool Reconnect();
  // None without a connection.
  virtual std::optional<std::string> GetRegion() const;
  // Fixes the region of the next connection.
  virtual void SetRegion(const std::string& regionCode);
  // Only when connected and ready.
  virtual void Disconnect();
  virtual bool IsConnectedAndReady() const;

  IRellixClient& Client() const { return *m_Client; }
  const std::shared_ptr<IRellixClient>& ClientPtr() const { return m_Client; }

protected:
  std::shared_ptr<IRellixClient> m_Client;
};

}  // namespace Qzt::Network::Rellix
