// RC4 through CryptoAPI. With a password the encrypted form is the ciphertext alone. Without one the key is random and
// travels in front: the length of its blob in four bytes, most significant first, and the blob.

#include "automation/support/ansi_text.h"
#include "base/memory_guard.h"
#include "base/scope_exit.h"
#include "ovb/automation/encoding.h"

#include <wincrypt.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

namespace {

constexpr size_t kChunkSize = 8192;
constexpr size_t kLengthSize = 4;

const BYTE* AsBytes(std::string_view text) { return reinterpret_cast<const BYTE*>(text.data()); }

// A provider and the one key used with it. The functions that make the key fail if there is no provider.
class Cipher {
public:
    Cipher() {
        for (const DWORD flags : std::initializer_list<DWORD>{CRYPT_VERIFYCONTEXT, CRYPT_NEWKEYSET, 0}) {
            if (CryptAcquireContextA(&provider_, nullptr, MS_ENHANCED_PROV_A, PROV_RSA_FULL, flags)) return;
            provider_ = 0;
        }
    }
    Cipher(const Cipher&) = delete;
    Cipher& operator=(const Cipher&) = delete;
    ~Cipher() {
        if (key_) CryptDestroyKey(key_);
        if (provider_) CryptReleaseContext(provider_, 0);
    }

    bool deriveKey(std::string_view password) {
        HCRYPTHASH hash = 0;
        if (!provider_ || !CryptCreateHash(provider_, CALG_MD5, 0, 0, &hash)) return false;
        const ScopeExit destroyHash([&] { CryptDestroyHash(hash); });
        return CryptHashData(hash, AsBytes(password), static_cast<DWORD>(password.size()), 0) &&
               CryptDeriveKey(provider_, CALG_RC4, hash, CRYPT_EXPORTABLE, &key_);
    }

    bool generateKey(std::vector<BYTE>& header) {
        HCRYPTKEY userKey = 0;
        if (!provider_ || !CryptGenKey(provider_, CALG_RC4, CRYPT_EXPORTABLE, &key_)) return false;
        if (!CryptGetUserKey(provider_, AT_KEYEXCHANGE, &userKey) &&
            !CryptGetUserKey(provider_, AT_SIGNATURE, &userKey))
            return false;
        const ScopeExit destroyUserKey([&] { CryptDestroyKey(userKey); });
        DWORD length = 0;
        if (!CryptExportKey(key_, userKey, SIMPLEBLOB, 0, nullptr, &length)) return false;
        header.resize(kLengthSize + length);
        if (!CryptExportKey(key_, userKey, SIMPLEBLOB, 0, header.data() + kLengthSize, &length)) return false;
        header.resize(kLengthSize + length);
        for (size_t i = kLengthSize; i-- > 0; length >>= 8) header[i] = static_cast<BYTE>(length);
        return true;
    }

    // Takes the header off the front of `data`.
    bool importKey(std::string_view& data) {
        if (!provider_ || data.size() < kLengthSize) return false;
        DWORD length = 0;
        for (const BYTE byte : data.substr(0, kLengthSize)) length = length << 8 | byte;
        data.remove_prefix(kLengthSize);
        if (length > data.size() || !CryptImportKey(provider_, AsBytes(data), length, 0, 0, &key_)) return false;
        data.remove_prefix(length);
        return true;
    }

    bool encrypt(std::span<BYTE> data) const {
        return inChunks(data, [&](BYTE* chunk, DWORD size, bool last) {
            return CryptEncrypt(key_, 0, last, 0, chunk, &size, size);
        });
    }
    bool decrypt(std::span<BYTE> data) const {
        return inChunks(
            data, [&](BYTE* chunk, DWORD size, bool last) { return CryptDecrypt(key_, 0, last, 0, chunk, &size); });
    }

private:
    template <class Transform> static bool inChunks(std::span<BYTE> data, Transform transform) {
        for (size_t at = 0; at < data.size(); at += kChunkSize) {
            const size_t size = std::min(kChunkSize, data.size() - at);
            if (!transform(&data[at], static_cast<DWORD>(size), at + size == data.size())) return false;
        }
        return true;
    }

    HCRYPTPROV provider_ = 0;
    HCRYPTKEY key_ = 0;
};

BSTR Encrypt(std::string_view password, std::string_view plain) {
    Cipher cipher;
    std::vector<BYTE> header;
    if (!(password.empty() ? cipher.generateKey(header) : cipher.deriveKey(password))) return nullptr;
    const Bstr message = AllocateBytes(header.size() + plain.size());
    if (!message) return nullptr;
    BYTE* body = std::copy(header.begin(), header.end(), WritableBytes(message));
    std::memcpy(body, plain.data(), plain.size());
    return cipher.encrypt({body, plain.size()}) ? OA_Encode64(message.get()) : nullptr;
}

BSTR Decrypt(std::string_view password, BSTR text) {
    const Bstr message = Bstr::adopt(BytesOf(text).empty() ? nullptr : OA_Decode64(text));
    if (!message) return nullptr;
    std::string_view body = BytesOf(message.get());
    Cipher cipher;
    if (!(password.empty() ? cipher.importKey(body) : cipher.deriveKey(password))) return nullptr;
    Bstr plain = Bstr::fromBytes(body.data(), static_cast<UINT>(body.size()));
    return plain && cipher.decrypt({WritableBytes(plain), body.size()}) ? plain.detach() : nullptr;
}

} // namespace

int OA_Encrypt64(const char* password, BSTR bytes, BSTR* result) {
    *result = GuardExport([&] { return Encrypt(password ? password : "", BytesOf(bytes)); });
    return *result != nullptr;
}

int OA_Decrypt64(const char* password, BSTR text, BSTR* result) {
    *result = Decrypt(password ? password : "", text);
    return *result != nullptr;
}

int OA_Coder64(UINT mode, const wchar_t* password, const wchar_t* text, BSTR* result) {
    const Bstr key = Narrowed(password);
    const Bstr input = Narrowed(text);
    BSTR output = nullptr;
    if (key && input) {
        switch (mode) {
        case OA_CODER_DECODE: output = OA_Decode64(input.get()); break;
        case OA_CODER_DECRYPT: OA_Decrypt64(AnsiChars(key), input.get(), &output); break;
        case OA_CODER_ENCODE: output = OA_Encode64(input.get()); break;
        case OA_CODER_ENCRYPT: OA_Encrypt64(AnsiChars(key), input.get(), &output); break;
        default: break;
        }
    }
    *result = OA_2BSTRW(output);
    return *result != nullptr;
}
