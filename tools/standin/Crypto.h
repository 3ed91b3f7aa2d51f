#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Tokens, password hashes and digests through OpenSSL.
namespace standin::Crypto {

// `bytes` random bytes from the system's generator, as lower-case hex.
std::string RandomHex(std::size_t bytes);

// The SHA-256 digest of a text, as lower-case hex.
std::string Sha256Hex(std::string_view text);

// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" of a password with a fresh salt.
std::string HashPassword(std::string_view password);

// Whether the password matches a text made by HashPassword (compared in constant time).
bool VerifyPassword(std::string_view password, std::string_view stored);

} // namespace standin::Crypto
