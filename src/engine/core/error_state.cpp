/*
 * Keeps a unit's error records as a linked list whose head, in the channel, is the current one. A
 * new record copies its predecessor and becomes the head; its destructor takes it out again, which
 * brings the previous error back if it was the head. Setting or clearing a record leaves the
 * channel's pending bits alone.
 */
#include "engine/core/error_state.h"

#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"

namespace {

constexpr std::uint32_t kHighWord = 0xFFFF0000;

// A Basic error number that has travelled through COM is a number again.
Error WithoutFacility(Error number) {
    const auto bits = static_cast<std::uint32_t>(number);
    // OV_ErrorHResult(0) is 0x800A0000, so 0x800A000D has the matching high word and becomes 13.
    // Other HRESULTs, such as 0x80004005, pass unchanged.
    const bool isBasicError = (bits & kHighWord) == static_cast<std::uint32_t>(OV_ErrorHResult(0));
    return isBasicError ? static_cast<Error>(bits & ~kHighWord) : number;
}

std::wstring DefaultText(Error number) {
    // Numbers that fit in 16 bits have a message of their own; larger ones are shown in base 16
    // after a general text.
    if ((static_cast<std::uint32_t>(number) & kHighWord) == 0) return OV_ErrorText(number);
    return OV_WStrBuf().append(OV_LoadString(StringId::Exception)).appendnumber(static_cast<int>(number), 16);
}

} // namespace

Errorstate::Errorstate(ErrorChannel& channel) : channel_(channel), previous_(channel.errorstate_) {
    if (previous_) {
        // The cast copies just the error's details; links stay this record's own, and
        // lastdllerror, which is outside ErrorDetails, needs its own copy.
        static_cast<ErrorDetails&>(*this) = *previous_;
        lastdllerror = previous_->lastdllerror;
    }
    channel.errorstate_ = this;
}

// Records that belong to host calls need not end in the order in which they were made.
Errorstate::~Errorstate() {
    // The link is the place that points to a record, be it the channel's head or a newer record's
    // previous_. Changing it therefore removes this record from any position.
    Errorstate** link = &channel_.errorstate_;
    while (*link != this) link = &(*link)->previous_;
    *link = previous_;
}

void Errorstate::set(Error number, std::wstring_view errorSource, std::wstring_view description,
                     std::wstring_view helpFile, std::uint32_t helpContext, IUnknown* exception) {
    if (number == Error::None) return clear();
    // The arguments may be this record's own fields.
    const Error plain = WithoutFacility(number);
    ErrorDetails details{plain,
                         description.empty() ? DefaultText(plain) : std::wstring(description),
                         helpContext,
                         std::wstring(helpFile),
                         std::wstring(errorSource),
                         exception};
    // The new details are complete before the old strings go. The swap covers only the
    // ErrorDetails part, so lastdllerror and the list links survive, as they do in clear.
    std::swap<ErrorDetails>(*this, details);
}

void Errorstate::clear() {
    code = Error::None;
    context = 0;
    text.clear();
    helpfile.clear();
    source.clear();
    ex.reset();
}

void Errorstate::dump(OV_DumpWriter& parent) const {
    OV_DumpWriter section(parent, L"Errorstate");
    section.field(L"code").appendnumber(static_cast<int>(code));
    section.field(L"text").append(text);
    section.field(L"context").appendnumber(static_cast<int>(context));
    section.field(L"helpfile").append(helpfile);
    section.field(L"source").append(source);
    section.field(L"ex").appendpointer(ex.get());
    section.field(L"lastdllerror").appendnumber(static_cast<int>(lastdllerror));
}

void Errorreport::dump(OV_DumpWriter& parent) const {
    OV_DumpWriter section(parent, L"Errorreport");
    section.field(L"errordesc").append(errordesc);
    section.field(L"errorfile").append(errorfile);
    section.field(L"errorhelpcontext").appendnumber(static_cast<int>(errorhelpcontext));
    section.field(L"errorhelpfile").append(errorhelpfile);
    section.field(L"errorline").append(errorline);
    section.field(L"errorlinenum").appendnumber(errorlinenum);
    section.field(L"errornumber").appendnumber(static_cast<int>(errornumber));
    section.field(L"erroroffset").appendnumber(erroroffset);
    section.field(L"errorsource").append(errorsource);
}
