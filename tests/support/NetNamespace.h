#pragma once
// A network namespace of a test's own, joined to this process's namespace by
// a veth pair, with packet rules (nftables) on the traffic through it: the
// place for network faults that leave the machine's own network untouched.
//
//   Testing::NetNamespace net(3);
//   if (!net.IsReady()) GTEST_SKIP() << net.SkipReason();
//   child.Start(net.Exec({"server", "--host", "0.0.0.0"}), ...);
//   connect to net.Address(1) ...;
//   net.DropRandomly(1, 20);   // a fifth of the packets of address 1 lost
//   net.Partition(2);          // every packet of address 2 lost, silently
//   net.Heal();                // every rule gone
//
// The namespace side of the pair carries `addresses` addresses of one /24 in
// the benchmarking range 198.18.0.0/15; the rules act on one address (both
// directions) or on all of them, so that each client of a server inside can
// be cut on its own by the address it connects to. The destructor removes
// the namespace and with it the pair and every rule, also after a failed
// test; a namespace left behind by a test process that died is removed by
// the next one. Needs root (CAP_NET_ADMIN), `ip` (iproute2) and `nft`
// (nftables); without them IsReady() is false with the reason.

#include <map>
#include <string>
#include <vector>

namespace Testing {

class NetNamespace {
public:
  explicit NetNamespace(int addresses = 1);
  ~NetNamespace();
  NetNamespace(const NetNamespace&) = delete;
  NetNamespace& operator=(const NetNamespace&) = delete;

  bool IsReady() const { return m_Ready; }
  // Why it could not be made; empty when ready.
  const std::string& SkipReason() const { return m_SkipReason; }
  const std::string& Name() const { return m_Name; }
  // The i-th address inside (0 <= i < addresses), and this side's address.
  std::string Address(int index) const;
  const std::string& HostAddress() const { return m_HostAddress; }
  // The command line that runs argv inside the namespace.
  std::vector<std::string> Exec(const std::vector<std::string>& argv) const;

  // Drops that share of the packets to and from the i-th address (-1: every
  // address), in place of the rule it had; 100 is a silent partition. False
  // (with LastError) when nft refused.
  bool DropRandomly(int index, int percent);
  bool Partition(int index) { return DropRandomly(index, 100); }
  // Removes the rule of one address (-1: every rule).
  bool Heal(int index = -1);
  const std::string& LastError() const { return m_LastError; }

private:
  bool _Run(const std::vector<std::string>& argv, std::string* output = nullptr) const;
  bool _ApplyRules();
  void _Remove();

  bool m_Ready = false;
  bool m_Made = false;
  int m_Addresses = 0;
  std::string m_SkipReason;
  std::string m_LastError;
  std::string m_Name;
  std::string m_HostLink;
  std::string m_InnerLink;
  std::string m_Subnet;
  std::string m_HostAddress;
  // Drop percentages by address index (-1: every address).
  std::map<int, int> m_Rules;
};

}  // namespace Testing
