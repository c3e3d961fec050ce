/*
 * Checks the tables that turn close codes, HTTP statuses and connect failures into disconnect
 * causes, and the names of those causes. The numbers of the service's causes have to stay in step
 * with the game's own enum, since both are compared value by value.
 */
#include "net/rellix/client/DisconnectCauses.h"

#include <gtest/gtest.h>

#include "game/host/room/IMultiplayerController.h"

namespace {

using namespace Qzt::Network::Rellix;
using Cause = EServiceDisconnectCause;

TEST(DisconnectCauses, CloseCodesAndStatusesMapAsTheServerMeansThem) {
  const std::vector<std::pair<int, Cause>> closes = {
      {1006, Cause::Exception},
      {4001, Cause::DisconnectByServerLogic},
      {4100, Cause::DisconnectByOperationLimit},
      {4002, Cause::DisconnectByServerReasonUnknown},
      {1009, Cause::DisconnectByServerReasonUnknown},
      {1000, Cause::DisconnectByServerReasonUnknown},
      {4003, Cause::DisconnectByServerReasonUnknown},
  };
  // The code is printed on failure, because the loop's line alone would not tell which row broke.
  for (const auto& [code, cause] : closes) EXPECT_EQ(CauseOfCloseCode(code), cause) << code;
  const std::vector<std::pair<int, Cause>> statuses = {
      {525, Cause::InvalidAuthentication},
      {503, Cause::DisconnectByServerLogic},
      {429, Cause::DisconnectByOperationLimit},
      {413, Cause::ExceptionOnConnect},
      {520, Cause::ExceptionOnConnect},
      {500, Cause::ExceptionOnConnect},
      {404, Cause::ExceptionOnConnect},
  };
  for (const auto& [status, cause] : statuses) EXPECT_EQ(CauseOfHttpStatus(status), cause) << status;
  // Only a failed name lookup has a cause of its own; a refused connection and any other failure
  // share one.
  EXPECT_EQ(CauseOfConnectFailure(EConnectFailure::NameLookup), Cause::DnsExceptionOnConnect);
  EXPECT_EQ(CauseOfConnectFailure(EConnectFailure::Refused), Cause::ExceptionOnConnect);
  EXPECT_EQ(CauseOfConnectFailure(EConnectFailure::Other), Cause::ExceptionOnConnect);
}

TEST(DisconnectCauses, NamesMatchTheGameCausesOfTheSameNumber) {
  // 1 to 17 are the game's causes too, by number and by name.
  for (int n = 0; n <= 17; ++n) {
    SCOPED_TRACE(n);
    // One number is cast to both enums and the two texts must agree. Inserting or renaming a cause
    // on one side alone breaks this.
    EXPECT_EQ(ToString(static_cast<Cause>(n)), Qzt::Network::ToString(static_cast<Qzt::Network::EDisconnectCause>(n)));
  }
  EXPECT_EQ(ToString(Cause::ApplicationQuit), "ApplicationQuit");
  // A number without a name yields a text, not an error.
  EXPECT_EQ(ToString(static_cast<Cause>(99)), "Unknown");
}

}  // namespace
