// The game executable as a player starts it, with its data folder in awkward
// states: it must end in order with a clear message, never abort, and leave
// what was on disk as it was.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "../../core/storage/SpecialFiles.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kOldStore = R"({"Ints":{"count":1},"Floats":{},"Strings":{}})";
constexpr const char* kNotSaved = "the player's data could not be saved to ";

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string LongStore() { return R"({"Ints":{},"Floats":{},"Strings":{"name":")" + std::string(200, 'v') + R"("}})"; }

}  // namespace

// args: data folder, file size limit in bytes (0: none). Becomes the game.
VESKO_TEST_CHILD(run_vesko) {
  if (const long limit = std::stol(args.at(1)); limit > 0) {
    signal(SIGXFSZ, SIG_IGN);  // kept across exec: a write past the limit fails with EFBIG
    const rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    setrlimit(RLIMIT_FSIZE, &size);
  }
  execl(VESKO_EXECUTABLE, "vesko", "--headless", "-persistentPathOverride", args.at(0).c_str(), nullptr);
  return 127;
}

TEST(VeskoExit, AStoreThatCannotBeWrittenEndsTheProgramInOrderAndKeepsWhatWasThere) {
  struct Case {
    const char* name;
    // Lays out the folder; returns the data folder to start the game with.
    std::function<fs::path(const fs::path& dir)> prepare;
    long sizeLimit;
    int exitCode;
    std::function<void(const fs::path& dir)> left;
  };
  const Case cases[] = {
      {"a data folder in order",
       [](const fs::path& dir) {
         WriteText(dir / "SaveData.vz2", kOldStore);
         return dir;
       },
       // What was stored stays; the first run adds the settings' defaults.
       0, 0,
       [](const fs::path& dir) {
         const std::string store = ReadText(dir / "SaveData.vz2");
         EXPECT_NE(store.find("\"count\":1"), std::string::npos) << store;
         EXPECT_NE(store.find("\"settings_created\":1"), std::string::npos) << store;
       }},
      {"the store is a folder",
       [](const fs::path& dir) {
         fs::create_directories(dir / "SaveData.vz2");
         WriteText(dir / "SaveData.vz2" / "inside", "x");
         return dir;
       },
       0, 3, [](const fs::path& dir) { EXPECT_EQ(ReadText(dir / "SaveData.vz2" / "inside"), "x"); }},
      {"the data folder is a file",
       [](const fs::path& dir) {
         WriteText(dir / "data", "not a folder");
         return dir / "data";
       },
       0, 3, [](const fs::path& dir) { EXPECT_EQ(ReadText(dir / "data"), "not a folder"); }},
      {"the data folder cannot be created",
       [](const fs::path& dir) {
         WriteText(dir / "parent", "a file");
         return dir / "parent" / "data";
       },
       0, 3, [](const fs::path& dir) { EXPECT_EQ(ReadText(dir / "parent"), "a file"); }},
      // Longer than the limit, so the new copy cannot be written whole.
      {"the write is cut short",
       [](const fs::path& dir) {
         WriteText(dir / "SaveData.vz2", LongStore());
         return dir;
       },
       100, 3, [](const fs::path& dir) { EXPECT_EQ(ReadText(dir / "SaveData.vz2"), LongStore()); }},
      // Never replaced by a regular file (run as root, a device node would be).
      {"the store is a FIFO",
       [](const fs::path& dir) {
         EXPECT_EQ(SpecialFiles::Make(SpecialFiles::Kind::Fifo, (dir / "SaveData.vz2").string()), "");
         return dir;
       },
       0, 3, [](const fs::path& dir) { EXPECT_TRUE(SpecialFiles::Is(SpecialFiles::Kind::Fifo, (dir / "SaveData.vz2").string())); }},
      {"the store is a link to a socket",
       [](const fs::path& dir) {
         EXPECT_EQ(SpecialFiles::Make(SpecialFiles::Kind::Socket, (dir / "socket").string()), "");
         fs::create_symlink("socket", dir / "SaveData.vz2");
         return dir;
       },
       0, 3,
       [](const fs::path& dir) {
         EXPECT_TRUE(fs::is_symlink(dir / "SaveData.vz2"));
         EXPECT_TRUE(SpecialFiles::Is(SpecialFiles::Kind::Socket, (dir / "socket").string()));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = Testing::NewTempSubdir("vesko-exit");
    const fs::path data = c.prepare(dir);
    const Testing::ChildResult r = Testing::RunChild("run_vesko", {data.string(), std::to_string(c.sizeLimit)});
    EXPECT_EQ(r.signal, 0) << r.output;
    EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
    if (c.exitCode != 0) {
      EXPECT_NE(r.output.find(kNotSaved + (data / "SaveData.vz2").string()), std::string::npos) << r.output;
      EXPECT_NE(r.output.find("Quitting with code 3"), std::string::npos) << r.output;
    } else {
      EXPECT_EQ(r.output.find(kNotSaved), std::string::npos) << r.output;
    }
    c.left(dir);
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
}
