#pragma once
// What a header needs to name a JSON type: the polymorphic root and the
// type-name macros, with Archive only declared. A class whose Reflect body
// lives in its .cpp includes this; the .cpp includes engine/json/Archive.h.
//
//   class BaseAction : public Engine::Json::Polymorphic {
//     ENGINE_JSON_TYPE("Vesko.Action.BaseAction, Vesko")
//     void Reflect(Engine::Json::Archive& a) override;
//   };

namespace Engine::Json {

class Archive;

// Root of every class that can sit behind a polymorphic member. Registered
// classes are created from their "$type" through the TypeRegistry.
class Polymorphic {
public:
  virtual ~Polymorphic() = default;
  virtual void Reflect(Archive& a) = 0;
  virtual const char* JsonTypeName() const = 0;
};

}  // namespace Engine::Json

#define ENGINE_JSON_TYPE(NAME)                                     \
  static constexpr const char* kJsonTypeName = NAME;               \
  const char* JsonTypeName() const override { return NAME; }

#define ENGINE_JSON_VALUE_TYPE(NAME)                               \
  static constexpr const char* kJsonTypeName = NAME;               \
  const char* JsonTypeName() const { return NAME; }
