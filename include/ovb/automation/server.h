/* Finding automation objects, and being an automation server. A class is named by a ProgID or a CLSID in braces. */
#pragma once

#include "ovb/types.h"

OVB_API IDispatch* OA_CreateObjectW(const wchar_t* className);
OVB_API IDispatch* OA_CreateObjectA(const char* className);
OVB_API IDispatch* OA_ActiveObjectW(const wchar_t* className);
OVB_API IDispatch* OA_ActiveObjectA(const char* className);

/* On failure the cookie is 0, and revoking it does nothing. */
OVB_API int OA_RegisterClassObjectW(IClassFactory* factory, const wchar_t* className, int multipleUse, DWORD* cookie);
OVB_API int OA_RegisterClassObjectA(IClassFactory* factory, const char* className, int multipleUse, DWORD* cookie);
OVB_API int OA_RegisterActiveObjectW(IUnknown* object, const wchar_t* className, DWORD* cookie);
OVB_API int OA_RegisterActiveObjectA(IUnknown* object, const char* className, DWORD* cookie);
OVB_API void OA_RevokeClassObject(DWORD cookie);
OVB_API void OA_RevokeActiveObject(DWORD cookie);
OVB_API void OA_DisconnectObject(IUnknown* object);

/* A program's application object. The record must live until OA_UninitializeApplication. */
typedef struct OaAppData {
    UINT size; /* sizeof(OaAppData) */
    /* A method-definition text, or the GUID in braces of a type in the DLL's type library. After a leading "*" one
     * process serves any number of clients. */
    const wchar_t* typeText;
    const wchar_t* progId;
    void* (*create)(struct OaAppData* application);
    void (*destroy)(void* object, struct OaAppData* application);

    /* Set by the functions below. */
    IClassFactory* factory;
    DWORD classCookie;
    IDispatch* dispatch;
    DWORD activeCookie;
} OaAppData;

/* Initializes OLE. A command line that begins with "-" or "/" means that COM started the program, and its class is
 * offered to clients. Otherwise the program is entered in the registry and its object is made at once. */
OVB_API int OA_InitializeApplication(OaAppData* application, const wchar_t* commandLine);
OVB_API void OA_UninitializeApplication(OaAppData* application);

/* The application object, made if it does not exist, and the function that disposes of it. */
OVB_API IDispatch* OA_AppCreateDispatch(ITypeInfo* type, OaAppData* application);
OVB_API void OA_AppDataDestroy(void* object, OaAppData* application);
