// The texts that describe the frame's menus to a host that builds menus of its own: every item with its host
// number, key, toolbar glyph, caption and description, pop-ups in braces, items separated by bars.
#include "ide/controls/toolbar.h"
#include "ide/controls/wnd.h"
#include "ide/frame/commands.h"
#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"

#include "ide/attach.h"

#include "base/bstr.h"
#include "ovb/automation.h"
#include "ovb/ide.h"
#include "ovb/code_unit.h"

#include <array>
#include <string>

namespace ide {
namespace {

// Turns a menu into one string by walking it recursively, and answers evaluation requests with
// text. MenuDescriptionText loads and tailors the bar, DescribeMenu starts the walk, and
// DescribeItems and DescribeItem call each other for nested pop-ups while appending to one shared
// string. EvaluationText passes an expression to Evaluate, which knows three starred names and
// sends the rest to the code unit; the result stays in the frame's settings for later reads.
constexpr int kDescribedMenuBar = 101;
constexpr std::size_t kMaxItemText = 63;
constexpr std::uint16_t kListEnd = 0;
constexpr std::uint16_t kGlyphListEnd = 0xFFFE;

// The glyph of a command in the toolbar's list, counting buttons only; -1 when it has none.
int GlyphIndex(const EditorFrame& frame, int command) {
    const std::uint16_t* ids = frame.toolbarButtons.ids;
    if (!ids) return -1;
    int glyph = 0;
    for (; *ids != kGlyphListEnd; ++ids) {
        if (*ids == kToolbarSeparator || *ids == kListEnd) continue;
        // An id may be stored negated in its 16 bits; the sign is dropped before comparing, so
        // 0xFFF6 (-10) matches command 10.
        const int id = static_cast<std::int16_t>(*ids) < 0 ? -static_cast<std::int16_t>(*ids) : *ids;
        if (id == command) return glyph;
        ++glyph;
    }
    return -1;
}

void DescribeItems(EditorFrame& frame, HMENU menu, std::wstring& out);

void DescribeItem(EditorFrame& frame, HMENU menu, int position, std::wstring& out) {
    std::array<wchar_t, 256> text{};
    MENUITEMINFOW info{sizeof info, MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING};
    info.dwTypeData = text.data();
    info.cch = static_cast<UINT>(text.size() - 1);
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) return;
    if (info.fType & MFT_SEPARATOR) {
        out += L"-1,0:-";
        return;
    }
    const std::wstring caption(text.data());
    if (info.hSubMenu) {
        out += L"-1,0:" + caption + L"{";
        DescribeItems(frame, info.hSubMenu, out);
        out += L"}";
        return;
    }
    const int id = static_cast<int>(info.wID);
    // Leaving without output keeps the bar that DescribeItems has just written, and the next item
    // uses it.
    if (id >= static_cast<int>(Command::Project) && !HasFeature(frame, feature::HostSheets)) return;
    const CommandRow* row = CommandRowOf(id);
    const long host = row && row->hostNumber != kNoHostNumber ? static_cast<long>(row->hostNumber) : -1;
    out += std::to_wstring(host) + L"," + std::to_wstring(AcceleratorOf(frame, id));
    if (const int glyph = GlyphIndex(frame, id); glyph >= 0) out += L"," + std::to_wstring(glyph);
    out += L":" + caption.substr(0, kMaxItemText) + L"\n";
    out += LoadFrameString(frame, static_cast<UINT>(id), L"").View();
}

void DescribeItems(EditorFrame& frame, HMENU menu, std::wstring& out) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        // The bar also follows an opening brace: a pop-up "&File" holding one separator gives
        // "-1,0:&File{|-1,0:-}". The check on the last character prevents a double bar after a
        // skipped item.
        if (!out.empty() && out.back() != L'|') out += L'|';
        DescribeItem(frame, menu, i, out);
    }
}

} // namespace

WideString MenuDescriptionText(EditorFrame& frame) {
    HMENU menu = LoadFrameMenu(kDescribedMenuBar);
    if (!menu) return {};
    // With the last argument true, the recent files and sheets are listed as bare numbers up to
    // nine, independent of what is open now.
    TailorPopup(frame, GetSubMenu(menu, 0), false, true);
    TailorPopup(frame, GetSubMenu(menu, 5), false, true);
    WideString text = DescribeMenu(frame, menu);
    DestroyMenu(menu);
    return text;
}

namespace {

WideString Evaluate(EditorFrame& frame, const WideString& expression) {
    if (expression == L"*menus*") return MenuDescriptionText(frame);
    if (expression == L"*mrudesc*") return LoadFrameString(frame, static_cast<UINT>(Command::Recent1));
    if (expression == L"*sheetdesc*") return LoadFrameString(frame, static_cast<UINT>(Command::ShowSheet1));
    if (!frame.link.unit) return {};
    const Bstr value = Bstr::adopt(CU_EvaluateW(frame.link.unit, expression.Text(), 0));
    return WideString(value.view());
}

} // namespace

// Describes the menu as it stands, so a caller has to tailor it first; a null menu gives an empty
// text.
WideString DescribeMenu(EditorFrame& frame, HMENU menu) {
    std::wstring out;
    if (menu) DescribeItems(frame, menu, out);
    return WideString(std::move(out));
}

// With evaluate false this returns the result of the last evaluation without running anything; a
// remote frame gets an empty text in both cases.
WideString EvaluationText(EditorFrame& frame, bool evaluate) {
    if (frame.state.remote) return {};
    if (evaluate) frame.settings.lastEvaluated = Evaluate(frame, frame.settings.evaluationName);
    return frame.settings.lastEvaluated;
}

} // namespace ide
