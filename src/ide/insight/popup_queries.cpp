// The IDE's own questions about the code editor's pop-ups, and the editor's commands in an Immediate query.
//
// A debugger text ">AutoCompletion" or ">ParameterInfo" asks what the code editor's auto-complete list or parameter
// tip shows; the answer is "<", the name, CR LF and the fields, each on a line of its own, and goes back as a
// debugger text. A name the editor does not know, or a pop-up that is not shown, answers with no fields.
#include "ide/debugger/debugger_client.h"
#include "ide/editor/popup_members.h"
#include "ide/editor/text_area.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/editor_queries.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"

#include "base/bstr.h"

#include "ovb/automation/invoke.h"

#include <string>

namespace ide {
namespace {

std::wstring Quoted(std::wstring_view text) {
    WideString quoted(text);
    quoted.Quote();
    return quoted.Str();
}

void AppendCompletionFields(const TextArea& area, std::wstring& answer) {
    IDispatch* list = area.listObject.get();
    if (!area.listWindow || !list) return;
    const LONG selected = OA_InvokeI4(list, popup_member::Index, nullptr, nullptr);
    answer += L"Selected=" + std::to_wstring(selected) + L"\r\n";
    const LONG count = OA_InvokeI4(list, popup_member::Count, nullptr, nullptr);
    for (LONG i = 0; i < count; ++i) {
        OaArgList arguments;
        OA_ArgStart(1, &arguments);
        OA_ArgAddI4(&arguments, i);
        const Bstr entry = Bstr::adopt(OA_InvokeBSTRW(list, popup_member::Item, &arguments, nullptr));
        answer += std::to_wstring(i) + L"=" + Quoted(entry.view()) + L"\r\n";
    }
}

void AppendParameterFields(const TextArea& area, std::wstring& answer) {
    IDispatch* tip = area.tipObject.get();
    if (!area.tipWindow || !tip) return;
    const LONG index = OA_InvokeI4(tip, popup_member::Index, nullptr, nullptr);
    const Bstr data = Bstr::adopt(OA_InvokeBSTRW(tip, popup_member::Data, nullptr, nullptr));
    answer += L"Index=" + std::to_wstring(index) + L"\r\nData=" + Quoted(data.view()) + L"\r\n";
}

} // namespace

std::wstring PopupQueryAnswer(EditorFrame& frame, std::wstring_view name) {
    std::wstring answer = L"<" + std::wstring(name) + L"\r\n";
    const TextArea* area = frame.windows.editor ? TextArea::Of(frame.windows.editor) : nullptr;
    if (!area) return answer;
    if (name == L"AutoCompletion")
        AppendCompletionFields(*area, answer);
    else if (name == L"ParameterInfo")
        AppendParameterFields(*area, answer);
    return answer;
}

void AnswerPopupQuery(EditorFrame& frame, const wchar_t* query, int id) {
    if (query) AnswerInternalQuery(frame, query, id);
}

void CompleteQueryResult(EditorFrame& frame, _Result& result) { RunEditorQuery(frame, result); }

} // namespace ide
