#pragma once
// The application's MatchServices (game/host/MatchServices.h): one adapter
// per interface, owned here, handed to every GameContext the application
// creates (context.SetServices(services.Services())). It lives as long as
// the application controller it was built over. The front end sits above
// the shell, so its adapter (frontend/host/FrontEndServices) comes from the
// program that builds both and outlives this.
//
// It also installs the presentation steps' services (AppPresentationServices)
// for as long as it lives.

#include <memory>

#include "game/host/MatchServices.h"

namespace Vesko {

class AppController;
class AppAnalytics;
class AppConnectionPopups;
class AppLocalProfile;
class AppMatchShell;
class AppPlatformServices;
class AppPresentationServices;
namespace UI {
class UiInputActivity;
class UiMenus;
}  // namespace UI

class AppMatchServices {
public:
  AppMatchServices(AppController& app, Host::IFrontEnd& frontEnd);
  ~AppMatchServices();
  AppMatchServices(const AppMatchServices&) = delete;
  AppMatchServices& operator=(const AppMatchServices&) = delete;

  const Host::MatchServices& Services() const { return m_Services; }

private:
  std::unique_ptr<AppMatchShell> m_Shell;
  std::unique_ptr<AppPlatformServices> m_Platform;
  std::unique_ptr<AppLocalProfile> m_Profile;
  std::unique_ptr<AppAnalytics> m_Analytics;
  std::unique_ptr<UI::UiMenus> m_Menus;
  std::unique_ptr<UI::UiInputActivity> m_Input;
  std::shared_ptr<AppPresentationServices> m_Presentation;
  std::unique_ptr<AppConnectionPopups> m_ConnectionPopups;
  Host::MatchServices m_Services;
};

}  // namespace Vesko
