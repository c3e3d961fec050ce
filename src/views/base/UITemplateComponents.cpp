/*
 * Turns the JSON fields of a template into setter calls on freshly made UI components. Register
 * gives the ComponentRegistry a factory under each type name, with a field reader where the type
 * has fields and a reference binder for the two image types. The readers walk the fields they are
 * given and convert each value through the small checked helpers, which throw std::runtime_error
 * with the field's name. Fields shared by images and labels end in ReadGraphic. Picture references
 * take another path: BindImage resolves the asset through SpriteOf.
 */
#include "views/base/UITemplateComponents.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/widgets/NonDeformingSliceableImage.h"

namespace Vesko::View {

namespace {

using Engine::Json::Value;

// The finite check is made after conversion to float, so a JSON number too large for a float, such
// as 1e39, is refused as well. Whole numbers are accepted.
float Number(const Value& v, const std::string& field) {
  if (!v.is_number() || !std::isfinite(v.get<float>())) throw std::runtime_error(field + " must be a number");
  return v.get<float>();
}

// The length is checked before v[0] and v[1] are read, so a short array fails with the field's
// name; [1, 2, 3] is refused too.
Engine::Vector2 Pair(const Value& v, const std::string& field) {
  if (!v.is_array() || v.size() != 2) throw std::runtime_error(field + " must be two numbers");
  return Engine::Vector2(Number(v[0], field), Number(v[1], field));
}

bool Flag(const Value& v, const std::string& field) {
  if (!v.is_boolean()) throw std::runtime_error(field + " must be true or false");
  return v.get<bool>();
}

// The cast is to a reference, so a component of another class throws std::bad_cast before any
// field is applied. Fields before a bad one have already been set when the error leaves the loop.
void ReadRect(Engine::Component& c, const Value& fields) {
  auto& rect = dynamic_cast<Engine::UI::RectTransform&>(c);
  for (const auto& [field, value] : fields.items()) {
    if (field == "m_AnchoredPosition") rect.SetAnchoredPosition(Pair(value, field));
    else if (field == "m_SizeDelta") rect.SetSizeDelta(Pair(value, field));
    else if (field == "m_AnchorMin") rect.SetAnchors(Pair(value, field), rect.anchorMax());
    else if (field == "m_AnchorMax") rect.SetAnchors(rect.anchorMin(), Pair(value, field));
    else if (field == "m_Pivot") rect.SetPivot(Pair(value, field));
    else throw std::runtime_error("RectTransform has no field " + field);
  }
}

// A value that is not a string and a string that does not parse both end as nullopt, and so in the
// same error.
Engine::Color Colour(const Value& value, const std::string& field) {
  const std::optional<Engine::Color> colour =
      value.is_string() ? Engine::Color::ParseHtml(value.get<std::string>()) : std::nullopt;
  if (!colour) throw std::runtime_error(field + " reads #rrggbb or #rrggbbaa");
  return *colour;
}

// Last stop for the fields of images and labels: a name not matched here is unknown to the whole
// component, and the error carries the component's own class name.
void ReadGraphic(Engine::UI::Graphic& graphic, const std::string& field, const Value& value) {
  if (field == "m_RaycastTarget") graphic.SetRaycastTarget(Flag(value, field));
  else if (field == "m_Color") graphic.SetColor(Colour(value, field));
  else throw std::runtime_error(std::string(graphic.className()) + " has no field " + field);
}

void ReadImage(Engine::Component& c, const Value& fields) {
  auto& image = dynamic_cast<Engine::UI::Image&>(c);
  using Type = Engine::UI::Image::Type;
  for (const auto& [field, value] : fields.items()) {
    if (field == "m_Type") {
      const std::string type = value.is_string() ? value.get<std::string>() : "";
      if (type == "Simple") image.SetType(Type::Simple);
      else if (type == "Sliced") image.SetType(Type::Sliced);
      else if (type == "Tiled") image.SetType(Type::Tiled);
      else throw std::runtime_error("m_Type reads Simple, Sliced or Tiled");
    } else if (field == "m_FillCenter") {
      image.SetFillCenter(Flag(value, field));
    } else if (field == "m_PreserveAspect") {
      image.SetPreserveAspect(Flag(value, field));
    } else if (field == "m_PixelsPerUnitMultiplier") {
      const float multiplier = Number(value, field);
      // Zero and negative values are refused here; NaN and infinity were already stopped by
      // Number.
      if (multiplier <= 0.0f) throw std::runtime_error(field + " must be above 0");
      image.SetPixelsPerUnitMultiplier(multiplier);
    } else {
      ReadGraphic(image, field, value);
    }
  }
}

// Runs for references to assets, which do not pass through ReadImage. The sprite is null for a
// missing asset, an asset of another kind and a texture without area, so these fail with the same
// message as a wrong field name.
void BindImage(Engine::Component& c, const std::string& field, Engine::SceneObject*,
               const std::shared_ptr<Engine::Asset>& asset) {
  std::shared_ptr<Engine::Sprite> sprite = UITemplateComponents::SpriteOf(asset);
  if (field != "m_Sprite" || !sprite)
    throw std::runtime_error(std::string(c.className()) + " takes a picture as m_Sprite only");
  dynamic_cast<Engine::UI::Image&>(c).SetSprite(std::move(sprite));
}

// A canvas of its own drawn over the whole window (the only mode a
// template names), above or below the others by its sorting order.
void ReadCanvas(Engine::Component& c, const Value& fields) {
  auto& canvas = dynamic_cast<Engine::UI::Canvas&>(c);
  // Set before the fields are read, so a template that leaves m_RenderMode out still gets the
  // overlay mode.
  canvas.SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
  for (const auto& [field, value] : fields.items()) {
    if (field == "m_RenderMode") {
      if (value != "ScreenSpaceOverlay") throw std::runtime_error("m_RenderMode reads ScreenSpaceOverlay");
    } else if (field == "m_SortingOrder") {
      // The test is on the JSON type, not the value: 2 passes, while 2.0 is stored as a
      // floating-point number and is refused.
      if (!value.is_number_integer()) throw std::runtime_error(field + " must be a whole number");
      canvas.SetSortingOrder(value.get<int>());
    } else {
      throw std::runtime_error("Canvas has no field " + field);
    }
  }
}

// A label's text comes from the view; the template sets its size, centred.
void ReadText(Engine::Component& c, const Value& fields) {
  auto& text = dynamic_cast<Engine::UI::TextLabel&>(c);
  text.SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  for (const auto& [field, value] : fields.items()) {
    if (field == "m_FontSize") text.SetFontSize(Number(value, field));
    else ReadGraphic(text, field, value);
  }
}

// Gives a factory that makes a new T on each call and hands its ownership to the caller as a plain
// Component.
template <class T>
Engine::ComponentRegistry::Factory Make() {
  return [] { return std::unique_ptr<Engine::Component>(new T()); };
}

}  // namespace

// A sprite is returned as it is, while a texture gets a new sprite on each call: one of 64 by 32
// pixels is wrapped with the rectangle (0, 0, 64, 32). A null asset fails both casts and gives
// null.
std::shared_ptr<Engine::Sprite> UITemplateComponents::SpriteOf(const std::shared_ptr<Engine::Asset>& asset) {
  if (auto sprite = std::dynamic_pointer_cast<Engine::Sprite>(asset)) return sprite;
  auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(asset);
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
  auto sprite = Engine::Sprite::Create(
      texture, Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
  // The sprite takes over the texture's name, since it is made here and has no asset name of its
  // own.
  if (sprite) sprite->SetName(texture->name());
  return sprite;
}

void UITemplateComponents::Register() {
  using Engine::ComponentRegistry;
  ComponentRegistry::Register("RectTransform", Make<Engine::UI::RectTransform>(), ReadRect);
  ComponentRegistry::Register("Image", Make<Engine::UI::Image>(), ReadImage);
  // Binders are kept per type name, so each image type needs its own call even though both share
  // BindImage.
  ComponentRegistry::SetReferenceBinder("Image", BindImage);
  ComponentRegistry::Register("NonDeformingSliceableImage", Make<UI::NonDeformingSliceableImage>(), ReadImage);
  ComponentRegistry::SetReferenceBinder("NonDeformingSliceableImage", BindImage);
  ComponentRegistry::Register("TextLabel", Make<Engine::UI::TextLabel>(), ReadText);
  ComponentRegistry::Register("Canvas", Make<Engine::UI::Canvas>(), ReadCanvas);
  ComponentRegistry::Register("GraphicRaycaster", Make<Engine::UI::GraphicRaycaster>());
}

}  // namespace Vesko::View
