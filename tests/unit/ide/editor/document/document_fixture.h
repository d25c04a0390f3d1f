// A document and its sheet under a frame that records what the editor asks of it.
#pragma once

#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_document.h"
#include "ide/text/ident_chars.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace document_test {

class RecordingServices : public ide::StandaloneServices {
public:
    ide::Sheet* currentSheet() const override { return current; }
    ide::Sheet* firstCodeSheet() const override { return codeHead; }
    _CodeUnit* unit() const override { return codeUnit; }
    void markDeferredUpdate(std::uint32_t bits) override { marks.push_back(bits); }
    void sendAction(std::wstring_view action, std::wstring_view argument, int, int, int) override {
        actions.push_back(std::wstring(action) + L" " + std::wstring(argument));
    }
    bool isRemote() const override { return remote; }
    void activateSheet(ide::Sheet& sheet) override { current = &sheet; }
    void bringToTop() override { ++broughtToTop; }
    void showHelpTopic(ide::Sheet&, long id) override { helpTopics.push_back(id); }
    bool toggleBreak(std::wstring_view module, int line) override {
        if (askEngine) return StandaloneServices::toggleBreak(module, line);
        toggled.push_back(line);
        for (int refused : refusedLines) {
            if (refused == line) return false;
        }
        return true;
    }

    ide::Sheet* current = nullptr;
    ide::Sheet* codeHead = nullptr;
    ide::Sheet* codeTail = nullptr;
    _CodeUnit* codeUnit = nullptr;
    bool remote = false;
    int broughtToTop = 0;
    std::vector<long> helpTopics;
    bool askEngine = false;
    std::vector<std::uint32_t> marks;
    std::vector<std::wstring> actions;
    std::vector<int> toggled;
    std::vector<int> refusedLines;
};

class DocumentTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ide::BuildIdentCharTable(); }

    // A sheet of the given kind holding the text.
    ide::Sheet& Load(std::wstring_view text, ide::SheetKind kind = ide::SheetKind::Code) {
        Sheet*& head = kind == ide::SheetKind::Code ? services.codeHead : paneHead;
        Sheet*& tail = kind == ide::SheetKind::Code ? services.codeTail : paneTail;
        sheets.push_back(std::make_unique<ide::Sheet>(services, head, tail, kind));
        ide::Sheet& sheet = *sheets.back();
        sheet.document->SetText(text);
        return sheet;
    }

    // Puts the caret at (line, column), the anchor too unless it is given.
    static void Select(ide::TextDocument& document, int anchorLine, ide::Column anchorColumn, int caretLine,
                       ide::Column caretColumn) {
        document.SetSelection(anchorLine, anchorColumn, caretLine, caretColumn);
    }
    static void Type(ide::TextDocument& document, std::wstring_view text) {
        for (wchar_t unit : text)
            document.ReplaceSelection(std::wstring_view(&unit, 1), false, false, ide::ScrollMode::Minimal);
    }
    static std::wstring Text(ide::TextDocument& document) { return std::wstring(document.GetText().View()); }

    using Sheet = ide::Sheet;
    RecordingServices services;
    Sheet* paneHead = nullptr;
    Sheet* paneTail = nullptr;
    std::vector<std::unique_ptr<ide::Sheet>> sheets;
};

} // namespace document_test
