#pragma once
// What a Localize component writes its translation into: a component on the
// same object (a text label).

#include <string_view>

namespace Engine::Localization {

class ILocalizeTarget {
public:
  virtual ~ILocalizeTarget() = default;
  virtual void SetLocalizedText(std::string_view text) = 0;
};

}  // namespace Engine::Localization
