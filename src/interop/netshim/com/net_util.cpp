/*
 * Implements the helper object through which the engine makes boxes, casts and calls values, looks
 * up types and assemblies, and manages delegates and events. Types arrive as LONG codes, which are
 * turned into a TypeId and looked up as a NetClass. Most methods run inside Answer or Guard, so a
 * Throw in their bodies becomes a failure with error information; those with an `exception`
 * parameter hand the exception out as a box. The helper's state is the attached callback, the
 * cookies it shares with its NetType objects, and the event handlers.
 */
#include "interop/netshim/com/net_util.h"

#include "interop/netshim/com/box.h"
#include "interop/netshim/com/events.h"
#include "interop/netshim/com/member_request.h"
#include "interop/netshim/com/net_context.h"
#include "interop/netshim/com/net_type.h"
#include "interop/netshim/format/format.h"
#include "interop/netshim/members/member.h"
#include "interop/netshim/values/delegates.h"
#include "interop/netshim/values/texts.h"

namespace {

enum CastOperation : short { OV_CAST_CTYPE, OV_CAST_DIRECT, OV_CAST_TRY };

// Stands in place of a type code in the answer of NetTypeResolve.
constexpr LONG kTypeNotFound = -1;

// The cast keeps the bits, so a code with its top bit set, negative as a LONG, survives the trip.
TypeId AsTypeId(LONG code) { return TypeId(static_cast<std::uint32_t>(code)); }

// For callers that can't go on without a type: an unknown code throws, where FindClass would give
// null.
const NetClass& RequireClass(LONG code) {
    const NetClass* type = FindClass(AsTypeId(code));
    if (!type) Throw(Error::InvalidTypeName);
    return *type;
}

// Without version, culture and key.
std::wstring_view SimpleName(BSTR assembly) {
    // `A, Version=1` gives `A`. Without a comma the whole text is used.
    return Trim(BstrView(assembly).substr(0, BstrView(assembly).find(L',')));
}

// It never returns, so a lambda that ends in it needs no return statement.
[[noreturn]] void RefuseAssembly(BSTR name) {
    Throw(ClassId::FileNotFoundException,
          L"The assembly '" + std::wstring(BstrView(name)) + L"' can't be used without a .NET runtime.");
}

class NetUtil final : public ShimObject<_NetUtil> {
public:
    STDMETHODIMP get_Version(BSTR* result) override {
        return Answer(result, [] { return kStandInVersion; });
    }
    STDMETHODIMP CompatibilityCheck(BSTR, VARIANT_BOOL* result) override {
        return Answer(result, [] { return true; });
    }
    STDMETHODIMP AttachCallback(ComCallback* callback) override {
        // newDelegate passes on the callback held at that moment, so a later one is not handed to
        // delegates made before.
        return Guard([&] { callback_ = callback; });
    }
    // There is no garbage to collect: a value goes with its last box.
    STDMETHODIMP Cleanup() override { return S_OK; }

    // Values

    STDMETHODIMP CreateBox(_Box** result) override {
        return Answer(result, [] { return NewBox({}); });
    }

    // A failed TryCast gives no box at all.
    STDMETHODIMP BoxCast(_Box* box, short operation, LONG code, _Box** result) override {
        return Answer(result, [&]() -> ComPtr<_Box> {
            const NetValue value = Unbox(box);
            // A value that already has the type comes back in the same box, not in a copy,
            // whatever the operation.
            if (IsInstance(value, AsTypeId(code))) return box;
            if (operation == OV_CAST_TRY) return nullptr;
            // DirectCast refuses to convert a value, but lets Nothing through to Convert, as CType
            // does.
            if (operation == OV_CAST_DIRECT && !value.isNothing()) Throw(Error::TypeMismatch);
            return NewBox(Convert(value, AsTypeId(code)));
        });
    }

    STDMETHODIMP BoxIsAVT(_Box* box, LONG code, VARIANT_BOOL* result) override {
        return Answer(result, [&] { return IsInstance(Unbox(box), AsTypeId(code)); });
    }

    STDMETHODIMP BoxInvokeMember(_Box* box, LONG code, BSTR name, short invokeKind, SAFEARRAY** arguments,
                                 SAFEARRAY* names, _Box** exception, _Box** result) override {
        // The same path as NetType::InvokeMember, with the declared type taken from the code.
        return MemberRequest{box, AsTypeId(code), name, invokeKind, arguments, names}.perform(exception, result);
    }

    STDMETHODIMP BoxFormat(_Box* box, BSTR style, BSTR* result) override {
        return Answer(result, [&] { return FormatWithStyle(Unbox(box), BstrView(style)); });
    }

    // The elements of an array in the slot are kept.
    STDMETHODIMP RedimArray(_Box** slot, LONG code, SAFEARRAY* lengths, _Box** exception) override {
        // The slot is read before it is written, so it has to be checked here; GuardCall is not
        // given it.
        if (!slot) return E_POINTER;
        return GuardCall(exception, [&] {
            const SafeArrayAccess<LONG> shape(lengths);
            // `old` keeps the array alive while its box is replaced. The code matters only when
            // the slot holds no array yet: an existing one is resized without a look at it, so
            // even an unknown code passes then.
            const NetValue old = Unbox(*slot);
            const auto* array = old.object<NetArray>();
            ReplaceBox(slot, array ? array->resized(shape.span()) : NetArray::create(RequireClass(code), shape.span()));
        });
    }

    // Exceptions

    STDMETHODIMP CreateCOMException(LONG number, BSTR source, BSTR message, BSTR helpFile, LONG context,
                                    _Box** result) override {
        return Answer(result, [&] {
            const NetValue exception = ExceptionForError(number, BstrView(message));
            // The details are set through the object inside `exception`, so the box made below
            // contains them.
            NetException& details = *exception.object<NetException>();
            details.source = BstrView(source);
            details.helpFile = BstrView(helpFile);
            details.helpContext = context;
            return NewBox(exception);
        });
    }

    STDMETHODIMP RaiseError(_Box* exception) override {
        // A box without content is reported as Nothing. The HRESULT of ReportThrown is itself the
        // answer, which is why Guard is absent.
        const NetValue* value = Box::contentOf(exception);
        return ReportThrown(value ? *value : NetValue());
    }

    // Types

    STDMETHODIMP CreateNetContext(_NetContext* parent, _NetContext** result) override {
        // The cast is not checked at run time: a parent must be a NetContext or null. The same
        // holds for the context in NetTypeResolve.
        return Answer(result, [&] { return MakeComObjectOrThrow<NetContext>(static_cast<NetContext*>(parent)); });
    }

    STDMETHODIMP NetTypeResolve(_NetContext* context, BSTR name, _NetType** slot, LONG* result) override {
        // Answer checks `result` alone, and this method has a second output.
        if (!slot) return E_POINTER;
        return Answer(result, [&] {
            const NetClass* type =
                ResolveType(BstrView(name), NetContext::importsOf(static_cast<NetContext*>(context)));
            ComPtr<_NetType> found = type ? MakeComObjectOrThrow<NetType>(*type, cookies_) : nullptr;
            // The new type goes into the slot, and the old one is adopted by a temporary that
            // releases it. The slot must therefore hold null or an owned reference on entry. An
            // unknown name leaves null there, and an exception before this line leaves the old
            // type.
            ComPtr<_NetType>::adopt(std::exchange(*slot, found.detach()));
            return type ? static_cast<LONG>(type->code.bits()) : kTypeNotFound;
        });
    }

    STDMETHODIMP CookieFromVT(LONG code, LONGLONG* result) override {
        // A known type that was never connected gets an entry with 0, and 0 is the answer.
        return Answer(result, [&] { return (*cookies_)[RequireClass(code).id]; });
    }

    STDMETHODIMP NetTypeFromVT(LONG code, _Box** result) override {
        return Answer(result, [&] { return NewBox(TypeValue(RequireClass(code))); });
    }

    STDMETHODIMP NetTypeName(LONG code, BSTR* result) override {
        // The full name, a comma and the assembly, a form that ResolveType accepts since it cuts
        // at the comma.
        return Answer(result,
                      [&] { return std::wstring(RequireClass(code).fullName).append(L", ").append(kCoreAssembly); });
    }

    STDMETHODIMP NetTypeIsAVT(_NetType* type, LONG code, VARIANT_BOOL* result) override {
        if (!type) return E_POINTER;
        return Answer(result, [&] {
            LONG own = 0;
            // The type's own code is asked for through the interface, and a failure of that call
            // is thrown on. An unknown `code` merely answers false, while an unknown code of its
            // own throws.
            Check(type->get_VT(&own));
            const NetClass* other = FindClass(AsTypeId(code));
            return other && RequireClass(own).derivesFrom(other->id);
        });
    }

    STDMETHODIMP Validate(LONG code, BSTR name, short, SAFEARRAY*, SAFEARRAY*, LONG* result) override {
        // An unknown code gives a null class, for which ValidateMember answers with an empty
        // TypeId instead of throwing.
        return Answer(result, [&] { return ValidateMember(FindClass(AsTypeId(code)), name).bits(); });
    }

    // Assemblies: there is one, in one version.

    STDMETHODIMP GAC(BSTR filter, BSTR* result) override {
        return Answer(result, [&] {
            // An empty filter lists the assembly too. Any other name gives an empty text, not a
            // failure.
            const bool listed = SimpleName(filter).empty() || SameName(SimpleName(filter), kCoreAssembly);
            return listed ? std::wstring(kCoreAssembly) + L"\r\n" : L"";
        });
    }

    STDMETHODIMP LoadAssembly(BSTR name, IDispatch** result) override {
        return Answer(result, [&] {
            // Version, culture and key in the request are ignored: the simple name decides.
            if (!SameName(SimpleName(name), kCoreAssembly)) RefuseAssembly(name);
            return CoreAssembly();
        });
    }

    STDMETHODIMP LoadAssemblyFile(BSTR path, IDispatch** result) override {
        // Every path is refused. The return type is spelled out because the body has no return to
        // deduce it from, and Answer needs a result type.
        return Answer(result, [&]() -> ComPtr<IDispatch> { RefuseAssembly(path); });
    }

    STDMETHODIMP GetAssemblyName(BSTR path, BSTR* result) override {
        return Answer(result, [&]() -> Bstr { RefuseAssembly(path); });
    }

    STDMETHODIMP ReferenceMatch(BSTR first, BSTR second, VARIANT_BOOL* result) override {
        // `A, Version=1` and `A, Version=2` match.
        return Answer(result, [&] { return SameName(SimpleName(first), SimpleName(second)); });
    }

    STDMETHODIMP ReferenceBetter(BSTR, BSTR, VARIANT_BOOL* result) override {
        return Answer(result, [] { return false; });
    }

    // Delegates and events

    STDMETHODIMP ManageNetDelegates(_Box** record, LONG code, LONGLONG procedure, _Box** result) override {
        return Answer(result, [&] { return newDelegate(record, RequireClass(code), procedure); });
    }

    STDMETHODIMP ManageNetDelegates2(_Box** record, _Box*, BSTR, LONGLONG procedure, _Box** result) override {
        // Without a type code the delegate gets the general Delegate class. The box and the name
        // are not used.
        return Answer(result, [&] { return newDelegate(record, ClassOf(ClassId::Delegate), procedure); });
    }

    STDMETHODIMP ReleaseNetDelegates(_Box* record) override {
        return Guard([&] {
            const NetValue made = Unbox(record);
            // A box that holds no record is passed over, so releasing before any delegate was made
            // does nothing.
            if (auto* delegates = made.object<DelegateRecord>()) delegates->release();
        });
    }

    STDMETHODIMP AddRemoveHandler(_Box* source, BSTR event, _Box* handler, VARIANT_BOOL add) override {
        return Guard([&] {
            // Adding and removing both convert the handler first, so that both work with a
            // delegate. Nothing as a handler is ignored in either case.
            const NetValue delegate = Convert(Unbox(handler), ClassOf(ClassId::Delegate));
            if (delegate.isNothing()) return;
            if (add)
                handlers_->add(Unbox(source), BstrView(event), delegate);
            else
                handlers_->remove(Unbox(source), BstrView(event), delegate);
        });
    }

private:
    // The first call puts a DelegateRecord into the caller's box, and later calls with that box
    // add to the same record. That lets ReleaseNetDelegates release them together. Anything else
    // found in the box is replaced.
    ComPtr<_Box> newDelegate(_Box** record, const NetClass& type, LONGLONG procedure) const {
        if (!record || !procedure) Throw(ClassId::ArgumentNullException);
        if (!Unbox(*record).object<DelegateRecord>())
            ReplaceBox(record, {ClassId::Object, std::make_shared<DelegateRecord>()});
        // Holds on to the record while the delegate is made from it.
        const NetValue made = Unbox(*record);
        // `procedure` is an IDispatch pointer carried as a 64-bit integer.
        return NewBox(
            made.object<DelegateRecord>()->newDelegate(type, reinterpret_cast<IDispatch*>(procedure), callback_.get()));
    }

    ComPtr<ComCallback> callback_;
    // Handed to each NetType made here. Another helper has a map of its own, so cookies do not
    // cross between them.
    std::shared_ptr<TypeCookies> cookies_ = std::make_shared<TypeCookies>();
    // Held by shared_ptr because EventHandlers derives from enable_shared_from_this, which works
    // only for an object owned that way.
    std::shared_ptr<EventHandlers> handlers_ = std::make_shared<EventHandlers>();
};

} // namespace

ComPtr<_NetUtil> NewNetUtil() { return MakeComObjectOrThrow<NetUtil>(); }
