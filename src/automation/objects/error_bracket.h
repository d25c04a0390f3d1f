// A plain function cannot return an EXCEPINFO. Each call into one is therefore bracketed, and an error raised on the
// thread meanwhile goes to the innermost bracket.
#pragma once

#include "base/platform.h"

struct OaErrorBracket {
    // A host's bracket is on the heap, between OA_PreInvokeError and OA_PostInvokeError.
    enum class Owner { Scope, Host };

    // `error` may be null.
    explicit OaErrorBracket(EXCEPINFO* error, Owner owner = Owner::Scope);
    OaErrorBracket(const OaErrorBracket&) = delete;
    OaErrorBracket& operator=(const OaErrorBracket&) = delete;
    ~OaErrorBracket();

    void raise(LONG number, const wchar_t* source, const wchar_t* description, const wchar_t* helpFile,
               DWORD helpContext);
    // The outcome of the call. A failure of the call itself outweighs an error raised in it.
    HRESULT finish(HRESULT status);
    Owner owner() const { return owner_; }

private:
    EXCEPINFO* error_;
    bool raised_ = false;
    OaErrorBracket* previous_;
    Owner owner_;
};
