/*
 * Collects finger calls as they arrive and turns them once per frame into touch states that hold
 * still until the next frame. BeginTouch, MoveTouch and EndTouch write to m_Live and
 * m_LivePrimary; Publish carries those over to m_Touches and m_Primary, working out phases and
 * deltas on the way. The controls built in the constructor and the accessors read the published
 * side, so they agree with each other between two calls of Publish.
 */
#include "engine/input/Touchscreen.h"

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {

const TouchState kNoTouch{};

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

Touchscreen::Touchscreen(std::string displayName) : InputDevice({"Touchscreen", "Pointer"}, std::move(displayName)) {
  auto primary = [this](auto pick) {
    // Looks up m_Primary when the control is read, not when it is built, so the control follows
    // the primary touch as it changes. The lambda holds this, so the object must stay at its
    // address.
    return [this, pick]() -> InputControlValue { return pick(m_Primary); };
  };
  auto position = [this](int s) { return InputValues::Vector(s < 0 ? glm::vec2{0, 0} : m_Touches[s].position); };
  auto delta = [this](int s) { return InputValues::Vector(s < 0 ? glm::vec2{0, 0} : m_Touches[s].delta); };
  auto press = [this](int s) { return PressOf(s); };

  InputControl& primaryTouch = AddControl("primaryTouch", InputControlType::Vector2, primary(position));
  primaryTouch.SetDisplayNames("Primary Touch");
  AddTouchControls(primaryTouch, -1);
  AddControl("position", InputControlType::Vector2, primary(position)).SetDisplayNames("Position");
  AddControl("delta", InputControlType::Vector2, primary(delta)).SetDisplayNames("Delta");
  AddControl("press", InputControlType::Button, primary(press)).SetDisplayNames("Press", "Tap");
  for (int i = 0; i < kMaxTouches; ++i) {
    InputControl& t = AddControl("touch" + std::to_string(i), InputControlType::Vector2,
                                 [position, i] { return position(i); });
    t.SetDisplayNames("Touch #" + std::to_string(i));
    AddTouchControls(t, i);
  }
}

void Touchscreen::AddTouchControls(InputControl& parent, int slot) {
  auto which = [this, slot] { return slot < 0 ? m_Primary : slot; };
  parent.AddChild("position", InputControlType::Vector2, [this, which] {
    const int s = which();
    return InputValues::Vector(s < 0 ? glm::vec2{0, 0} : m_Touches[s].position);
  }).SetDisplayNames("Position");
  parent.AddChild("delta", InputControlType::Vector2, [this, which] {
    const int s = which();
    return InputValues::Vector(s < 0 ? glm::vec2{0, 0} : m_Touches[s].delta);
  }).SetDisplayNames("Delta");
  parent.AddChild("startPosition", InputControlType::Vector2, [this, which] {
    const int s = which();
    return InputValues::Vector(s < 0 ? glm::vec2{0, 0} : m_Touches[s].startPosition);
  }).SetDisplayNames("Start Position");
  parent.AddChild("press", InputControlType::Button, [this, which] { return PressOf(which()); })
      .SetDisplayNames("Press", "Tap");
}

InputControlValue Touchscreen::PressOf(int s) const {
  if (s < 0 || s >= kMaxTouches) return {};
  const TouchState& t = m_Touches[s];
  const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  return InputValues::Button(t.isInProgress() ? 1.0f : 0.0f, t.phase == TouchPhase::Began, ended);
}

Touchscreen* Touchscreen::current() {
  auto screens = InputSystem::DevicesOfType<Touchscreen>();
  return screens.empty() ? nullptr : screens.front();
}

int Touchscreen::FindLive(std::int64_t finger) const {
  // A lifted finger is no longer active, so its id can begin a new touch in another slot before
  // the old one has been published.
  for (int i = 0; i < kMaxTouches; ++i)
    if (m_Live[i].active && m_Live[i].finger == finger) return i;
  return -1;
}

void Touchscreen::BeginTouch(std::int64_t finger, glm::vec2 position, float pressure) {
  if (!Finite(position)) return;
  if (FindLive(finger) >= 0) {
    MoveTouch(finger, position, pressure);
    return;
  }
  for (int i = 0; i < kMaxTouches; ++i) {
    Live& l = m_Live[i];
    // A slot is free only once its last touch has run its course: after Ended, the next Publish
    // must set the phase back to None. Taking it sooner would cut the Ended frame short.
    if (l.active || l.began || l.ended || m_Touches[i].phase != TouchPhase::None) continue;
    bool anyDown = false;
    // Checked before this slot becomes active, or the new finger would count itself and never be
    // primary.
    for (const Live& other : m_Live) anyDown |= other.active;
    l = Live{};
    l.active = true;
    l.began = true;
    l.finger = finger;
    l.touchId = m_NextTouchId++;
    l.position = l.startPosition = position;
    l.pressure = pressure;
    if (!anyDown) m_LivePrimary = i;
    NotifyActuated();
    return;
  }
}

void Touchscreen::MoveTouch(std::int64_t finger, glm::vec2 position, float pressure) {
  const int i = FindLive(finger);
  if (i < 0 || !Finite(position)) return;
  m_Live[i].position = position;
  m_Live[i].pressure = pressure;
}

void Touchscreen::EndTouch(std::int64_t finger, glm::vec2 position, bool canceled) {
  const int i = FindLive(finger);
  if (i < 0) return;
  Live& l = m_Live[i];
  // A bad position does not stop the release; the touch then ends at its last known place.
  if (Finite(position)) l.position = position;
  l.active = false;
  l.ended = true;
  l.canceled = canceled;
  // The role is not handed on: with A and B down and A lifted, B is not promoted here.
  if (m_LivePrimary == i) m_LivePrimary = -1;
}

void Touchscreen::Publish() {
  const double now = Time::realtimeSinceStartup();
  for (int i = 0; i < kMaxTouches; ++i) {
    Live& l = m_Live[i];
    TouchState& t = m_Touches[i];
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      t = TouchState{};
      if (m_Primary == i) m_Primary = -1;
    }
    // Comes before the ended case and leaves that flag set, so a tap within one frame takes two
    // calls: Began now, Ended on the next.
    if (l.began) {
      l.began = false;
      t = TouchState{};
      t.touchId = l.touchId;
      t.position = l.position;
      t.startPosition = l.startPosition;
      t.pressure = l.pressure;
      t.phase = TouchPhase::Began;
      t.startTime = now;
      // The second case is a tap that was over before this call: EndTouch has already cleared
      // m_LivePrimary, so the slot is taken here if no primary is published.
      if (m_LivePrimary == i || (l.ended && m_LivePrimary < 0 && m_Primary < 0)) m_Primary = i;
    } else if (l.ended) {
      l.ended = false;
      // Measured from the last published position, so moves between frames add up: x going 10, 14,
      // 20 gives a delta of 10.
      t.delta = l.position - t.position;
      t.position = l.position;
      t.phase = l.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    } else if (l.active) {
      t.delta = l.position - t.position;
      t.position = l.position;
      t.pressure = l.pressure;
      t.phase = (t.delta.x != 0 || t.delta.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
    }
  }
  // A new first finger wins over an old primary that reads Ended in this same frame.
  if (m_LivePrimary >= 0) m_Primary = m_LivePrimary;
}

void Touchscreen::ResetState() {
  // m_NextTouchId is left alone, so ids keep counting across a reset.
  m_Live.fill(Live{});
  m_Touches.fill(TouchState{});
  m_LivePrimary = m_Primary = -1;
}

std::vector<TouchState> Touchscreen::touches() const {
  std::vector<TouchState> result;
  for (const TouchState& t : m_Touches)
    if (t.phase != TouchPhase::None) result.push_back(t);
  return result;
}

int Touchscreen::touchCount() const { return static_cast<int>(touches().size()); }

const TouchState& Touchscreen::primaryTouch() const { return m_Primary < 0 ? kNoTouch : m_Touches[m_Primary]; }

const TouchState& Touchscreen::slot(int index) const {
  return index < 0 || index >= kMaxTouches ? kNoTouch : m_Touches[index];
}

}  // namespace Engine
