/* The DLL as a whole. These may be called from any thread. */
#pragma once

#include "ovb/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Does nothing; referring to it makes the linker bind a host to the DLL. */
OVB_API void OVB9_LINK(void);

/* Every live engine object holds the module lock. The DLL may be unloaded when none does. */
OVB_API int OV_FreeLibraryOkay(void);
OVB_API int CU_FreeLibraryOkay(void);

/* Takes (change > 0) or gives back (change < 0) one lock. Nonzero while any is held. */
OVB_API int OV_CodeClassLock(short change);

/* `owner` is called once, on the thread that gives back the last lock, and then forgotten. */
typedef void (*OvbOwnerProc)(void);
OVB_API void OV_RegisterOwner(OvbOwnerProc owner);

/* These do nothing. */
OVB_API void OV_Yield(void* context);
OVB_API void CU_Yield(void);
OVB_API void CU_UsesMultipleThreads(void);

/* Copies an embedded managed assembly into `buffer` and gives its size, 0 when there is none. A
 * null buffer only asks for the size. */
OVB_API unsigned OV_ReadNetDll(unsigned short resourceId, void* buffer);

/* Puts the name by which scripts refer to `library`, and a dot, before `*typeName`, replacing the
 * BSTR. `project` is the engine's project, or null for the calling thread's current unit. */
OVB_API void OV_AdjustTypeName(ITypeLib* library, BSTR* typeName, void* project);

/* The registered type library of `guid` in that version and locale, or the nearest one installed, as a script's
 * reference line finds it. `*library` gets one reference, or null on failure. */
OVB_API HRESULT OV_LoadRegisteredTypeLib(const GUID* guid, unsigned short major, unsigned short minor,
                                         unsigned long locale, ITypeLib** library);

/* Raises "Declare is not implemented." in the calling thread's running script and gives 0. */
OVB_API unsigned OV_CallProcError(void);

#ifdef __cplusplus
}
#endif
