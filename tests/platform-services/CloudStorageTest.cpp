/*
 * Reads files through the storage manager from a local test server or a plain folder, and checks
 * what is returned, logged and left in the cache folder. A file without a copy is downloaded at
 * once; a file with one first costs a metadata request, which decides whether the copy may serve.
 * The server can be told to fail in several ways, and the disk is made to fail as well. A read
 * that fails gives nullopt, while a copy that cannot be saved costs only the copy.
 */
#include "platform-services/storage/IFirebaseStorageBridge.h"

#include "engine/core/Background.h"
#include "engine/storage/Files.h"
#include "sdk/cloud/Bucket.h"
#include "support/CloudServer.h"
#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"
#include "support/PlantedPipe.h"

namespace Kestrune {
namespace {

using Fault = support::CloudServer::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

// The constructor's body already needs the server's address, which works because members are built
// before it runs. As storage is declared last, it is destroyed before the server it talks to.
struct CloudStorageTest : support::EngineTest {
    CloudStorageTest() { Open(server.Url() + "/"); }

    // The cloud is chosen before the manager is built. A test may call this again to trade the
    // manager for one with another source.
    void Open(const std::string& cloud) {
        sdk::UseCloud(cloud);
        storage = FirebaseStorageManager::Builder().Build();
    }

    // Clears the log, so that a later check sees the lines of this read alone. It waits for
    // background work as well as for the text, because the copy is saved without holding the text
    // back and would otherwise be looked at too early.
    std::optional<std::string> Get(const std::string& path, bool saveFile = true, float timeOut = 10) {
        log.clear();
        const auto text = storage->GetText(path, saveFile, timeOut);
        EXPECT_TRUE(RunUntil([&] { return text.IsDone() && !HasBackgroundWork(); }));
        return text.Result();
    }

    std::optional<std::string> Copy(const std::string& path) { return ReadFile(cache / path); }

    const std::filesystem::path cache = dataDir.Path() / "firebase_storage";
    support::CloudServer server;
    std::unique_ptr<IFirebaseStorageBridge> storage;
};

TEST_F(CloudStorageTest, ACopyServesUntilTheFileChangesButNotOffline) {
    EXPECT_TRUE(storage->Initialize().Result());
    server.Put("a/b c?.json", "one");
    EXPECT_EQ(Get("a/b c?.json"), "one");
    // Without a copy there is nothing to compare, so the content is fetched with no metadata
    // request before it. The slash, blank and question mark of the name are escaped, which keeps
    // it a single path segment.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("/o/a%2Fb%20c%3F.json?alt=media"));

    EXPECT_EQ(Get("a/b c?.json", false), "one");
    // The metadata alone is asked for, and the unchanged copy supplies the text.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("/o/a%2Fb%20c%3F.json"));
    EXPECT_THAT(log, ElementsAre("[Kestrune][Storage]Use local file: " + (cache / "a/b c?.json").string()));

    server.Put("a/b c?.json", "two");
    EXPECT_EQ(Get("a/b c?.json", false), "two");
    // With saveFile off the new text is returned but the old copy stays, until the next read that
    // saves.
    EXPECT_EQ(Copy("a/b c?.json"), "one");
    EXPECT_EQ(Get("a/b c?.json"), "two");
    EXPECT_EQ(Copy("a/b c?.json"), "two");

    server.Stop();
    // The copy is up to date at this point, and still it is not used when the server cannot
    // confirm it.
    EXPECT_EQ(Get("a/b c?.json"), std::nullopt);
    EXPECT_TRUE(Logged("[Kestrune][Storage]Get file a/b c?.json failed: "));
}

TEST_F(CloudStorageTest, ACopyIsSavedWithoutWaitingForTheDiskAndATornOneIsReplaced) {
    int syncs = 0;
    // Returning 0 lets each step go ahead, so the hook only counts how often a sync is asked for.
    Singleton<DiskFaults>().errorAt = [&syncs](FileStep step, const std::filesystem::path&) {
        syncs += step == FileStep::Sync;
        return 0;
    };
    server.Put("file", "whole");
    Get("file");
    // Cuts the copy to its first two bytes, as an interrupted write might. The server's file has
    // not changed, so the damage has to be noticed from the copy itself.
    std::filesystem::resize_file(cache / "file", 2);
    EXPECT_EQ(Get("file"), "whole");
    EXPECT_EQ(Copy("file"), "whole");
    EXPECT_EQ(syncs, 0);
    // The hook refers to the local counter and must be gone before that counter is.
    Singleton<DiskFaults>().errorAt = nullptr;
}

TEST_F(CloudStorageTest, AFileThatArrivedWholeIsGivenWhenItsCopyCannotBeWritten) {
    server.Put("a/file", "whole");
    {
        // No file can grow past zero bytes while this lives. The block ends it before the test
        // writes a file of its own further down.
        const support::FileSizeLimit full(0);
        EXPECT_EQ(Get("a/file"), "whole");
    }
    EXPECT_TRUE(Logged("[Kestrune][Storage]Save file " + (cache / "a/file").string() + " failed: "));
    // A failed save must not leave an empty or partial file under the copy's name.
    EXPECT_FALSE(std::filesystem::exists(cache / "a/file"));

    std::filesystem::remove_all(cache);
    ReplaceFile(cache, "a file where the folder would be");
    EXPECT_EQ(Get("a/file"), "whole");
    EXPECT_TRUE(Logged("[Kestrune][Storage]Save file " + (cache / "a/file").string() + " failed: "));
}

TEST_F(CloudStorageTest, NoCopyIsWrittenThroughWhatIsPlantedInTheCache) {
    namespace fs = std::filesystem;
    enum class Planted { LinkToAFolder, LinkToAFile, Pipe };
    const support::TemporaryFolder outside;
    ReplaceFile(outside.Path() / "theirs", "theirs");
    server.Put("levels/Lv2/file", "whole");
    const fs::path copy = cache / "levels/Lv2/file";
    // The links to a folder stand at each level above the copy in turn, since checking only the
    // last one would let a write through the others. A link or pipe in the copy's own place is
    // treated differently: it is replaced by a regular file.
    const std::pair<fs::path, Planted> plantings[] = {{cache, Planted::LinkToAFolder},
                                                      {cache / "levels", Planted::LinkToAFolder},
                                                      {copy.parent_path(), Planted::LinkToAFolder},
                                                      {copy, Planted::LinkToAFile},
                                                      {copy, Planted::Pipe}};
    for (const auto& [at, planted] : plantings) {
        SCOPED_TRACE(at.string());
        // Removes a planted link itself and not what it points to, so the outside folder survives
        // from round to round.
        fs::remove_all(cache);
        fs::create_directories(at.parent_path());
        std::optional<support::PlantedPipe> pipe;
        if (planted == Planted::Pipe)
            pipe.emplace(at);
        else
            fs::create_symlink(planted == Planted::LinkToAFile ? outside.Path() / "theirs" : outside.Path(),
                               at);

        EXPECT_EQ(Get("levels/Lv2/file"), "whole");
        EXPECT_FALSE(pipe && pipe->OutlivedPatience()) << "The copy waited on the pipe";
        EXPECT_EQ(ReadFile(outside.Path() / "theirs"), "theirs");
        // The one entry is the file put there at the start; a second would be a copy written
        // through a link.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside.Path()), {}), 1);
        const bool isRefused = planted == Planted::LinkToAFolder;
        EXPECT_EQ(Logged("[Kestrune][Storage]Save file " + copy.string() + " failed: "), isRefused);
        // symlink_status does not follow the last link, so a link left in place would not pass for
        // a regular file.
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(copy)), !isRefused);
    }
}

TEST_F(CloudStorageTest, FilesMayBeEmptyOrBadTextOrExactlyOneMebibyte) {
    // 1 << 20 is 1048576 bytes, the largest size accepted; the file with one byte more is refused.
    const std::string largest(1 << 20, 'x');
    server.Put("empty", "");
    server.Put("bad", "và\xffng");
    server.Put("largest", largest);
    server.Put("too-large", largest + "x");
    // An empty file is a result of its own and must not be confused with the nullopt of a failure.
    EXPECT_EQ(Get("empty"), "");
    // The byte ff can't occur in UTF-8 and comes back as the replacement character, with the text
    // around it intact.
    EXPECT_EQ(Get("bad"), "và\uFFFDng");
    // Compared by hand so that a failure does not print a mebibyte of text.
    EXPECT_TRUE(Get("largest") == largest);
    EXPECT_FALSE(Get("too-large"));
    EXPECT_TRUE(Logged("Get file too-large failed: "));
}

TEST_F(CloudStorageTest, AFailedDownloadGivesNothingAndSavesNothing) {
    for (const Fault fault : {Fault::NotFound, Fault::ServerError, Fault::Floods}) {
        server.fault = fault;
        EXPECT_EQ(Get("file"), std::nullopt);
        EXPECT_TRUE(Logged("Get file file failed: "));
    }
    for (const Fault fault : {Fault::Hangs, Fault::Drips}) {
        server.fault = fault;
        const double start = Time::Now();
        EXPECT_EQ(Get("file", true, 0.3f), std::nullopt);
        EXPECT_THAT(log, ElementsAre("[Kestrune][Storage]Download file file timeout"));
        // Get() also waits for background work, so a download still running after the 0.3 seconds
        // would show up in this time.
        EXPECT_LT(Time::Now() - start, 5) << "The download was left to run into its own limit";
    }
    // Not even the cache folder is created when no file has arrived.
    EXPECT_FALSE(std::filesystem::exists(cache));
}

TEST_F(CloudStorageTest, BadMetadataGivesNothingAndLeavesTheCopy) {
    server.Put("file", "kept");
    Get("file");
    // The copy exists, so the fault hits the metadata request. The old text must not be passed off
    // as current, nor may the copy be harmed.
    for (const Fault fault : {Fault::Garbage, Fault::ServerError, Fault::Floods, Fault::Drips}) {
        server.fault = fault;
        EXPECT_EQ(Get("file"), std::nullopt);
        EXPECT_TRUE(Logged("Get file file failed: "));
    }
    EXPECT_EQ(Copy("file"), "kept");
}

TEST_F(CloudStorageTest, AHangingMetadataRequestGivesUpAfterThreeSeconds) {
    server.Put("file", "kept");
    Get("file");
    server.fault = Fault::Hangs;
    const auto start = std::chrono::steady_clock::now();
    // The caller allows ten seconds, so an end after about three comes from the metadata request's
    // own limit.
    const auto text = storage->GetText("file", true, 10);
    // The frames lag the real clock, which the request's limit counts in.
    EXPECT_TRUE(RunUntil([&] { return text.IsDone(); }, 5));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(text.Result(), std::nullopt);
    EXPECT_TRUE(Logged("Get file file failed: "));
    EXPECT_EQ(Copy("file"), "kept");
}

TEST_F(CloudStorageTest, APathThatClimbsOutIsRefusedBeforeAnyRequest) {
    using namespace std::string_literals;
    // The path a/.. leads back to the folder itself and is refused too. The s suffix keeps the
    // zero byte inside the last path, which a plain literal would end at.
    for (const std::string& path :
         {"../preferences.json"s, "levels/../../x"s, "a/.."s, "/etc/hostname"s, "a\0b"s}) {
        EXPECT_EQ(Get(path), std::nullopt);
        EXPECT_TRUE(Logged("Get file " + path + " failed: "));
    }
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
    // Two dots inside a name are not a step upwards, so this path is allowed.
    server.Put("level..1", "dots");
    EXPECT_EQ(Get("level..1"), "dots");
}

TEST_F(CloudStorageTest, AFolderAnswersOnTheNextFrameWithoutAThread) {
    const support::TemporaryFolder folder;
    ReplaceFile(folder.Path() / "file", "text");
    Open(folder.Path());
    for (const char* source : {"Use Firebase file: ", "Use local file: "}) {
        const auto text = storage->GetText("file", true, 3);
        // The answer is held back for a frame even though a folder could be read at once, so a
        // caller sees the same order of events as with a server.
        EXPECT_FALSE(text.IsDone() || HasBackgroundWork());
        RunFrames();
        EXPECT_EQ(text.Result(), "text");
        EXPECT_TRUE(Logged(source));
    }
    EXPECT_EQ(Get("missing"), std::nullopt);
}

TEST_F(CloudStorageTest, WithTheCloudOffTheStartFailsAndReadsGiveNothing) {
    EXPECT_THROW(sdk::UseCloud("ftp://host"), std::invalid_argument);
    Open("off");
    EXPECT_FALSE(storage->Initialize().Result());
    EXPECT_TRUE(Logged("[Kestrune][Storage]Initialize failed: "));
    EXPECT_EQ(Get("file"), std::nullopt);
}

} // namespace
} // namespace Kestrune
