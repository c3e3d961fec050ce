#pragma once
// Registers every content record and collection class with the JSON type
// registry, so content files can name them in "$type". Called by the content
// database and the content sources; safe to call more than once.

namespace Vesko::DataStore {

void RegisterContentTypes();

}  // namespace Vesko::DataStore
