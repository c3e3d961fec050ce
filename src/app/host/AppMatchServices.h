#pragma once
// The application's MatchServices (game/host/MatchServices.h): one adapter
// per interface, owned here, handed to every GameContext the application
// creates (context.SetServices(services.Services())). It lives as long as
// the application controller it was built over.
//
// The shell, platform, menus and input adapters are not built yet; until
// they are, those members keep the headless answers.

#include <memory>

#include "game/host/MatchServices.h"

namespace Vesko {

class AppController;
class AppAnalytics;
class AppLocalProfile;
class FrontEndServices;

class AppMatchServices {
public:
  explicit AppMatchServices(const AppController& app);
  ~AppMatchServices();
  AppMatchServices(const AppMatchServices&) = delete;
  AppMatchServices& operator=(const AppMatchServices&) = delete;

  const Host::MatchServices& Services() const { return m_Services; }

private:
  std::unique_ptr<AppLocalProfile> m_Profile;
  std::unique_ptr<AppAnalytics> m_Analytics;
  std::unique_ptr<FrontEndServices> m_FrontEnd;
  Host::MatchServices m_Services;
};

}  // namespace Vesko
