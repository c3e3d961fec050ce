#pragma once
// A friend invitation received through the console; it carries nothing this
// build reads.

namespace Qzt::PS4 {

class PS4FriendInvite {
public:
  PS4FriendInvite() = default;
};

}  // namespace Qzt::PS4
