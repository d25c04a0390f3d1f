// The WithEvents objects of a sheet, with the handlers objects that list their events.
#include "ide/insight/sheet_code_model.h"

#include "ide/controls/combo_list.h"
#include "ide/controls/wnd.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_document.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_lookups.h"
#include "ide/insight/sheet_declarations.h"
#include "ide/string_ids.h"
#include "ide/text/line_classifier.h"

#include "ovb/code_unit.h"

namespace ide {
namespace {

// Keeps a sheet's list of event objects in step with its WithEvents declarations.
// CheckSheetObjects marks the known objects, walks the declarations and sweeps out what was not
// found again; during the walk AddSheetObject either marks an existing object as found or creates
// one, whose handlers InitSheetObject requests from the engine. The flags found and remove carry
// the state between these steps. The list owns its objects, so they are deleted only together with
// their entry.
constexpr long kLanguageSpecial = OVB_SPECIAL_SET_LANGUAGE;

// True for a user-defined type and for a type known only by name. The events of such a type go
// into the request as text when the object is made, so the object must be made anew to pick up
// changes in them.
bool IsRebuiltEachCheck(const SheetObject& object) {
    return (object.type.record && object.type.IsUserDefined()) || (!object.type.record && !object.type.name.IsEmpty());
}

// Handlers stay empty when there is no frame, the type does not resolve, there is no engine unit,
// or the frame is remote.
void InitSheetObject(Sheet& sheet, SheetObject& object, TextRef name, TextRef type) {
    object.name = WideString(name.view());
    object.typeName = WideString(type.view());
    // Set at once, so that an object created during a check survives the sweep of that check.
    object.found = 1;
    EditorFrame* frame = FrameOfSheet(sheet);
    object.type = CodeItem(frame);
    if (!frame) return;
    ResolveSymbol(*frame, object.type, &sheet, type, nullptr);
    _CodeUnit* unit = frame->link.unit;
    if (object.type.IsEmpty() || !unit || frame->isRemote()) return;
    // The request reads "{Type}sheet|name": "Dim WithEvents b As Foo" in sheet M gives
    // "{Foo}M|b_".
    StringBuilder request;
    request.AppendChar(L'{');
    request.Append(type);
    request.AppendChar(L'}');
    request.Append(sheet.name);
    request.AppendChar(L'|');
    request.Append(name);
    if (IsRebuiltEachCheck(object)) {
        request.Append(L"\r\n");
        request.Append(object.type.EventsText());
    }
    // The handlers must be created in the sheet's language. This is a setting of the unit, so the
    // former value is put back after the call.
    const LONGLONG saved = CU_Special(unit, kLanguageSpecial, SheetLanguage(sheet));
    object.handlers =
        ComPtr<IUnknown>::adopt(reinterpret_cast<IUnknown*>(CU_CreateHandlersW(unit, request.Text(), nullptr)));
    CU_Special(unit, kLanguageSpecial, saved);
}

struct ObjectScan {
    Sheet* sheet;
    // The first declaration without a type, or 0.
    int untypedLine = 0;
};

int ScanObjectDeclaration(FindLinesRecord* record) {
    auto& scan = *static_cast<ObjectScan*>(record->context);
    WideString statement(std::wstring_view(record->text, static_cast<std::size_t>(record->length)));
    statement.CompactStatement();
    statement.CutStatement();
    std::size_t at = 0;
    if (!AcceptWord(statement, at, L"Dim") && !AcceptWord(statement, at, L"Private") &&
        !AcceptWord(statement, at, L"Public") && !AcceptWord(statement, at, L"Global"))
        return 1;
    if (!AcceptWord(statement, at, L"WithEvents")) return 1;
    for (const DeclaredName& declared : ReadDeclaredNames(statement, at, false)) {
        // A name without a type is noted for one message after the walk; the other names of the
        // statement are still handled.
        if (declared.typeName.IsEmpty()) {
            if (!scan.untypedLine) scan.untypedLine = record->firstLine;
            continue;
        }
        // The underscore makes the name the prefix of its handlers, as in "b_Click".
        WideString prefix = declared.name;
        prefix.Append(L"_");
        AddSheetObject(*scan.sheet, prefix, declared.typeName);
    }
    return 1;
}

void ReportUntypedObject(Sheet& sheet, int line) {
    EditorFrame* frame = FrameOfSheet(sheet);
    if (!frame) return;
    StringBuilder text;
    text.Append(sheet.name);
    text.Append(L"(");
    text.AppendNumber(sheet.headerLineCount + sheet.referenceLineCount + line);
    text.Append(L"): ");
    text.Append(
        WideString::LoadResource(static_cast<UINT>(IdeString::NoEventSource), L"Type does not have an event source."));
    Wnd(frame->windows.frame).MessageBox(text.Text(), frame->settings.captionBase.Text(), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

bool AddSheetObject(Sheet& sheet, TextRef name, TextRef type) {
    if (name.empty() || type.empty()) return false;
    for (SheetObject* object : sheet.objects) {
        // An object is reused only if it has handlers and is not due for removal. One whose
        // handlers could not be made is created again, and the unmarked old one goes in the sweep.
        if (object->name == name.view() && object->typeName == type.view() && object->handlers && !object->remove) {
            object->found = 1;
            return true;
        }
    }
    auto* object = new SheetObject;
    sheet.objects.push_back(object);
    InitSheetObject(sheet, *object, name, type);
    return true;
}

void RemoveSheetObject(Sheet& sheet, std::size_t index) {
    if (index >= sheet.objects.size()) return;
    delete sheet.objects[index];
    sheet.objects.erase(sheet.objects.begin() + static_cast<std::ptrdiff_t>(index));
}

void ClearSheetObjects(Sheet& sheet) {
    for (SheetObject* object : sheet.objects) delete object;
    sheet.objects.clear();
}

void CheckSheetObjects(Sheet& sheet) {
    if (!sheet.document || sheet.document->declarationsScan == -1 || sheet.objectCheckSuspension > 0) return;
    // The document asks as it finishes computing its declarations end, which may be while it paints: the objects
    // are examined in the next idle pass, where a message about them can be shown.
    if (sheet.document->declarationsScan == -2) {
        // A sheet that is not current asks for no later check here.
        if (IsCurrentSheet(sheet)) sheet.frame->markDeferredUpdate(deferred::WithEventsObjects);
        return;
    }
    // Marking step: rebuilt objects are condemned outright, the others must be found again to
    // stay.
    for (SheetObject* object : sheet.objects) {
        if (IsRebuiltEachCheck(*object))
            object->remove = 1;
        else
            object->found = 0;
    }
    ObjectScan scan{&sheet};
    FindLinesRecord record;
    record.context = &scan;
    record.mask = line_kind::kTypedNames;
    record.callback = ScanObjectDeclaration;
    // With no declarations end there is no walk, so the sweep below removes all objects.
    if (sheet.declarationsEnd > 0) sheet.document->FindLines(record, -sheet.declarationsEnd);
    // Goes backwards, so that erasing an entry does not shift those still to be examined.
    for (std::size_t index = sheet.objects.size(); index-- > 0;) {
        if (!sheet.objects[index]->found || sheet.objects[index]->remove) RemoveSheetObject(sheet, index);
    }
    // Comes last, so the list is already settled while the message is shown.
    if (scan.untypedLine) ReportUntypedObject(sheet, scan.untypedLine);
}

// Suspensions nest, and the check runs when the last one ends. An end without a begin is ignored.
void SuspendObjectCheck(Sheet& sheet, bool begin) {
    if (begin) {
        ++sheet.objectCheckSuspension;
    } else if (sheet.objectCheckSuspension > 0 && --sheet.objectCheckSuspension == 0) {
        CheckSheetObjects(sheet);
    }
}

void ListObjectEventSources(Sheet& sheet) {
    EditorFrame* frame = FrameOfSheet(sheet);
    HWND combo = frame ? frame->windows.objectCombo : nullptr;
    if (!combo) return;
    for (const SheetObject* object : sheet.objects) {
        // Only objects without working handlers are added here, under their name without the
        // underscore and only if the combo does not have it yet.
        if (object->handlers && !object->remove) continue;
        if (WideStrLastChar(object->name) != L'_') continue;
        const WideString name = object->name.Left(object->name.Length() - 1);
        if (ComboFindStringExact(combo, name.Text()) < 0) ComboAddString(combo, name.Text(), 0);
    }
}

} // namespace ide
