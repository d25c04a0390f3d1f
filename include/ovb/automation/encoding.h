/* UTF-8, Base64 and password encryption. Bytes travel in ANSI strings. */
#pragma once

#include "ovb/types.h"

/* Encodes `text` from the character `start` on. A high surrogate that ends it waits in `*pendingSurrogate` (which
 * may be null) for the next piece. Null when memory runs out. */
OVB_API BSTR OA_UTF8Encode(BSTR text, int addMark, int start, WORD* pendingSurrogate);

/* Lines are 76 characters long. Decoding skips what is not Base64 and stops at the first "=". */
OVB_API BSTR OA_Encode64(BSTR bytes);
OVB_API BSTR OA_Decode64(BSTR text);

/* RC4 keyed by the MD5 hash of the password, as Base64. There is no salt and no integrity check: a wrong password
 * yields wrong bytes, not a failure. Without a password the key pair of the default key container is needed. */
OVB_API int OA_Encrypt64(const char* password, BSTR bytes, BSTR* result);
OVB_API int OA_Decrypt64(const char* password, BSTR text, BSTR* result);

/* The four operations above on wide text. `mode` is an OaCoderMode. */
enum OaCoderMode { OA_CODER_DECODE = 0, OA_CODER_DECRYPT = 1, OA_CODER_ENCODE = 2, OA_CODER_ENCRYPT = 3 };
OVB_API int OA_Coder64(UINT mode, const wchar_t* password, const wchar_t* text, BSTR* result);
