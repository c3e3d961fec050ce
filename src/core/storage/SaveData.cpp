#include "core/storage/SaveData.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/json/NumberText.h"

namespace Qzt::Storage {

namespace {

// A number as the writer stores it: a JSON number, or the text of a
// non-finite one. A number the parser found too small to keep is NaN.
std::optional<double> StoredNumber(const Engine::Json::Value& stored) {
  if (stored.is_number()) return stored.get<double>();
  if (stored.is_string()) return Engine::Json::NonFiniteNumberOf(stored.get_ref<const std::string&>());
  return std::nullopt;
}

}  // namespace

// Each value is read as it stands in the text, so that one such entry costs
// only itself.
void SaveData::ReadFloats(Engine::Json::Archive& a) {
  Floats.clear();
  if (!a.BeginMember("Floats")) return;
  if (!a.IsNull()) {
    static const std::string typeName = Engine::Json::TypeName<std::map<std::string, float>>::Get();
    for (const std::string& key : a.BeginDictionary(typeName.c_str(), {})) {
      a.BeginMember(key);
      Engine::Json::Value stored;
      a.RawValue(stored);
      const std::optional<double> value = StoredNumber(stored);
      if (!value) a.Fail("expected a number");
      a.EndMember();
      const auto kept = static_cast<float>(*value);
      if (std::isnan(*value) || (std::isfinite(*value) && !std::isfinite(kept)) || (*value != 0.0 && kept == 0.0f)) {
        Engine::Log::Warning("SaveData: the stored number of '" + key.substr(0, 64) +
                             "' is no float that reads back as itself; the default is kept");
        continue;
      }
      Floats.emplace(key, kept);
    }
    a.EndDictionary();
  }
  a.EndMember();
}

}  // namespace Qzt::Storage
