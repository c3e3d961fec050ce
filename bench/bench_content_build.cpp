// What the content build costs, the drawings and clips already rendered
// (content_art and content_sounds run on their own): a clean build of every
// bundle by the content tool into an empty folder, as the build runs it,
// and a rebuild of the content target when nothing has changed (the build
// tool's checks of every source, drawing, recipe and font it depends on).

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A shell word for std::system.
std::string Quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

bool Run(const std::string& command) {
  const int status = std::system(command.c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Scratch() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vesko-bench-content-build-XXXXXX").string();
    return std::string(mkdtemp(pattern.data()) ? pattern : "");
  }();
  return folder;
}

void BM_CleanContentBuild(benchmark::State& state) {
  std::ifstream in(VESKO_CONTENT_TOOL_ARGS);
  std::string command = Quoted(VESKO_CONTENT_TOOL);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) command += " " + Quoted(line);
  if (!in.eof() || Scratch().empty()) {
    state.SkipWithError("the content tool's arguments (content-tool.args) or a scratch folder are missing");
    return;
  }
  const std::string out = Scratch() + "/content";
  command += " --out " + Quoted(out) + " --contact-sheets " + Quoted(Scratch() + "/review") + " > /dev/null";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(out);
    std::filesystem::remove_all(Scratch() + "/review");
    state.ResumeTiming();
    if (!Run(command)) {
      state.SkipWithError("the content tool failed");
      return;
    }
  }
  std::filesystem::remove_all(Scratch());
}
BENCHMARK(BM_CleanContentBuild)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

void BM_NoChangeContentRebuild(benchmark::State& state) {
  const std::string command = Quoted(VESKO_CMAKE) + " --build " + Quoted(VESKO_BUILD_DIR) + " --target content > /dev/null";
  if (!Run(command)) {  // brings the content up to date first
    state.SkipWithError("the content target does not build");
    return;
  }
  for (auto _ : state)
    if (!Run(command)) {
      state.SkipWithError("the content target does not build");
      return;
    }
}
BENCHMARK(BM_NoChangeContentRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
