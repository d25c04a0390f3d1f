/* How the functions of ovb9_64.dll are declared: undecorated C names, imported by a host. */
#ifndef OVB_API_H
#define OVB_API_H

#ifdef __cplusplus
#define OVB_EXTERN_C extern "C"
#else
#define OVB_EXTERN_C extern
#endif

#ifdef OVB_BUILDING_DLL
#define OVB_API OVB_EXTERN_C __declspec(dllexport)
#else
#define OVB_API OVB_EXTERN_C __declspec(dllimport)
#endif

#endif
