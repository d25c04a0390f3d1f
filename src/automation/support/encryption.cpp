// RC4 through CryptoAPI. With a password the encrypted form is the ciphertext alone. Without one the key is random and
// travels in front: the length of its blob in four bytes, most significant first, and the blob.

#include "automation/support/ansi_text.h"
#include "base/handle.h"
#include "base/memory_guard.h"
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

BOOL WINAPI ReleaseProvider(HCRYPTPROV provider) { return CryptReleaseContext(provider, 0); }

using CryptProvider = UniqueHandle<HCRYPTPROV, ReleaseProvider>;
using CryptKey = UniqueHandle<HCRYPTKEY, CryptDestroyKey>;
using CryptHash = UniqueHandle<HCRYPTHASH, CryptDestroyHash>;

// A provider and the one key used with it. The functions that make the key fail if there is no provider.
class Cipher {
public:
    Cipher() {
        for (const DWORD flags : std::initializer_list<DWORD>{CRYPT_VERIFYCONTEXT, CRYPT_NEWKEYSET, 0}) {
            HCRYPTPROV provider = 0;
            if (CryptAcquireContextA(&provider, nullptr, MS_ENHANCED_PROV_A, PROV_RSA_FULL, flags)) {
                provider_.reset(provider);
                return;
            }
        }
    }

    bool deriveKey(std::string_view password) {
        CryptHash hash;
        if (!provider_ || !CryptCreateHash(provider_.get(), CALG_MD5, 0, 0, hash.put())) return false;
        return CryptHashData(hash.get(), AsBytes(password), static_cast<DWORD>(password.size()), 0) &&
               CryptDeriveKey(provider_.get(), CALG_RC4, hash.get(), CRYPT_EXPORTABLE, key_.put());
    }

    bool generateKey(std::vector<BYTE>& header) {
        if (!provider_ || !CryptGenKey(provider_.get(), CALG_RC4, CRYPT_EXPORTABLE, key_.put())) return false;
        HCRYPTKEY found = 0;
        if (!CryptGetUserKey(provider_.get(), AT_KEYEXCHANGE, &found) &&
            !CryptGetUserKey(provider_.get(), AT_SIGNATURE, &found))
            return false;
        const CryptKey userKey(found);
        DWORD length = 0;
        if (!CryptExportKey(key_.get(), userKey.get(), SIMPLEBLOB, 0, nullptr, &length)) return false;
        header.resize(kLengthSize + length);
        if (!CryptExportKey(key_.get(), userKey.get(), SIMPLEBLOB, 0, header.data() + kLengthSize, &length))
            return false;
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
        if (length > data.size() || !CryptImportKey(provider_.get(), AsBytes(data), length, 0, 0, key_.put()))
            return false;
        data.remove_prefix(length);
        return true;
    }

    bool encrypt(std::span<BYTE> data) const {
        return inChunks(data, [&](BYTE* chunk, DWORD size, bool last) {
            return CryptEncrypt(key_.get(), 0, last, 0, chunk, &size, size);
        });
    }
    bool decrypt(std::span<BYTE> data) const {
        return inChunks(data, [&](BYTE* chunk, DWORD size, bool last) {
            return CryptDecrypt(key_.get(), 0, last, 0, chunk, &size);
        });
    }

private:
    template <class Transform> static bool inChunks(std::span<BYTE> data, Transform transform) {
        for (size_t at = 0; at < data.size(); at += kChunkSize) {
            const size_t size = std::min(kChunkSize, data.size() - at);
            if (!transform(&data[at], static_cast<DWORD>(size), at + size == data.size())) return false;
        }
        return true;
    }

    // The key goes first.
    CryptProvider provider_;
    CryptKey key_;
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
