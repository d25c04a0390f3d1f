// What the rest of the IDE asks about a document's lines: the statement walk, the end of the declarations section,
// the '#Reference lines and the help id of a procedure.
//
// The walk hands each statement to a callback with its text; a statement of one line, or of lines that still lie
// together in the loaded text, is handed over in place, and only a statement with edited lines is joined into a copy.

#include "ide/editor/text_document.h"

#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_document_kinds.h"
#include "ide/text/line_classifier.h"

#include <cwctype>
#include <new>
#include <optional>

namespace ide {
namespace {

bool IsBlank(wchar_t unit) { return unit == L' ' || unit == L'\t'; }

// The value of "VB_HelpId = value" in an Attribute line: "&H" and hexadecimal digits that end the text or meet a
// blank, or else a decimal number. Nothing when the line names no VB_HelpId.
std::optional<long> HelpIdOf(const WideString& text) {
    static constexpr std::wstring_view kName = L"VB_HELPID";
    const std::wstring_view line = text.View();
    for (std::size_t dot = line.find(L'.'); dot != std::wstring_view::npos; dot = line.find(L'.', dot + 1)) {
        std::size_t at = dot + 1;
        if (line.size() - at < kName.size()) return std::nullopt;
        bool named = true;
        for (std::size_t i = 0; i < kName.size() && named; ++i) named = std::towupper(line[at + i]) == kName[i];
        if (!named) continue;
        at += kName.size();
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at >= line.size() || line[at] != L'=') return std::nullopt;
        ++at;
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at + 1 < line.size() && line[at] == L'&' && (line[at + 1] == L'H' || line[at + 1] == L'h')) {
            unsigned long value = 0;
            std::size_t digits = 0;
            for (at += 2; at < line.size() && std::iswxdigit(line[at]); ++at, ++digits) {
                const wchar_t unit = line[at];
                value = value * 16 + (unit <= L'9' ? unit - L'0' : (std::towupper(unit) - L'A' + 10));
            }
            if (!digits || (at < line.size() && !IsBlank(line[at]))) return std::nullopt;
            return static_cast<long>(value);
        }
        return WideString(line.substr(at)).ToInt();
    }
    return std::nullopt;
}

} // namespace

int TextDocument::FindLines(FindLinesRecord& record, int start) {
    record.caretLine = caretLine;
    std::wstring joined;
    // Hands lines first..last to the callback; false when it stops the walk.
    auto report = [&](int first, int last, std::uint16_t kind) {
        if (record.mask && !(kind & record.mask)) return true;
        record.kind = kind;
        record.firstLine = first;
        record.lastLine = last;
        // Lines that all lie in the loaded text, up to the start of the next one, are handed over in place.
        bool inPlace = first == last;
        if (!inPlace && EnsureLine(last + 1)) {
            inPlace = true;
            for (int line = first; inPlace && line <= last + 1; ++line) inPlace = !Record(line).edited;
        }
        if (inPlace) {
            const TextLine& firstRecord = Record(first);
            const TextLine& lastRecord = Record(last);
            const std::wstring_view lastText = lastRecord.Text();
            record.text = firstRecord.edited ? firstRecord.ownText.Text() : firstRecord.start;
            record.length = first == last ? static_cast<std::int64_t>(lastText.size())
                                          : lastRecord.start + lastText.size() - firstRecord.start;
        } else {
            joined.clear();
            for (int line = first; line <= last; ++line) {
                if (line > first) joined += L"\r\n";
                joined += Record(line).Text();
            }
            record.text = joined.c_str();
            record.length = static_cast<std::int64_t>(joined.size());
        }
        return !record.callback || record.callback(&record) != 0;
    };

    try {
        if (start > 0) {
            record.direction = 0;
            int line = std::min(caretLine, count_);
            while (line < count_ && Line(line) && Record(line).IsContinued()) ++line;
            while (line >= start && line >= 1) {
                if (!EnsureLine(line)) return 0;
                int first = line;
                while (first > 1 && Record(first - 1).IsContinued()) --first;
                std::uint16_t kind = 0;
                for (int at = first; at <= line; ++at) kind |= Record(at).Kind(at, 0);
                if (!report(first, line, kind)) return 0;
                line = first - 1;
            }
            return 1;
        }
        record.direction = 1;
        const int end = start == 0 ? count_ : std::min(-start, count_);
        for (int line = 1; line <= end;) {
            int last = line;
            if (!Line(line)) return 0;
            while (last < count_ && Record(last).IsContinued() && Line(last + 1)) ++last;
            std::uint16_t kind = 0;
            for (int at = line; at <= last; ++at) kind |= Record(at).Kind(at, record.mask);
            if (!report(line, last, kind)) return 0;
            line = last + 1;
        }
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

int TextDocument::DeclarationsEnd() {
    if (declarationsScan != -1) return sheet_->declarationsEnd;
    if (count_ == 0 || sheet_->sheetKind != SheetKind::Code) return sheet_->declarationsEnd;
    declarationsScan = -2;

    int procedure = count_ + 1;
    for (int line = 1; line <= count_; ++line) {
        TextLine* record = Line(line);
        if (!record) {
            declarationsScan = line;
            return sheet_->declarationsEnd;
        }
        if (document_kinds::IsProcedureStart(record->Kind(line, 0))) {
            procedure = line;
            break;
        }
    }
    for (int line = procedure - 1; line >= 1; --line) {
        TextLine& record = Record(line);
        if (record.Kind(line, 0) != line_kind::kModuleDirective) {
            const std::wstring text(record.Text());
            if (IsBlankOrCommentLine(text.c_str())) continue;
        }
        sheet_->declarationsEnd = line;
        InvalidateLines(line, line);
        break;
    }
    frame_->checkSheetObjects(*sheet_);
    declarationsScan = procedure;
    return sheet_->declarationsEnd;
}

void TextDocument::ForgetDeclarationsEnd() {
    if (sheet_->declarationsEnd) InvalidateLines(sheet_->declarationsEnd, sheet_->declarationsEnd);
    declarationsScan = -1;
    sheet_->declarationsEnd = 0;
}

WideString TextDocument::TakeReferenceLines(std::wstring_view block) {
    std::wstring result(block);
    std::vector<int> taken;
    for (int line = 1; line <= count_; ++line) {
        TextLine* record = Line(line);
        if (!record || record->Kind(line, 0) != line_kind::kReferenceDirective) continue;
        std::wstring reference(record->Text());
        reference += L"\r\n";
        for (std::size_t at = result.find(reference); at != std::wstring::npos; at = result.find(reference, at)) {
            result.erase(at, reference.size());
        }
        result += reference;
        taken.push_back(line);
    }
    for (auto line = taken.rbegin(); line != taken.rend(); ++line) {
        InvalidateLines(*line, *line);
        DeleteLines(*line, *line);
    }
    // The undo records count lines from the top, and lines went that no record knows of.
    if (!taken.empty()) ClearSheetUndo(*sheet_);
    CommitEditLine();
    return WideString(std::move(result));
}

bool TextDocument::FindHelpId(int line, long& id) {
    for (int at = std::max(line, 1); at < count_; ++at) {
        TextLine* record = Line(at);
        if (!record) return false;
        const std::uint16_t kind = record->Kind(at, 0);
        if (kind == line_kind::kAttribute) {
            const WideString text = WideString(record->Text()).ExpandTabs(static_cast<std::size_t>(tabWidth));
            if (const std::optional<long> value = HelpIdOf(text)) {
                id = *value;
                return true;
            }
        }
        if (document_kinds::IsProcedureEnd(kind)) return false;
    }
    return false;
}

} // namespace ide
