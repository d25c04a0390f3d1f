/* The OLE Automation helpers that the engine is built on, and that hosts may use too. */
#ifndef OVB_AUTOMATION_H
#define OVB_AUTOMATION_H

#include "ovb/api.h"
#include "ovb/types.h"

/* The language of the calling thread, and string resources in that language. */
OVB_API int OA_NlsGetLangID(void);
OVB_API int OA_NlsLoadStringW(UINT id, wchar_t* buffer, UINT size);

#endif
