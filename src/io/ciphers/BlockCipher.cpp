#include "io/ciphers/BlockCipher.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/core/values/Format.h"
#include "io/codecs/Codec.h"

namespace orvane {
namespace {

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

}  // namespace

BlockCipher BlockCipher::AesEcb(std::string_view key) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
        throw CodecError("an AES key must have 16, 24 or 32 bytes");
    }
    BlockCipher cipher;
    cipher.algorithm_ = engine::Format("AES-{0}-ECB", key.size() * 8);
    cipher.key_ = key;
    return cipher;
}

BlockCipher BlockCipher::DesCbc(std::string_view key, std::string_view vector) {
    if (key.size() != 8 || vector.size() != 8) throw CodecError("a DES key and its vector must have 8 bytes");
    // Triple DES with one key three times is DES, and needs no legacy provider.
    BlockCipher cipher;
    cipher.algorithm_ = "DES-EDE3-CBC";
    cipher.key_.append(key).append(key).append(key);
    cipher.vector_ = vector;
    return cipher;
}

std::string BlockCipher::Run(std::string_view bytes, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    std::string result(static_cast<std::size_t>(StoredLength(bytes.size() + EVP_MAX_BLOCK_LENGTH)), '\0');
    auto* output = reinterpret_cast<unsigned char*>(result.data());
    int body = 0;
    int tail = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_get_cipherbyname(algorithm_.c_str()), nullptr, Unsigned(key_),
                          Unsigned(vector_), encrypt) == 1 &&
        EVP_CipherUpdate(context.get(), output, &body, Unsigned(bytes), StoredLength(bytes.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), output + body, &tail) == 1;
    if (!done) {
        ERR_clear_error();  // this thread's next TLS call would take the error for its own
        throw CodecError(encrypt ? "cannot encrypt" : "the padding is wrong: a wrong key, or damaged bytes");
    }
    result.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return result;
}

}  // namespace orvane
