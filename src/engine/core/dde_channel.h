// The DDE conversations of a thread and the transactions that they are waiting for.
#pragma once

#include "base/bstr.h"
#include "engine/core/error_codes.h"

#include <ddeml.h>
#include <optional>

class DdeChannel {
public:
    bool inuse() const { return conversation_ != nullptr; }
    DWORD instance() const { return instance_; }
    HCONV conversation() const { return conversation_; }
    const void* owner() const { return owner_; }

    // Takes over the DDEML instance and its conversation.
    void set(DWORD instance, HCONV conversation, const void* owner);
    void disconnect();

private:
    DWORD instance_ = 0;
    HCONV conversation_ = nullptr;
    const void* owner_ = nullptr;
};

// Listed in its thread's record for as long as it lives, so that the DDE callback can find it.
class DdeTransaction {
public:
    DdeTransaction(DdeChannel& onChannel, DWORD transactionId);
    DdeTransaction(const DdeTransaction&) = delete;
    DdeTransaction& operator=(const DdeTransaction&) = delete;
    ~DdeTransaction();

    // Has the system forget it, complete or not.
    void abandon() const;

    DdeChannel& channel;
    HCONV conversation; // the channel may be closed and opened again meanwhile
    DWORD id;
    Bstr data;
    std::optional<Error> result; // none while pending
};

// Each channel has its own DDEML instance, and so its own series of ids.
DdeTransaction* OV_DdeFindTransaction(HCONV conversation, DWORD id);
// Completes a transaction with what the server answered.
void OV_DdeTakeData(DdeTransaction& transaction, HDDEDATA data, UINT format);
