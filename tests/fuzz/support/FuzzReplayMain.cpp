// main() of the replay programs: feeds every file of the folders (or the
// files) named on the command line to the target once, as libFuzzer would,
// so that the corpus and the regression inputs run in the normal build.
//
//   fuzz_replay_<name> <folder or file>... [--optional <folder>...]
//
// A folder after --optional may be missing; any other must hold at least one
// file. A fault aborts the program, as it would abort the fuzzer.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FilesOf(const fs::path& path) {
  std::vector<fs::path> files;
  if (fs::is_directory(path)) {
    for (const auto& entry : fs::recursive_directory_iterator(path))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
  } else if (fs::is_regular_file(path)) {
    files.push_back(path);
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  bool optional = false;
  int inputs = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--optional") {
      optional = true;
      continue;
    }
    const std::vector<fs::path> files = FilesOf(arg);
    if (files.empty()) {
      if (optional) continue;
      std::fprintf(stderr, "fuzz replay: %s holds no input\n", arg.c_str());
      return 2;
    }
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (!in.eof() && in.fail()) {
        std::fprintf(stderr, "fuzz replay: cannot read %s\n", file.c_str());
        return 2;
      }
      // A copy of exactly its size, so that a read past the end is seen by
      // the sanitizers as it would be under the fuzzer.
      std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
      LLVMFuzzerTestOneInput(copy.data(), copy.size());
      ++inputs;
    }
  }
  std::printf("fuzz replay: %d inputs ran\n", inputs);
  return 0;
}
