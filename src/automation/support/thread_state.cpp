#include "automation/support/thread_state.h"

namespace {

constinit thread_local OaThreadState threadState;

} // namespace

OaThreadState& OA_GetThreadState() { return threadState; }

void ShowProgrammingError(const char* text, const char* caption) {
    if (!threadState.ignoreDialogs) MessageBoxA(nullptr, text, caption, MB_TASKMODAL);
}

int OA_IgnoreDialogsGet() { return threadState.ignoreDialogs; }

void OA_IgnoreDialogsSet(int ignore) { threadState.ignoreDialogs = ignore; }

int OA_Initialize() {
    if (FAILED(OleInitialize(nullptr))) return false;
    OA_NlsSetLangID(OA_LANGUAGE_OF_THREAD);
    return true;
}

void OA_Uninitialize() {
    OA_NlsSetLangID(OA_LANGUAGE_UNSET);
    OleUninitialize();
}
