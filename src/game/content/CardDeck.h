/*
 * Keeps a deck's categories and card ids as lists of text, with the deck's own name as its key.
 */
#pragma once
// A named list of card ids.

#include <string>
#include <vector>

#include "core/datastore/Metadata.h"

namespace Vesko::DataStore {

class CardDeck : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.CardDeck, Vesko")

  std::string Name;
  std::vector<std::string> Categories;
  std::vector<std::string> Cards;

  // The argument is ignored. Name must be filled before this runs, and two decks with one name get
  // the same id.
  void Init(const std::string&) override { UniqueId = Name; }

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("Name", Name);
    a("Categories", Categories);
    a("Cards", Cards);
  }
};

}  // namespace Vesko::DataStore
