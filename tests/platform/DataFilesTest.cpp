/*
 * Checks that file access by relative path stays inside one data folder, for the files on disk and
 * for the recorder in memory. DataFiles::checkedRelative normalises a path by its text and refuses
 * one that climbs out; LocalDataFiles must also refuse a path that leaves through a link. The
 * fixture builds a data folder with a second folder beside it, whose file must stay unread and
 * unchanged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/LocalDataFiles.h"
#include "platform/Log.h"
#include "platform/RecordingDataFiles.h"

namespace zestoria::test {
namespace {
namespace fs = std::filesystem;

// Includes a zero byte and 0x0a, so a write that stopped at a zero or translated line ends would
// not read back equal.
const std::vector<uint8_t> kBytes{0x00, 0xff, 0x10, 0x0a};

class DataFilesTest : public ::testing::Test {
 protected:
  DataFilesTest() {
    Log::setQuiet(true);
    // Process id and test name keep tests that run at the same time apart; the remove_all below
    // clears what an earlier run with the same id may have left.
    base = fs::temp_directory_path() / ("zestoria-files-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base / "data");
    fs::create_directories(base / "outside");
    std::ofstream(base / "outside" / "secret") << "not yours";
  }
  ~DataFilesTest() override {
    fs::remove_all(base);
    Log::setQuiet(false);
  }
  fs::path base;
};

TEST(DataFilesPathTest, PathsThatLeaveTheDataFolderAreRefused) {
  Log::setQuiet(true);
  // What counts is where the whole path ends: a/b/../../../x goes two folders down and three up,
  // so it comes out as ../x.
  for (const char* bad : {"", "/etc/passwd", "..", "../outside/secret", "DLC/../../x", "a/b/../../../x", "./.."}) {
    SCOPED_TRACE(bad);
    LogCapture log;
    EXPECT_FALSE(DataFiles::checkedRelative(bad).has_value());
    EXPECT_TRUE(log.contains("refusing"));
  }
  // The length is given because a string built from the literal alone would end at the zero and be
  // the valid name "a".
  EXPECT_FALSE(DataFiles::checkedRelative(std::string("a\0b", 3)).has_value());
  struct Case {
    const char* in;
    const char* normal;
  };
  // A .. is allowed while it stays inside, as in DLC/x/../a. In ..data the dots are just part of a
  // name.
  for (const Case& c : {Case{"DLC/scene.bundle", "DLC/scene.bundle"}, Case{"DLC/", "DLC"}, Case{"./DLC//a", "DLC/a"},
                        Case{"DLC/x/../a", "DLC/a"}, Case{".", "."}, Case{"a/..", "."}, Case{"..data", "..data"}}) {
    SCOPED_TRACE(c.in);
    auto p = DataFiles::checkedRelative(c.in);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->generic_string(), c.normal);
  }
  Log::setQuiet(false);
}

TEST_F(DataFilesTest, WritesReadsAndRefusesToLeaveTheFolder) {
  LocalDataFiles files(base / "data");
  EXPECT_FALSE(files.folderExists("DLC"));
  EXPECT_FALSE(files.writeAllBytes("DLC/a.bundle", kBytes)) << "the folder must exist first";
  EXPECT_TRUE(files.createFolder("DLC"));
  EXPECT_TRUE(files.folderExists("DLC/"));
  EXPECT_TRUE(files.writeAllBytes("DLC/a.bundle", kBytes));
  EXPECT_TRUE(files.fileExists("DLC/a.bundle"));
  EXPECT_EQ(files.readAllBytes("DLC/a.bundle"), kBytes);
  // Two bytes over four: reading back exactly two shows that the old content is replaced, not
  // written over from the start.
  EXPECT_TRUE(files.writeAllBytes("DLC/a.bundle", {1, 2}));
  EXPECT_EQ(files.readAllBytes("DLC/a.bundle"), (std::vector<uint8_t>{1, 2}));
  EXPECT_FALSE(files.writeAllBytes("DLC", kBytes)) << "a folder is not replaced by a file";
  EXPECT_EQ(fs::directory_iterator(base / "data" / "DLC")->path().filename(), "a.bundle") << "no temporary left";

  EXPECT_FALSE(files.fileExists("../outside/secret"));
  EXPECT_FALSE(files.readAllBytes("../outside/secret").has_value());
  EXPECT_FALSE(files.writeAllBytes("../outside/secret", kBytes));
  EXPECT_FALSE(files.createFolder("../made"));
  EXPECT_FALSE(fs::exists(base / "made"));
  std::ifstream secret(base / "outside" / "secret");
  std::string content;
  std::getline(secret, content);
  EXPECT_EQ(content, "not yours");
}

TEST_F(DataFilesTest, ALinkInsideTheFolderCannotLeadOut) {
  // By its text link/secret is a plain path inside the folder, so the refusal has to come from
  // resolving the link on disk.
  fs::create_symlink(base / "outside", base / "data" / "link");
  LocalDataFiles files(base / "data");
  LogCapture log;
  EXPECT_FALSE(files.fileExists("link/secret"));
  EXPECT_FALSE(files.readAllBytes("link/secret").has_value());
  // This target does not exist yet, so the folder it would be created in has to be resolved.
  EXPECT_FALSE(files.writeAllBytes("link/new", kBytes));
  EXPECT_FALSE(fs::exists(base / "outside" / "new"));
  EXPECT_TRUE(log.contains("resolves outside"));
}

TEST(RecordingDataFilesTest, KeepsFilesInMemoryAndCallsInOrder) {
  Log::setQuiet(true);
  RecordingDataFiles files;
  EXPECT_FALSE(files.writeAllBytes("DLC/a", kBytes));
  EXPECT_TRUE(files.createFolder("DLC"));
  EXPECT_TRUE(files.writeAllBytes("DLC/a", kBytes));
  EXPECT_TRUE(files.fileExists("./DLC/a"));
  EXPECT_EQ(files.readAllBytes("DLC/a"), kBytes);
  EXPECT_FALSE(files.fileExists("../a"));
  // The list holds normalised paths, so ./DLC/a appears as DLC/a. A write that fails for want of
  // its folder is still listed with its byte count, while a refused path is listed as it was
  // given, without the operation.
  EXPECT_EQ(files.calls, (std::vector<std::string>{"write DLC/a 4", "createFolder DLC", "write DLC/a 4",
                                                   "fileExists DLC/a", "read DLC/a", "refused ../a"}));
  Log::setQuiet(false);
}

}  // namespace
}  // namespace zestoria::test
