/*
 * Checks the string helpers: allocation and ANSI conversion, comparison, UTF-8, Base64 and
 * encryption. Byte results travel in BSTRs whose length counts bytes, so Bytes wraps the input
 * that way and Take unwraps and frees the output. Encoding in pieces depends on order, since the
 * pending surrogate of one call is used by the next.
 */
#include "automation/support/ansi_text.h"
#include "ovb/automation.h"

#include <gtest/gtest.h>

namespace {

// Takes over the BSTR and frees it, and writes null as a text of its own to tell it from an empty
// string.
std::string Take(BSTR bytes) { return bytes ? std::string(BytesOf(Bstr::adopt(bytes).get())) : "(null)"; }

Bstr Bytes(std::string_view text) { return Bstr::fromBytes(text.data(), static_cast<UINT>(text.size())); }

TEST(AutomationText, NullTextsAreEmptyButNullStringsStayNull) {
    EXPECT_EQ(Take(OA_SysAllocString(nullptr)), "");
    EXPECT_EQ(Take(OA_OLESTRFromStringA(nullptr)), "");
    EXPECT_FALSE(OA_OLESTRFromBSTRA(nullptr) || OA_SysDupString(nullptr) || OA_2BSTRA(nullptr));
    // Lengths too large to allocate give null.
    EXPECT_FALSE(OA_SysAllocStringLen(nullptr, 0x7FFFFFF1) || OA_SysAllocStringLenA(nullptr, 0xFFFFFFE1));
    // The length counts, not the first zero, in both directions.
    EXPECT_EQ(Take(OA_2BSTRA(OA_OLESTRFromStringLenA("a\0b", 3))), std::string("a\0b", 3));
}

TEST(AutomationText, ComparisonsAreOrdinal) {
    EXPECT_EQ(OA_SysCmp(Bstr(L"ab").get(), Bstr(L"abc").get()), -1);
    EXPECT_EQ(OA_SysCmp(Bstr(L"b").get(), Bstr(L"abc").get()), 1);
    EXPECT_EQ(OA_SysCmp(nullptr, Bstr(L"").get()), 0);
    EXPECT_EQ(OA_StrCmp(L"A", L"B"), -1);
    EXPECT_EQ(OA_SysCmp(Bstr(L"b").get(), Bstr(L"a").get()), 1);
    // Fits a difference of signed 16-bit units: 0xFFFF is -1, and -1 - 1 = -2.
    EXPECT_EQ(OA_StrCmp(L"\xFFFF", L"\x0001"), -2);
}

TEST(AutomationText, Utf8CarriesASurrogateFromPieceToPiece) {
    WORD pending = 0;
    // The flag asks for the byte order mark, and the 1 skips the leading dash. The high surrogate
    // at the end has no partner yet, so it goes to pending and not into the output. The expected
    // text is split because the A would otherwise be read as part of the hexadecimal escape.
    EXPECT_EQ(Take(OA_UTF8Encode(Bstr(L"-A\xE9\x20AC\xD83D").get(), true, 1, &pending)), "\xEF\xBB\xBF"
                                                                                         "A\xC3\xA9\xE2\x82\xAC");
    // An empty piece must leave the pending half in place.
    EXPECT_EQ(Take(OA_UTF8Encode(nullptr, false, 0, &pending)), "");
    EXPECT_EQ(pending, 0xD83D);
    // 0xD83D from before and 0xDE00 make U+1F600, four bytes.
    EXPECT_EQ(Take(OA_UTF8Encode(Bstr(L"\xDE00!").get(), false, 0, &pending)), "\xF0\x9F\x98\x80!");
    EXPECT_EQ(pending, 0);
    // With nowhere to keep it, a lone surrogate is encoded by itself in three bytes.
    EXPECT_EQ(Take(OA_UTF8Encode(Bstr(L"\xD83D!").get(), false, 0, nullptr)), "\xED\xA0\xBD!");
}

TEST(AutomationText, Base64BreaksAfterEveryFullLine) {
    const std::string line = std::string(76, '/') + "\r\n";
    // 57 bytes fill a line of 76 characters, which gets its line end even if nothing follows; 56
    // bytes end in padding and get none.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"M", "TQ=="},
        {"Ma", "TWE="},
        {"Man", "TWFu"},
        {std::string(56, '\xFF'), std::string(74, '/') + "8="},
        {std::string(57, '\xFF'), line},
        {std::string(57, '\xFF') + "M", line + "TQ=="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Take(OA_Encode64(Bytes(bytes).get())), text);
        EXPECT_EQ(Take(OA_Decode64(Bytes(text).get())), bytes);
    }
    // Characters outside the alphabet are skipped, and what follows the padding is ignored.
    EXPECT_EQ(Take(OA_Decode64(Bytes("T \xE9Q==XYZ").get())), "M");
    EXPECT_EQ(Take(OA_Decode64(Bytes("TW\r\nF u\r\n").get())), "Man");
}

TEST(AutomationText, EncryptionKeepsItsStoredForm) {
    Bstr result;
    EXPECT_TRUE(OA_Coder64(OA_CODER_ENCRYPT, L"secret", L"Hello, world", result.put()));
    // Written out because data stored earlier has to stay readable; a round trip alone would not
    // notice a changed format.
    EXPECT_EQ(result.str(), L"3nmUs9RTj/ESZ9Od");

    const std::string severalChunks(20000, 'x');
    ASSERT_TRUE(OA_Encrypt64("secret", Bytes(severalChunks).get(), result.put()));
    BSTR plain = nullptr;
    EXPECT_TRUE(OA_Decrypt64("secret", result.get(), &plain));
    EXPECT_EQ(Take(plain), severalChunks);
    EXPECT_TRUE(OA_Decrypt64("other", result.get(), &plain)) << "Nothing tells a wrong key.";
    const std::string garbled = Take(plain);
    EXPECT_EQ(garbled.size(), severalChunks.size());
    EXPECT_NE(garbled, severalChunks);

    // Empty text encrypts to an empty result, whereas decrypting empty data is a failure that
    // leaves no result.
    EXPECT_TRUE(OA_Coder64(OA_CODER_ENCRYPT, L"secret", L"", result.put()) && result.empty());
    EXPECT_FALSE(OA_Coder64(OA_CODER_DECRYPT, L"secret", L"", result.put()) || result);
    EXPECT_FALSE(OA_Coder64(OA_CODER_DECRYPT, L"", L"/////w==", result.put())) << "The key is longer than the data.";
    EXPECT_FALSE(OA_Coder64(4, L"", L"x", result.put()));
}

} // namespace
