#pragma once
// The word lists of the display-name generator: an adjective, a noun and a
// three-digit number, with the numbers nobody should be given left out. A
// single stored object, loaded by path.

#include <string>
#include <vector>

#include "core/datastore/ImportableDatalet.h"

namespace Vesko::DataStore {

class UserNames : public Qzt::DataStore::ImportableDatalet {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.UserNames, Vesko")

  std::vector<std::string> Adjectives;
  std::vector<std::string> Nouns;
  std::vector<int> BadNumbers;

  // Adjective, noun and a number from 1 to 999 not in BadNumbers, written
  // with at least three digits, drawn from the engine's shared generator.
  // Empty word lists give an empty word and a list that excludes every
  // number gives no number (both logged), so the draw never loops forever.
  std::string GenerateName() const;

  void Reflect(Engine::Json::Archive& a) override {
    a("Adjectives", Adjectives);
    a("Nouns", Nouns);
    a("BadNumbers", BadNumbers);
  }
};

}  // namespace Vesko::DataStore
