/*
 * Makes a uniquely named folder under the system's temporary path, and removes it on destruction.
 */
#include "support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

#include "engine/core/Files.h"

namespace orvane::test {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "orvane-test-XXXXXX";
    if (!mkdtemp(name.data())) throw engine::FileError("make", name, errno);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace orvane::test
