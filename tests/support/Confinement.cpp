/*
 * Confines the calling process in three steps that it cannot undo: it changes folder, enters new
 * user and network namespaces, and applies a Landlock ruleset. A step that fails stops the chain,
 * but those before it stay in force.
 */
#include "support/Confinement.h"

#include <cstdint>

#include <fcntl.h>
#include <linux/landlock.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orvane::test {
namespace {

/// Newer than the system's headers.
constexpr std::uint64_t kTruncate = std::uint64_t{1} << 14U;
constexpr std::uint64_t kEveryRight = kTruncate * 2 - 1;
// Only handled rights are restricted, so reading and executing stay possible everywhere.
constexpr std::uint64_t kChanges =
    kEveryRight & ~(LANDLOCK_ACCESS_FS_EXECUTE | LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR);

bool AllowChangesOnlyIn(const std::filesystem::path& folder) {
    const landlock_ruleset_attr handled{.handled_access_fs = kChanges};
    const auto rules = static_cast<int>(syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0));
    const int root = open(folder.c_str(), O_PATH | O_CLOEXEC);
    const landlock_path_beneath_attr allowed{.allowed_access = kChanges, .parent_fd = root};
    // An unprivileged process must give up gaining privileges before the kernel lets it restrict
    // itself. A failed ruleset or `open` leaves -1 here, which makes the first call fail.
    const bool done = syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &allowed, 0) == 0 &&
                      prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    close(root);
    close(rules);
    return done;
}

}  // namespace

bool Confine(const std::filesystem::path& folder) {
    // The new user namespace is what permits a network namespace without root. `folder` is opened
    // again after `chdir`, so it should be absolute.
    return chdir(folder.c_str()) == 0 && unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0 && AllowChangesOnlyIn(folder);
}

}  // namespace orvane::test
