/* The object types that the exports pass around. Each is a COM interface and can be cast to
 * IDispatch or IUnknown; "ovb/interfaces.h" declares their members for hosts that call them. */
#pragma once

#include <windows.h>

#include <oleauto.h>

#include "ovb/api.h"

typedef struct _CodeUnit _CodeUnit;
typedef struct _Handler _Handler;
typedef struct _Handlers _Handlers;
typedef struct _Result _Result;

/* An argument list of the automation layer, begun with OA_ArgStart. */
struct OaArgList;
