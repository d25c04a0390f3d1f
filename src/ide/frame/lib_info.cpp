// The per-thread host records behind QE_SetLibInfoW and QE_SetLibInfoExW. The list is shared by all threads and
// guarded by one lock; a record's fields are written only by its own thread, outside the lock.

#include "ide/frame/lib_info.h"

#include "ide/attach.h"

#include "ovb/automation/language.h"
#include "ovb/automation/strings.h"
#include "ovb/ide.h"

#include "base/com_ptr.h"

#include <new>

namespace ide {
namespace {

struct LibInfo {
    LONG references = 1;
    DWORD thread = 0;
    HICON largeIcon = nullptr;
    HICON smallIcon = nullptr;
    HICON secondSmallIcon = nullptr;
    WideString name;
    ComPtr<IDispatch> extension;
    LibInfo* previous = nullptr;
    LibInfo* next = nullptr;
};

constexpr int kHostIcon = 105;
constexpr int kUnitIcon = 95;

CRITICAL_SECTION listLock;
bool lockReady = false;
LibInfo* listHead = nullptr;
LibInfo* listTail = nullptr;
LibInfo* defaults = nullptr;

class ListLock {
public:
    ListLock() { EnterCriticalSection(&listLock); }
    ~ListLock() { LeaveCriticalSection(&listLock); }
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;
};

LibInfo* FindLocked(DWORD thread) {
    for (LibInfo* info = listHead; info; info = info->next)
        if (info->thread == thread) return info;
    return nullptr;
}

LibInfo* Find() {
    if (!lockReady) return nullptr;
    ListLock lock;
    return FindLocked(GetCurrentThreadId());
}

// The calling thread's record with one more reference, made and linked when missing.
LibInfo* Acquire() {
    if (!lockReady) return nullptr;
    ListLock lock;
    if (LibInfo* info = FindLocked(GetCurrentThreadId())) {
        ++info->references;
        return info;
    }
    auto* info = new (std::nothrow) LibInfo;
    if (!info) return nullptr;
    info->thread = GetCurrentThreadId();
    info->previous = listTail;
    (listTail ? listTail->next : listHead) = info;
    listTail = info;
    return info;
}

void Release(LibInfo* info) {
    {
        ListLock lock;
        if (--info->references > 0) return;
        (info->previous ? info->previous->next : listHead) = info->next;
        (info->next ? info->next->previous : listTail) = info->previous;
    }
    delete info;
}

HICON LoadModuleIcon(int id, int size) {
    return static_cast<HICON>(
        LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, size ? 0 : LR_DEFAULTSIZE));
}

void SetLibInfo(const wchar_t* name, HICON icon, HICON smallIcon, HICON secondSmallIcon, IDispatch* extension,
                bool withExtension) {
    const bool named = name && *name;
    LibInfo* info = named ? Acquire() : Find();
    if (!info) return;
    info->name = named ? WideString(name) : WideString();
    info->largeIcon = icon;
    info->smallIcon = smallIcon;
    info->secondSmallIcon = secondSmallIcon;
    info->extension = withExtension ? ComPtr<IDispatch>(extension) : nullptr;
    if (!named) Release(info);
}

template <class Field> Field FromThreadOrDefault(Field LibInfo::* field) {
    LibInfo* info = Find();
    if (info && info->*field) return info->*field;
    return defaults ? defaults->*field : Field{};
}

} // namespace

bool AttachLibInfo(HINSTANCE) {
    defaults = new (std::nothrow) LibInfo;
    if (defaults) {
        defaults->largeIcon = LoadModuleIcon(kHostIcon, 0);
        defaults->smallIcon = LoadModuleIcon(kHostIcon, 16);
        defaults->secondSmallIcon = LoadModuleIcon(kUnitIcon, 16);
    }
    InitializeCriticalSection(&listLock);
    lockReady = true;
    return true;
}

void DetachLibInfo() {
    if (defaults) {
        for (HICON icon : {defaults->largeIcon, defaults->smallIcon, defaults->secondSmallIcon})
            if (icon) DestroyIcon(icon);
        delete defaults;
        defaults = nullptr;
    }
    if (lockReady) {
        lockReady = false;
        while (listHead) {
            LibInfo* info = listHead;
            listHead = info->next;
            delete info;
        }
        listTail = nullptr;
        DeleteCriticalSection(&listLock);
    }
}

HICON LibInfoLargeIcon() { return FromThreadOrDefault(&LibInfo::largeIcon); }
HICON LibInfoSmallIcon() { return FromThreadOrDefault(&LibInfo::smallIcon); }
HICON LibInfoSecondSmallIcon() { return FromThreadOrDefault(&LibInfo::secondSmallIcon); }

WideString LibInfoName() {
    if (LibInfo* info = Find()) return info->name;
    return {};
}

IDispatch* LibInfoExtension() {
    LibInfo* info = Find();
    if (!info || !info->extension) return nullptr;
    return ComPtr<IDispatch>(info->extension).detach();
}

} // namespace ide

void QE_SetLibInfoW(const wchar_t* name, HICON icon, HICON smallIcon, HICON secondSmallIcon) {
    ide::SetLibInfo(name, icon, smallIcon, secondSmallIcon, nullptr, false);
}

void QE_SetLibInfoExW(const wchar_t* name, HICON icon, HICON smallIcon, HICON secondSmallIcon, IDispatch* extension) {
    ide::SetLibInfo(name, icon, smallIcon, secondSmallIcon, extension, true);
}

void QE_SetLibInfoA(const char* name, HICON icon, HICON smallIcon, HICON secondSmallIcon) {
    BSTR wide = OA_OLESTRFromStringA(name);
    QE_SetLibInfoW(wide, icon, smallIcon, secondSmallIcon);
    OA_SysFreeString(&wide);
}

void QE_SetLibInfoExA(const char* name, HICON icon, HICON smallIcon, HICON secondSmallIcon, IDispatch* extension) {
    BSTR wide = OA_OLESTRFromStringA(name);
    QE_SetLibInfoExW(wide, icon, smallIcon, secondSmallIcon, extension);
    OA_SysFreeString(&wide);
}

void OV_NlsLock(int lock) { OA_NlsLock(lock); }

int OV_NlsSetLangID(LANGID language) { return OA_NlsSetLangID(language); }

void OV_QE200_DebugLink(void) {}
