#include "io/ciphers/EncryptUtil.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <memory>

#include <openssl/evp.h>
#include <utf8proc.h>

#include "engine/core/Files.h"
#include "engine/core/values/Text.h"
#include "io/ciphers/BlockCipher.h"
#include "io/codecs/Codec.h"

namespace orvane {
namespace {

/// Runs one of the two Base64 coders into `room` bytes, and answers what it wrote.
std::string CodeBase64(int (*code)(unsigned char*, const unsigned char*, int), std::string_view input,
                       std::size_t room) {
    std::string output(static_cast<std::size_t>(StoredLength(room)), '\0');
    const int size = code(reinterpret_cast<unsigned char*>(output.data()),
                          reinterpret_cast<const unsigned char*>(input.data()), StoredLength(input.size()));
    if (size < 0) throw CodecError("the text is not Base64");
    output.resize(static_cast<std::size_t>(size));
    return output;
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string Md5Of(const ByteProducer& produce) {
    const auto check = [](bool succeeded) {
        if (!succeeded) throw CodecError("MD5 is not available");
    };
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    check(context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1);
    produce([&](std::string_view piece) { check(EVP_DigestUpdate(context.get(), piece.data(), piece.size()) == 1); });
    std::array<char, 16> digest{};
    check(EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr) == 1);
    return engine::ToHex({digest.data(), digest.size()});
}

void ReadInPieces(const std::string& file, const ByteSink& sink) {
    // Only a regular file is sure to end.
    if (!engine::IsFile(file)) throw engine::FileError("read", file, ENOENT);
    std::ifstream input(file, std::ios::binary);
    std::string piece(kPieceSize, '\0');
    while (input) {
        input.read(piece.data(), std::ssize(piece));
        sink({piece.data(), static_cast<std::size_t>(input.gcount())});
    }
    if (!input.eof()) throw engine::FileError("read", file, errno);
}

}  // namespace

std::string EncryptUtil::Encode(std::string_view message) {
    // The coder ends its text with a NUL.
    return CodeBase64(&EVP_EncodeBlock, message, (message.size() + 2) / 3 * 4 + 1);
}

std::string EncryptUtil::Decode(std::string_view message) {
    std::string text(message);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // The coder takes "=" anywhere, and decodes it to zeros.
    if (text.size() % 4 != 0 || !std::ranges::all_of(text.substr(0, text.size() - padding), IsBase64Digit)) {
        throw CodecError("the text is not Base64");
    }
    std::string bytes = CodeBase64(&EVP_DecodeBlock, text, text.size());
    bytes.resize(bytes.size() - padding);
    return bytes;
}

bool EncryptUtil::IsNumeric(std::string_view str) {
    if (str.empty()) return false;
    while (!str.empty()) {
        const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(engine::TakeCharacter(str)));
        if (category != UTF8PROC_CATEGORY_ND && category != UTF8PROC_CATEGORY_NL && category != UTF8PROC_CATEGORY_NO) {
            return false;
        }
    }
    return true;
}

std::string EncryptUtil::md5(std::string_view source) {
    return Md5Of([&](const ByteSink& sink) { sink(source); });
}

std::string EncryptUtil::md5file(const std::string& file) {
    try {
        return Md5Of([&](const ByteSink& sink) { ReadInPieces(file, sink); });
    } catch (const std::exception& error) {
        throw engine::FileError(std::string("md5file() fail, error:") + error.what());
    }
}

std::string EncryptUtil::Encrypt(std::string_view content, std::string_view k) {
    return Encode(BlockCipher::AesEcb(k).Encrypt(content));
}

std::string EncryptUtil::Decipher(std::string_view content, std::string_view k) {
    return BlockCipher::AesEcb(k).Decrypt(Decode(content));
}

}  // namespace orvane
