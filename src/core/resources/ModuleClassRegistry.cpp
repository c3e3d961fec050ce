/*
 * Stores type-erased factories under module, class name and base type. The Register template fills
 * the store through Add, and Create reads it through Find, then casts the std::any back to the
 * factory type for that base. Matching on the base is what makes that cast fit.
 */
#include "core/resources/ModuleClassRegistry.h"

#include <algorithm>
#include <list>

namespace Qzt::ResourceSystem {

namespace {

struct Entry {
  std::string module;
  std::string className;
  std::type_index base;
  std::any factory;
};

// A list: Find hands out pointers that later registrations must not move.
std::list<Entry>& Entries() {
  static std::list<Entry> entries;
  return entries;
}

}  // namespace

void ModuleClassRegistry::Add(const std::string& module, const std::string& className, std::type_index base,
                              std::any factory) {
  for (Entry& e : Entries()) {
    // Replacing in place keeps the entry's address, so a pointer from Find stays valid and sees
    // the new factory.
    if (e.module == module && e.className == className && e.base == base) {
      e.factory = std::move(factory);
      return;
    }
  }
  Entries().push_back(Entry{module, className, base, std::move(factory)});
}

const std::any* ModuleClassRegistry::Find(const std::vector<std::string>& modules, const std::string& className,
                                          std::type_index base) {
  // Modules form the outer loop, so their order in the argument decides, not registration order:
  // with {"A", "B"}, a class in "A" wins even if "B" registered first.
  for (const std::string& module : modules) {
    for (const Entry& e : Entries()) {
      if (e.module == module && e.base == base && e.className == className) return &e.factory;
    }
  }
  return nullptr;
}

bool ModuleClassRegistry::HasModule(const std::string& module) {
  return std::any_of(Entries().begin(), Entries().end(), [&](const Entry& e) { return e.module == module; });
}

void ModuleClassRegistry::Unregister(const std::string& module, const std::string& className) {
  // The base is not compared, so the name goes under every base in that module, and pointers Find
  // gave for those entries become invalid.
  Entries().remove_if([&](const Entry& e) { return e.module == module && e.className == className; });
}

}  // namespace Qzt::ResourceSystem
