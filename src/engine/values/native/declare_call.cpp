// Binding and calling a declared DLL procedure.

#include "engine/core/error_state.h"
#include "engine/core/errors.h"
#include "engine/core/process_services.h"
#include "engine/core/extcall.h"
#include "engine/types/native/handler_block.h"
#include "engine/types/native/native_call.h"
#include "engine/types/record_type.h"
#include "engine/values/factories.h"
#include "engine/values/kinds/ansi_value.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/value_bridge.h"

namespace {

struct EntryPoint {
    FARPROC address = nullptr;
    bool ansi = true;
};

// "#ordinal", "UNICODE:name" or "name". Only the prefix, or having to add "W", makes the strings Unicode.
EntryPoint FindEntry(HMODULE library, std::wstring_view name, std::wstring_view declaredName) {
    if (name.starts_with(L'#')) {
        const std::int64_t ordinal = OV_WStr(name.substr(1)).tolong();
        if (ordinal < 1 || ordinal > 0xFFFF) return {};
        return {GetProcAddress(library, MAKEINTRESOURCEA(ordinal))};
    }
    constexpr std::wstring_view kUnicodePrefix = L"UNICODE:";
    const bool unicode = OV_StartsWithNoCase(name, kUnicodePrefix);
    if (unicode) name.remove_prefix(kUnicodePrefix.size());
    if (name.empty()) name = declaredName;

    if (const FARPROC exact = OV_GetProcAddress(library, name)) return {exact, !unicode};
    if (const FARPROC wide = OV_GetProcAddressSuffix(library, name)) return {wide, false};
    return {OV_GetProcAddress(library, OV_WStr::concat(name, L"A"))};
}

bool HasAnsiForm(TypeId type) { return type.element().isstring() || type.element().isrecord(); }

// vbNullString, the one constant that has no BSTR.
bool IsNullString(const OV_Value& value) {
    const BSTR* text = value.iscodeconstant() ? value.peekstr() : nullptr;
    return text && !*text;
}

// The arguments of one call. Their ANSI forms are copied back into the values when this goes.
class DeclareArguments {
public:
    DeclareArguments(OV_CodeImp& unit, NativeCallFrame& frame, bool ansi) : unit_(unit), frame_(frame), ansi_(ansi) {}

    void add(const OV_Arg& parameter, OV_Value& argument) {
        const TypeId type = parameter.type;
        if (type == TypeId::String && parameter.isbyval() && IsNullString(argument)) return frame_.addaddress(nullptr);
        const bool word = OV_FitsOneWord(type);
        if (word && !parameter.isbyval() && !OV_IsByrefCompatible(argument, type, true))
            return OV_RaiseError(Error::TypeMismatch);

        void* data = ansi_ && HasAnsiForm(type) && type != TypeId::Char ? ansiform(argument, type) : nullptr;
        if (!data) data = OV_NativeArgAddress(OV_NativeArgValue(unit_, argument, type, parameter.isbyval()), type);
        if (OV_Context(unit_).failed()) return;
        if (word && parameter.isbyval())
            frame_.addarg(type.vartype(), data);
        else
            frame_.addaddress(data);
    }

private:
    void* ansiform(OV_Value& argument, TypeId type) {
        std::unique_ptr<OV_Ansivalue> holder = argument.makeansi(type);
        return holder ? holders_.emplace_back(std::move(holder))->getdataptr() : nullptr;
    }

    OV_CodeImp& unit_;
    NativeCallFrame& frame_;
    bool ansi_;
    std::vector<std::unique_ptr<OV_Ansivalue>> holders_;
};

// Where a Function's result arrives. A Variant or a record of any size comes through a hidden first argument.
class DeclareResult {
public:
    DeclareResult(TypeId type, OV_Value* target, bool ansi) : type_(type), target_(target), ansi_(ansi) {}

    void addresultpointer(NativeCallFrame& frame) {
        if (type_.isvariant()) return frame.addaddress(&variant_);
        if (!type_.isrecord()) return;
        if (ansi_) external_.resize(type_.externalsize());
        frame.addaddress(ansi_ ? external_.data() : target_->getdataptr());
    }

    void store(const NativeResult& registers) {
        if (!type_) return;
        if (type_.isrecord()) {
            if (ansi_) type_.recdef()->fromexternal(external_.data(), target_->getdataptr());
            return;
        }
        if (type_.isvariant()) return OV_VariantAssignTo(variant_, *target_);

        VARIANT raw = registers.as(type_.vartype());
        if (type_ == TypeId::Char) return target_->setchar(raw.uiVal);
        if (type_.isarray()) return storearray(raw.parray);
        if (ansi_ && type_.isstring()) {
            Bstr text;
            TypeId::String.move(&raw.bstrVal, text.address());
            return target_->setstrtake(std::move(text));
        }
        OV_VariantAssignTo(Variant::adopt(raw), *target_);
    }

private:
    void storearray(SAFEARRAY* array) {
        ArrayDesc destination = target_->getarray();
        const ArrayDesc returned(&array, type_);
        if (ansi_ && HasAnsiForm(type_)) return OV_ArrayFromExternal(returned, destination);
        OV_ArrayMove(destination, returned);
        OV_ArrayDestroy(returned);
    }

    TypeId type_;
    OV_Value* target_;
    bool ansi_;
    Variant variant_;
    std::vector<std::byte> external_;
};

} // namespace

bool OV_DeclareHandlerBlock::bind() {
    LibraryHandle library;
    if (!libname_.empty()) library.reset(LoadLibraryW(libname_.c_str()));
    if (!library && !libname_.empty()) library.reset(LoadLibraryW((libname_ + L".DLL").c_str()));
    if (!library) {
        OV_RaiseError(Error::DllNotLoaded);
        return false;
    }
    const EntryPoint found = FindEntry(library.get(), aliasname_.empty() ? getname() : aliasname_, getname());
    if (!found.address) {
        OV_RaiseError(Error::DllFunctionNotFound);
        return false;
    }
    hmodule_ = std::move(library);
    entry_ = found.address;
    ansi_ = found.ansi;
    return true;
}

bool OV_DeclareHandlerBlock::start(OV_CodeImp& unit) {
    const std::uint32_t base = OV_Context(unit).valuestack().count() - argcount();
    if (entry_ || bind()) call(unit);
    OV_Context(unit).valuestack().popto(base);
    return !OV_Context(unit).failed();
}

void OV_DeclareHandlerBlock::call(OV_CodeImp& unit) {
    ValueStack& stack = OV_Context(unit).valuestack();
    std::uint32_t position = stack.count() - argcount();
    const OV_BlockExtcall record(unit, *this, argcount());
    NativeCallFrame frame(argcount() + 1);

    DeclareResult result(gettype(), gettype() ? stack.at(position - 1) : nullptr, ansi_);
    result.addresultpointer(frame);
    DeclareArguments arguments(unit, frame, ansi_);
    for (const OV_Arg& parameter : signature_.args) {
        arguments.add(parameter, *stack.at(position++));
        if (OV_Context(unit).failed()) return;
    }

    const NativeResult registers = frame.callentry(reinterpret_cast<const void*>(entry_));
    OV_Context(unit).errorstate().lastdllerror = registers.lasterror;
    result.store(registers);
}
