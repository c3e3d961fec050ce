/*
 * Loads a sheet style from JSON and sizes the sheet by it. Plain values arrive through ReadStyle,
 * pictures and object references through BindStyle; RegisterTemplateComponent hands both to the
 * component registry. Unknown or malformed fields throw with the field's name, so a typing mistake
 * in a template isn't silently ignored. At run time the outline stays off until it is given a
 * colour, and Layout sizes the root from the background settings.
 */
#include "views/virisheet/ViriSheetStyle.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "views/base/UITemplateComponents.h"

namespace Vesko::View {

namespace {

using Engine::Json::Value;
using Fail = std::runtime_error;

float Number(const Value& v, const std::string& field) {
  // The type is tested before the conversion so that the error names the field. The finite test
  // refuses numbers too large for a float, such as 1e39.
  if (!v.is_number() || !std::isfinite(v.get<float>())) throw Fail(field + " must be a number");
  return v.get<float>();
}

float NotNegative(const Value& v, const std::string& field) {
  const float n = Number(v, field);
  if (n < 0.0f) throw Fail(field + " must not be negative");
  return n;
}

Engine::Vector2 Size(const Value& v, const std::string& field) {
  if (!v.is_array() || v.size() != 2) throw Fail(field + " must be two numbers");
  const Engine::Vector2 size(Number(v[0], field), Number(v[1], field));
  // Zero is refused here too, unlike in NotNegative, so a size always has an area.
  if (size.x <= 0.0f || size.y <= 0.0f) throw Fail(field + " must be above 0 on both axes");
  return size;
}

// Left, top, right, bottom; none negative.
Utils::RectOffsetF Offset(const Value& v, const std::string& field) {
  if (!v.is_array() || v.size() != 4) throw Fail(field + " must be four numbers (left, top, right, bottom)");
  return {NotNegative(v[0], field), NotNegative(v[1], field), NotNegative(v[2], field), NotNegative(v[3], field)};
}

Engine::Color Colour(const Value& v, const std::string& field) {
  // A value that isn't a string takes the same path as an unreadable colour and gets the same
  // message.
  const std::optional<Engine::Color> colour = v.is_string() ? Engine::Color::ParseHtml(v.get<std::string>()) : std::nullopt;
  if (!colour) throw Fail(field + " reads #rrggbb or #rrggbbaa");
  return *colour;
}

// Returns the caller's own value by reference, which the range loops over items() depend on: a
// copy returned here would be gone while they still iterate.
const Value& Object(const Value& v, const std::string& field) {
  if (!v.is_object()) throw Fail(field + " must be an object");
  return v;
}

// Only the fields present are written, so the others keep the values they had. The path grows with
// each level, giving names like m_ViriSheetStyleSettings.m_StyleLayoutParams.SidebarWidth in
// errors.
void ReadLayoutParams(const Value& fields, ViriSheetLayout::LayoutParams& p, const std::string& where) {
  for (const auto& [key, value] : Object(fields, where).items()) {
    const std::string field = where + "." + key;
    if (key == "SidebarWidth") p.SidebarWidth = NotNegative(value, field);
    else if (key == "FloatingButtonSize") p.FloatingButtonSize = NotNegative(value, field);
    else if (key == "ContentMargin") p.ContentMargin = Offset(value, field);
    else throw Fail("there is no field " + field);
  }
}

void ReadBackground(const Value& fields, ViriSheetBackgroundLayoutParams& p, const std::string& where) {
  for (const auto& [key, value] : Object(fields, where).items()) {
    const std::string field = where + "." + key;
    if (key == "BackgroundSize") p.BackgroundSize = Size(value, field);
    else if (key == "BackgroundMargin") p.BackgroundMargin = Offset(value, field);
    else if (key == "StrokePadding") p.StrokePadding = Offset(value, field);
    else if (key == "ContentPadding") p.ContentPadding = Offset(value, field);
    else throw Fail("there is no field " + field);
  }
}

void ReadSettings(const Value& fields, ViriSheetStyleSettings& s, const std::string& where) {
  for (const auto& [key, value] : Object(fields, where).items()) {
    const std::string field = where + "." + key;
    if (key == "m_StyleLayoutParams") {
      ReadLayoutParams(value, s.m_StyleLayoutParams, field);
    } else if (key == "m_BackgroundParams") {
      ReadBackground(value, s.m_BackgroundParams, field);
    } else if (key == "m_CategroyHeaderAnchorX") {
      const float x = Number(value, field);
      // The anchor is a fraction of the width, both ends included.
      if (x < 0.0f || x > 1.0f) throw Fail(field + " must be within 0 and 1");
      s.m_CategroyHeaderAnchorX = x;
    } else if (key == "m_CategoryHeaderLabelColour") {
      s.m_CategoryHeaderLabelColour = Colour(value, field);
    } else if (key == "m_HighlightCellColour") {
      s.m_HighlightCellColour = Colour(value, field);
    } else if (key == "m_IndicatedCellColour") {
      s.m_IndicatedCellColour = Colour(value, field);
    } else if (key == "m_ActiveCellOutlineColour") {
      s.m_ActiveCellOutlineColour = Colour(value, field);
    } else if (key == "m_CategoryHeaderSuspects" || key == "m_CategoryHeaderWeapons" || key == "m_CategoryHeaderRooms" ||
               key == "m_FloatingToolBarBackgroundImage") {
      // These names exist but are bound by BindStyle under their bare names, so they get a message
      // of their own that says where they belong.
      throw Fail(field + " is a picture: give it beside the settings as {\"$asset\": ...}");
    } else {
      throw Fail("there is no field " + field);
    }
  }
}

// Writes directly into the component, so values read before a failing field stay set when the
// exception leaves.
void ReadStyle(Engine::Component& c, const Value& fields) {
  auto& style = dynamic_cast<ViriSheetStyle&>(c);
  for (const auto& [key, value] : fields.items()) {
    if (key == "m_ViriSheetStyleSettings") ReadSettings(value, style.m_ViriSheetStyleSettings, key);
    else throw Fail("there is no field " + key + " (or it takes a reference)");
  }
}

// A missing object and an object without the component fail with the same message, so callers get
// a pointer that isn't null.
template <class T>
T* Needs(Engine::SceneObject* object, const std::string& field, const char* what) {
  T* found = object ? object->GetComponent<T>() : nullptr;
  if (!found) throw Fail(field + " must name an object with " + what);
  return found;
}

// Sorts the field by name into one of two kinds: the four pictures use only the asset, while
// layers and outline use only the object.
void BindStyle(Engine::Component& c, const std::string& field, Engine::SceneObject* object,
               const std::shared_ptr<Engine::Asset>& asset) {
  auto& style = dynamic_cast<ViriSheetStyle&>(c);
  ViriSheetStyleSettings& s = style.m_ViriSheetStyleSettings;
  ViriSheetStyleSettings::SpritePtr* picture = field == "m_CategoryHeaderSuspects"           ? &s.m_CategoryHeaderSuspects
                                               : field == "m_CategoryHeaderWeapons"          ? &s.m_CategoryHeaderWeapons
                                               : field == "m_CategoryHeaderRooms"            ? &s.m_CategoryHeaderRooms
                                               : field == "m_FloatingToolBarBackgroundImage" ? &s.m_FloatingToolBarBackgroundImage
                                                                                             : nullptr;
  if (picture) {
    *picture = UITemplateComponents::SpriteOf(asset);
    if (!*picture) throw Fail(field + " must be a picture ({\"$asset\": \"<bundle>/<path>.sprite.json\"})");
    return;
  }
  using Engine::UI::RectTransform;
  Engine::Ref<RectTransform>* rect = field == "m_Rect"              ? &style.m_Rect
                                     : field == "m_BackgroundLayer" ? &style.m_BackgroundLayer
                                     : field == "m_ViriSheetLayer"  ? &style.m_ViriSheetLayer
                                     : field == "m_ForegroundLayer" ? &style.m_ForegroundLayer
                                     : field == "m_CategoryHeader"  ? &style.m_CategoryHeader
                                                                    : nullptr;
  // The name is checked before the object, so a misspelt field is reported as unknown and not as
  // lacking an object.
  if (!rect && field != "m_ViriSheetOutlineScenode" && field != "m_ViriSheetOutline")
    throw Fail("there is no field " + field);
  if (!object) throw Fail(field + " must name an object of the style ({\"$object\": path})");
  // Past the check above, a field without a rect slot can only be one of the two outline names.
  // One needs an Image to tint, the other takes the object itself, which SetOutlineState switches.
  if (rect) *rect = Needs<RectTransform>(object, field, "a RectTransform");
  else if (field == "m_ViriSheetOutline") style.m_ViriSheetOutline = Needs<Engine::UI::Image>(object, field, "an Image");
  else style.m_ViriSheetOutlineScenode = object;
}

}  // namespace

// Has to run before a template with this component is loaded. The reader and the binder are
// registered under the same name, and both cast to ViriSheetStyle, the type the factory creates.
void ViriSheetStyle::RegisterTemplateComponent() {
  UITemplateComponents::Register();
  Engine::ComponentRegistry::Register(
      "ViriSheetStyle", [] { return std::unique_ptr<Engine::Component>(new ViriSheetStyle()); }, ReadStyle);
  Engine::ComponentRegistry::SetReferenceBinder("ViriSheetStyle", BindStyle);
}

// The authored rect wins; otherwise the component's own object is asked, and the result can still
// be null.
Engine::UI::RectTransform* ViriSheetStyle::Rect() const {
  if (Engine::UI::RectTransform* authored = m_Rect.get()) return authored;
  return sceneObject() ? sceneObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

// Hides the outline whatever state the template was saved in.
void ViriSheetStyle::Awake() { SetOutlineState(false); }

void ViriSheetStyle::SetOutlineState(bool newState) {
  if (auto* outline = m_ViriSheetOutlineScenode.get()) outline->SetActive(newState);
}

void ViriSheetStyle::SetOutlineColor(const Engine::Color& newColor) {
  // Giving a colour also shows the outline; hiding it again takes SetOutlineState(false).
  SetOutlineState(true);
  if (auto* image = m_ViriSheetOutline.get()) image->SetColor(newColor);
}

void ViriSheetStyle::Layout() {
  if (auto* background = m_BackgroundLayer.get()) {
    // With the pivot at the top left, position 0,0 puts the background's top-left corner on its
    // anchor, so a larger background grows right and down.
    background->SetPivot({0.0f, 1.0f});
    background->SetAnchoredPosition({0.0f, 0.0f});
  }
  Assemble();
}

void ViriSheetStyle::Assemble() {
  auto* root = Rect();
  if (!root) return;
  // Read afresh on each call, so changed settings take effect only once Layout or Assemble runs
  // again.
  const Engine::Vector2 size = m_ViriSheetStyleSettings.BackgroundParams().GetFullSize();
  root->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, size.x);
  root->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, size.y);
}

}  // namespace Vesko::View
