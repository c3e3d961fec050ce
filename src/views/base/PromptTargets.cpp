/*
 * Works out which window pixel a control sits on and writes those pixels as one log line.
 * AtComponent hands over to AtTransform, which takes UI rectangles to AtRect and other objects to
 * AtWorldPoint; both end in AtScreenPoint and then drop any point outside the window. An empty
 * optional means there is nothing to click, and Add skips it, so callers can chain the two without
 * checks.
 */
#include "views/base/PromptTargets.h"

#include <cmath>

#include "core/logging/M.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/text/RichTextParser.h"
#include "views/base/PromptMarker.h"

namespace Vesko::View {

namespace {

// Pixels run from 0 to size minus 1: on a window 1920 wide, x = 1919 is inside and 1920 is not.
bool OnWindow(const PromptTarget& target) {
  return target.x >= 0 && target.y >= 0 && target.x < Engine::Screen::width() && target.y < Engine::Screen::height();
}

std::optional<PromptTarget> IfOnWindow(PromptTarget target) {
  if (!OnWindow(target)) return std::nullopt;
  return target;
}

}  // namespace

PromptTarget PromptTargets::AtScreenPoint(std::string label, const Engine::Vector2& screen) {
  // The engine's screen rows count up from the bottom row; the window's
  // down from the top.
  PromptTarget target;
  // Labels are cleaned here, the one place that every lookup passes through. The point itself is
  // not checked against the window.
  target.label = Label(label);
  target.x = static_cast<int>(std::lround(screen.x));
  // With a height of 1080, engine row 0 becomes window row 1079 and engine row 1079 becomes 0.
  target.y = static_cast<int>(std::lround(static_cast<float>(Engine::Screen::height()) - 1.0f - screen.y));
  return target;
}

std::optional<PromptTarget> PromptTargets::AtRect(std::string label, const Engine::UI::RectTransform* rect) {
  if (!rect || !rect->sceneObject() || !rect->sceneObject()->activeInHierarchy()) return std::nullopt;
  if (!rect->GetComponentInParent<Engine::UI::Canvas>()) return std::nullopt;
  const Engine::Camera* camera = Engine::UI::RectTransformUtility::ScreenCameraOf(rect);
  // Where the rectangle is placed now: its world corners would settle
  // pending anchor changes first, in the middle of the frame's layout.
  const Engine::Rect local = rect->rect();
  // The rectangle's own x and y count too, as its origin need not be its middle: one at (-100, 0)
  // of size 200 x 100 has its middle at (0, 50).
  const Engine::Vector3 middle(local.x + local.width * 0.5f, local.y + local.height * 0.5f, 0.0f);
  const Engine::Vector3 centre(rect->localToWorldMatrix() * Engine::Vector4(middle, 1.0f));
  return IfOnWindow(AtScreenPoint(std::move(label), Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, centre)));
}

std::optional<PromptTarget> PromptTargets::AtTransform(std::string label, const Engine::Transform* transform,
                                                       const Engine::Camera* camera) {
  if (!transform || !transform->sceneObject() || !transform->sceneObject()->activeInHierarchy()) return std::nullopt;
  // A UI rectangle finds its camera through its canvas, so the camera passed in is ignored for it
  // and may be null.
  if (const auto* rect = dynamic_cast<const Engine::UI::RectTransform*>(transform)) return AtRect(std::move(label), rect);
  if (!camera) return std::nullopt;
  return AtWorldPoint(std::move(label), transform->position(), *camera);
}

std::optional<PromptTarget> PromptTargets::AtComponent(std::string label, const Engine::Component* component,
                                                       const Engine::Camera* camera) {
  // A null component becomes a null transform, which AtTransform answers with no target.
  return AtTransform(std::move(label), component ? component->transform() : nullptr, camera);
}

std::optional<PromptTarget> PromptTargets::AtWorldPoint(std::string label, const Engine::Vector3& world,
                                                        const Engine::Camera& camera) {
  const Engine::Vector3 screen = camera.WorldToScreenPoint(world);
  // Written as a negated test so that a depth of zero, a negative one and a NaN are all refused.
  if (!(screen.z > 0.0f)) return std::nullopt;
  return IfOnWindow(AtScreenPoint(std::move(label), Engine::Vector2(screen.x, screen.y)));
}

void PromptTargets::Add(List& list, std::optional<PromptTarget> target) {
  if (target) list.push_back(std::move(*target));
}

// With no targets the line is the bracketed head alone.
std::string PromptTargets::Line(std::string_view name, const List& targets) {
  std::string line = "[VQA: TARGETS ";
  line += name;
  line += "]";
  for (const PromptTarget& target : targets) {
    line += ' ';
    line += target.label;
    line += '=';
    line += std::to_string(target.x);
    line += ',';
    line += std::to_string(target.y);
  }
  return line;
}

void PromptTargets::Log(std::string_view name, const List& targets) {
  QztLogger::M::Log(PromptMarker::kLogChannel, Line(name, targets));
}

std::string PromptTargets::Label(std::string_view text) {
  std::string label;
  for (const char c : Engine::UI::RichTextParser::StripTags(text)) {
    // Line puts '=' and ',' between a label and its numbers and a space between targets, so none
    // of them may stay in a label: "Room 3, left" becomes "Room_3_left".
    if (c == '=' || c == ',') continue;
    label += (c == ' ' || c == '\t' || c == '\n') ? '_' : c;
  }
  // A label with nothing left still needs a word in front of its '='.
  return label.empty() ? std::string("_") : label;
}

}  // namespace Vesko::View
