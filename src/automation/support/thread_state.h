// Whatever changes at run time in the automation layer belongs to one thread, so the layer needs no locks. The record
// has no constructor or destructor to run: it is valid from the first instruction of a thread to the last.
#pragma once

#include "base/platform.h"
#include "ovb/automation/language.h"

struct OaErrorBracket;
struct ListInUse;
struct OwedUnlocks;

struct OaThreadState {
    LANGID langid = OA_LANGUAGE_UNSET;
    // The translation in use, this module when there is none, or null when none has been looked for yet.
    HMODULE languageModule = nullptr;
    bool languageUnset = true;
    bool followThread = true;
    int lockCount = 0;
    // What other threads owe `lockCount`, made with the first LanguageLock of the thread.
    OwedUnlocks* owedUnlocks = nullptr;
    // The innermost call into an object, and the innermost argument list of a call out to one.
    OaErrorBracket* pendingError = nullptr;
    const ListInUse* listInUse = nullptr;
    int ignoreDialogs = 0;
};

OaThreadState& OA_GetThreadState();
// At the thread's end: what other threads still owe it no longer matters.
void OA_ForgetOwedUnlocks(OaThreadState& state);

// Tells the author of a host about a mistake, unless the thread wants no message boxes.
void ShowProgrammingError(const char* text, const char* caption);
