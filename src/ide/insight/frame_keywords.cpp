// The keyword sets of the frame: the engine's three categories of words, the current module's own words and the
// words of its scope prefix module.
#include "ide/editor/sheet.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/insight/frame_insight.h"
#include "ide/text/word_set.h"

#include "base/bstr.h"

#include "ovb/code_unit.h"

#include <cwchar>
#include <cwctype>

namespace ide {
namespace {

// Builds the word sets by which the editor tells keywords from other names and keeps them in the
// frame until they are stale or dropped. The engine delivers its words as text, one line for each
// category, and the frame's settings add words to two of them; module and prefix words are asked
// for by name. IsKeyword and EditorFrame::keywords both go through LoadKeywordSets first, which
// replaces just what is missing or no longer fits the current sheet. The frame owns the sets
// through plain pointers, so whoever replaces one deletes the old one. A category whose colour
// equals this value gets an empty set, not a null one, which would be loaded again at every test.
constexpr COLORREF kColourOff = 0xFFFFFF;

// The sizes are compared first, so one index is valid for both texts in the loop. Case is ignored.
bool KeywordEquals(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    return true;
}

// Categories count from 1 and colours from 0, so category 3 reads colours[2]. The category must be
// at least 1, or the index wraps round.
bool CategoryOff(const EditorFrame& frame, int category) {
    return frame.look.colours[static_cast<std::size_t>(category - 1)] == kColourOff;
}

// Returns a reference to the frame's pointer, so that the loader can delete and replace the set in
// place. Any category other than 1 and 2 means the third.
WordSet*& CategorySet(EditorFrame& frame, int category) {
    return category == 1 ? frame.insight.category1 : category == 2 ? frame.insight.category2 : frame.insight.category3;
}

// The words of one line of the engine's keyword text with the category's extra words after them.
std::wstring CategoryWords(std::wstring_view line, std::wstring_view extra) {
    std::wstring words(line);
    if (!extra.empty()) {
        // The blank keeps the last engine word and the first extra word apart: "If Then" with
        // "Foo" gives "If Then Foo " and not "If ThenFoo ".
        if (!words.empty() && words.back() != L' ') words += L' ';
        words += extra;
        words += L' ';
    }
    return words;
}

// Needs a code unit, which LoadKeywordSets has checked. All three sets are rebuilt together, even
// when only one was missing, because the engine delivers them in one text.
void LoadCategorySets(EditorFrame& frame) {
    const bool colour2 = !CategoryOff(frame, 2);
    FrameSpecial(frame, OVB_SPECIAL_SET_KEYWORD_FLAGS, colour2 ? 1 : 0);
    // The keyword text depends on the unit's language, so the sheet's language is set just for
    // this call. The previous one is put back right after it, so the fetch leaves the unit's
    // setting as it was.
    const LONGLONG previous = FrameSpecial(frame, OVB_SPECIAL_SET_LANGUAGE, CurrentLanguage(frame));
    const Bstr text = Bstr::adopt(CU_KeywordsW(frame.link.unit));
    FrameSpecial(frame, OVB_SPECIAL_SET_LANGUAGE, previous);

    std::wstring_view rest = text.view();
    const std::wstring_view blocked = frame.settings.blockedKeywords.View();
    for (int category = 1; category <= 3; ++category) {
        const std::size_t end = rest.find(L"\r\n");
        const std::wstring_view line = rest.substr(0, end);
        // When the text has fewer than three lines, the rest becomes empty and the remaining
        // categories hold their extra words only.
        rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 2);
        WordSet*& set = CategorySet(frame, category);
        delete set;
        if (CategoryOff(frame, category)) {
            set = new WordSet();
        } else {
            const std::wstring words = CategoryWords(line, ExtraKeywords(blocked, category));
            set = new WordSet(words);
        }
    }
    MarkDeferredUpdate(frame, deferred::Repaint);
}

// The caller owns the new set. While category 2 is switched off the engine isn't asked and the set
// is empty.
WordSet* MacroKeywordSet(EditorFrame& frame, std::wstring_view name) {
    if (CategoryOff(frame, 2)) return new WordSet();
    // A view need not end in a zero character, which the engine call relies on, hence the copy.
    const std::wstring copy(name);
    const Bstr words = Bstr::adopt(CU_MacroKeywordsW(frame.link.unit, copy.c_str()));
    return new WordSet(words.view());
}

} // namespace

int CurrentLanguage(EditorFrame& frame) {
    if (frame.sheets.current) return SheetLanguage(*frame.sheets.current);
    return frame.link.unit ? static_cast<int>(FrameSpecial(frame, OVB_SPECIAL_GET_DEFAULT_LANGUAGE, 0))
                           : OVB_LANGUAGE_COM;
}

// The first '>' decides: "A>B>C" gives "A>", and a name without one has no prefix.
std::wstring_view ScopePrefix(std::wstring_view name) {
    if (name.empty() || name.front() == L'*') return {};
    const std::size_t at = name.find(L'>');
    return at == std::wstring_view::npos ? std::wstring_view() : name.substr(0, at + 1);
}

// The text has parts separated by bars: from "a|b c|d" category 2 gets "b c" and category 3 gets
// "d". With one bar, as in "a|b", category 2 takes all that follows and category 3 nothing; the
// part before the first bar is returned for no category.
std::wstring_view ExtraKeywords(std::wstring_view blocked, int category) {
    if (category < 2 || category > 3) return {};
    const std::size_t first = blocked.find(L'|');
    if (first == std::wstring_view::npos) return {};
    const std::size_t second = blocked.find(L'|', first + 1);
    if (category == 2)
        return blocked.substr(first + 1, second == std::wstring_view::npos ? second : second - first - 1);
    return second == std::wstring_view::npos ? std::wstring_view() : blocked.substr(second + 1);
}

void LoadKeywordSets(EditorFrame& frame) {
    if (!frame.link.unit) return;
    FrameInsight& insight = frame.insight;
    if (!insight.category1 || !insight.category2 || !insight.category3) LoadCategorySets(frame);

    Sheet* sheet = frame.sheets.current;
    const std::wstring_view name = sheet ? sheet->name.View() : std::wstring_view();
    // Both the sheet and its name are compared, so renaming a sheet reloads its words just as
    // changing to another sheet does.
    if (!insight.moduleWords || insight.moduleWordsSheet != sheet || insight.moduleWordsName.View() != name) {
        delete insight.moduleWords;
        insight.moduleWords = MacroKeywordSet(frame, name);
        insight.moduleWordsSheet = sheet;
        insight.moduleWordsName = WideString(name);
        MarkDeferredUpdate(frame, deferred::Repaint | deferred::ObjectList);
    }
    // With category 2 off the prefix counts as empty, so a set loaded for a real prefix is
    // exchanged for an empty one at the next call.
    const std::wstring_view prefix = CategoryOff(frame, 2) ? std::wstring_view() : ScopePrefix(name);
    if (!insight.prefixWords || insight.keywordPrefix.View() != prefix) {
        delete insight.prefixWords;
        insight.keywordPrefix = WideString(prefix);
        insight.prefixWords = prefix.empty() ? new WordSet() : MacroKeywordSet(frame, prefix);
        MarkDeferredUpdate(frame, deferred::Repaint);
    }
}

// The pointers must become null after the delete, since null is what makes LoadKeywordSets build
// them again. The local and extension names are not touched.
void DropKeywordSets(EditorFrame& frame) {
    FrameInsight& insight = frame.insight;
    for (WordSet** set :
         {&insight.category1, &insight.category2, &insight.category3, &insight.moduleWords, &insight.prefixWords}) {
        delete *set;
        *set = nullptr;
    }
    insight.moduleWordsSheet = nullptr;
}

// Some words depend on the language: "Date" is no keyword in .NET sheets, and "LSet" and "RSet"
// are none in the others. Without a code unit no set is loaded and the answer is false unless sets
// remain from before.
bool IsKeyword(EditorFrame& frame, std::wstring_view word) {
    LoadKeywordSets(frame);
    if (CurrentLanguage(frame) == OVB_LANGUAGE_NET) {
        if (KeywordEquals(word, L"Date")) return false;
    } else if (KeywordEquals(word, L"LSet") || KeywordEquals(word, L"RSet")) {
        return false;
    }
    // The whole word must be one of the set's words: "OVB-COM" is, "OVB" alone is not.
    const std::wstring text(word);
    for (const WordSet* set : {frame.insight.category1, frame.insight.category2, frame.insight.category3}) {
        const wchar_t* found = set ? set->Find(text.c_str()) : nullptr;
        if (found && std::wcslen(found) == text.size()) return true;
    }
    return false;
}

// The comparison comes first, so the sets are consulted only for text that matches.
bool IsKeywordNamed(EditorFrame& frame, std::wstring_view text, std::wstring_view word) {
    return KeywordEquals(text, word) && IsKeyword(frame, word);
}

// The frame keeps ownership. A later load or drop may delete the set, so the pointer shouldn't be
// held across calls, and it can be null when nothing has been loaded.
const WordSet* EditorFrame::keywords(KeywordSetId set) {
    LoadKeywordSets(*this);
    switch (set) {
    case KeywordSetId::Category1: return insight.category1;
    case KeywordSetId::Category2: return insight.category2;
    case KeywordSetId::Category3: return insight.category3;
    case KeywordSetId::Module: return insight.moduleWords;
    case KeywordSetId::Prefix: return insight.prefixWords;
    case KeywordSetId::Running: LoadMacroKeywords(*this); return insight.extensionNames;
    case KeywordSetId::Local: return insight.localNames;
    }
    return nullptr;
}

bool EditorFrame::isKeyword(std::wstring_view word) { return IsKeyword(*this, word); }

} // namespace ide
