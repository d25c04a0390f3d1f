/* The OLE Automation helpers that the engine is built on, and that hosts may use too.
 *
 * A name ending in W takes UTF-16 text; its twin ending in A takes text in the thread's code page and returns "ANSI
 * strings": BSTRs that hold bytes. A returned BSTR or interface belongs to the caller. A null interface pointer is
 * tolerated everywhere, and failure is answered with null, 0 or, for a member id, -1. */
#pragma once

#include "ovb/automation/about.h"
#include "ovb/automation/encoding.h"
#include "ovb/automation/invoke.h"
#include "ovb/automation/language.h"
#include "ovb/automation/objects.h"
#include "ovb/automation/server.h"
#include "ovb/automation/strings.h"
#include "ovb/automation/type_queries.h"
