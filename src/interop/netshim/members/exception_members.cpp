/*
 * Builds the member table that exception classes use. The state of an exception lives in the
 * NetException object behind its value, and the rows reach it through Details. The constructor
 * sorts its arguments into message, parameter name and inner exception according to the class
 * being created; the properties then read these fields, and two of them can also be written.
 */
#include "engine/core/errors.h"
#include "interop/netshim/members/member.h"

namespace {

// The pointer is not tested, so the value must hold a NetException. Writing through the reference
// changes the object itself, even when the value is const.
NetException& Details(const NetValue& exception) { return *exception.object<NetException>(); }

// New ([message [, inner]]). An ArgumentException takes the parameter's name after the message; the two that derive from
// it take that name first.
NetValue ConstructException(const Call& call) {
    // Works on a copy, since entries are popped, padded and swapped below and the caller's
    // arguments must stay as they are.
    std::vector<NetValue> texts(call.arguments.begin(), call.arguments.end());
    NetValue inner;
    // The last of two or more arguments is the inner exception unless it is text. A sole argument
    // is taken as text.
    if (texts.size() > 1 && !texts.back().isText()) {
        inner = Convert(texts.back(), ClassOf(ClassId::Exception));
        texts.pop_back();
    }
    const bool aboutArgument = call.type.derivesFrom(ClassId::ArgumentException);
    if (texts.size() > (aboutArgument ? 2 : 1)) Throw(Error::TypeMismatch);
    // Pads with Nothing so that both entries can be read below.
    texts.resize(2);
    // Applies to classes directly below ArgumentException. A single text "p" thus becomes the
    // parameter name, and the message keeps its preset. With an inner exception the first text
    // stays the message.
    if (call.type.base == ClassId::ArgumentException && inner.isNothing()) std::swap(texts[0], texts[1]);

    NetValue exception = NewException(call.type.id);
    NetException& details = Details(exception);
    details.inner = inner;
    details.parameterName = texts[1];
    // Without a message the one that NewException set remains, and the parameter name is appended
    // to whichever is there.
    if (!texts[0].isNothing()) details.message = ToText(texts[0]);
    if (!texts[1].isNothing()) details.message += L"\r\nParameter name: " + ToText(texts[1]);
    return exception;
}

NetValue Innermost(const Call& call) {
    // Follows pointers along the chain and copies a value just once, at the end. An exception
    // without an inner one answers itself.
    const NetValue* exception = &call.self;
    while (!Details(*exception).inner.isNothing()) exception = &Details(*exception).inner;
    return *exception;
}

NetValue ResultCode(const Call& call) { return int{OV_ErrorHResult(Details(call.self).number)}; }

// The setter converts to text before storing, so these fields hold strings whatever type was
// assigned.
template <std::wstring NetException::* Field> constexpr Member TextProperty(std::wstring_view name) {
    return Property(
        name, [](const Call& call) { return Details(call.self).*Field; },
        [](const Call& call, const NetValue& value) { Details(call.self).*Field = ToText(value); });
}

constexpr Member kExceptionMembers[] = {
    Shared(kConstructor, 0, 3, ConstructException),
    Property(L"ErrorCode", ResultCode),
    Method(L"GetBaseException", 0, 0, Innermost),
    TextProperty<&NetException::helpFile>(L"HelpLink"),
    Property(L"HResult", ResultCode),
    Property(L"InnerException", [](const Call& call) { return Details(call.self).inner; }),
    Property(L"Message", [](const Call& call) { return Details(call.self).message; }),
    Property(L"ParamName", [](const Call& call) { return Details(call.self).parameterName; }),
    TextProperty<&NetException::source>(L"Source"),
    // It lists .NET frames, of which there are none.
    Property(L"StackTrace", [](const Call&) { return L""; }),
};

} // namespace

std::span<const Member> ExceptionMembers() { return kExceptionMembers; }
