/*
 * Lowers the process's file size limit for the lifetime of an object.
 */
#include "support/FileSizeLimit.h"

#include <csignal>

#include <sys/resource.h>

namespace orvane::test {

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) {
    // Stays ignored after the destructor, which restores the limit only.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    usual_ = limit.rlim_cur;
    // Only the soft limit changes, so raising it again needs no privilege.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = usual_;
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace orvane::test
