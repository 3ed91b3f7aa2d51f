#include "tools/standin/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <stdexcept>
#include <vector>

namespace standin::Crypto {
namespace {

constexpr int kIterations = 20000;
constexpr std::size_t kHashBytes = 32;

std::string Hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0x0f];
    }
    return out;
}

std::string Derive(std::string_view password, std::string_view salt, int iterations) {
    unsigned char hash[kHashBytes];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), sizeof hash, hash) != 1)
        throw std::runtime_error("password hashing failed");
    return Hex(hash, sizeof hash);
}

} // namespace

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        throw std::runtime_error("no random bytes");
    return Hex(buffer.data(), buffer.size());
}

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("digest failed");
    return Hex(digest, size);
}

std::string HashPassword(std::string_view password) {
    const std::string salt = RandomHex(16);
    return "pbkdf2-sha256$" + std::to_string(kIterations) + "$" + salt + "$" + Derive(password, salt, kIterations);
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
    // scheme $ iterations $ salt $ hash
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = stored.find('$', start)) != std::string_view::npos; start = at + 1)
        parts.push_back(stored.substr(start, at - start));
    parts.push_back(stored.substr(start));
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
    int iterations = 0;
    auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
    if (ec != std::errc() || iterations <= 0) return false;
    const std::string derived = Derive(password, parts[2], iterations);
    return derived.size() == parts[3].size() && CRYPTO_memcmp(derived.data(), parts[3].data(), derived.size()) == 0;
}

} // namespace standin::Crypto
