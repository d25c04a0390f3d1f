// Diagnostic dumps: a text file with all that a code unit knows, written on request and when it crashes. The file is
// written piece by piece, so that a second crash while dumping keeps what came before.
#pragma once

#include "engine/core/strings.h"

// The file of the latest dump; empty when there is no data folder.
std::wstring OV_DumpFileName();
void OV_DumpAppend(std::wstring_view text);
// The text between empty lines.
void OV_DumpParagraph(std::wstring_view text);

// A "name=value" line of a debugger reply. Line breaks in the value are escaped.
void OV_DumpField(OV_WStrBuf& out, std::wstring_view name, std::wstring_view value);
void OV_DumpField(OV_WStrBuf& out, std::wstring_view name, std::int32_t value);
