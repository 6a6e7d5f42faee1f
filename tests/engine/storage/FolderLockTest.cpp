/*
 * Checks that a folder's lock creates the folder, excludes a second holder and ends with its
 * scope.
 */
#include "engine/storage/FolderLock.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(FolderLockTest, OnlyOneGameHoldsAFolderAtATime) {
    const support::TemporaryFolder parent;
    const std::filesystem::path folder = parent.Path() / "new/data";
    {
        const FolderLock first(folder);
        // Spelling the path differently must not get round the lock.
        EXPECT_THROW(FolderLock{folder / "."}, std::runtime_error);
    }
    EXPECT_NO_THROW(FolderLock{folder});
    EXPECT_THROW(FolderLock{"/dev/null/data"}, std::system_error);
}

} // namespace
} // namespace engine
