/*
 * Reads tables of names the program needs and reports those the content does not have. Parse turns
 * table rows into entries, each carrying the check named by the marker above it and its own place
 * in the text. Expand replaces placeholders such as {theme} or {room} with the content's own
 * values, so one row can stand for many names. Check then looks up each name by its kind of check,
 * while CheckSprites handles the picture entries separately, once the bundles hold the pictures.
 * Errors point at the inventory row that asked for the name.
 */
#include "content/tools/Inventory.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <sstream>

#include "content/tools/BundleWriter.h"
#include "content/tools/DiceSceneWriter.h"
#include "content/tools/TextUtil.h"
#include "core/datastore/Metadata.h"

namespace Vesko::ContentBuild {

namespace {

// Splits a table row into trimmed cells, dropping the outer bars first so they make no empty
// cells: "| a | b |" gives "a" and "b". A line not starting with a bar gives no cells, which is
// how callers recognise ordinary text.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::string t = Trim(line);
  if (t.empty() || t.front() != '|') return cells;
  t = t.substr(1);
  if (!t.empty() && t.back() == '|') t.pop_back();
  for (const std::string& cell : Split(t, '|')) cells.push_back(Trim(cell));
  return cells;
}

// True for the rule under a table header, such as "| --- | :-: |". One empty cell is enough to
// make it an ordinary row.
bool IsSeparator(const std::vector<std::string>& cells) {
  if (cells.empty()) return false;
  for (const std::string& c : cells)
    if (c.empty() || c.find_first_not_of("-: ") != std::string::npos) return false;
  return true;
}

// Strips one pair of backticks around the whole cell; the length test keeps a single backtick from
// counting as both ends.
std::string Unquote(std::string s) {
  if (s.size() >= 2 && s.front() == '`' && s.back() == '`') s = s.substr(1, s.size() - 2);
  return Trim(s);
}

// Replaces one placeholder with every value it takes.
std::vector<std::string> ExpandWith(const std::vector<std::string>& names, const std::string& placeholder,
                                    const std::vector<std::string>& values) {
  // Names without the placeholder pass through unchanged, while a name with it vanishes when there
  // are no values. "x_{room}" with Hall and Study becomes "x_Hall" and "x_Study".
  std::vector<std::string> out;
  for (const std::string& n : names) {
    if (n.find(placeholder) == std::string::npos) {
      out.push_back(n);
      continue;
    }
    for (const std::string& v : values) out.push_back(ReplaceAll(n, placeholder, v));
  }
  return out;
}

}  // namespace

// Walks the text line by line with the current check as its state: a marker sets it, a heading or
// an unknown marker clears it, and table rows met meanwhile become entries.
std::vector<Inventory::Entry> Inventory::Parse(const std::string& text, const std::string& fileName,
                                               Diagnostics& diag) {
  // The lines are gathered first because recognising a header row takes a look at the line after
  // it.
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      // Text with Windows line ends would otherwise keep a carriage return on each line.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
  }
  std::vector<Entry> out;
  std::string check;
  static const std::string marker = "<!-- check:";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string t = Trim(lines[i]);
    const SourceLocation where{fileName, static_cast<int>(i + 1)};
    // A check reaches no further than its section, so tables under the next heading need a marker
    // of their own.
    if (StartsWith(t, "#")) {
      check.clear();
      continue;
    }
    if (StartsWith(t, marker)) {
      const std::size_t end = t.find("-->");
      // Takes what stands between the marker and "-->", or the rest of the line when the comment
      // is not closed there.
      check = Trim(t.substr(marker.size(), end == std::string::npos ? std::string::npos : end - marker.size()));
      // A new kind of check has to be added here as well as in the chain in Check. A "field:"
      // check must contain a dot, since Check splits it into record kind and field.
      const bool known = check == "terms" || check == "sounds" || check == "thinking-times" || check == "objects" ||
                         check == "menus" || check == "scene-objects" || check == "sprites" || check == "dice-scene" ||
                         StartsWith(check, "records:") || (StartsWith(check, "field:") && check.find('.') != std::string::npos);
      if (!known) {
        diag.Error(where, "unknown inventory check '" + check + "'");
        // With the check cleared, the rows below are skipped, so an unknown marker gives one error
        // and not one per row.
        check.clear();
      }
      continue;
    }
    // Tables outside any check are plain documentation.
    if (check.empty()) continue;
    const std::vector<std::string> cells = Cells(t);
    if (cells.empty() || IsSeparator(cells)) continue;
    if (i + 1 < lines.size() && IsSeparator(Cells(lines[i + 1]))) continue;  // a header row
    // The first cell is the name; further cells are left for the reader.
    const std::string name = Unquote(cells[0]);
    if (name.empty()) {
      diag.Error(where, "an inventory row without a name");
      continue;
    }
    out.push_back({check, name, where});
  }
  return out;
}

namespace {

// The object at "<child>/<child>..." under root, each step the first child of that name; null if none.
const Engine::Json::Value* ObjectAt(const Engine::Json::Value& root, const std::string& path) {
  // Goes down one name per round: "A/B" looks for A under root, then for B under that A. There is
  // no going back, so a B under a second sibling named A is not found.
  const Engine::Json::Value* at = &root;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    const std::size_t next = path.find('/', start);
    const std::string name = path.substr(start, next == std::string::npos ? std::string::npos : next - start);
    const Engine::Json::Value* found = nullptr;
    if (auto children = at->find("children"); children != at->end())
      for (const auto& child : *children)
        if (child.value("name", std::string()) == name) {
          found = &child;
          break;
        }
    at = found;
    if (next == std::string::npos) break;
    start = next + 1;
  }
  return at;
}

// Declared ahead because the two lookups below use it before its definition.
bool Meets(const Engine::Json::Value* object, const std::string& entry);

// "<scene>/<child>/<child>..." with an optional "#<what>:<value>" (see
// Meets): the scene by its theme, then the path.
bool SceneHasObject(const ContentSet& content, const std::string& entry) {
  // In "Manor/Cutscenes/Intro#tag:X" the slash is at 5 and the hash at 21, so the path is the 21 -
  // 5 - 1 = 15 characters "Cutscenes/Intro". Without a hash the length becomes huge and substr
  // stops at the end. An entry without a slash names no object and fails.
  const std::size_t slash = entry.find('/');
  const std::string scene = entry.substr(0, slash);
  for (const GeneratedBoardScene& g : content.boardScenes)
    if (g.themeId == scene && g.sceneRoot)
      return slash != std::string::npos &&
             Meets(ObjectAt(*g.sceneRoot, entry.substr(slash + 1, entry.find('#') - slash - 1)), entry);
  return false;
}

// "<path>" or "<path>#<what>:<value>": the dice scene's object, and with a
// requirement its layer, tag or a component of that type.
bool DiceSceneHas(const std::string& entry) {
  // Built on first use and kept for later entries. The scene's root is wrapped as a child because
  // ObjectAt matches names among children and would never match the object it starts from.
  static const Engine::Json::Value root = [] {
    Engine::Json::Value scene;
    scene["children"] = Engine::Json::Value::array({DiceSceneWriter::SceneRoot()});
    return scene;
  }();
  const std::string path = entry.substr(0, entry.find('#'));
  return Meets(ObjectAt(root, std::string(DiceSceneWriter::kSceneName) + "/" + path), entry);
}

// The object is there and, when the entry ends in "#<what>:<value>", has
// that layer, tag or a component of that type.
bool Meets(const Engine::Json::Value* object, const std::string& entry) {
  const std::size_t hash = entry.find('#');
  // Without a requirement, being there is enough; a missing object fails before anything is read
  // from it.
  if (!object || hash == std::string::npos) return object != nullptr;
  const std::string requirement = entry.substr(hash + 1);
  const std::size_t colon = requirement.find(':');
  const std::string kind = requirement.substr(0, colon);
  const std::string value = colon == std::string::npos ? std::string() : requirement.substr(colon + 1);
  if (kind == "layer" || kind == "tag") return object->value(kind, std::string()) == value;
  if (kind == "component")
    if (auto components = object->find("components"); components != object->end())
      for (const auto& c : *components)
        if (c.value("type", std::string()) == value) return true;
  // Reached when no component matches or the kind of requirement is unknown, so a misspelt kind
  // fails the entry.
  return false;
}

}  // namespace

// Fills in extra case files first, then works through scopes, each a theme with or without a
// board, so that rooms, weapons and suspects come from the theme the name is being built for. A
// name without scoped placeholders is returned without that second step.
std::vector<std::string> Inventory::Expand(const std::string& name, const ContentSet& content) {
  auto cardNames = [&](const std::string& kind, const std::string& theme) {
    std::vector<std::string> v;
    for (const BuiltRecord* r : content.RecordsOf(kind))
      if (content.Text(*r, "ThemeId") == theme) v.push_back(content.Text(*r, "Name"));
    return v;
  };
  std::vector<std::string> extra;
  for (const BuiltRecord* r : content.RecordsOf("ExtraCaseFile")) extra.push_back(content.Text(*r, "CaseFileId"));

  std::vector<std::string> names{name};
  // A name that needs an extra case file disappears here when the content has none; Check accepts
  // that case.
  names = ExpandWith(names, "{extracasefile}", extra);
  // Board and theme pairs first, so card placeholders follow the right theme.
  std::vector<std::pair<std::string, std::string>> scopes;  // (board, theme)
  if (name.find("{board}") != std::string::npos) {
    // Pairs a board with the first theme whose BoardId occurs within the board's id. The break
    // keeps it to one theme, and a board without a match gives no names.
    for (const BoardModel& b : content.boards)
      for (const BuiltRecord* t : content.RecordsOf("Theme"))
        if (b.id.find(content.Text(*t, "BoardId")) != std::string::npos) {
          scopes.push_back({b.id, t->record->UniqueId});
          break;
        }
  } else if (name.find("{theme}") != std::string::npos || name.find("{room}") != std::string::npos ||
             name.find("{lowerroom}") != std::string::npos ||
             name.find("{weapon}") != std::string::npos || name.find("{suspect}") != std::string::npos) {
    // Without a board in the name, each theme is a scope of its own and the board stays blank.
    for (const BuiltRecord* t : content.RecordsOf("Theme")) scopes.push_back({"", t->record->UniqueId});
  } else {
    // Going through the scopes would repeat this name once per theme.
    return names;
  }
  std::vector<std::string> out;
  for (const auto& [board, theme] : scopes) {
    std::vector<std::string> scoped;
    // With theme A holding Hall and Study and theme B holding Lab, "{theme}_{room}" gives A_Hall,
    // A_Study and B_Lab, but never A_Lab.
    for (const std::string& n : names) scoped.push_back(ReplaceAll(ReplaceAll(n, "{board}", board), "{theme}", theme));
    scoped = ExpandWith(scoped, "{room}", cardNames("Room", theme));
    // Expanded apart from {room}, so a name using both gets every pairing: two rooms give four
    // names, not two.
    std::vector<std::string> lowerRooms;
    for (const std::string& room : cardNames("Room", theme)) lowerRooms.push_back(ToLower(room));
    scoped = ExpandWith(scoped, "{lowerroom}", lowerRooms);
    scoped = ExpandWith(scoped, "{weapon}", cardNames("Weapon", theme));
    scoped = ExpandWith(scoped, "{suspect}", cardNames("Suspect", theme));
    out.insert(out.end(), scoped.begin(), scoped.end());
  }
  return out;
}

// Collects the names to compare with up front, then tests each expanded name by its entry's check.
// The result tells whether this call added errors; those already in diag do not count.
bool Inventory::Check(const std::vector<Entry>& entries, const ContentSet& content, Diagnostics& diag) {
  const int before = diag.ErrorCount();
  std::set<std::string> sounds, thinking, objects;
  // Sound names are compared without regard to case, so both sides are upper-cased; the other
  // checks need an exact match.
  for (const BuiltRecord* r : content.RecordsOf("Audio")) sounds.insert(ToUpper(content.Text(*r, "Name")));
  for (const BuiltRecord* r : content.RecordsOf("AIThinkingTimes")) thinking.insert(content.Text(*r, "Name"));
  for (const ContentObject& o : content.objects) objects.insert(o.path);
  // May be null, in which case every term counts as missing.
  const ContentLanguage* language = content.Primary();

  for (const Entry& e : entries) {
    if (e.check == "scene-objects" && !content.boardScenesMade) continue;  // a build without board scenes
    if (e.check == "sprites") continue;                                    // checked once the pictures are made
    const std::vector<std::string> names = Expand(e.name, content);
    // A placeholder without values would otherwise pass unnoticed, as the loop below would have
    // nothing to test. Extra case files are exempt because content may have none.
    if (names.empty() && e.name.find("{extracasefile}") == std::string::npos)
      diag.Error(e.where, "'" + e.name + "' stands for nothing in this content");
    for (const std::string& n : names) {
      bool present = false;
      std::string what;
      if (e.check == "terms") {
        present = language && language->texts.Contains(n);
        what = "text";
      } else if (e.check == "sounds") {
        present = sounds.count(ToUpper(n)) > 0;
        what = "sound";
      } else if (e.check == "thinking-times") {
        present = thinking.count(n) > 0;
        what = "thinking time";
      } else if (e.check == "menus") {
        present = std::find(content.menus.begin(), content.menus.end(), n) != content.menus.end();
        what = "menu registry entry";
      } else if (e.check == "scene-objects") {
        present = SceneHasObject(content, n);
        what = "board scene object";
      } else if (e.check == "dice-scene") {
        present = DiceSceneHas(n);
        what = "dice scene object";
      } else if (e.check == "objects") {
        present = objects.count(n) > 0;
        what = "stored object";
      } else if (StartsWith(e.check, "records:")) {
        const std::string kind = e.check.substr(8);
        present = content.Find(kind, n) != nullptr;
        what = kind + " record";
      } else if (StartsWith(e.check, "field:")) {
        // "field:Audio.File" drops its 6-character prefix and splits at the first dot into kind
        // Audio and field File.
        const std::string target = e.check.substr(6);
        const std::string kind = target.substr(0, target.find('.')), field = target.substr(target.find('.') + 1);
        for (const BuiltRecord* r : content.RecordsOf(kind)) {
          const auto& json = content.JsonOf(*r);
          if (!json.contains(field)) continue;
          const auto& v = json[field];
          // A value that is no string is compared by its JSON text, so the number 3 matches a row
          // named 3. One matching record is enough.
          if ((v.is_string() && v.get<std::string>() == n) || (!v.is_string() && v.dump() == n)) present = true;
        }
        what = kind + " with " + field + " '" + n + "'";
      }
      if (!present) diag.Error(e.where, "the code needs the " + what + " '" + n + "', which the content lacks");
    }
  }
  return diag.ErrorCount() == before;
}

// Runs over the same entries as Check but takes the sprite ones alone, and needs bundles that
// already hold the pictures. Like Check, it returns whether it added no errors itself.
bool Inventory::CheckSprites(const std::vector<Entry>& entries, const ContentSet& content, const BundleWriter& bundles,
                             Diagnostics& diag) {
  const int before = diag.ErrorCount();
  for (const Entry& e : entries) {
    if (e.check != "sprites") continue;
    for (const std::string& n : Expand(e.name, content)) {
      // Split at the first colon, with something required on both sides: "ui:Icons/Key" passes,
      // ":Icons/Key" and "ui:" are errors.
      const std::size_t colon = n.find(':');
      if (colon == std::string::npos || colon == 0 || colon + 1 == n.size()) {
        diag.Error(e.where, "a sprite is named as <bundle>:<path>, not '" + n + "'");
        continue;
      }
      const std::string bundle = n.substr(0, colon), path = n.substr(colon + 1);
      // A picture may be stored in any of three forms under the same path, and one of them is
      // enough.
      if (!bundles.Has(bundle, path + ".sprite.json") && !bundles.Has(bundle, path + ".png") &&
          !bundles.Has(bundle, path + ".sheet.json"))
        diag.Error(e.where, "the code needs the picture " + path + " in the bundle " + bundle + ", which the content lacks");
    }
  }
  return diag.ErrorCount() == before;
}

}  // namespace Vesko::ContentBuild
