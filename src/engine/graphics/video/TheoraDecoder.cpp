/*
 * Decodes a Theora video held in memory, using libogg and libtheora. `PacketReader` cuts the bytes
 * into pages, settles on the first Theora stream and hands out its packets. The constructor spends
 * the first three on the headers, `Advance` gives one more to the decoder at each call, and
 * `Picture` converts the decoder's current planes to RGB when asked. Reading only goes forward, so
 * starting over takes a new decoder.
 */
#include "engine/graphics/video/TheoraDecoder.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include <theora/theoradec.h>

namespace engine {
namespace {

constexpr int kHeaderPackets = 3;

/// The packets of the first Theora stream in an Ogg file.
class PacketReader {
public:
    // `unread_` looks into the string that `file_` keeps alive, so `file_` has to be declared, and
    // thus initialised, before it.
    explicit PacketReader(std::shared_ptr<const std::string> file) : file_(std::move(file)), unread_(*file_) {
        ogg_sync_init(&sync_);
    }
    PacketReader(const PacketReader&) = delete;
    PacketReader& operator=(const PacketReader&) = delete;
    ~PacketReader() {
        // `stream_` starts zeroed, so clearing it also works when no Theora stream was found.
        ogg_stream_clear(&stream_);
        ogg_sync_clear(&sync_);
    }

    /// Good until the next call.
    std::optional<ogg_packet> Next() {
        ogg_packet packet{};
        // Packets left from earlier pages are handed out before another page is read. Until the
        // stream is found, pages are read without asking for packets.
        while (!found_ || ogg_stream_packetout(&stream_, &packet) != 1) {
            ogg_page page{};
            if (!NextPage(page)) return std::nullopt;
            // The page that identifies the stream is also fed to it below, because it carries the
            // first header packet.
            if (!found_ && BeginsTheora(page)) found_ = ogg_stream_init(&stream_, ogg_page_serialno(&page)) == 0;
            if (found_) ogg_stream_pagein(&stream_, &page);  // which refuses the pages of other streams
        }
        return packet;
    }

private:
    static bool BeginsTheora(const ogg_page& page) {
        const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
        // The first page of each stream is marked as its beginning, and Theora's identification
        // packet opens with byte 0x80 and the codec's name. The beginning pages of audio streams
        // fail this test.
        return ogg_page_bos(&page) != 0 && body.starts_with("\x80theora");
    }

    bool NextPage(ogg_page& page) {
        // The file goes in piece by piece, only as pages are needed: 40000 bytes make pieces of
        // 16384, 16384 and 7232. When all are used up and no page is complete, the answer is
        // false.
        constexpr std::size_t kPiece = 16384;
        for (int result = 0; (result = ogg_sync_pageout(&sync_, &page)) != 1;) {
            if (result < 0) continue;  // it skipped damaged bytes
            if (unread_.empty()) return false;
            const std::string_view piece = unread_.substr(0, kPiece);
            const auto size = static_cast<long>(piece.size());
            std::memcpy(ogg_sync_buffer(&sync_, size), piece.data(), piece.size());
            ogg_sync_wrote(&sync_, size);
            unread_.remove_prefix(piece.size());
        }
        return true;
    }

    std::shared_ptr<const std::string> file_;
    std::string_view unread_;
    ogg_sync_state sync_{};
    ogg_stream_state stream_{};
    bool found_ = false;
};

/// From the studio range of BT.601, in fixed point.
Pixel ToPixel(int luma, int blue, int red) {
    // The factors are scaled by 256, and 128 adds a half for rounding. With neutral chroma of 128,
    // luma 16 gives 128 / 256 = 0 and luma 235 gives 65390 / 256 = 255. Values beyond the studio
    // range need the clamp to fit a byte.
    const auto channel = [base = 298 * (luma - 16) + 128](int offset) {
        return static_cast<std::uint8_t>(std::clamp((base + offset) / 256, 0, 255));
    };
    return {channel(409 * (red - 128)), channel(-100 * (blue - 128) - 208 * (red - 128)), channel(516 * (blue - 128)),
            255};
}

const unsigned char* RowOf(const th_img_plane& plane, int row) {
    // Rows are `stride` bytes apart, which can differ from the plane's width.
    return plane.data + static_cast<std::ptrdiff_t>(row) * plane.stride;
}

}  // namespace

struct TheoraDecoder::State {
    explicit State(std::shared_ptr<const std::string> file) : packets(std::move(file)) {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        // This also runs when the decoder's constructor throws halfway, since the state is
        // complete by then. The library's free functions accept the pointers that are still null.
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    PacketReader packets;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    bool hasPicture = false;
};

TheoraDecoder::TheoraDecoder(std::shared_ptr<const std::string> file)
    : state_(std::make_unique<State>(std::move(file))) {
    for (int i = 0; i < kHeaderPackets; ++i) {
        std::optional<ogg_packet> packet = state_->packets.Next();
        // A header packet gives a positive result and video data gives 0, so a stream with too few
        // headers is refused as well.
        if (!packet || th_decode_headerin(&state_->info, &state_->comment, &state_->setup, &*packet) <= 0) {
            throw std::runtime_error("not an Ogg Theora video, or a damaged one");
        }
    }
    // The coded frame is padded to multiples of 16 and can be larger than the visible picture.
    // Both sizes come from the file and are checked before the decoder allocates memory for them.
    Image::CheckSize(static_cast<int>(state_->info.frame_width), static_cast<int>(state_->info.frame_height));
    Image::CheckSize(Width(), Height());
    state_->decoder = th_decode_alloc(&state_->info, state_->setup);
    if (!state_->decoder) throw std::runtime_error("damaged video");
}

TheoraDecoder::~TheoraDecoder() = default;

int TheoraDecoder::Width() const {
    return static_cast<int>(state_->info.pic_width);
}

int TheoraDecoder::Height() const {
    return static_cast<int>(state_->info.pic_height);
}

double TheoraDecoder::FramesPerSecond() const {
    // The library has refused a rate with a zero in it.
    return static_cast<double>(state_->info.fps_numerator) / state_->info.fps_denominator;
}

bool TheoraDecoder::Advance() {
    const std::optional<ogg_packet> packet = state_->packets.Next();
    // A packet that fails to decode leaves the earlier picture in place but still counts as a
    // frame, so the timing holds and only the end of the stream answers false.
    if (packet && th_decode_packetin(state_->decoder, &*packet, nullptr) == 0) state_->hasPicture = true;
    return packet.has_value();
}

Image TheoraDecoder::Picture() const {
    Image picture(Width(), Height(), Pixel::From(kBlack));
    th_ycbcr_buffer planes{};
    if (!state_->hasPicture || th_decode_ycbcr_out(state_->decoder, planes) != 0) return picture;

    // Chroma planes may be smaller than luma: 4:2:0 halves both directions, 4:2:2 only the
    // columns, and 4:4:4 neither.
    const int columnShift = planes[1].width < planes[0].width ? 1 : 0;
    const int rowShift = planes[1].height < planes[0].height ? 1 : 0;
    const auto left = static_cast<int>(state_->info.pic_x);
    for (int y = 0; y < picture.Height(); ++y) {
        // The library stores the top row first, while row 0 of the image is the bottom one. With
        // an offset of 0 and a height of 1080, y = 0 reads row 1079.
        const int row = static_cast<int>(state_->info.pic_y) + picture.Height() - 1 - y;
        const unsigned char* luma = RowOf(planes[0], row);
        const unsigned char* blue = RowOf(planes[1], row >> rowShift);
        const unsigned char* red = RowOf(planes[2], row >> rowShift);
        for (int x = 0; x < picture.Width(); ++x) {
            // The offset is added before halving: with `left` 8 and x 5, luma comes from column 13
            // and halved chroma from column 6.
            const int column = left + x;
            picture.At(x, y) = ToPixel(luma[column], blue[column >> columnShift], red[column >> columnShift]);
        }
    }
    return picture;
}

}  // namespace engine
