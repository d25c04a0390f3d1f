// Module files: the Open and Save As dialogs, reading and writing module text in the three encodings, loading text
// into a sheet, and the recent-files list.
//
// A save converts the whole text first and writes it to a temporary file beside the target, which then replaces the
// target: a text that cannot be stored in the chosen encoding, or a write that fails, leaves the old file as it was
// and the sheet modified.
#pragma once

#include "ide/frame/editor_frame.h"

#include <string_view>

namespace ide {

// The untitled names: "?", the kind letter ("A" + kind) and the kind's counter.
bool IsUntitledName(std::wstring_view name);
bool IsHostSheetName(std::wstring_view name);
bool IsHiddenModuleName(std::wstring_view name);
WideString UntitledName(const EditorFrame& frame, int kind);
// Gives an untitled sheet's number back when it was the last one handed out.
void ReleaseUntitledName(EditorFrame& frame, std::wstring_view name);

WideString DefaultExtensionForSheet(EditorFrame& frame, const Sheet* sheet);
// The dialog's filter, with "|" between the parts (made NULs when shown).
WideString ModuleFileFilter(EditorFrame& frame, const Sheet* sheet);
WideString ChooseModuleFile(EditorFrame& frame, Sheet* sheet);

// A module text as stored: BOM-marked UTF-8 or UTF-16, else the ANSI code page. False when it cannot be read.
bool ReadModuleFile(std::wstring_view path, WideString& text);
// How a text is stored: 0 ANSI, 1 UTF-16 with its mark, 2 UTF-8 with its mark. False when the text does not
// survive the conversion.
bool EncodeModuleText(std::wstring_view text, int encoding, std::string& bytes);
// Writes the bytes to a temporary file beside the path and then puts it in the path's place.
bool ReplaceFileContents(std::wstring_view path, const std::string& bytes);
// The module text from an open sheet (when `preferSheet`), the host, or the file.
bool ReadLocalModuleText(EditorFrame& frame, std::wstring_view name, bool preferSheet, WideString& text);

// Header, references and code joined, as the sheet holds them and (with the frame) as they are stored.
WideString SheetFullText(Sheet& sheet);
WideString SheetStoredText(EditorFrame& frame, Sheet& sheet);
void LoadSheetText(EditorFrame& frame, bool useName, std::wstring_view name, std::wstring_view text, Sheet* sheet);
void SetSheetReferenceText(EditorFrame& frame, std::wstring_view text);

bool WriteSheetFile(EditorFrame& frame, std::wstring_view name, bool report, Sheet* sheet);
bool WriteHostModule(EditorFrame& frame, std::wstring_view name, std::wstring_view text, bool report);
bool SaveSheet(EditorFrame& frame, Sheet* sheet);
bool SaveSheetAs(EditorFrame& frame, Sheet* sheet);
bool OpenModuleByName(EditorFrame& frame, std::wstring_view name, int recentSlot);
bool LoadModuleInEngine(EditorFrame& frame, std::wstring_view name);

bool CmdOpen(EditorFrame& frame);
bool CmdRecentFile(EditorFrame& frame, int slot);
bool CmdSave(EditorFrame& frame);
bool CmdSaveAs(EditorFrame& frame);
bool CmdSaveAll(EditorFrame& frame);

void AddRecentFile(EditorFrame& frame, std::wstring_view name);
void RemoveRecentFile(EditorFrame& frame, int slot);

} // namespace ide
