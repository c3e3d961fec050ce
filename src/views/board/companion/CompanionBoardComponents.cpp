/*
 * Fills companion board components from template JSON and registers their names. Register pairs
 * each name with a factory from Make and, where the component has fields, with a reader. The
 * readers are strict: an unknown field or a value of the wrong shape throws std::runtime_error
 * with a message naming what was expected.
 */
#include "views/board/companion/CompanionBoardComponents.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "views/base/UITemplateComponents.h"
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

// The length is checked before indexing, so a list of two or four numbers throws instead of being
// cut or padded.
Engine::Vector3 Triple(const Value& v, const std::string& field) {
  if (!v.is_array() || v.size() != 3) throw std::runtime_error(field + " must be three numbers");
  return Engine::Vector3(Number(v[0], field), Number(v[1], field), Number(v[2], field));
}

// With no fields the square keeps its default coordinate. Numbers are cut to whole ones, so an x
// of 3.7 becomes 3. Further keys beside x and y are ignored.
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
    // The list read replaces what the component held. A template without the field never gets here
    // and leaves the list as it was.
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
  // The registry gets a new object owned by the caller at each call, so instances share no state.
  return [] { return std::unique_ptr<Engine::Component>(new T()); };
}

}  // namespace

void CompanionBoardComponents::Register() {
  using Engine::ComponentRegistry;
  UITemplateComponents::Register();
  ComponentRegistry::Register("CompanionBoardSpaceView", Make<CompanionBoardSpaceView>(), ReadSquare);
  ComponentRegistry::Register("RoomInputHandler", Make<RoomInputHandler>());
  ComponentRegistry::Register("CompanionBoardThemeData", Make<CompanionBoardThemeData>(), ReadTheme);
}

}  // namespace Vesko::View
