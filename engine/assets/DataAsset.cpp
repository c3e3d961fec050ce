/*
 * Turns JSON text into a data asset and logs read failures for ReadInto. Parse picks the class
 * from "$type" and sets the name and text last, on whichever object came out; calling
 * OnAfterDeserialize is left to the caller.
 */
#include "engine/assets/DataAsset.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/TypeRegistry.h"

namespace Engine {

void DataAsset::ReportReadError(const char* what) const {
  Log::Error("Data asset '" + name() + "' could not be read: " + what);
}

std::shared_ptr<DataAsset> DataAsset::Parse(std::string_view text, std::string name, std::string& error) {
  // Dropping the three-byte UTF-8 mark here keeps it out of both the parser and the stored text.
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::shared_ptr<DataAsset> asset;
  try {
    Json::Value value = Json::Parse(text);
    std::string typeName;
    if (value.is_object()) {
      auto it = value.find("$type");
      if (it != value.end() && it->is_string()) typeName = it->get<std::string>();
    }
    if (typeName.empty()) {
      // Text without a string "$type", even an array, still has to be valid JSON to get here.
      asset = std::make_shared<DataAsset>();
    } else {
      if (!Json::TypeRegistry::Instance().Contains(typeName)) {
        error = "the type '" + typeName + "' is not a registered class";
        return nullptr;
      }
      Json::Options options;
      options.typeNames = true;
      Json::FromValueWith(value, options, &Json::VisitThunk<std::shared_ptr<DataAsset>>, &asset);
    }
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  if (!asset) {
    error = "the file holds no record";
    return nullptr;
  }
  asset->SetName(std::move(name));
  asset->SetText(std::string(text));
  return asset;
}

}  // namespace Engine
