/*
 * Plays a short Theora clip through the video player and compares the colours of its texture at
 * set times. The clip has three pictures at 8 a second, and the engine runs 32 frames a second, so
 * a picture lasts four frames. Sampling also moves time on, so each check starts where the one
 * before it stopped.
 */
#include "engine/graphics/video/VideoPlayer.h"
#include "support/PixelTest.h"
#include "support/TheoraFile.h"

namespace orvane::test {
namespace {

using namespace engine;

class VideoPlayerTest : public EngineTest {
protected:
    /// The colours shown now and after each further frame of the video, which lasts four of the engine's.
    std::vector<Color> Watch(int count) {
        std::vector<Color> shown;
        // Samples before it runs frames, so the first colour must be there right after Play, and
        // four more frames have passed when it returns.
        for (; count > 0; --count, RunFrames(4)) shown.push_back(player_->Picture()->PixelAt(29, 17));
        return shown;
    }
    static auto Shows(Color color) { return IsColor(color, 0.05F); }

    std::string file_ = TheoraFile({kRed, kGreen, kBlue}, 8);
    Ref<VideoPlayer> player_ = SceneObject::Create("Video")->Add<VideoPlayer>();
};

TEST_F(VideoPlayerTest, FramesComeAtTheClipsRateUprightAndTheLastOneStays) {
    // Taken before a clip is set: the same texture must later carry the pictures and their size.
    const Ref<Texture> picture = player_->Picture();
    player_->SetClip(MakeAsset<VideoClip>(file_));
    player_->Play();

    EXPECT_THAT(Watch(4), ElementsAre(Shows(kRed), Shows(kGreen), Shows(kBlue), Shows(kBlue)));
    EXPECT_FALSE(player_->IsPlaying());
    EXPECT_EQ(picture->Size(), Vector2(30, 20));
    EXPECT_THAT(picture->PixelAt(0, 2), Shows(kBlack));
}

TEST_F(VideoPlayerTest, ItLoopsAndPauses) {
    player_->SetClip(MakeAsset<VideoClip>(file_));
    player_->loop = true;
    player_->Play();
    EXPECT_THAT(Watch(4), ElementsAre(Shows(kRed), Shows(kGreen), Shows(kBlue), Shows(kRed)));
    player_->Pause();
    // The last watch ended four frames after the second red, so green is the picture held.
    EXPECT_THAT(Watch(2), ElementsAre(Shows(kGreen), Shows(kGreen)));
    player_->Play();
    EXPECT_THAT(Watch(2), ElementsAre(Shows(kGreen), Shows(kBlue)));
}

TEST_F(VideoPlayerTest, AFileThatIsCutShortPlaysAsFarAsItGoes) {
    // Without its last three bytes the file loses its third picture, and green stays.
    player_->SetClip(MakeAsset<VideoClip>(file_.substr(0, file_.size() - 3)));
    player_->Play();
    EXPECT_THAT(Watch(3), ElementsAre(Shows(kRed), Shows(kGreen), Shows(kGreen)));
    EXPECT_THROW(MakeAsset<VideoClip>(file_.substr(0, 200)), std::runtime_error);
}

}  // namespace
}  // namespace orvane::test
