#pragma once
// How the rules reach what is above them. The rules never call up into the
// application, the network facade, the views, menus, front end or
// progression: where a match needs one of them, the rules own a small
// interface here (src/game/host) and the higher layer implements it.
//
// The one mechanism: the application builds a MatchServices with its
// adapters and hands it to every GameContext it creates
// (GameContext::SetServices); code with a context reaches them through
// context.Services(). A context nobody set up holds HeadlessServices(): the
// answers of a device without an application (no shell, platform, menus,
// input, front end or analytics; the stored profile), which is what the
// simulation and most tests run with. A test that watches one call replaces
// one member:
//
//   Host::MatchServices services = Host::HeadlessServices();
//   services.Analytics = &fakeAnalytics;
//   context.SetServices(services);
//
// Per device, not per process: two devices in one process (the replay
// harness, the two-device tests) each get their own. An action's Do never
// reaches them (replays and peers run Do without this device's services);
// the device-local part of an action happens around Do, in the pipeline's
// hooks. The per-match objects that may be absent (the network, the match
// presenter, the local-play link) stay separate members of the context.
//
// Upward the rules only signal: events the higher layer subscribes to.

namespace Vesko::Feedback {
class IPresentationServices;
}

namespace Vesko::Host {

class IAnalyticsSink;
class IConnectionPopups;
class IFrontEnd;
class IInputActivity;
class ILocalProfile;
class IMatchShell;
class IMenus;
class IPlatformServices;

// Every member is set (never null) and outlives the contexts holding it.
struct MatchServices {
  IMatchShell* Shell;
  IPlatformServices* Platform;
  ILocalProfile* Profile;
  IAnalyticsSink* Analytics;
  IFrontEnd* FrontEnd;
  IMenus* Menus;
  IInputActivity* Input;
  Feedback::IPresentationServices* Presentation;
  IConnectionPopups* ConnectionPopups;
};

const MatchServices& HeadlessServices();

}  // namespace Vesko::Host
