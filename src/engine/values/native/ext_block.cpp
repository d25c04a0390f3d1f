#include "engine/types/native/ext_block.h"

#include "engine/core/dump_writer.h"
#include "engine/core/extcall.h"
#include "engine/links/com_link.h"
#include "engine/types/native/native_call.h"
#include "engine/types/vars/const_var.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/array_desc.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/record_ref.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"

namespace {

// The VARIANT into which a member writes its [retval].
class ReturnValue {
public:
    explicit ReturnValue(TypeId type) : vartype_(type.vartype()) {
        if (type.isrecord())
            value_ = OV_NewRecordVariant(type.recordinfo());
        else if (vartype_ != VT_VARIANT)
            value_.vt = vartype_;
    }

    void* address() {
        if (vartype_ == VT_VARIANT || vartype_ == VT_DECIMAL) return &value_;
        return vartype_ == VT_RECORD ? value_.pvRecord : &value_.llVal;
    }

    Variant take() {
        // A DECIMAL overlays the whole VARIANT.
        if (vartype_ == VT_DECIMAL) value_.vt = VT_DECIMAL;
        return std::move(value_);
    }

private:
    VARTYPE vartype_;
    Variant value_;
};

void AddArgument(OV_CodeImp& unit, NativeCallFrame& frame, const OV_Arg& parameter, OV_Value& argument) {
    const TypeId type = parameter.type;
    const bool word = type.isarray() || OV_FitsOneWord(type);
    if (word && (parameter.isbyval() ? type.isrecord() : !OV_IsByrefCompatible(argument, type, true)))
        return OV_RaiseError(Error::TypeMismatch);

    void* data = OV_NativeArgAddress(OV_NativeArgValue(unit, argument, type, parameter.isbyval()), type);
    if (OV_Context(unit).failed()) return;
    if (word && parameter.isbyval())
        frame.addarg(type.vartype(), data);
    else
        frame.addaddress(data);
}

// Replaces the ParamArray on top of the stack by references to its elements, and answers how many those are. The array
// moves to `owner`.
int SpreadParamArray(OV_CodeImp& unit, Variant& owner) {
    OV_Value& list = *OV_Context(unit).valuestack().top();
    if (list.gettypeid().element() != TypeId::Variant || list.dims() != 1) {
        OV_RaiseError(Error::TypeMismatch);
        return 0;
    }
    SAFEARRAY* array = list.getarray().array();
    if (list.istemparray() && !list.isstoragearray()) {
        list.releasetemp();
        owner.vt = VT_ARRAY | VT_VARIANT;
        owner.parray = array;
    }
    OV_Context(unit).valuestack().pop();
    const SafeArrayAccess<VARIANT> elements(array);
    for (VARIANT& element : elements) OV_PushVariantRef(unit, element);
    return static_cast<int>(elements.size());
}

} // namespace

// An early-bound call in progress, for crash dumps.
class OV_ExtBlock::Call final : public OV_Extcall {
public:
    Call(OV_CodeImp& unit, const OV_ExtBlock& block, IDispatch& object, std::uint32_t firstArgument)
        : OV_Extcall(unit), block_(block), object_(object), firstargument_(firstArgument) {}

    void dump(OV_DumpWriter& parent) const override {
        OV_DumpWriter section(parent, L"[EarlyBound]");
        block_.text(section.field(L"name"));
        section.field(L"this").appendpointer(&object_);
        section.field(L"*memberid_").appendnumber(block_.memberid_);
        section.field(L"*offset_").appendnumber(block_.offset_);
        section.field(L"*stacksize_").appendnumber(block_.stacksize());
        section.field(L"*vtbl").appendpointer(*reinterpret_cast<void**>(&object_));
        section.field(L"*entrypoint").appendpointer(NativeCallFrame::entryof(object_, block_.offset_));
        const ValueStack& stack = OV_Context(unit_).valuestack();
        const std::uint32_t above = stack.count() - firstargument_;
        block_.dumpargs(section, {stack.last(above), std::min<std::size_t>(above, block_.argcount())});
    }

private:
    const OV_ExtBlock& block_;
    IDispatch& object_;
    std::uint32_t firstargument_;
};

OV_ExtBlock::OV_ExtBlock(std::wstring_view name, InvokeKind kind, DISPID memberid, std::uint32_t offset, TypeId result)
    : SignatureBlock(AccessLevel::None, {std::wstring(name), {}, result}), invokekind_(kind), memberid_(memberid),
      offset_(offset), isdefault_(memberid == DISPID_VALUE || OV_SameName(name, L"_DefaultProperty_")) {
    if (isproperty()) part(kind) = this;
}

void OV_ExtBlock::addarg(OV_Arg parameter, const VARIANT* defaultValue) {
    if (defaultValue) {
        parameter.defaultvalue = MakeConstVar(defaults_, nullptr, nullptr, TypeId::fromvariant(*defaultValue),
                                              *defaultValue, VarScope::Private);
    }
    signature_.args.push_back(std::move(parameter));
}

OV_ExtBlock*& OV_ExtBlock::part(InvokeKind kind) {
    return kind == InvokeKind::PropertyLet ? letpart_ : kind == InvokeKind::PropertySet ? setpart_ : getpart_;
}

void OV_ExtBlock::linkpart(OV_ExtBlock& other) {
    if (other.invokekind_ != InvokeKind::Sub) part(other.invokekind_) = &other;
    if (invokekind_ != InvokeKind::Sub) other.part(invokekind_) = this;
}

OV_Block* OV_ExtBlock::accessor(InvokeKind kind) {
    return kind >= InvokeKind::PropertyGet ? part(kind) : OV_Block::accessor(kind);
}

std::uint32_t OV_ExtBlock::stacksize() const { return (1 + argcount() + (gettype() ? 1 : 0)) * sizeof(void*); }

void OV_ExtBlock::text(OV_WStrBuf& out) const {
    constexpr const wchar_t* kWords[] = {L"Sub ", L"Function ", L"Property Get ", L"Property Let ", L"Property Set "};
    out.append(kWords[static_cast<int>(invokekind_)]).append(getname());
    signaturetext(out);
}

bool OV_ExtBlock::start(OV_CodeImp& unit) {
    ValueStack& stack = OV_Context(unit).valuestack();
    const std::uint32_t objectIndex = stack.count() - listedargcount() - 1;
    OV_Value& receiver = *stack.at(objectIndex);
    // The call may well clear the variable that holds the object.
    if (const ComPtr<IDispatch> object = receiver.getdisp(); !object) {
        if (!OV_Context(unit).failed()) OV_RaiseError(Error::ObjectIsNothing);
    } else if (receiver.isagile()) {
        callearly(unit, *object, objectIndex);
    } else {
        calllate(unit);
    }
    stack.popto(isput() ? objectIndex - 1 : objectIndex);
    return !OV_Context(unit).failed();
}

// The assigned value becomes the last argument: of the parameter's type, and never a variable that the callee could
// change.
void OV_ExtBlock::pushassigned(OV_CodeImp& unit, OV_Value& assigned) const {
    if (argcount() == 0) return OV_RaiseError(Error::TypeMismatch);
    const OV_Arg& parameter = signature_.args.back();
    OV_Value* value = assigned.iscodeconstant() ? assigned.clone(unit) : assigned.makeref(unit);
    if (!parameter.type.compatible(value->gettypeid()) || (!parameter.isbyval() && value->isbyref()))
        OV_PushByValue(unit, parameter.type, parameter.isbyval());
}

void OV_ExtBlock::callearly(OV_CodeImp& unit, IDispatch& object, std::uint32_t objectIndex) const {
    ValueStack& stack = OV_Context(unit).valuestack();
    if (isput()) pushassigned(unit, *stack.at(objectIndex - 1));

    NativeCallFrame frame(stacksize() / sizeof(void*));
    frame.addaddress(&object);
    for (int i = 0; i < argcount() && !OV_Context(unit).failed(); ++i)
        AddArgument(unit, frame, signature_.args[i], *stack.at(objectIndex + 1 + i));
    if (OV_Context(unit).failed()) return;

    if (!gettype()) return void(invoke(unit, object, frame, objectIndex + 1));
    ReturnValue result(gettype());
    frame.addaddress(result.address());
    if (!OV_Context(unit).failed() && invoke(unit, object, frame, objectIndex + 1) && hasresult())
        OV_VariantAssignTo(result.take(), *stack.at(objectIndex - 1));
}

bool OV_ExtBlock::invoke(OV_CodeImp& unit, IDispatch& object, const NativeCallFrame& frame,
                         std::uint32_t firstArgument) const {
    const Call record(unit, *this, object, firstArgument);
    const HRESULT result = frame.call(object, offset_);
    if (FAILED(result)) OV_RaiseComError(&object, result);
    return SUCCEEDED(result);
}

void OV_ExtBlock::calllate(OV_CodeImp& unit) const {
    constexpr Access kAccesses[] = {Access::Call, Access::Read, Access::Read, Access::Let, Access::Set};
    int count = argcount();
    Variant paramArray;
    const std::uint32_t depth = OV_Context(unit).valuestack().count();
    const bool spread = listedargcount() > 0 && argisoptional(listedargcount() - 1) == ArgMode::ParamArray;
    if (spread) count += SpreadParamArray(unit, paramArray) - 1;
    if (!OV_Context(unit).failed())
        OV_DispCallStack(unit, memberid_, count, kAccesses[static_cast<int>(invokekind_)],
                         isput() ? CallLayout::ValueBelowObject : CallLayout::Plain);
    // The references go before the array that they point into.
    if (spread) OV_Context(unit).valuestack().popto(depth - 1);
}

void OV_ExtBlock::getdefault(OV_CodeImp& unit, IDispatch* object, bool inProcess, VARIANT& result) {
    if (!object) return OV_RaiseError(Error::ObjectIsNothing);
    if (argcount() > 0 || gettype().isrecord()) return OV_RaiseError(Error::TypeMismatch);
    if (!inProcess) return OV_GetDefaultValue(unit, object, result);

    ReturnValue value(gettype());
    NativeCallFrame frame(2);
    frame.addaddress(object);
    frame.addaddress(value.address());
    if (invoke(unit, *object, frame, OV_Context(unit).valuestack().count())) OV_VariantReplace(result, value.take());
}

void OV_ExtBlock::letdefault(OV_CodeImp& unit, IDispatch** slot, bool inProcess, const VARIANT& source) {
    Variant value = OV_VariantCopyInd(source);
    OV_VariantDefaultValue(value);
    if (OV_Context(unit).failed()) return;
    const ComPtr<IDispatch> object = *slot;
    if (!object) return OV_RaiseError(Error::ObjectIsNothing);
    if (argcount() != 1) return OV_RaiseError(Error::TypeMismatch);

    const OV_Arg& parameter = signature_.args.front();
    const VARTYPE vartype = parameter.type.vartype();
    if (vartype != VT_VARIANT && value.vt != vartype) OV_VariantChangeTypeOrRaise(value, vartype);
    if (OV_Context(unit).failed()) return;
    if (!inProcess) {
        OV_LetDefaultValue(unit, slot, OV_PushVariantRef(unit, value));
        return OV_Context(unit).valuestack().pop();
    }

    NativeCallFrame frame(2);
    frame.addaddress(object.get());
    if (vartype == VT_VARIANT)
        frame.addaddress(&value);
    else if (parameter.isbyval() && (parameter.type.isarray() || OV_FitsOneWord(parameter.type)))
        frame.addarg(vartype, OV_VariantDataPtr(value));
    else
        frame.addaddress(OV_VariantDataPtr(value));
    invoke(unit, *object, frame, OV_Context(unit).valuestack().count());
}
