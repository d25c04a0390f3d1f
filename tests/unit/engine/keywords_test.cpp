#include "engine/parser/char_class.h"
#include "engine/parser/keywords.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Keywords, EachLanguageKnowsItsOwnWords) {
    constexpr Token kNone = Token::Identifier;
    const struct {
        const wchar_t* word;
        Token classic, com, net;
    } cases[] = {
        {L"DIM", Token::Dim, Token::Dim, Token::Dim},
        {L"dim", Token::Dim, Token::Dim, Token::Dim},
        {L"Wend", Token::Wend, Token::Wend, kNone},
        {L"Return", kNone, Token::Return, Token::Return},
        {L"Try", kNone, kNone, Token::Try},
        {L"UHuge_", kNone, Token::UHuge, kNone},
        {L"ovb.net", Token::OvbNet, Token::OvbNet, Token::OvbNet},
        {L"Dimm", kNone, kNone, kNone},
        {L"", kNone, kNone, kNone},
        {L"_resNETstart", kNone, kNone, kNone},
        {L"AWordOfMoreThanThirtyOneCharacters", kNone, kNone, kNone},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.word));
        EXPECT_EQ(KeywordIndex::forlanguage(Language::Classic).lookup(row.word), row.classic);
        EXPECT_EQ(KeywordIndex::forlanguage(Language::Com).lookup(row.word), row.com);
        EXPECT_EQ(KeywordIndex::forlanguage(Language::Net).lookup(row.word), row.net);
    }
}

TEST(Keywords, EveryListedWordIsFoundAgain) {
    const std::pair<Language, int> counts[] = {{Language::Classic, 340}, {Language::Com, 353}, {Language::Net, 373}};
    for (const auto& [language, count] : counts) {
        std::wstring list;
        OV_ListKeywords({}, language, list, Token::ReservedWords, Token::Identifier);
        EXPECT_EQ(std::count(list.begin(), list.end(), L' '), count);
        int found = 0;
        for (int number = 0; number < static_cast<int>(Token::Identifier); ++number)
            found += OV_KeywordId({}, language, OV_TokenText(Token{number})) == Token{number};
        EXPECT_EQ(found, count);
    }
}

TEST(Keywords, SettingsBlockAndUnreserve) {
    KeywordSettings settings;
    settings.assign(L"Beep");
    settings.assign(L"kill  ~Stop NoSuchWord ~ Try");
    EXPECT_EQ(settings.text(), L"~Stop Try Kill ");
    EXPECT_EQ(OV_KeywordId(settings, Language::Com, L"Stop"), Token::Identifier);
    EXPECT_EQ(OV_KeywordId(settings, Language::Com, L"Kill"), Token::Kill);
    EXPECT_TRUE(settings.isblocked(Token::Kill));

    std::wstring list;
    OV_ListKeywords(settings, Language::Com, list, Token::Single, Token::Sub);
    OV_ListKeywords(settings, Language::Com, list, Token::Join, Token::Left);
    EXPECT_EQ(list, L"Static String KeyName LCase ");
}

TEST(Keywords, CharactersAreClassedByTheTokensTheyBegin) {
    for (const wchar_t c : std::wstring_view(L"&*+-/:<>\\^"))
        EXPECT_EQ(OV_CharClass(c).token, Token::OperatorStart) << int{c};
    for (const wchar_t c : std::wstring_view(L"!=,'$.)(#;}{"))
        EXPECT_EQ(OV_TokenText(OV_CharClass(c).token), std::wstring(1, c));
    EXPECT_TRUE(OV_CharClass(0x20AC).startsName);
    EXPECT_TRUE(OV_CharClass(L'_').continuesName && !OV_CharClass(L'_').startsName);
}
