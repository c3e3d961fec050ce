#include "TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

namespace fs = std::filesystem;

namespace Testing {

namespace {

std::map<std::string, ChildMain>& Children() {
  static std::map<std::string, ChildMain> children;
  return children;
}

struct TempDirHolder {
  std::string path;
  bool owned = false;
  ~TempDirHolder() {
    if (owned && !std::getenv("VESKO_KEEP_TEST_FILES")) {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  }
};

TempDirHolder& Holder() {
  static TempDirHolder holder;
  return holder;
}

}  // namespace

const std::string& TempDir() {
  TempDirHolder& h = Holder();
  if (h.path.empty()) {
    if (const char* inherited = std::getenv("VESKO_TEST_TEMP_DIR")) {
      h.path = inherited;
    } else {
      std::string base = fs::temp_directory_path().string();
      std::string tmpl = base + "/vesko-test-XXXXXX";
      std::vector<char> buf(tmpl.begin(), tmpl.end());
      buf.push_back('\0');
      if (!mkdtemp(buf.data())) {
        std::perror("mkdtemp");
        std::abort();
      }
      h.path = buf.data();
      h.owned = true;
    }
  }
  return h.path;
}

std::string NewTempSubdir(const std::string& name) {
  static int counter = 0;
  fs::path p = fs::path(TempDir()) / (name + "-" + std::to_string(++counter));
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

std::string SourcePath(const char* file) {
  fs::path path(file);
  if (path.is_relative()) path = fs::path(VESKO_TEST_COMPILE_DIR) / path;
  return path.lexically_normal().string();
}

LogCapture::LogCapture() {
  m_Hook = Engine::Log::AddHook([this](Engine::LogLevel level, const std::string& text) {
    m_Lines.push_back({level, text});
  });
}

LogCapture::~LogCapture() { Engine::Log::RemoveHook(m_Hook); }

bool LogCapture::Contains(const std::string& fragment) const {
  for (const auto& l : m_Lines)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(Engine::LogLevel level, const std::string& fragment) const {
  for (const auto& l : m_Lines)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(Engine::LogLevel level) const {
  int n = 0;
  for (const auto& l : m_Lines)
    if (l.level == level) ++n;
  return n;
}

ChildRegistrar::ChildRegistrar(const std::string& name, ChildMain main) { Children()[name] = std::move(main); }

ChildResult RunChild(const std::string& name, const std::vector<std::string>& args) {
  ChildResult result;
  int pipefd[2];
  if (pipe(pipefd) != 0) return result;
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipefd[1], 1);
    dup2(pipefd[1], 2);
    close(pipefd[0]);
    close(pipefd[1]);
    setenv("VESKO_TEST_TEMP_DIR", TempDir().c_str(), 1);
    std::vector<std::string> argvStore = {"/proc/self/exe", "--vesko-child", name};
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : argvStore) argv.push_back(s.data());
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  close(pipefd[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(pipefd[0], buf, sizeof buf)) > 0) result.output.append(buf, static_cast<size_t>(n));
  close(pipefd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

int RunChildIfRequested(int argc, char** argv, bool& handled) {
  handled = false;
  if (argc < 3 || std::string(argv[1]) != "--vesko-child") return 0;
  handled = true;
  auto it = Children().find(argv[2]);
  if (it == Children().end()) {
    std::fprintf(stderr, "no test child named %s\n", argv[2]);
    return 126;
  }
  std::vector<std::string> args(argv + 3, argv + argc);
  return it->second(args);
}

}  // namespace Testing
