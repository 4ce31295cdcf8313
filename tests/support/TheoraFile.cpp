/*
 * Encodes colours as an Ogg Theora video in memory, one frame for each. The header packets go
 * first; then `Encode` hands over a frame, and the packets it yields are taken out before the
 * next. `writePacket` wraps each packet in Ogg pages and appends them to the result.
 */
#include "support/TheoraFile.h"

#include <algorithm>
#include <array>

#include <theora/theoraenc.h>

namespace orvane::test {
namespace {

constexpr int kSide = 32;

std::array<float, 3> ToYCbCr(engine::Color color) {
    const float luma = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
    // Uses the video range: white becomes (235, 128, 128) and black (16, 128, 128).
    return {16 + 219 * luma, 128 + 224 * (color.b - luma) / 1.772F, 128 + 224 * (color.r - luma) / 1.402F};
}

void Encode(th_enc_ctx* encoder, engine::Color color) {
    std::array<std::vector<unsigned char>, 3> samples;
    th_ycbcr_buffer planes{};
    for (int i = 0; i < 3; ++i) {
        // The two chroma planes have half the side of the luma plane, 16 against 32.
        const int side = i == 0 ? kSide : kSide / 2;
        samples[i].assign(static_cast<std::size_t>(side) * side,
                          static_cast<unsigned char>(ToYCbCr(engine::kBlack)[i]));
        // Colours the first half of the rows and leaves the rest black.
        std::fill_n(samples[i].begin(), side * side / 2, static_cast<unsigned char>(ToYCbCr(color)[i]));
        planes[i] = {side, side, side, samples[i].data()};
    }
    th_encode_ycbcr_in(encoder, planes);
}

}  // namespace

std::string TheoraFile(const std::vector<engine::Color>& frames, int framesPerSecond) {
    th_info info;
    th_info_init(&info);
    // Theora codes whole blocks of 16 pixels, so the 30 by 20 picture is a window in a larger
    // frame. With 6 rows off either end, it shows 10 coloured and 10 black ones.
    info.frame_width = info.frame_height = kSide;
    info.pic_width = 30;
    info.pic_height = 20;
    info.pic_y = 6;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);

    std::string file;
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    ogg_packet packet;
    const auto writePacket = [&] {
        ogg_stream_packetin(&stream, &packet);
        // Flushing forces out pages that are not full, so nothing stays behind in the stream.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    };

    th_comment comment;
    th_comment_init(&comment);
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) writePacket();
    // The last frame is told by its address, as its colour may occur earlier too.
    for (const engine::Color& color : frames) {
        Encode(encoder, color);
        while (th_encode_packetout(encoder, &color == &frames.back() ? 1 : 0, &packet) > 0) writePacket();
    }
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return file;
}

}  // namespace orvane::test
