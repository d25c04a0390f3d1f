// Raising errors. An error is a number recorded in the current code unit: while a module is being compiled
// it becomes a compile error of the current line, otherwise a run-time error that the step machine acts on
// at the next step boundary. Nothing unwinds: the routine that raised goes on with a neutral value.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/core/error_codes.h"
#include "engine/core/string_ids.h"
#include "engine/core/strings.h"

enum class OV_Tokentype : int;

[[gnu::cold]] void OV_RaiseError(Error number);
// The extra text follows the message between single quotes.
[[gnu::cold]] void OV_RaiseErrorText(Error number, std::wstring_view extra, std::uint32_t helpContext = 0);
// The extra text is the system's message for the result.
[[gnu::cold]] void OV_RaiseHResult(Error number, HRESULT result, std::uint32_t helpContext = 0);

[[gnu::cold]] void OV_RaiseExpecting(OV_Tokentype token);
[[gnu::cold]] void OV_RaiseExpectingList(std::span<const OV_Tokentype> tokens);
inline void OV_RaiseExpectingList(std::initializer_list<OV_Tokentype> tokens) {
    OV_RaiseExpectingList(std::span(tokens.begin(), tokens.size()));
}

// The message of an error, in the thread's language.
OV_WStr OV_ErrorText(Error number);

// A string resource in the thread's language; empty when there is none.
OV_WStr OV_LoadString(std::uint32_t id);
inline OV_WStr OV_LoadString(StringId id) { return OV_LoadString(static_cast<std::uint32_t>(id)); }

// The HRESULT under which a COM caller sees an error number.
constexpr HRESULT OV_ErrorHResult(std::int32_t number) {
    return number < 0 || number > 0xFFFF ? number : MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number);
}
constexpr HRESULT OV_ErrorHResult(Error number) { return OV_ErrorHResult(static_cast<std::int32_t>(number)); }

// Sets the thread's COM error information and returns the HRESULT that goes with it.
HRESULT OV_RaiseErrorInfo(std::int32_t number, const wchar_t* description, const wchar_t* source,
                          const wchar_t* helpFile, std::uint32_t helpContext);
