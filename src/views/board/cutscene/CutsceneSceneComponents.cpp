/*
 * Teaches the component registry to build, fill and link the parts of the board scene's cutscene
 * theatre. Each type name is registered with a factory; types with plain fields add a reader for
 * their JSON, and types that point at other scene objects add a reference binder. Readers and
 * binders throw std::runtime_error on names or values they refuse, so a bad scene stops with a
 * message instead of leaving a half-wired component.
 */
#include "views/board/cutscene/CutsceneSceneComponents.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineDirector.h"
#include "views/board/cutscene/AccusationView.h"
#include "views/board/cutscene/BoardCutsceneView.h"
#include "views/board/reenactment/ArrestPhotographer.h"

namespace Vesko::View {

namespace {

using Engine::Json::Value;

// The lambda captures nothing, so the same factory can be called for any number of objects; each
// call gives the caller sole ownership of a new component.
template <class T>
Engine::ComponentRegistry::Factory Make() {
  return [] { return std::unique_ptr<Engine::Component>(new T()); };
}

// The fields are written back to text because the timeline parser takes text. A null result
// becomes an exception here, so a director does not receive an empty asset from this reader.
void ReadTimeline(Engine::Component& c, const Value& fields) {
  auto asset = Engine::TimelineAsset::FromJson(fields.dump());
  if (!asset) throw std::runtime_error("TimelineDirector's fields are no timeline");
  // The reference form of dynamic_cast throws std::bad_cast on a component of another type, where
  // the pointer form would give null.
  dynamic_cast<Engine::TimelineDirector&>(c).asset = std::move(asset);
}

// A null object and an object without a director end in the same error. The target is checked
// before the field name, so an unknown field is reported only once its target has passed.
void BindCutscenes(Engine::Component& c, const std::string& field, Engine::SceneObject* object,
                   const std::shared_ptr<Engine::Asset>&) {
  auto& view = dynamic_cast<BoardCutsceneView&>(c);
  Engine::TimelineDirector* timeline = object ? object->GetComponent<Engine::TimelineDirector>() : nullptr;
  if (!timeline) throw std::runtime_error("CutsceneView." + field + " names an object without a TimelineDirector");
  if (field == "m_IntroCutscene") view.SetTimeline(ECutscene::Intro, timeline);
  else if (field == "m_ArrestCutscene") view.SetTimeline(ECutscene::Arrest, timeline);
  else throw std::runtime_error("CutsceneView takes no reference " + field);
}

// "m_Locators[<seat>]", seat from 0.
void BindFoyer(Engine::Component& c, const std::string& field, Engine::SceneObject* object,
               const std::shared_ptr<Engine::Asset>&) {
  static const std::string kPrefix = "m_Locators[";
  // There must be something between the brackets: the prefix has 11 characters, so "m_Locators[]"
  // with 12 is refused and "m_Locators[0]" with 13 passes.
  const bool shaped = field.size() > kPrefix.size() + 1 && field.compare(0, kPrefix.size(), kPrefix) == 0 &&
                      field.back() == ']';
  const std::string digits = shaped ? field.substr(kPrefix.size(), field.size() - kPrefix.size() - 1) : "";
  // These tests keep std::stoul from throwing or overflowing below: digits only, and two at most,
  // so seats run from 0 to 99 and "07" means 7.
  if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
    throw std::runtime_error("AccusationView takes no reference " + field);
  if (!object) throw std::runtime_error("AccusationView." + field + " names an object");
  dynamic_cast<AccusationView&>(c).SetLocator(std::stoul(digits), object->transform());
}

void ReadPhotographer(Engine::Component& c, const Value& fields) {
  for (const auto& [field, value] : fields.items()) {
    if (field != "m_ScaleFactor") throw std::runtime_error("ArrestPhotographer has no field " + field);
    // The type is tested first because get<float> throws its own error on a string. A value of 1
    // passes, 0 does not.
    if (!value.is_number() || value.get<float>() <= 0.0f || value.get<float>() > 1.0f)
      throw std::runtime_error("m_ScaleFactor is a share of the screen's height, above 0 and at most 1");
    dynamic_cast<ArrestPhotographer&>(c).SetScaleFactor(value.get<float>());
  }
}

}  // namespace

void CutsceneSceneComponents::Register() {
  using Engine::ComponentRegistry;
  ComponentRegistry::Register("TimelineDirector", Make<Engine::TimelineDirector>(), ReadTimeline);
  ComponentRegistry::Register("CutsceneView", Make<BoardCutsceneView>());
  ComponentRegistry::SetReferenceBinder("CutsceneView", BindCutscenes);
  ComponentRegistry::Register("CutsceneViewLink", Make<CutsceneViewLink>());
  ComponentRegistry::Register("AccusationView", Make<AccusationView>());
  ComponentRegistry::SetReferenceBinder("AccusationView", BindFoyer);
  ComponentRegistry::Register("ArrestPhotographer", Make<ArrestPhotographer>(), ReadPhotographer);
}

}  // namespace Vesko::View
