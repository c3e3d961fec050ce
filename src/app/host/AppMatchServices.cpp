/*
 * Builds the adapters, owns them, and lists them as raw pointers in one services struct that
 * matches receive. Because the struct does not own what it points to, this object must outlive
 * every user of it. The presentation services take a second route: they are installed globally on
 * construction and withdrawn on destruction.
 */
#include "app/host/AppMatchServices.h"

#include "app/host/AppAnalytics.h"
#include "app/host/AppConnectionPopups.h"
#include "app/host/AppLocalProfile.h"
#include "app/host/AppMatchShell.h"
#include "app/host/AppPlatformServices.h"
#include "app/host/AppPresentationServices.h"
#include "ui/host/UiInputActivity.h"
#include "ui/host/UiMenus.h"

namespace Vesko {

// The struct starts as the headless set and is then overwritten slot by slot, so a slot not
// assigned below keeps its headless answer.
AppMatchServices::AppMatchServices(AppController& app, Host::IFrontEnd& frontEnd)
    : m_Shell(std::make_unique<AppMatchShell>(app)),
      m_Platform(std::make_unique<AppPlatformServices>()),
      m_Profile(std::make_unique<AppLocalProfile>(app)),
      m_Analytics(std::make_unique<AppAnalytics>()),
      m_Menus(std::make_unique<UI::UiMenus>()),
      m_Input(std::make_unique<UI::UiInputActivity>()),
      m_Presentation(std::make_shared<AppPresentationServices>()),
      m_ConnectionPopups(std::make_unique<AppConnectionPopups>(app)),
      m_Services(Host::HeadlessServices()) {
  m_Services.Shell = m_Shell.get();
  m_Services.Platform = m_Platform.get();
  m_Services.Profile = m_Profile.get();
  m_Services.Analytics = m_Analytics.get();
  // The one adapter not owned here: only its address is kept, so the caller's front end has to
  // outlive this object.
  m_Services.FrontEnd = &frontEnd;
  m_Services.Menus = m_Menus.get();
  m_Services.Input = m_Input.get();
  m_Services.ConnectionPopups = m_ConnectionPopups.get();
  // The presentation steps find their services through the rules' own
  // installation point, not through the match's services.
  Feedback::IPresentationServices::Install(m_Presentation);
}

AppMatchServices::~AppMatchServices() {
  // Withdraws the installation only if it is still this object's. If a second instance has
  // installed its own services before the first is destroyed, the second's stay in place.
  if (Feedback::IPresentationServices::Get() == m_Presentation.get()) Feedback::IPresentationServices::Install(nullptr);
}

}  // namespace Vesko
