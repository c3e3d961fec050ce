#pragma once
// Classes that settings name by text, grouped by the code module that
// registers them and by their direct base class. A class is found only
// under the base it was registered with, so a class deriving from the base
// through another class is not found as that base.
//
//   ModuleClassRegistry::Register<AssetPackGroupingStrategy, MyStrategy>("Vesko", "MyStrategy");
//   auto s = ModuleClassRegistry::Create<AssetPackGroupingStrategy>({"Qzt.ResourceSystem", "Vesko"}, "MyStrategy");

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Qzt::ResourceSystem {

class ModuleClassRegistry {
public:
  // Registering the same module, base and name again replaces the class.
  template <class Base, class T>
  static void Register(const std::string& module, const std::string& className) {
    static_assert(std::is_base_of_v<Base, T>);
    std::function<std::shared_ptr<Base>()> factory = [] { return std::shared_ptr<Base>(std::make_shared<T>()); };
    Add(module, className, typeid(Base), std::any(std::move(factory)));
  }

  // Searches the modules in order (those with no classes are skipped) and
  // creates the first class of that exact name with that direct base; null
  // when none has.
  template <class Base>
  static std::shared_ptr<Base> Create(const std::vector<std::string>& modules, const std::string& className) {
    const std::any* factory = Find(modules, className, typeid(Base));
    if (factory == nullptr) return nullptr;
    return std::any_cast<const std::function<std::shared_ptr<Base>()>&>(*factory)();
  }

  static bool HasModule(const std::string& module);
  static void Unregister(const std::string& module, const std::string& className);

private:
  static void Add(const std::string& module, const std::string& className, std::type_index base,
                  std::any factory);
  static const std::any* Find(const std::vector<std::string>& modules, const std::string& className,
                              std::type_index base);
};

}  // namespace Qzt::ResourceSystem
