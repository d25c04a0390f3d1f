// Every transaction is asynchronous: the routine starts it and is then polled, so that the script's thread keeps
// serving messages, among them the one that brings the answer to OV_DdeCallBack.

#include "builtins/dde/dde_routines.h"

#include "base/memory_guard.h"
#include "engine/core/errors.h"
#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"
#include "engine/types/proc/call_frame.h"
#include "engine/values/stack_helpers.h"
#include "ovb/window_procedures.h"

namespace {

// As the length of a transaction's data: it is given as a handle.
constexpr DWORD kDataIsHandle = 0xFFFFFFFF;

class StringHandle {
public:
    // No handle without a text.
    StringHandle(DWORD instance, OV_Value* text)
        : instance_(instance),
          handle_(text ? DdeCreateStringHandleA(instance, OV_ValueToAscii(*text).c_str(), CP_WINANSI) : nullptr) {}
    StringHandle(const StringHandle&) = delete;
    StringHandle& operator=(const StringHandle&) = delete;
    ~StringHandle() {
        if (handle_) DdeFreeStringHandle(instance_, handle_);
    }

    HSZ get() const { return handle_; }

private:
    DWORD instance_;
    HSZ handle_;
};

struct PendingTransaction final : PendingOperation, DdeTransaction {
    using DdeTransaction::DdeTransaction;
    ~PendingTransaction() override { abandon(); }
};

Error LastError(DWORD instance) {
    return DdeGetLastError(instance) == DMLERR_SERVER_DIED ? Error::DdeServerDied : Error::DdeFailed;
}

// Channels are closed with the module that opened them.
const void* CallingModule(OV_CodeImp& unit) {
    return unit.currentframe() ? &unit.currentframe()->block().module() : nullptr;
}

// The one that the first argument names; null, with an error, when there is none of that number.
DdeChannel* ChannelOf(BuiltinCall& call) {
    DdeChannel* channel = call.unit.thread().ddechannel(call[0].getint16());
    if (!channel) OV_RaiseError(Error::InvalidDdeChannel);
    return channel;
}

HCONV Connect(DWORD instance, OV_Value& application, OV_Value& topic, Error& failure) {
    const StringHandle applicationName(instance, &application);
    const StringHandle topicName(instance, &topic);
    const HCONV conversation = DdeConnect(instance, applicationName.get(), topicName.get(), nullptr);
    if (!conversation) failure = LastError(instance);
    return conversation;
}

// The transaction takes it over.
HDDEDATA MakeData(DWORD instance, OV_Value& text, HSZ item) {
    std::string bytes = OV_ValueToAscii(text);
    return DdeCreateDataHandle(instance, reinterpret_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size() + 1), 0,
                               item, CF_TEXT, 0);
}

// Where a routine has its arguments.
struct TransactionForm {
    static constexpr int kNone = -1;

    UINT type;
    int item;
    int data;
    int timeout;
};

void Start(BuiltinCall& call, const TransactionForm& form) {
    DdeChannel* channel = ChannelOf(call);
    if (!channel) return;
    if (!channel->inuse()) return OV_RaiseError(Error::DdeFailed);

    const DWORD instance = channel->instance();
    const StringHandle item(instance, form.item == form.kNone ? nullptr : &call[form.item]);
    const HDDEDATA data = form.data == form.kNone ? nullptr : MakeData(instance, call[form.data], item.get());
    DWORD id = 0;
    if (!DdeClientTransaction(reinterpret_cast<BYTE*>(data), data ? kDataIsHandle : 0, channel->conversation(),
                              item.get(), CF_TEXT, form.type, TIMEOUT_ASYNC, &id)) {
        return OV_RaiseError(LastError(instance));
    }
    call.pending = std::make_unique<PendingTransaction>(*channel, id);
    call.wait(form.timeout);
}

void Poll(BuiltinCall& call) {
    auto& transaction = static_cast<PendingTransaction&>(*call.pending);
    if (!transaction.result) return call.repeat();
    if (*transaction.result != Error::None) return OV_RaiseError(*transaction.result);
    if (call.entry.result) call.result().setstrtake(std::move(transaction.data));
}

void Transact(BuiltinCall& call, const TransactionForm& form) {
    switch (call.phase) {
    case CallPhase::Start: return Start(call, form);
    case CallPhase::Poll: return Poll(call);
    case CallPhase::TimedOut: return OV_RaiseError(Error::DdeTimeout);
    case CallPhase::Cancel: return;
    }
}

} // namespace

void OV_BuiltinDdeInitiate(BuiltinCall& call) {
    ThreadInfo& thread = call.unit.thread();
    if (thread.freeddechannel() == 0) return OV_RaiseError(Error::TooManyDdeConversations);
    DWORD instance = 0;
    if (DdeInitializeA(&instance, OV_DdeCallBack, APPCMD_CLIENTONLY | MF_CALLBACKS, 0) != DMLERR_NO_ERROR) {
        return OV_RaiseError(Error::DdeUnavailable);
    }

    Error failure = Error::TooManyDdeConversations;
    const HCONV conversation = Connect(instance, call[0], call[1], failure);
    // Asked again, because connecting serves sent messages, and these can run other scripts.
    const int number = conversation ? thread.freeddechannel() : 0;
    if (number == 0) {
        DdeUninitialize(instance);
        return OV_RaiseError(failure);
    }
    thread.ddechannel(number)->set(instance, conversation, CallingModule(call.unit));
    call.result().setint16(static_cast<std::int16_t>(number));
}

void OV_BuiltinDdeExecute(BuiltinCall& call) {
    Transact(call, {.type = XTYP_EXECUTE, .item = TransactionForm::kNone, .data = 1, .timeout = 2});
}

void OV_BuiltinDdePoke(BuiltinCall& call) { Transact(call, {.type = XTYP_POKE, .item = 1, .data = 2, .timeout = 3}); }

void OV_BuiltinDdeRequest(BuiltinCall& call) {
    Transact(call, {.type = XTYP_REQUEST, .item = 1, .data = TransactionForm::kNone, .timeout = 2});
}

void OV_BuiltinDdeTerminate(BuiltinCall& call) {
    if (DdeChannel* channel = ChannelOf(call)) channel->disconnect();
}

void OV_BuiltinDdeTerminateAll(BuiltinCall& call) { call.unit.thread().ddedisconnectall(CallingModule(call.unit)); }

HDDEDATA CALLBACK OV_DdeCallBack(UINT type, UINT format, HCONV conversation, HSZ, HSZ, HDDEDATA data, ULONG_PTR data1,
                                 ULONG_PTR) {
    if (type == XTYP_ADVDATA) return reinterpret_cast<HDDEDATA>(DDE_FACK);
    if (type != XTYP_XACT_COMPLETE && type != XTYP_ERROR) return nullptr;
    GuardExport([&] {
        DdeTransaction* transaction = OV_DdeFindTransaction(conversation, static_cast<DWORD>(data1));
        // A server may acknowledge a request on top of answering it: the first completion counts.
        if (transaction && !transaction->result)
            OV_DdeTakeData(*transaction, type == XTYP_ERROR ? nullptr : data, format);
    });
    return nullptr;
}
