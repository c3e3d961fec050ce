/*
 * Holds action maps and control schemes, finds them by name without regard to case, and can build
 * the whole set from JSON. The binding mask and device filter are stored here and passed on to the
 * maps, so a map added later starts with the same settings. FromJson reads the maps first, each
 * with its actions before its bindings, and then the schemes. List entries it cannot use are
 * logged and skipped, while a broken root or a "maps" value that is not a list gives null.
 */
#include "engine/input/InputActionAsset.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/CaseInsensitive.h"

namespace Engine {

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
  // A name already taken returns the existing map with whatever it holds, so the caller gets a
  // valid reference but perhaps not an empty map.
  if (InputActionMap* existing = FindActionMap(name)) {
    Log::Error("Input action asset \"" + m_Name + "\" already has a map \"" + name + "\"");
    return *existing;
  }
  // Each map is allocated on its own, so references handed out earlier stay valid when the list
  // grows.
  m_Maps.push_back(std::make_unique<InputActionMap>(std::move(name)));
  InputActionMap& map = *m_Maps.back();
  // Contains relies on this link back to the asset.
  map.m_Asset = this;
  map.SetBindingMask(m_BindingMask);
  map.SetDevices(m_Devices);
  return map;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
  for (const auto& m : m_Maps)
    if (Detail::EqualsIgnoringCase(m->name(), name)) return m.get();
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) const {
  std::size_t slash = path.find('/');
  // The first slash splits the path: "Player/Move" looks for Move in the map Player alone. Without
  // a slash the maps are searched in the order they were added, and the first match wins.
  if (slash != std::string_view::npos) {
    InputActionMap* map = FindActionMap(path.substr(0, slash));
    return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
  }
  for (const auto& m : m_Maps)
    if (InputAction* a = m->FindAction(path)) return a;
  return nullptr;
}

void InputActionAsset::AddControlScheme(InputControlScheme scheme) {
  for (InputControlScheme& s : m_Schemes) {
    if (Detail::EqualsIgnoringCase(s.name(), scheme.name())) {
      // A scheme of the same name is replaced in its place, so the order of the list stays as it
      // was.
      s = std::move(scheme);
      return;
    }
  }
  m_Schemes.push_back(std::move(scheme));
}

// The pointer refers to the stored element, so adding a scheme of the same name later changes what
// it shows.
const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
  for (const InputControlScheme& s : m_Schemes)
    if (Detail::EqualsIgnoringCase(s.name(), name)) return &s;
  return nullptr;
}

void InputActionAsset::SetBindingMask(std::optional<std::string> group) {
  // An empty group means no mask. It is reset before it is stored, so the asset and its maps
  // agree.
  if (group && group->empty()) group.reset();
  m_BindingMask = group;
  for (const auto& m : m_Maps) m->SetBindingMask(group);
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
  m_Devices = devices;
  for (const auto& m : m_Maps) m->SetDevices(devices);
}

bool InputActionAsset::Contains(const InputAction& action) const {
  // Compares the owning asset itself, not names: an action of the same name in another asset is
  // not contained, nor is one without a map.
  return action.actionMap() && action.actionMap()->asset() == this;
}

void InputActionAsset::Enable() {
  for (const auto& m : m_Maps) m->Enable();
}

void InputActionAsset::Disable() {
  for (const auto& m : m_Maps) m->Disable();
}

// ---------------------------------------------------------------------------
// [SECTION] JSON

namespace {

using JsonNode = nlohmann::json;

// A missing key and a value of another type both read as empty. Checking the type first matters
// because get would throw on a mismatch.
std::string Text(const JsonNode& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// Just a JSON true counts; the string "true" or the number 1 reads as false.
bool Flag(const JsonNode& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

std::optional<InputActionType> ParseType(const std::string& type) {
  // A missing type means Button. An unknown one returns nullopt, so that the caller can log it
  // with the action's name.
  if (type.empty() || Detail::EqualsIgnoringCase(type, "Button")) return InputActionType::Button;
  if (Detail::EqualsIgnoringCase(type, "Value")) return InputActionType::Value;
  if (Detail::EqualsIgnoringCase(type, "PassThrough")) return InputActionType::PassThrough;
  return std::nullopt;
}

// Joins without a stray separator: "A" and "B" give "A;B", while "A" and an empty string give "A".
std::string JoinGroups(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + ";" + b;
}

// The map's actions must exist before this runs, since each binding finds its action by name. The
// text in where is the prefix of the log messages.
void LoadBindings(const std::string& where, const JsonNode& bindings, InputActionMap& map) {
  // Composites are followed by their parts (isPartOfComposite).
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const JsonNode& b = bindings[i];
    if (!b.is_object()) {
      Log::Error(where + ": a binding is not an object");
      continue;
    }
    const std::string actionName = Text(b, "action");
    InputAction* action = map.FindAction(actionName);
    // A composite takes in the parts right behind it, so a part met here has no composite directly
    // before it.
    if (Flag(b, "isPartOfComposite")) {
      Log::Error(where + ": a composite part for \"" + actionName + "\" without its composite is ignored");
      continue;
    }
    if (!Flag(b, "isComposite")) {
      if (!action) {
        Log::Error(where + ": a binding names no action of the map (\"" + actionName + "\")");
        continue;
      }
      action->AddBinding(Text(b, "path"), Text(b, "groups"));
      continue;
    }
    // A composite and its parts.
    std::string parts[4];
    std::string groups = Text(b, "groups");
    std::size_t j = i + 1;
    // Collects parts up to the first entry that is not one. With a composite at index 2 and parts
    // at 3 to 6, j ends at 7.
    for (; j < bindings.size() && bindings[j].is_object() && Flag(bindings[j], "isPartOfComposite"); ++j) {
      const JsonNode& part = bindings[j];
      const std::string partName = Text(part, "name");
      static constexpr const char* kParts[4] = {"up", "down", "left", "right"};
      int slot = -1;
      for (int k = 0; k < 4; ++k)
        if (Detail::EqualsIgnoringCase(partName, kParts[k])) slot = k;
      // The parts may come in any order, and a repeated one overwrites the earlier path. An
      // unknown name loses just that part.
      if (slot < 0) {
        Log::Error(where + ": unknown composite part \"" + partName + "\" for \"" + actionName + "\"");
        continue;
      }
      parts[slot] = Text(part, "path");
      // The composite becomes one binding with one group string, so the groups of its parts are
      // merged into it. Repeats are kept: "A" on the composite and on one part gives "A;A".
      groups = JoinGroups(groups, Text(part, "groups"));
    }
    const std::string kind = Text(b, "path");
    // Moves to the last part before the checks below, so that a rejected composite skips its parts
    // as well. Otherwise each of them would be logged again as a part without a composite.
    i = j - 1;
    if (!action) {
      Log::Error(where + ": a composite names no action of the map (\"" + actionName + "\")");
      continue;
    }
    if (!Detail::EqualsIgnoringCase(kind, "2DVector") && !Detail::EqualsIgnoringCase(kind, "Dpad")) {
      Log::Error(where + ": unsupported composite \"" + kind + "\" for \"" + actionName + "\"");
      continue;
    }
    // All four directions are required; with one missing the whole composite is dropped.
    if (parts[0].empty() || parts[1].empty() || parts[2].empty() || parts[3].empty()) {
      Log::Error(where + ": the composite of \"" + actionName + "\" lacks one of up, down, left, right");
      continue;
    }
    action->AddCompositeBinding2D(parts[0], parts[1], parts[2], parts[3], groups);
  }
}

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value that
  // the next line tests.
  JsonNode root = JsonNode::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error("Input action asset: not a JSON object");
    return nullptr;
  }
  auto asset = std::make_unique<InputActionAsset>(Text(root, "name"));
  const std::string where = "Input action asset \"" + asset->name() + "\"";
  asset->m_DefaultActionMap = Text(root, "defaultActionMap");
  asset->m_DefaultControlScheme = Text(root, "defaultControlScheme");

  auto maps = root.find("maps");
  // A missing list is allowed and gives an asset without maps; a value of another type rejects the
  // whole text.
  if (maps != root.end() && !maps->is_array()) {
    Log::Error(where + ": \"maps\" is not a list");
    return nullptr;
  }
  if (maps != root.end()) {
    for (const JsonNode& m : *maps) {
      const std::string name = m.is_object() ? Text(m, "name") : std::string{};
      if (name.empty()) {
        Log::Error(where + ": a map without a name is ignored");
        continue;
      }
      // Tested before AddActionMap, which would return the first map and let the second one's
      // entries flow into it.
      if (asset->FindActionMap(name)) {
        Log::Error(where + ": the map \"" + name + "\" appears twice; the second is ignored");
        continue;
      }
      InputActionMap& map = asset->AddActionMap(name);
      const std::string mapWhere = where + " map \"" + name + "\"";
      if (auto actions = m.find("actions"); actions != m.end() && actions->is_array()) {
        for (const JsonNode& a : *actions) {
          const std::string actionName = a.is_object() ? Text(a, "name") : std::string{};
          if (actionName.empty()) {
            Log::Error(mapWhere + ": an action without a name is ignored");
            continue;
          }
          std::optional<InputActionType> type = ParseType(Text(a, "type"));
          if (!type) {
            Log::Error(mapWhere + ": action \"" + actionName + "\" has an unknown type \"" + Text(a, "type") +
                       "\"; it is read as a Button");
            // The action is kept so that its bindings still find it.
            type = InputActionType::Button;
          }
          if (map.FindAction(actionName)) {
            Log::Error(mapWhere + ": the action \"" + actionName + "\" appears twice; the second is ignored");
            continue;
          }
          map.AddAction(actionName, *type);
        }
      }
      // Done after the actions whatever the order of the keys in the text, because bindings are
      // matched to actions by name.
      if (auto bindings = m.find("bindings"); bindings != m.end() && bindings->is_array())
        LoadBindings(mapWhere, *bindings, map);
    }
  }

  if (auto schemes = root.find("controlSchemes"); schemes != root.end() && schemes->is_array()) {
    for (const JsonNode& s : *schemes) {
      const std::string name = s.is_object() ? Text(s, "name") : std::string{};
      if (name.empty()) {
        Log::Error(where + ": a control scheme without a name is ignored");
        continue;
      }
      std::vector<InputDeviceRequirement> requirements;
      if (auto devices = s.find("devices"); devices != s.end() && devices->is_array()) {
        for (const JsonNode& d : *devices) {
          // Just this device is dropped; the scheme is still added with the requirements that
          // remain.
          if (!d.is_object() || Text(d, "devicePath").empty()) {
            Log::Error(where + ": control scheme \"" + name + "\" has a device without a path");
            continue;
          }
          requirements.push_back({Text(d, "devicePath"), Flag(d, "isOptional"), Flag(d, "isOR")});
        }
      }
      // Repeated schemes behave differently from repeated maps: here the later one replaces the
      // earlier.
      asset->AddControlScheme(InputControlScheme(name, std::move(requirements), Text(s, "bindingGroup")));
    }
  }
  return asset;
}

std::unique_ptr<InputActionAsset> InputActionAsset::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Input action asset: cannot read \"" + path + "\"");
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file fails to parse and so gives null, like any other malformed text.
  return FromJson(text.str());
}

}  // namespace Engine
