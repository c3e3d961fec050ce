/*
 * Reads or writes one colour member, with the archive's direction choosing the path. Writing
 * produces an object of four channels; reading takes null, a text or such an object.
 */
#include "game/content/ContentColor.h"

#include <string>

#include "engine/json/Archive.h"

namespace Vesko::DataStore {

void ReflectColor(Engine::Json::Archive& a, std::string_view name, Engine::Color& colour) {
  // If the member cannot be begun, the colour stays as it was and EndMember is not called.
  if (!a.BeginMember(name)) return;
  if (a.IsReading()) {
    if (a.IsNull()) {
      // A missing colour keeps the record's default.
    } else if (a.IsString()) {
      std::string text;
      a.Value(text);
      if (!Engine::Color::TryParseHtml(text, colour)) a.Fail("'" + text + "' is not a colour");
    } else {
      // Each channel is read into the existing colour, not into a fresh one.
      a.BeginObject(nullptr);
      a("r", colour.r);
      a("g", colour.g);
      a("b", colour.b);
      a("a", colour.a);
      a.EndObject();
    }
  } else {
    a.BeginObject(nullptr);
    a("r", colour.r);
    a("g", colour.g);
    a("b", colour.b);
    a("a", colour.a);
    a.EndObject();
  }
  a.EndMember();
}

}  // namespace Vesko::DataStore
