/*
 * Writes the content into a temporary folder and packs that into `app`; the folder goes even when
 * packing throws.
 */
#include "support/Package.h"

#include "pack/PackageBuilder.h"
#include "support/TemporaryFolder.h"

namespace orvane::test {

void MakePackage(const std::filesystem::path& app, const FileMap& content, const pack::BuildOptions& options) {
    const TemporaryFolder folder;
    WriteFiles(folder.Path(), content);
    pack::BuildPackage(folder.Path(), app, options);
}

}  // namespace orvane::test
