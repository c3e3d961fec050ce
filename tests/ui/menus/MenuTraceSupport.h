#pragma once
// A menu that writes every hook it gets, and its show and hide steps, to a
// trace as "<frame> <label>.<hook>", and a snapshot of what a list of menus
// looks like: "<label><+ active, - inactive><alpha>[h hit-testing][* focused]",
// "x" once the object is gone. Frame 0 is the moment of the request; the
// trace's frame counts the frames stepped since.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MenuTestSupport.h"
#include "game/feedback/Feedback.h"

namespace MenuTesting {

struct Trace {
  int frame = 0;
  std::vector<std::string> events;
  void Add(const std::string& event) { events.push_back(std::to_string(frame) + " " + event); }
};

// Writes its name when it starts and is finished after that many updates
// (at once for 0); onStart, when set, adds a snapshot to the line.
class TraceStep final : public Vesko::Feedback::Feedback {
public:
  TraceStep(Trace& trace, std::string name, int updates, std::function<std::string()> onStart)
      : m_Trace(trace), m_Name(std::move(name)), m_Updates(updates), m_OnStart(std::move(onStart)) {}
  void OnStart() override { m_Trace.Add(m_Name + (m_OnStart ? " [" + m_OnStart() + "]" : "")); }
  void OnUpdate() override { --m_Updates; }
  bool IsFinished() override { return m_Updates <= 0; }

private:
  Trace& m_Trace;
  std::string m_Name;
  int m_Updates;
  std::function<std::string()> m_OnStart;
};

class TraceMenu : public Menu {
public:
  TraceMenu(Trace& trace, std::string label) : m_Trace(trace), m_Label(std::move(label)) {}

  const std::string& label() const { return m_Label; }
  // Steps of that many updates when shown and hidden; none when negative.
  int showUpdates = 0;
  int hideUpdates = 0;
  // Adds a snapshot to the lines of the menu's steps.
  std::function<std::string()> snapshot;
  int backPresses = 0;

  Vesko::Feedback::FeedbackPtr CreateShowMenuFeedback() override { return _Step("show", showUpdates); }
  Vesko::Feedback::FeedbackPtr CreateHideMenuFeedback() override { return _Step("hide", hideUpdates); }
  void OnLoad() override {
    Menu::OnLoad();
    _Add("OnLoad");
  }
  void OnUnload() override {
    Menu::OnUnload();
    _Add("OnUnload");
  }
  void OnPreShow() override { _Add("OnPreShow"); }
  void OnFocusGained() override {
    Menu::OnFocusGained();
    _Add("OnFocusGained");
  }
  void OnFocusLost() override {
    Menu::OnFocusLost();
    _Add("OnFocusLost");
  }
  void OnPostHide() override { _Add("OnPostHide"); }
  void OnBackPressed() override {
    ++backPresses;
    _Add("OnBackPressed");
  }

private:
  void _Add(const std::string& hook) { m_Trace.Add(m_Label + "." + hook); }
  Vesko::Feedback::FeedbackPtr _Step(const char* what, int updates) {
    if (updates < 0) return nullptr;
    return std::make_shared<TraceStep>(m_Trace, m_Label + "." + what, updates, snapshot);
  }

  Trace& m_Trace;
  std::string m_Label;
};

// Another class, for transitions registered by exact class.
class OtherTraceMenu : public TraceMenu {
public:
  using TraceMenu::TraceMenu;
};

// What the menus look like now, in the order given.
std::string Snapshot(const std::vector<std::shared_ptr<TraceMenu>>& menus);

}  // namespace MenuTesting
