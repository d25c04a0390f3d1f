// A real editor frame whose current sheet's code model the tests read.
#pragma once

#include "ide/editor/sheet.h"
#include "ide/editor/text_document.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/module_header.h"
#include "ide/insight/code_model.h"
#include "ide/insight/sheet_code_model.h"
#include "ide/text/ident_chars.h"
#include "ide/text/word_set.h"
#include "unit/ide/controls/ide_attached.h"

#include "ovb/automation/language.h"
#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace insight_test {

class SheetModelTest : public testing::Test {
protected:
    void SetUp() override {
        EnsureIdeAttached();
        ignoredDialogs = OA_IgnoreDialogsGet();
        OA_IgnoreDialogsSet(1);
        window = QE_CreateOverlappedWindow(0, 0, 640, 480);
        ASSERT_NE(window, nullptr);
        frame = ide::EditorFrame::Of(window);
        ASSERT_NE(frame, nullptr);
        sheet = frame->sheets.current;
        ASSERT_NE(sheet, nullptr);
    }
    void TearDown() override {
        extra.clear();
        if (IsWindow(window)) DestroyWindow(window);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        OA_IgnoreDialogsSet(ignoredDialogs);
    }

    // Gives a sheet its text and kind, and builds its code model afresh.
    ide::Sheet& Load(ide::Sheet& target, std::wstring_view text, ide::ModuleKind kind = ide::ModuleKind::Macro,
                     int language = -1) {
        ide::ResetSheetSymbols(target);
        target.moduleKind = kind;
        target.document->SetText(text);
        // A given language stands as the directive scan's result: without a .NET runtime no '#Language line could
        // give the sheet the .NET dialect.
        if (language >= 0) ide::ScanSheetDirectives(target);
        target.language = language;
        target.document->ForgetDeclarationsEnd();
        ide::BuildSheetSymbols(target);
        return target;
    }
    ide::Sheet& Load(std::wstring_view text, ide::ModuleKind kind = ide::ModuleKind::Macro, int language = -1) {
        return Load(*sheet, text, kind, language);
    }
    // Another code sheet of the frame.
    ide::Sheet& NewSheet(std::wstring_view name) {
        extra.push_back(
            std::make_unique<ide::Sheet>(*frame, frame->sheets.first, frame->sheets.last, ide::SheetKind::Code));
        extra.back()->name = ide::WideString(name);
        return *extra.back();
    }

    // The sheets loaded one after another resolved their '#Uses lines before the later ones had text: each resolves
    // them again when next asked, as after a sheet of the frame was renamed.
    void ForgetUses() {
        for (ide::Sheet* each = frame->sheets.first; each; each = each->next) ide::ResetSheetUses(*each);
    }

    static ide::SymbolRecord* ModuleRecord(ide::Sheet& target) { return ide::SheetModuleRecord(target); }
    // The numbered declaration lines of the module, without their numbers.
    static std::vector<std::wstring> Declarations(ide::Sheet& target) {
        std::vector<std::wstring> lines;
        const ide::SymbolRecord* module = ModuleRecord(target);
        if (!module) return lines;
        const wchar_t* cursor = nullptr;
        std::uint32_t number = 0;
        bool isPrivate = false;
        while (const wchar_t* line = module->NextMemberLine(cursor, number, isPrivate)) {
            std::wstring text = (isPrivate ? L"_" : L"") + std::wstring(line);
            lines.push_back(text.substr(0, text.find(L'\r')));
        }
        return lines;
    }
    // The record of a block of the sheet's module list.
    static ide::SymbolRecord* BlockRecord(ide::Sheet& target, std::wstring_view name) {
        for (ide::SymbolRecord* record = target.moduleList->first->first; record; record = record->next) {
            if (record->name == name) return record;
        }
        return nullptr;
    }
    static bool Has(const ide::WordSet* set, const wchar_t* word) { return set && set->Find(word); }

    int ignoredDialogs = 0;
    HWND window = nullptr;
    ide::EditorFrame* frame = nullptr;
    ide::Sheet* sheet = nullptr;
    std::vector<std::unique_ptr<ide::Sheet>> extra;
};

} // namespace insight_test
