#include "interop/netshim/values/net_exception.h"

#include "engine/core/errors.h"

namespace {

std::wstring_view EngineText(std::int32_t number) {
    switch (number) {
#define OV_ERROR(code, name, text)                                                                                     \
    case code: return L"" text;
#include "engine/core/errors.def"
#undef OV_ERROR
    default: return {};
    }
}

// The errors that share their exception type with another, for which the class list has the number.
Error Representative(Error error) {
    using enum Error;
    if (error >= ParameterMismatch1 && error <= ParameterMismatch9) return TypeMismatch;
    switch (error) {
    case OperandMismatch:
    case InvalidUseOfNull:
    case NotAnObject: return TypeMismatch;
    case ArrayNotDimensioned:
    case AutomationBadIndex: return IndexOutOfRange;
    case ArrayBoundsReversed:
    case AutomationParameterCount:
    case AutomationNamedParameter: return InvalidArgument;
    case CannotOpenSource: return CannotOpenFile;
    case CannotOpenFile:
    case ReadPastEndOfFile:
    case DirectoryNotFound: return error;
    default: break;
    }
    const bool isFileError = (error >= FileNotReadable && error <= FileOperationFailed) ||
                             (error >= CannotKillFile && error <= CannotCreateDestination);
    return isFileError ? FileOperationFailed : error;
}

std::int32_t NumberOfFailure(HRESULT failure) {
    switch (failure) {
    case E_OUTOFMEMORY: return static_cast<std::int32_t>(Error::OutOfMemory);
    case DISP_E_TYPEMISMATCH: return static_cast<std::int32_t>(Error::TypeMismatch);
    case DISP_E_OVERFLOW: return static_cast<std::int32_t>(Error::Overflow);
    case DISP_E_UNKNOWNNAME:
    case DISP_E_MEMBERNOTFOUND: return static_cast<std::int32_t>(Error::NoSuchMember);
    case DISP_E_PARAMNOTOPTIONAL:
    case DISP_E_BADPARAMCOUNT: return static_cast<std::int32_t>(Error::AutomationParameterCount);
    default: return failure == OV_ErrorHResult(HRESULT_CODE(failure)) ? HRESULT_CODE(failure) : failure;
    }
}

std::wstring DefaultMessage(const NetClass& type) {
    if (type.message) return type.message;
    if (const std::wstring_view text = EngineText(type.errorNumber); !text.empty()) return std::wstring(text);
    return L"Exception of type '" + std::wstring(type.fullName) + L"' was thrown.";
}

} // namespace

NetValue NewException(ClassId type, std::wstring_view message) {
    auto exception = std::make_shared<NetException>();
    exception->number = ClassOf(type).errorNumber;
    exception->message = message.empty() ? DefaultMessage(ClassOf(type)) : message;
    return {type, std::move(exception)};
}

NetValue ExceptionForError(std::int32_t number, std::wstring_view message) {
    const auto wanted = static_cast<std::int32_t>(Representative(static_cast<Error>(number)));
    const auto type = std::ranges::find(AllClasses(), wanted, &NetClass::errorNumber);
    const bool known = number != 0 && type != AllClasses().end();
    NetValue exception =
        NewException(known ? type->id : ClassId::COMException, message.empty() ? EngineText(number) : message);
    if (number != 0) exception.object<NetException>()->number = number;
    return exception;
}

NetValue ExceptionForFailure(HRESULT failure, std::wstring_view message) {
    return ExceptionForError(NumberOfFailure(failure), message);
}

std::wstring ExceptionText(const NetValue& exception) {
    std::wstring text;
    for (const NetValue* link = &exception; !link->isNothing(); link = &link->object<NetException>()->inner) {
        if (link != &exception) text += L" ---> ";
        text.append(link->type()->fullName).append(L": ").append(link->object<NetException>()->message);
    }
    return text;
}

HRESULT ReportException(const NetValue& exception) {
    NetException& details = *exception.object<NetException>();
    if (ComPtr<ICreateErrorInfo> info; SUCCEEDED(CreateErrorInfo(info.put()))) {
        info->SetDescription(details.message.data());
        info->SetSource(details.source.data());
        info->SetHelpFile(details.helpFile.data());
        info->SetHelpContext(details.helpContext);
        SetErrorInfo(0, info.as<IErrorInfo>().get());
    }
    return OV_ErrorHResult(details.number);
}

void Throw(ClassId type, std::wstring_view message) { throw Thrown{NewException(type, message)}; }
void Throw(Error error, std::wstring_view message) {
    throw Thrown{ExceptionForError(static_cast<std::int32_t>(error), message)};
}

void Check(HRESULT status) {
    if (FAILED(status)) throw Thrown{ExceptionForFailure(status)};
}
