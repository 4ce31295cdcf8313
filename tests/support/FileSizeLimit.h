#pragma once

#include <cstdint>

namespace orvane::test {

/// Makes every file of the process stop growing at `bytes`, as a full disk would, while it lives: a write past the
/// limit fails with EFBIG rather than raising a signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    std::uint64_t usual_ = 0;
};

}  // namespace orvane::test
