/*
 * Reads the engine's default system font file and writes it out as Font/Font.ttf.
 */
#include "Group.h"
#include "engine/core/Files.h"
#include "engine/graphics/Gui.h"

namespace orvane::sample {
namespace {

const Group kGroup([](const Content& content) {
    content.Write("Font/Font.ttf", engine::ReadFile(engine::SystemFont::kDefaultFile));
});

}  // namespace
}  // namespace orvane::sample
