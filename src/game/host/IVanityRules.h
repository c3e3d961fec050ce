#pragma once
// The progression's rules on cosmetics, as the match's random picks for
// computer seats and the content queries ask them. Null means no rules:
// every item may be picked.

namespace Vesko::Data {
class VanityItem;
}

namespace Vesko::Host {

class IVanityRules {
public:
  virtual ~IVanityRules() = default;
  virtual bool CanBeEquipped(const Data::VanityItem& item) const = 0;
  virtual bool IsLockedByCaseFile(const Data::VanityItem& item) const = 0;
};

}  // namespace Vesko::Host
