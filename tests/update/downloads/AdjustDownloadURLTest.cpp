#include "engine/core/frame/Screen.h"
#include "support/Gestures.h"
#include "support/PixelTest.h"
#include "update/VersionMgr.h"
#include "update/downloads/AdjustDownloadURL.h"

namespace orvane::test {
namespace {

using engine::Screen;

class AdjustDownloadURLTest : public PixelTest {
protected:
    AdjustDownloadURLTest() : PixelTest(1280, 720) {
        Tap({250, Screen::Size().y - 250});  // "adjust URL"
    }

    /// Clicks the middle of a button of the panel, from the top left corner of its place in the scroll view.
    static void Click(float x, float y, float width) { Tap({20 + x + width / 2, Screen::Size().y - (60 + y + 20)}); }

    engine::Ref<AdjustDownloadURL> panel_ = engine::SceneObject::Create("Sdk")->Add<AdjustDownloadURL>();
};

TEST_F(AdjustDownloadURLTest, ToLocalReplacesEachAddressPartWithAllItsPortDigits) {
    SetGlobal("Test_Host", "http://10.1.2.3:993");
    const std::pair<std::string, std::string> cases[] = {
        {"http://127.0.0.1:41623/ver/", "http://10.1.2.3:993/ver/"},
        {"https://patch.example.com:8080/ver/", "http://10.1.2.3:993/ver/"},
        {"ftp://cdn.example.org/ver/?u=http://1.2.3.4:1", "http://10.1.2.3:993/ver/?u=http://10.1.2.3:993"},
    };
    for (const auto& [inUse, local] : cases) {
        VersionMgr::versionFileURL = inUse;
        Click(335, 450, 100);
        EXPECT_EQ(panel_->versionURL, local) << inUse;
        EXPECT_EQ(panel_->operationMsg, "modify to local url ok, need save");
    }
}

}  // namespace
}  // namespace orvane::test
