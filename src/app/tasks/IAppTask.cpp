/*
 * Names a task by its dynamic type, so subclasses need no override.
 */
#include "app/tasks/IAppTask.h"

#include <typeinfo>

#include "engine/scene/Object.h"

namespace Vesko {

std::string IAppTask::ToString() const { return std::string(Engine::BareTypeName(typeid(*this))); }

}  // namespace Vesko
