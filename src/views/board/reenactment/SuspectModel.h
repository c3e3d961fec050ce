#pragma once
// Placing a suspect's model: the suspect record's game asset (its own
// bundle, context "ingame") instantiated under a container at its origin,
// unrotated. The reenactment stages, the cutscenes and the foyer all place
// suspects this way.

#include <string>

namespace Engine {
class Transform;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::View {

class SuspectView;

// The model's suspect view; null with an error on logChannel when the
// suspect, its model or the model's view is missing (a model without a
// view is destroyed again).
SuspectView* InstantiateSuspectModel(const DataStore::VeskoDataStore* dataStore, const std::string& suspectId,
                                     Engine::Transform* container, const char* logChannel);

}  // namespace Vesko::View
