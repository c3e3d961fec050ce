#pragma once
// The content rows from which the import generates code: analytics event
// and parameter names, localisation keys and the case-file pages. They have
// no record kind and the game does not load them.

#include <string>

#include "core/datastore/Metadata.h"

namespace Vesko::DataStore {

class AnalyticsEvents : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AnalyticsEvents, Vesko")
  std::string Event;
  std::string Parameters;
  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("Event", Event);
    a("Parameters", Parameters);
  }
};

class LocalizationKeys : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.LocalizationKeys, Vesko")
  std::string Keys;
  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("Keys", Keys);
  }
};

class Enums : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.Enums, Vesko")
  std::string CaseFilePages;
  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("CaseFilePages", CaseFilePages);
  }
};

}  // namespace Vesko::DataStore
