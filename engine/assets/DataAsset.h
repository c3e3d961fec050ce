#pragma once
// DataAsset: a record kept as a ".json" file. A file whose object names a
// registered class in "$type" (see Json::TypeRegistry) is read into that
// class, which derives from DataAsset and lists its members in Reflect;
// OnAfterDeserialize runs on the main thread once it is read. Any other
// file is a plain DataAsset whose text callers read into a record of their
// own with ReadInto.
//
//   class BoardList : public Engine::DataAsset {
//     ENGINE_JSON_TYPE("Vesko.Content.BoardList, Vesko")
//     void Reflect(Engine::Json::Archive& a) override { a("m_Boards", m_Boards); }
//     void OnAfterDeserialize() override { BuildIndex(); }
//   };
//   Engine::Json::TypeRegistry::Instance().Register<BoardList>();   // at start-up

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/json/Archive.h"

namespace Engine {

class DataAsset : public Asset, public Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("Engine.DataAsset, Engine")

  DataAsset() = default;
  const char* kindName() const override { return "DataAsset"; }

  void Reflect(Json::Archive&) override {}
  // Called once the members have been read.
  virtual void OnAfterDeserialize() {}

  // The file's text (without a byte-order mark).
  const std::string& text() const { return m_Text; }
  void SetText(std::string text) { m_Text = std::move(text); }

  // Reads the text into a record (a class with Reflect and a JSON type name,
  // see Archive.h); the record's OnAfterDeserialize(), if it has one, runs
  // afterwards. False (with an error logged) when the text
  // does not fit the record.
  template <class T>
  bool ReadInto(T& record, const Json::Options& options = {}) const {
    try {
      Json::Read(m_Text, record, options);
    } catch (const std::exception& e) {
      ReportReadError(e.what());
      return false;
    }
    if constexpr (requires { record.OnAfterDeserialize(); }) record.OnAfterDeserialize();
    return true;
  }

  // Reads a data asset file: an instance of its "$type" (or a plain
  // DataAsset), named, with its text and members set. OnAfterDeserialize
  // is not called yet. Null with the reason in error.
  static std::shared_ptr<DataAsset> Parse(std::string_view text, std::string name, std::string& error);

protected:
  void OnDestroy() override { m_Text.clear(); }

private:
  void ReportReadError(const char* what) const;

  std::string m_Text;
};

}  // namespace Engine
