#include "game/host/MatchServices.h"

#include "game/host/IAnalyticsSink.h"
#include "game/host/IConnectionPopups.h"
#include "game/host/IFrontEnd.h"
#include "game/host/IInputActivity.h"
#include "game/host/ILocalProfile.h"
#include "game/host/IMatchShell.h"
#include "game/host/IMenus.h"
#include "game/host/IPlatformServices.h"
#include "game/host/IPresentationServices.h"

namespace Vesko::Host {

const MatchServices& HeadlessServices() {
  // The values fill the members in the order the struct declares them, so a new member needs its
  // entry at the same place here; one missing at the end would be null and break the never-null
  // rule.
  static const MatchServices services{&HeadlessMatchShell(),    &HeadlessPlatformServices(), &HeadlessLocalProfile(),
                                      &HeadlessAnalyticsSink(), &HeadlessFrontEnd(),        &HeadlessMenus(),
                                      &HeadlessInputActivity(), &Feedback::HeadlessPresentationServices(),
                                      &HeadlessConnectionPopups()};
  return services;
}

}  // namespace Vesko::Host
