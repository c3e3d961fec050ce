#include "views/board/companion/CompanionBoardComponents.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/Color.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "views/board/companion/CompanionBoardSpaceView.h"
#include "views/board/companion/CompanionBoardThemeData.h"
#include "views/board/companion/RoomInputHandler.h"

namespace Vesko::View {

namespace {

using Engine::Json::Value;

float Number(const Value& v, const std::string& field) {
  if (!v.is_number()) throw std::runtime_error(field + " must be a number");
  return v.get<float>();
}

Engine::Vector2 Pair(const Value& v, const std::string& field) {
  if (!v.is_array() || v.size() != 2) throw std::runtime_error(field + " must be two numbers");
  return Engine::Vector2(Number(v[0], field), Number(v[1], field));
}

Engine::Vector3 Triple(const Value& v, const std::string& field) {
  if (!v.is_array() || v.size() != 3) throw std::runtime_error(field + " must be three numbers");
  return Engine::Vector3(Number(v[0], field), Number(v[1], field), Number(v[2], field));
}

void ReadRect(Engine::Component& c, const Value& fields) {
  auto& rect = dynamic_cast<Engine::UI::RectTransform&>(c);
  for (const auto& [field, value] : fields.items()) {
    if (field == "m_AnchoredPosition") rect.SetAnchoredPosition(Pair(value, field));
    else if (field == "m_SizeDelta") rect.SetSizeDelta(Pair(value, field));
    else throw std::runtime_error("RectTransform has no field " + field);
  }
}

void ReadImage(Engine::Component& c, const Value& fields) {
  auto& graphic = dynamic_cast<Engine::UI::Graphic&>(c);
  for (const auto& [field, value] : fields.items()) {
    if (field == "m_RaycastTarget") {
      if (!value.is_boolean()) throw std::runtime_error("m_RaycastTarget must be true or false");
      graphic.SetRaycastTarget(value.get<bool>());
      continue;
    }
    if (field != "m_Color") throw std::runtime_error(std::string(c.className()) + " has no field " + field);
    const std::optional<Engine::Color> colour =
        value.is_string() ? Engine::Color::ParseHtml(value.get<std::string>()) : std::nullopt;
    if (!colour) throw std::runtime_error("m_Color reads #rrggbb or #rrggbbaa");
    graphic.SetColor(*colour);
  }
}

// A label's text comes from the view; the template sets its size, centred.
void ReadText(Engine::Component& c, const Value& fields) {
  auto& text = dynamic_cast<Engine::UI::TextLabel&>(c);
  text.SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  for (const auto& [field, value] : fields.items()) {
    if (field == "m_FontSize") text.SetFontSize(Number(value, field));
    else if (field == "m_Color" || field == "m_RaycastTarget") ReadImage(c, Value{{field, value}});
    else throw std::runtime_error("TextLabel has no field " + field);
  }
}

void ReadSquare(Engine::Component& c, const Value& fields) {
  auto& square = dynamic_cast<CompanionBoardSpaceView&>(c);
  for (const auto& [field, value] : fields.items()) {
    if (field != "m_BoardSpaceId" || !value.is_object() || !value.contains("x") || !value.contains("y"))
      throw std::runtime_error("CompanionBoardSpaceView takes m_BoardSpaceId {x, y} only");
    square.SetBoardSpaceId(Utils::Coord(static_cast<int>(Number(value["x"], "x")),
                                        static_cast<int>(Number(value["y"], "y"))));
  }
}

void ReadTheme(Engine::Component& c, const Value& fields) {
  auto& theme = dynamic_cast<CompanionBoardThemeData&>(c);
  for (const auto& [field, value] : fields.items()) {
    if (field != "Adjustments" || !value.is_array())
      throw std::runtime_error("CompanionBoardThemeData takes a list of Adjustments only");
    theme.Adjustments.clear();
    for (const Value& entry : value) {
      if (!entry.is_object() || !entry.contains("ViriSheetMode") || !entry.contains("Position"))
        throw std::runtime_error("an adjustment has a ViriSheetMode and a Position");
      CompanionBoardThemeData::Adjustment adjustment;
      adjustment.ViriSheetMode = static_cast<EViriSheetMode>(static_cast<int>(Number(entry["ViriSheetMode"], "mode")));
      adjustment.Position = Triple(entry["Position"], "Position");
      theme.Adjustments.push_back(adjustment);
    }
  }
}

template <class T>
Engine::ComponentRegistry::Factory Make() {
  return [] { return std::unique_ptr<Engine::Component>(new T()); };
}

}  // namespace

void CompanionBoardComponents::Register() {
  using Engine::ComponentRegistry;
  ComponentRegistry::Register("RectTransform", Make<Engine::UI::RectTransform>(), ReadRect);
  ComponentRegistry::Register("Image", Make<Engine::UI::Image>(), ReadImage);
  ComponentRegistry::Register("TextLabel", Make<Engine::UI::TextLabel>(), ReadText);
  ComponentRegistry::Register("CompanionBoardSpaceView", Make<CompanionBoardSpaceView>(), ReadSquare);
  ComponentRegistry::Register("RoomInputHandler", Make<RoomInputHandler>());
  ComponentRegistry::Register("CompanionBoardThemeData", Make<CompanionBoardThemeData>(), ReadTheme);
}

}  // namespace Vesko::View
