/*
 * Builds a network namespace joined to the host by a veth pair and drops chosen shares of its
 * packets, all by running the ip and nft programs as child processes. The constructor does the
 * set-up and stops at the first failed step with the reason in m_SkipReason; m_Ready is set after
 * the last step, and DropRandomly and Heal refuse to work without it. Those two edit m_Rules, from
 * which _ApplyRules rebuilds the packet filter. The destructor deletes the namespace if it was
 * made, even when set-up stopped halfway.
 */
#include "support/NetNamespace.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace Testing {

namespace {

// Names are this prefix, the owner's pid, a dash and a serial number. The clean-up in the
// constructor reads the pid back out of the name, so both places must keep the same form.
constexpr const char* kPrefix = "vkf-";
constexpr const char* kTable = "faults";
// Third and fourth octets of 198.18.0.0/15: 512 subnets of 256 addresses.
constexpr int kSubnets = 512;

std::atomic<int> s_Counter{0};

std::string FindProgram(const std::string& program) {
  const char* path = std::getenv("PATH");
  // The system folders come last, so PATH wins. They are added because an ordinary user's PATH
  // often lacks the sbin folders.
  std::string folders = std::string(path ? path : "") + ":/usr/sbin:/sbin:/usr/bin:/bin";
  std::stringstream split(folders);
  std::string folder;
  while (std::getline(split, folder, ':')) {
    if (folder.empty()) continue;
    const std::string candidate = folder + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Runs a program to its end; its stdout and stderr together in output.
bool RunProgram(const std::vector<std::string>& argv, std::string& output) {
  output.clear();
  int fds[2];
  // Close-on-exec keeps both pipe ends out of the started program; the copies that dup2 makes on 1
  // and 2 do not carry the flag and stay open.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    output = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  std::vector<std::string> args = argv;
  std::vector<char*> pointers;
  for (auto& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so args[0] must be a path already. It returns the error
  // number itself, which is why errno is not used below.
  const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process holds the write end, read would never report end of file and the loop below
  // would hang.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    output = "could not start " + args[0] + ": " + std::strerror(spawned);
    return false;
  }
  char buffer[1024];
  for (;;) {
    // Output is drained before waitpid, because a child that fills the pipe would otherwise block
    // and never exit.
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Joined(const std::vector<std::string>& argv) {
  std::string text;
  for (const auto& arg : argv) text += (text.empty() ? "" : " ") + arg;
  return text;
}

// Holds a machine-wide lock while a subnet is picked and taken, so that two
// test processes never take the same one.
class SubnetLock {
public:
  SubnetLock() : m_Fd(open("/tmp/vesko-netns.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (m_Fd >= 0) flock(m_Fd, LOCK_EX);
  }
  ~SubnetLock() {
    // Closing the descriptor releases the lock. The kernel does the same when a process dies, so a
    // crash leaves no stale lock.
    if (m_Fd >= 0) close(m_Fd);
  }
  SubnetLock(const SubnetLock&) = delete;
  SubnetLock& operator=(const SubnetLock&) = delete;

private:
  int m_Fd;
};

// Index 0 gives "198.18.0." and 300 gives "198.19.44.". The final dot makes a text search match
// the whole octet, so "198.18.1." is not found in 198.18.10.5.
std::string SubnetOf(int index) {
  return "198." + std::to_string(18 + index / 256) + "." + std::to_string(index % 256) + ".";
}

}  // namespace

NetNamespace::NetNamespace(int addresses) : m_Addresses(addresses) {
  const std::string ip = FindProgram("ip");
  const std::string nft = FindProgram("nft");
  if (ip.empty()) {
    m_SkipReason = "`ip` is not installed (Debian package iproute2)";
    return;
  }
  if (nft.empty()) {
    m_SkipReason = "`nft` is not installed (Debian package nftables)";
    return;
  }
  // Address(i) ends in 2 + i, so 200 addresses run from .2 to .201 and stay inside the /24.
  if (addresses < 1 || addresses > 200) {
    m_SkipReason = "a namespace carries 1 to 200 addresses";
    return;
  }
  const int serial = s_Counter++;
  const std::string pid = std::to_string(getpid());
  m_Name = kPrefix + pid + "-" + std::to_string(serial);
  // Interface names have at most 15 characters.
  m_HostLink = "vkf" + pid + "h" + std::to_string(serial);
  // With a seven-digit pid, the prefix, pid and letter take 11 characters, which leaves four for
  // the serial number.
  m_InnerLink = "vkf" + pid + "n" + std::to_string(serial);
  const std::string& innerLink = m_InnerLink;
  std::string output;

  // Held until the constructor returns: by then the host end carries its address, so the next
  // process sees the subnet as used.
  SubnetLock lock;
  // Namespaces of test processes that are gone.
  if (_Run({"ip", "netns", "list"}, &output)) {
    std::stringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
      // A line may carry an id after the name, as in "vkf-4711-2 (id: 0)"; the name ends at the
      // first space. atoi then stops at the dash and yields 4711.
      const std::string name = line.substr(0, line.find(' '));
      if (name.rfind(kPrefix, 0) != 0) continue;
      const int owner = std::atoi(name.c_str() + std::strlen(kPrefix));
      // Signal 0 sends nothing and only tests whether the process exists. ESRCH alone means it is
      // gone; EPERM would mean a live process of another user.
      if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH) _Run({"ip", "netns", "del", name});
    }
  }
  if (!_Run({"ip", "netns", "add", m_Name}, &output)) {
    m_SkipReason = "network namespaces cannot be made here (needs root or CAP_NET_ADMIN): " + output;
    return;
  }
  // From here on the destructor has a namespace to delete, also when a later step fails.
  m_Made = true;
  std::string used;
  _Run({"ip", "-o", "-4", "addr", "show"}, &used);
  for (int i = 0; i < kSubnets; ++i) {
    // The search starts at a place that depends on pid and serial, then walks all 512 subnets with
    // wrap-around. Pid 1000 with serial 1 starts at 7131 % 512 = 475, which is "198.19.219.".
    const std::string subnet = SubnetOf((getpid() * 7 + serial * 131 + i) % kSubnets);
    if (used.find(" " + subnet) == std::string::npos) {
      m_Subnet = subnet;
      break;
    }
  }
  if (m_Subnet.empty()) {
    m_SkipReason = "every subnet of 198.18.0.0/15 is in use";
    return;
  }
  m_HostAddress = m_Subnet + "1";
  // The order matters: the link must exist before it gets addresses, and the nft table before its
  // chains. The peer is created directly inside the namespace.
  std::vector<std::vector<std::string>> steps = {
      {"ip", "link", "add", m_HostLink, "type", "veth", "peer", "name", innerLink, "netns", m_Name},
      {"ip", "addr", "add", m_HostAddress + "/24", "dev", m_HostLink},
      {"ip", "link", "set", m_HostLink, "up"},
      {"ip", "-n", m_Name, "link", "set", "lo", "up"},
  };
  for (int i = 0; i < addresses; ++i)
    steps.push_back({"ip", "-n", m_Name, "addr", "add", Address(i) + "/24", "dev", innerLink});
  steps.push_back({"ip", "-n", m_Name, "link", "set", innerLink, "up"});
  const std::vector<std::string> inside = {"ip", "netns", "exec", m_Name, nft};
  auto nftStep = [&](std::vector<std::string> args) {
    std::vector<std::string> step = inside;
    step.insert(step.end(), args.begin(), args.end());
    return step;
  };
  steps.push_back(nftStep({"add", "table", "inet", kTable}));
  // A base chain without a policy accepts packets, so traffic flows freely until _ApplyRules adds
  // a drop rule.
  steps.push_back(nftStep({"add", "chain", "inet", kTable, "input", "{ type filter hook input priority 0 ; }"}));
  steps.push_back(nftStep({"add", "chain", "inet", kTable, "output", "{ type filter hook output priority 0 ; }"}));
  for (const auto& step : steps) {
    if (!_Run(step, &output)) {
      m_SkipReason = "the namespace could not be set up (" + Joined(step) + "): " + output;
      return;
    }
  }
  m_Ready = true;
}

NetNamespace::~NetNamespace() { _Remove(); }

// Does nothing when no namespace was made or it is already deleted, so repeated calls do no harm.
void NetNamespace::_Remove() {
  if (!m_Made) return;
  // The pair and the rules go with the namespace.
  _Run({"ip", "netns", "del", m_Name});
  m_Made = false;
  m_Ready = false;
}

// The host end has .1, so index 0 is .2 and index 1 is .3.
std::string NetNamespace::Address(int index) const { return m_Subnet + std::to_string(2 + index); }

std::vector<std::string> NetNamespace::Exec(const std::vector<std::string>& argv) const {
  std::vector<std::string> command = {FindProgram("ip"), "netns", "exec", m_Name};
  command.insert(command.end(), argv.begin(), argv.end());
  return command;
}

bool NetNamespace::_Run(const std::vector<std::string>& argv, std::string* output) const {
  std::vector<std::string> command = argv;
  command[0] = FindProgram(command[0]);
  if (command[0].empty()) {
    if (output) *output = argv[0] + " is not installed";
    return false;
  }
  std::string text;
  const bool ok = RunProgram(command, text);
  if (output) *output = text;
  return ok;
}

bool NetNamespace::DropRandomly(int index, int percent) {
  if (!m_Ready) return false;
  m_Rules[index] = percent;
  return _ApplyRules();
}

bool NetNamespace::Heal(int index) {
  if (!m_Ready) return false;
  // Any negative index clears the whole map, not just -1.
  if (index < 0)
    m_Rules.clear();
  else
    m_Rules.erase(index);
  return _ApplyRules();
}

// Flushes both chains and adds every rule in m_Rules again, which is how a healed rule disappears.
// Each command is a separate process, so packets can pass between the flush and the last rule. The
// first refused command ends the run and leaves the ones after it undone.
bool NetNamespace::_ApplyRules() {
  std::vector<std::vector<std::string>> steps;
  const std::string& innerLink = m_InnerLink;
  for (const char* chain : {"input", "output"}) steps.push_back({"flush", "chain", "inet", kTable, chain});
  // A rule for every address and one for a single address both apply, each with its own random
  // draw: 20 percent on -1 and 50 on address 1 lose 60 percent of address 1's packets.
  for (const auto& [index, percent] : m_Rules) {
    // The generator yields 0 to 99, so "< 20" hits a fifth of the packets. From 100 up the
    // condition is left out and every packet matches.
    const std::string share = percent >= 100 ? "" : " numgen random mod 100 < " + std::to_string(percent);
    const std::string to = index < 0 ? "" : " ip daddr " + Address(index);
    const std::string from = index < 0 ? "" : " ip saddr " + Address(index);
    // Seen from inside, an address is the destination of arriving packets and the source of
    // leaving ones. Naming the interface keeps the namespace's loopback traffic out of the rules.
    steps.push_back({"add", "rule", "inet", kTable, "input", "iifname " + innerLink + to + share + " drop"});
    steps.push_back({"add", "rule", "inet", kTable, "output", "oifname " + innerLink + from + share + " drop"});
  }
  for (auto& step : steps) {
    step.insert(step.begin(), {"ip", "netns", "exec", m_Name, FindProgram("nft")});
    std::string output;
    if (!_Run(step, &output)) {
      m_LastError = "nft refused (" + Joined(step) + "): " + output;
      return false;
    }
  }
  return true;
}

}  // namespace Testing
