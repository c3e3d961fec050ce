/*
 * Holds one country's rating as plain data, with Reflect handling every member for both reading
 * and writing.
 */
#pragma once
// The age rating of one country.

#include <string>

#include "core/datastore/Metadata.h"

namespace Vesko::DataStore {

class AgeRating : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AgeRating, Vesko")

  std::string Country;
  std::string CountryCode;
  std::string RatingsBoard;
  std::string Rating;
  std::string IARC;
  // The other members are strings and start empty by themselves; an int needs this initialiser, or
  // a new record could hold an indeterminate age.
  int MinimumAge = 0;

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("Country", Country);
    a("CountryCode", CountryCode);
    a("RatingsBoard", RatingsBoard);
    a("Rating", Rating);
    a("IARC", IARC);
    a("MinimumAge", MinimumAge);
  }
};

}  // namespace Vesko::DataStore
