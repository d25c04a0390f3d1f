#include "engine/core/dde_channel.h"

#include "base/text_conversion.h"
#include "engine/core/thread_info.h"
#include "ovb/automation/language.h"

#include <algorithm>
#include <string>

namespace {

// What DDEML hands over for a transaction that succeeded without data.
const auto kSuccessWithoutData = reinterpret_cast<HDDEDATA>(TRUE);

// Up to the first NUL, which a server may have left out.
template <class Char> std::basic_string<Char> ReadText(HDDEDATA data) {
    std::basic_string<Char> text(DdeGetData(data, nullptr, 0, 0) / sizeof(Char), Char{});
    DdeGetData(data, reinterpret_cast<BYTE*>(text.data()), static_cast<DWORD>(text.size() * sizeof(Char)), 0);
    return text.substr(0, text.find(Char{}));
}

} // namespace

void DdeChannel::set(DWORD instance, HCONV conversation, const void* owner) {
    instance_ = instance;
    conversation_ = conversation;
    owner_ = owner;
}

void DdeChannel::disconnect() {
    if (conversation_) {
        DdeDisconnect(conversation_);
        DdeUninitialize(instance_);
    }
    set(0, nullptr, nullptr);
}

DdeTransaction::DdeTransaction(DdeChannel& onChannel, DWORD transactionId)
    : channel(onChannel), conversation(onChannel.conversation()), id(transactionId) {
    auto& pending = OV_GetThreadInfo().ddetransactions;
    pending.insert(pending.begin(), this);
}

DdeTransaction::~DdeTransaction() {
    if (ThreadInfo* thread = OV_PeekThreadInfo()) std::erase(thread->ddetransactions, this);
}

// Not every DDEML knows a transaction by the id that it gave out, and one that stays queued takes the next one's answer.
// So the last of a conversation abandons them all.
void DdeTransaction::abandon() const {
    constexpr DWORD kAllTransactions = 0;
    const ThreadInfo* thread = OV_PeekThreadInfo();
    if (!thread || channel.conversation() != conversation) return;
    const bool isLast = std::ranges::count(thread->ddetransactions, conversation, &DdeTransaction::conversation) == 1;
    DdeAbandonTransaction(channel.instance(), conversation, isLast ? kAllTransactions : id);
}

DdeTransaction* OV_DdeFindTransaction(HCONV conversation, DWORD id) {
    for (DdeTransaction* transaction : OV_GetThreadInfo().ddetransactions) {
        if (transaction->conversation == conversation && transaction->id == id) return transaction;
    }
    return nullptr;
}

void OV_DdeTakeData(DdeTransaction& transaction, HDDEDATA data, UINT format) {
    transaction.result = data ? Error::None : Error::DdeFailed;
    if (!data || data == kSuccessWithoutData) return;
    const std::wstring text =
        format == CF_UNICODETEXT ? ReadText<wchar_t>(data) : ToWide(ReadText<char>(data), OA_NlsGetThreadACP());
    transaction.data = Bstr(std::wstring_view(text));
    if (!transaction.data) transaction.result = Error::OutOfMemory;
}
