// How the parameter tip splits a prototype such as "Foo(a As String, [b]) As Integer" into the runs it draws, and
// which of them are bold: the name while no parameter is current, else the current parameter, or the ParamArray
// keyword that covers every index from its own on. Runs are words and separators, so that a long prototype wraps
// at their boundaries. An index one past the last parameter marks the " As " clause: that is how the tip of an
// assignment shows the value being assigned.

#include "ide/insight/code_popups.h"

namespace ide {
namespace {

bool StartsParamArray(std::wstring_view text) {
    constexpr std::wstring_view keyword = L"ParamArray ";
    if (text.size() < keyword.size()) return false;
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        wchar_t c = text[i];
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
        wchar_t k = keyword[i];
        if (k >= L'a' && k <= L'z') k = static_cast<wchar_t>(k - L'a' + L'A');
        if (c != k) return false;
    }
    return true;
}

class PrototypeWalk {
public:
    PrototypeWalk(std::wstring_view text, int index) : text_(text), index_(index) {}

    TipLayout Run() {
        TipLayout layout;
        if (text_.empty()) return layout;
        // The name runs to the first "(" or blank.
        std::size_t end = text_.find_first_of(L"( ");
        if (end == std::wstring_view::npos) end = text_.size();
        bold_ = index_ == -1;
        marked_ = index_ < 0;
        const wchar_t ending = end < text_.size() ? text_[end] : L'\0';
        expectParameter_ = ending == L'(';
        closed_ = ending != L'(';
        if (closed_ && index_ == 0) {
            closed_ = false;
            expectParameter_ = true;
        }
        atSeparator_ = expectParameter_;
        for (std::size_t start = 0;;) {
            layout.segments.push_back({start, end - start, bold_, ExtraBlanks(end)});
            if (end >= text_.size()) break;
            start = end;
            end = (!sticky_ && atSeparator_) ? SeparatorEnd(start) : WordEnd(start);
        }
        layout.marked = marked_;
        return layout;
    }

private:
    int ExtraBlanks(std::size_t end) const {
        if (end >= text_.size()) return 0;
        const bool widen = (parameter_ == 0 && !atSeparator_) || (parameter_ > 0 && expectParameter_ && !closed_) ||
                           (atSeparator_ && closed_);
        return widen ? (closed_ ? 2 : 1) : 0;
    }

    // A separator and the blanks after it.
    std::size_t SeparatorEnd(std::size_t start) {
        atSeparator_ = false;
        std::size_t end = start + 1;
        while (end < text_.size() && text_[end] == L' ') ++end;
        if (closed_) {
            bold_ = false;
        } else if (end < text_.size() && text_[end] == L')' && --depth_ == 0) {
            atSeparator_ = closed_ = true;
            expectParameter_ = parameter_ == 0 && index_ == 0;
            bold_ = false;
        } else if (parameter_ == 0 || parameter_ == index_ + 1) {
            bold_ = false;
        }
        return end;
    }

    // A word, a parameter or the rest of one.
    std::size_t WordEnd(std::size_t start) {
        // A default value may open with its quote: that quote counts, or a comma inside the string would end it.
        std::size_t end = start + 1;
        bool inString = text_[start] == L'"', atBlank = false;
        for (; end < text_.size(); ++end) {
            const wchar_t c = text_[end];
            if (c == L'"') {
                inString = !inString;
                continue;
            }
            if (inString) continue;
            if (depth_ <= 1 && (c == L',' || c == L' ')) {
                atBlank = c == L' ';
                break;
            }
            if (closed_) continue;
            if (c == L'(') ++depth_;
            if (c == L')' && --depth_ == 0) {
                atSeparator_ = closed_ = true;
                break;
            }
        }
        if (sticky_) {
            closed_ = atSeparator_ = false;
            bold_ = false;
        } else if (!expectParameter_) {
            if (closed_ && parameter_ == 0) bold_ = false;
        } else {
            expectParameter_ = false;
            const std::wstring_view word = text_.substr(start);
            if (parameter_ == index_) {
                bold_ = marked_ = true;
            } else if (parameter_ < index_ && (StartsParamArray(word) || word.front() == L'.')) {
                bold_ = sticky_ = marked_ = true;
            } else if (parameter_ == 0) {
                bold_ = false;
            }
            ++parameter_;
        }
        if (atBlank) return end + 1;
        if (!sticky_) {
            expectParameter_ = true;
            if (!closed_) atSeparator_ = true;
        }
        return end;
    }

    std::wstring_view text_;
    int index_;
    int parameter_ = 0;
    int depth_ = 1;
    bool bold_ = false;
    bool marked_ = false;
    bool sticky_ = false;
    bool expectParameter_ = false;
    bool closed_ = false;
    bool atSeparator_ = false;
};

} // namespace

TipLayout LayoutPrototype(std::wstring_view prototype, int index) { return PrototypeWalk(prototype, index).Run(); }

} // namespace ide
