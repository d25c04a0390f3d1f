// The frame's keyword sets: the engine's three categories, the extra words of the blocked-keywords text, switched-off
// categories and the words that depend on the dialect.
#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/frame_insight.h"
#include "ide/text/word_set.h"
#include "unit/ide/controls/ide_attached.h"

#include "base/bstr.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Stream extraction skips any run of white space, so double blanks give no empty words and an
// empty line gives an empty vector.
std::vector<std::wstring> Words(std::wstring_view line) {
    std::wistringstream in{std::wstring(line)};
    std::vector<std::wstring> words;
    for (std::wstring word; in >> word;) words.push_back(word);
    return words;
}

// A set finds a name that runs to its end; the language names of the list ("OVB-COM") are looked up by the painter
// with their parts.
// Names, with a leading '.' or names joined by '-' or '.' ("OVB-COM") among them.
bool IsPlainName(const std::wstring& word) {
    // One unit outside the permitted ones rejects the whole word, and the tests then leave it out
    // of their lookups. An empty word would pass, but Words never yields one.
    for (wchar_t unit : word)
        if (!iswalnum(unit) && unit != L'_' && unit != L'.' && unit != L'-') return false;
    return true;
}

// Each test gets its own frame window. The constructor cannot use the fatal ASSERT macros, so the
// tests check frame_ and what hangs from it before anything else. frame_ is looked up from the
// window and not deleted here; the fixture destroys the window only.
class FrameKeywordsTest : public testing::Test {
protected:
    FrameKeywordsTest() {
        EnsureIdeAttached();
        window_ = QE_CreateOverlappedWindow(0, 0, 600, 400);
        frame_ = ide::EditorFrame::Of(window_);
    }
    ~FrameKeywordsTest() override {
        if (window_) DestroyWindow(window_);
    }
    // The engine's own lines for the current sheet's language.
    std::vector<std::vector<std::wstring>> EngineLines() {
        // The call that sets the language also returns the one set before. It is put back once the
        // keywords are read, so that asking here leaves the engine's state as it was.
        const LONGLONG previous =
            CU_Special(frame_->link.unit, OVB_SPECIAL_SET_LANGUAGE, ide::CurrentLanguage(*frame_));
        const Bstr text = Bstr::adopt(CU_KeywordsW(frame_->link.unit));
        CU_Special(frame_->link.unit, OVB_SPECIAL_SET_LANGUAGE, previous);
        std::vector<std::vector<std::wstring>> lines;
        std::wstring_view rest = text.view();
        // Three entries come out whatever the text holds, so callers may index 0 to 2. "A B\r\nC"
        // gives {A, B}, {C} and {}. The npos check matters: npos + 2 wraps round to 1, and the
        // last line would be read again from its second character.
        for (int i = 0; i < 3; ++i) {
            const std::size_t end = rest.find(L"\r\n");
            lines.push_back(Words(rest.substr(0, end)));
            rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 2);
        }
        return lines;
    }
    // The sets are built anew after a test has changed the blocked text, a color or the sheet's
    // language, so call this after such a change and before any lookup.
    void Reload() {
        ide::DropKeywordSets(*frame_);
        ide::LoadKeywordSets(*frame_);
    }
    HWND window_ = nullptr;
    ide::EditorFrame* frame_ = nullptr;
};

// A scope prefix runs up to and including the first '>', so "a>b>c" gives "a>". A name without '>'
// or with a leading '*' has none.
TEST(KeywordTextsTest, ScopePrefixAndExtraWords) {
    const struct {
        const wchar_t* name;
        const wchar_t* prefix;
    } prefixes[] = {
        {L"Book>Module1", L"Book>"}, {L"Module1", L""}, {L"*Book>Module1", L""}, {L"a>b>c", L"a>"}, {L"", L""},
    };
    for (const auto& c : prefixes) EXPECT_EQ(ide::ScopePrefix(c.name), c.prefix) << c.name;

    // The text is split at '|'. Category 1 gets no extra words, category 2 gets the second part,
    // and category 3 gets all that follows, further bars included: "|a|b|c" gives "b|c". A part
    // that is absent counts as empty.
    const struct {
        const wchar_t* blocked;
        int category;
        const wchar_t* extra;
    } extras[] = {
        {L"Kill|Alpha Beta|Gamma", 1, L""},
        {L"Kill|Alpha Beta|Gamma", 2, L"Alpha Beta"},
        {L"Kill|Alpha Beta|Gamma", 3, L"Gamma"},
        {L"Kill", 2, L""},
        {L"Kill|Alpha", 2, L"Alpha"},
        {L"Kill|Alpha", 3, L""},
        {L"|a|b|c", 3, L"b|c"},
    };
    for (const auto& c : extras)
        EXPECT_EQ(ide::ExtraKeywords(c.blocked, c.category), c.extra) << c.blocked << L" " << c.category;
}

TEST_F(FrameKeywordsTest, CategoriesComeFromTheEngineWithTheBlockedTextsExtraWords) {
    ASSERT_NE(frame_, nullptr);
    ASSERT_NE(frame_->link.unit, nullptr);
    // The part before the first bar is empty; Zorble and Quandle go to category 2 and Frimp to
    // category 3.
    SendMessageW(window_, FRM_SETBLOCKEDKEYWORDS, 0, reinterpret_cast<LPARAM>(L"|Zorble Quandle|Frimp"));
    Reload();
    const auto lines = EngineLines();
    // Without this check an engine that returned no words would let the loop below pass with
    // nothing compared.
    ASSERT_FALSE(lines[0].empty());
    const ide::WordSet* sets[] = {frame_->keywords(ide::KeywordSetId::Category1),
                                  frame_->keywords(ide::KeywordSetId::Category2),
                                  frame_->keywords(ide::KeywordSetId::Category3)};
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(sets[k], nullptr);
        for (const std::wstring& word : lines[static_cast<std::size_t>(k)])
            if (IsPlainName(word)) EXPECT_NE(sets[k]->Find(word.c_str()), nullptr) << k + 1 << L" " << word;
    }
    // The spellings differ in case from the blocked text on purpose, since a lookup ignores case.
    // The lookups in the other sets show that an extra word lands in its own category alone.
    EXPECT_NE(sets[1]->Find(L"zorble"), nullptr);
    EXPECT_NE(sets[1]->Find(L"Quandle"), nullptr);
    EXPECT_EQ(sets[0]->Find(L"Zorble"), nullptr);
    EXPECT_NE(sets[2]->Find(L"FRIMP"), nullptr);
    EXPECT_EQ(sets[1]->Find(L"Frimp"), nullptr);
    EXPECT_TRUE(ide::IsKeyword(*frame_, L"zorble"));
    EXPECT_TRUE(ide::IsKeywordNamed(*frame_, L"FRIMP", L"Frimp"));
    EXPECT_FALSE(ide::IsKeywordNamed(*frame_, L"Frim", L"Frimp"));
    EXPECT_FALSE(ide::IsKeyword(*frame_, L"Zorbl"));
    EXPECT_FALSE(ide::IsKeyword(*frame_, L"Zorble Quandle"));
    // The language names are built-in names, and keywords whole.
    EXPECT_TRUE(ide::IsKeyword(*frame_, L"OVB-COM"));
    EXPECT_FALSE(ide::IsKeyword(*frame_, L"OVB"));
}

TEST_F(FrameKeywordsTest, ASwitchedOffCategoryIsEmpty) {
    ASSERT_NE(frame_, nullptr);
    ASSERT_NE(frame_->link.unit, nullptr);
    SendMessageW(window_, FRM_SETBLOCKEDKEYWORDS, 0, reinterpret_cast<LPARAM>(L"|Zorble|Frimp"));
    // This message switches category 1 off. After the reload its set still exists but has a count
    // of 0, while the other two keep their words.
    SendMessageW(window_, FRM_SETCOLOR, 0, 0xFFFFFF);
    Reload();
    const auto lines = EngineLines();
    ASSERT_FALSE(lines[0].empty());
    const ide::WordSet* first = frame_->keywords(ide::KeywordSetId::Category1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Count(), 0);
    // A word that the engine also lists in category 2 or 3 is still a keyword through that set, so
    // only words found in category 1 alone are expected to be gone.
    for (const std::wstring& word : lines[0]) {
        bool elsewhere = false;
        for (int k = 1; k < 3; ++k)
            for (const std::wstring& other : lines[static_cast<std::size_t>(k)])
                elsewhere = elsewhere || _wcsicmp(other.c_str(), word.c_str()) == 0;
        // LSet, RSet and Date are left out because the dialect decides about them, as the next
        // test shows.
        if (!elsewhere && IsPlainName(word) && word != L"LSet" && word != L"RSet" && word != L"Date")
            EXPECT_FALSE(ide::IsKeyword(*frame_, word)) << word;
    }
    EXPECT_TRUE(ide::IsKeyword(*frame_, L"Zorble"));
    EXPECT_TRUE(ide::IsKeyword(*frame_, L"Frimp"));
}

TEST_F(FrameKeywordsTest, DialectWordsAreNeverKeywords) {
    ASSERT_NE(frame_, nullptr);
    ASSERT_NE(frame_->link.unit, nullptr);
    ASSERT_NE(frame_->sheets.current, nullptr);
    // Put the words into category 2, so that only the dialect rule keeps them out.
    SendMessageW(window_, FRM_SETBLOCKEDKEYWORDS, 0, reinterpret_cast<LPARAM>(L"|LSet RSet Date|"));
    // Each dialect keeps out its own words: with OVB_LANGUAGE_COM, LSet and RSet are no keywords
    // but Date is one; with OVB_LANGUAGE_NET it is the other way round.
    const struct {
        int language;
        bool lset, date;
    } cases[] = {{OVB_LANGUAGE_COM, false, true}, {OVB_LANGUAGE_NET, true, false}};
    for (const auto& c : cases) {
        frame_->sheets.current->language = c.language;
        Reload();
        EXPECT_EQ(ide::IsKeyword(*frame_, L"LSet"), c.lset) << c.language;
        EXPECT_EQ(ide::IsKeyword(*frame_, L"rset"), c.lset) << c.language;
        EXPECT_EQ(ide::IsKeyword(*frame_, L"DATE"), c.date) << c.language;
    }
}

} // namespace
