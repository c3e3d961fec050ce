/*
 * Runs the path, file and directory helpers against real files in a temporary directory made for
 * each test. Refused or impossible operations are expected as std::filesystem::filesystem_error,
 * while a few repeated ones, such as deleting a file twice, must pass quietly. Tests that list the
 * directory compare its whole contents, so a leftover temporary file would make them fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/TestSupport.h"
#include "core/filesystem/Application.h"
#include "core/filesystem/Directory.h"
#include "core/filesystem/File.h"
#include "core/filesystem/FileSystemCache.h"
#include "core/filesystem/Path.h"
#include "engine/core/Application.h"

using namespace Qzt::FileSystem;
using Bytes = std::vector<std::uint8_t>;

TEST(PathTest, CombineJoinsWithForwardSlashesAndAbsolutePartsReplace) {
  // Backslashes become forward slashes, an existing trailing slash is not doubled and an empty
  // part adds no slash. A later absolute part, including one with a drive letter, discards all
  // parts before it.
  EXPECT_EQ(Path::Combine("a\\b", "c"), "a/b/c");
  EXPECT_EQ(Path::Combine("a/", "b", "c.txt"), "a/b/c.txt");
  EXPECT_EQ(Path::Combine("a", "/abs", "x"), "/abs/x");
  EXPECT_EQ(Path::Combine("a", "\\abs"), "/abs");
  EXPECT_EQ(Path::Combine("a", "", "b"), "a/b");
  EXPECT_EQ(Path::Combine("", "b"), "b");
  EXPECT_EQ(Path::Combine("x", "C:\\dir"), "C:/dir");
}

TEST(ApplicationPathTest, FollowsTheEngineUntilOverridden) {
  EXPECT_EQ(Application::persistentDataPath(), Engine::Application::PersistentDataPath());
  Application::SetPersistentDataPath("/elsewhere/user");
  EXPECT_EQ(Application::persistentDataPath(), "/elsewhere/user");
  // The override outlives the test, so it must be undone here or later users of the path would
  // still get /elsewhere/user.
  Application::ResetPersistentDataPath();
  EXPECT_EQ(Application::persistentDataPath(), Engine::Application::PersistentDataPath());
}

class FileTest : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture object for each test, so this initializer runs once per test.
  std::string dir = Testing::NewTempSubdir("files");
  std::string At(const std::string& name) { return Path::Combine(dir, name); }
};

TEST_F(FileTest, WholeFileBytesAndTextRoundTrip) {
  // Zeros at both ends and 0xFF show that the content is neither cut at a zero nor treated as
  // text.
  Bytes bytes = {0, 1, 2, 0xFF, 0};
  File::WriteAllBytes(At("b.bin"), bytes);
  EXPECT_TRUE(File::Exists(At("b.bin")));
  EXPECT_EQ(File::ReadAllBytes(At("b.bin")), bytes);
  FileSystemCache::WriteAllBytes(At("b.bin"), {7});
  EXPECT_EQ(FileSystemCache::ReadAllBytes(At("b.bin")), Bytes{7});

  File::WriteAllText(At("t.txt"), "caf\xC3\xA9");
  File::AppendAllText(At("t.txt"), "!");
  // Appending to a file that does not exist creates it.
  File::AppendAllText(At("new.txt"), "x");
  EXPECT_EQ(File::ReadAllText(At("t.txt")), "caf\xC3\xA9!");
  // Three ASCII letters, two bytes for the accented one and the exclamation mark make six.
  EXPECT_EQ(File::ReadAllBytes(At("t.txt")).size(), 6u);  // no byte-order mark written
  EXPECT_EQ(File::ReadAllText(At("new.txt")), "x");
  // A UTF-8 byte-order mark is dropped when a file is read as text.
  File::WriteAllBytes(At("bom.txt"), {0xEF, 0xBB, 0xBF, 'h', 'i'});
  EXPECT_EQ(File::ReadAllText(At("bom.txt")), "hi");
}

TEST_F(FileTest, AtomicWriteReplacesAndLeavesNoTemporaryFiles) {
  File::WriteAllBytesAtomic(At("s.vz2"), {1, 2, 3});
  File::WriteAllBytesAtomic(At("s.vz2"), {4});
  EXPECT_EQ(File::ReadAllBytes(At("s.vz2")), Bytes{4});
  // The listing must hold the target alone, which shows that replacing it left no helper file
  // behind.
  EXPECT_EQ(Directory::GetFiles(dir), std::vector<std::string>{At("s.vz2")});
  // The parent directory is not created on demand.
  EXPECT_THROW(File::WriteAllBytesAtomic(At("missing/s.vz2"), {1}), std::filesystem::filesystem_error);
}

// Through links to the file they name, keeping that file's mode; a loop of
// links is an error, not a hang, and writes nothing.
TEST_F(FileTest, AtomicWriteGoesThroughLinks) {
  File::WriteAllBytes(At("real"), {1});
  // A distinct mode is set first, so that a replacement file with default permissions would be
  // noticed.
  std::filesystem::permissions(At("real"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The link's target is relative and is resolved against the link's own directory, which is why
  // ResolveLinks gives the full path.
  std::filesystem::create_symlink("real", At("link"));
  File::WriteAllBytesAtomic(At("link"), {2});
  EXPECT_TRUE(std::filesystem::is_symlink(At("link")));
  EXPECT_EQ(File::ReadAllBytes(At("real")), Bytes{2});
  EXPECT_EQ(std::filesystem::status(At("real")).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(File::ResolveLinks(At("link")), At("real"));
  EXPECT_EQ(File::ResolveLinks(At("real")), At("real"));

  // Each link names the other, so following them never reaches a file.
  std::filesystem::create_symlink("loop-b", At("loop-a"));
  std::filesystem::create_symlink("loop-a", At("loop-b"));
  EXPECT_THROW(File::WriteAllBytesAtomic(At("loop-a"), {3}), std::filesystem::filesystem_error);
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) entries.push_back(entry.path().filename());
  // Directory iteration has no defined order, so the names are sorted before they are compared.
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"link", "loop-a", "loop-b", "real"}));
}

TEST_F(FileTest, MoveCopyAndDeleteRefuseToOverwriteAndToleratesMissing) {
  File::WriteAllText(At("a"), "A");
  File::WriteAllText(At("b"), "B");
  EXPECT_THROW(File::Move(At("a"), At("b")), std::filesystem::filesystem_error);
  EXPECT_THROW(File::Copy(At("a"), At("b")), std::filesystem::filesystem_error);
  // The refused move and copy leave both files whole; "a" is used again just below.
  EXPECT_EQ(File::ReadAllText(At("b")), "B");
  File::Copy(At("a"), At("c"));
  File::Move(At("a"), At("d"));
  EXPECT_FALSE(File::Exists(At("a")));
  EXPECT_EQ(File::ReadAllText(At("c")), "A");
  EXPECT_EQ(File::ReadAllText(At("d")), "A");
  File::Delete(At("d"));
  // Deleting a missing file is no error, while reading one is.
  File::Delete(At("d"));
  EXPECT_FALSE(File::Exists(At("d")));
  EXPECT_THROW(File::ReadAllBytes(At("d")), std::filesystem::filesystem_error);
}

TEST_F(FileTest, DirectoriesAreCreatedListedAndDeleted) {
  std::string nested = At("x/y/z");
  Directory::CreateDirectory(nested);
  // Creating a directory that already exists passes quietly.
  Directory::CreateDirectory(nested);
  EXPECT_TRUE(Directory::Exists(nested));
  EXPECT_FALSE(File::Exists(nested));
  // The files are made in reverse order of name, so the expected list shows that GetFiles sorts.
  File::WriteAllText(At("x/b.txt"), "");
  File::WriteAllText(At("x/a.vz2"), "");
  EXPECT_EQ(Directory::GetFiles(At("x")), (std::vector<std::string>{At("x/a.vz2"), At("x/b.txt")}));
  // Only direct children are listed: y appears, but not the z inside it.
  EXPECT_EQ(Directory::GetDirectories(At("x")), std::vector<std::string>{At("x/y")});
  // Without the recursive flag a directory that still holds something is refused; it goes once z
  // is removed.
  EXPECT_THROW(Directory::Delete(At("x/y")), std::filesystem::filesystem_error);
  Directory::Delete(At("x/y/z"));
  Directory::Delete(At("x"), true);
  EXPECT_FALSE(Directory::Exists(At("x")));
  // Unlike a missing file, a missing directory is an error to delete, even with the recursive
  // flag.
  EXPECT_THROW(Directory::Delete(At("x"), true), std::filesystem::filesystem_error);
  EXPECT_THROW(Directory::GetFiles(At("x")), std::filesystem::filesystem_error);
}
