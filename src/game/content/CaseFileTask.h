#pragma once
// One task of a case-file page: done in ascending level, complete at its
// target progress, evaluated by the method its full name names.

#include <string>
#include <vector>

#include "core/datastore/Metadata.h"
#include "game/content/ECaseFilePage.h"

namespace Vesko::DataStore {

class ExtraCaseFile;
class Suspect;
class Theme;

class CaseFileTask : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.CaseFileTask, Vesko")

  std::string DisplayName;
  ECaseFilePage Page = ECaseFilePage::Case;
  int Level = 0;
  int Target = 0;
  // Progress kept per case file rather than shared between themes.
  bool ThemeLocked = false;
  // Empty for the themes' own case files.
  std::string ExtraCaseFileId;
  std::string Method;
  std::vector<std::string> MethodParameters;
  std::string LocKeyObjective;
  std::string LocKeyTask;
  std::string ViriId;

  // Method + "(" + the parameters joined with "," + ")".
  std::string FullMethodName() const;

  // The task text with "{t}" the target, "{x}" and "{y}" the first two
  // method parameters (when present).
  std::string LocalizeTaskDescription() const;
  // ... then "{c}" the theme's crime-scene name.
  std::string LocalizeTaskDescription(const Theme& theme) const;
  // ... then any remaining "{x}" the suspect's name.
  std::string LocalizeTaskDescription(const Suspect& suspect) const;
  std::string LocalizeTaskDescription(const ExtraCaseFile& extraCaseFile) const;

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("DisplayName", DisplayName);
    a("Page", Page);
    a("Level", Level);
    a("Target", Target);
    a("ThemeLocked", ThemeLocked);
    a("ExtraCaseFileId", ExtraCaseFileId);
    a("Method", Method);
    a("MethodParameters", MethodParameters);
    a("LocKeyObjective", LocKeyObjective);
    a("LocKeyTask", LocKeyTask);
    a("ViriId", ViriId);
  }
};

// Every occurrence of from in text replaced by to (ordinal).
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace Vesko::DataStore
