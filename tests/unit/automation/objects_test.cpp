/*
 * Checks objects described by a text definition: parsing it to method tables, calling members
 * through IDispatch, and the errors, factories, bindings and enumerators built around that. A
 * definition gives a type, a PlainObject joins that type to a list of functions in slot order, and
 * calls then reach them with arguments converted to the declared types. Members work on the
 * object's text or run its action, which lets a test act in the middle of a call. Argument lists
 * are released by a call whether it succeeds or fails, unless they are busy in an outer one.
 */
#include "automation/objects/method_definition.h"
#include "automation/support/ansi_text.h"
#include "base/com_object.h"
#include "base/excep_info.h"
#include "base/safe_array.h"
#include "support/agreeable_object.h"
#include "support/plain_object.h"

namespace {

using AutomationObjects = QuietTest;

// Values go in the order of rgvarg, last argument first: Arguments(L"x", 123) calls Join with 123
// as a$ and x as b$.
std::vector<Variant> Arguments(auto... values) { return {Variant(values)...}; }

TEST_F(AutomationObjects, DefinitionLinesBecomeTableEntries) {
    // The text mixes the forms the parser must take: both kinds of line end and the bar as
    // separators, comments that end at any of them, decimal and hexadecimal ids, parameters with
    // and without brackets, and a last line without an end.
    const auto type =
        ComPtr<ITypeInfo>::adopt(OA_CreateTypeW(L"; comment\r\n=T|Parent* = Value*|Tag? = V?\n7:Move x&, y& ; "
                                                L"comment|0x7FFFFFFF:Add(byref n as long) As Integer|"
                                                L"_NewEnum As Unknown|evaluate As Variant|Window&="));
    ASSERT_TRUE(type);
    // The flags are 1 for a method, 2 for get, 4 for put and 8 for putref. A property with a value
    // takes two slots, get before put: Parent has 0 and 1, Tag 2 and 3, so Move follows at 4. An
    // object property is set by reference alone (8), a Variant one either way (4 + 8 = 12).
    // _NewEnum and Evaluate receive their standard ids -4 and -5.
    const struct {
        DISPID id;
        WORD flags;
        UINT slot, parameters;
        VARTYPE result;
    } entries[] = {{OA_NameToDispID(L"Parent"), 2, 0, 0, VT_DISPATCH},
                   {OA_NameToDispID(L"PARENT"), 8, 1, 1, VT_EMPTY},
                   {OA_NameToDispID(L"Tag"), 12, 3, 1, VT_EMPTY},
                   {7, 1, 4, 2, VT_EMPTY},
                   {0x7FFFFFFF, 1, 5, 1, VT_I2},
                   {-4, 1, 6, 0, VT_UNKNOWN},
                   {-5, 1, 7, 0, VT_VARIANT},
                   {OA_NameToDispID(L"Window"), 2, 8, 0, VT_I4}};
    for (const auto& entry : entries) {
        const METHODDATA* method = OA_GetMethodData(type.get(), entry.id, entry.flags);
        ASSERT_TRUE(method) << entry.slot;
        EXPECT_EQ(std::tie(method->wFlags, method->iMeth, method->cArgs, method->vtReturn),
                  std::tie(entry.flags, entry.slot, entry.parameters, entry.result));
    }
    EXPECT_EQ(OA_GetMethodData(type.get(), 0x7FFFFFFF, DISPATCH_METHOD)->ppdata[0].vt, VT_BYREF | VT_I4);
    // Window has no value after an equals sign and is therefore read-only.
    EXPECT_FALSE(OA_GetMethodData(type.get(), OA_NameToDispID(L"Window"), DISPATCH_PROPERTYPUT));
    // MEMBERID_NIL asks for the name of the type itself, which the =T line gave.
    EXPECT_EQ(Bstr::adopt(OA_GetDispatchNameW(type.get(), MEMBERID_NIL)).str(), L"T");

    const auto property = ComPtr<ITypeInfo>::adopt(OA_CreateTypeW(L"Name$ = NewName$\r\n"));
    ASSERT_TRUE(property);
    const DISPID name = OA_NameToDispID(L"Name");
    const METHODDATA* get = OA_GetMethodData(property.get(), name, DISPATCH_PROPERTYGET);
    const METHODDATA* put = OA_GetMethodData(property.get(), name, DISPATCH_PROPERTYPUT);
    ASSERT_TRUE(get && put);
    EXPECT_EQ(std::tie(get->iMeth, get->cArgs, get->vtReturn), std::make_tuple(0u, 0u, VARTYPE{VT_BSTR}));
    EXPECT_EQ(std::tie(put->iMeth, put->cArgs), std::make_tuple(1u, 1u));
    // The put's parameter is named after the text behind the equals sign.
    EXPECT_STREQ(put->ppdata[0].szName, L"NewName");
    EXPECT_EQ(put->ppdata[0].vt, VT_BSTR);
}

TEST_F(AutomationObjects, FaultyDefinitionsGiveNoType) {
    // The messages repeat the line with <here> at the place where parsing stopped. Some rows give
    // just the tail of a message. In the first, 7 and 0x7 are the same id, and the earlier owner
    // Foo is named at the end.
    const std::pair<const char*, std::wstring> cases[] = {
        {"7:Foo|0x7:Bar|", L"0x7:Bar<here>\n\nSame dispatch id used twice.Foo"},
        {"7 Foo|", L"7 Foo<here>\n\nExpecting':'"},
        {"Foo(x&|", L"\n\nExpecting')'"},
        {"Foo(x& y&) As Long|", L"Foo(x& y<here>&) As Long\n\nExpecting','"},
        {"Move(x&, y&)|", L"'Object', 'Unknown' or 'Variant'"},
        {"Move x|", L"'+', '?' or As type"},
        {"Move x& As Long|", L"\n\nUnexpected text"},
        {"7:|", L"\n\nExpecting an identifier"},
        {"0x123456789:A|", L"\n\nNumber is too big"},
        {"4294967290:A|", L"\n\nNumber is too big"},
        {"Name$ = N&|", L"\n\nProperty put and get types must be the same."},
        {"Assign(ByRef s$) As Long|", L"\n\nAscii interface can't handle ByRef String param."},
    };
    for (const auto& [text, ending] : cases) {
        EXPECT_FALSE(OA_CreateTypeA(text)) << text;
        // The creating function tells no more than that there is no type, so the text is parsed
        // again to get the message.
        EXPECT_TRUE(ParseTypeDefinition(Widened(text).view(), true).error.ends_with(ending)) << text;
    }
}

TEST_F(AutomationObjects, MembersOfAPlainObjectAreCalled) {
    // The functions must stand in the order of the slots and match the declared types. Name takes
    // two, get and then put, so five members need six functions. A Variant result is written
    // through a pointer that comes before the parameters.
    PlainObject object(
        OA_CreateTypeW(L"=T|Count&|Name$ = N$|Item(i&) As Variant|Mix#(a!, b%, c#, d?, ByRef e&)|Clear|"),
        [](PlainObject*) -> LONG { return 42; }, [](PlainObject* self) { return Bstr(self->text).detach(); },
        [](PlainObject* self, BSTR name) { self->text = name; },
        [](PlainObject*, VARIANT* result, LONG index) { *result = Variant(std::to_wstring(index * 2)).detach(); },
        [](PlainObject*, float a, short b, double c, VARIANT d, LONG* e) { return a + b + c + d.lVal + (*e)++; },
        [](PlainObject* self) { self->text.clear(); });
    // Without an id in the definition, the id is computed from the name, regardless of case. The
    // number is written out because callers may hold on to it.
    EXPECT_EQ(object.id(L"count"), 0x0416DD94);
    // Item becomes 0, the id of the default member, and an unknown name gives -1, DISPID_UNKNOWN.
    EXPECT_EQ(object.id(L"Item"), 0);
    EXPECT_EQ(object.id(L"Other"), -1);
    EXPECT_EQ(OA_InvokeI4(object.dispatch(), 0x0416DD94, nullptr, nullptr), 42);

    OaArgList list;
    OA_ArgStart(1, &list);
    OA_ArgAddStringA(&list, "12");
    EXPECT_TRUE(OA_InvokePut(object.dispatch(), object.id(L"Name"), &list, nullptr));
    EXPECT_EQ(OA_InvokeI4(object.dispatch(), object.id(L"Name"), nullptr, nullptr), 12);

    Variant result;
    // The text 21 is converted to the declared Long, doubled, and returned as text.
    auto arguments = Arguments(L"21");
    EXPECT_EQ(object.invoke(L"Item", arguments, result.put()), S_OK);
    ASSERT_EQ(result.vt, VT_BSTR);
    EXPECT_STREQ(result.bstrVal, L"42");

    // A short on purpose: the member wants a reference to a Long, so the caller's variant must
    // itself be converted before its address can be passed.
    Variant counter(short{4000});
    OA_ArgStart(5, &list);
    OA_ArgAddR8(&list, 0.5);
    OA_ArgAddI4(&list, 1);
    OA_ArgAddI2(&list, 20);
    OA_ArgAddI4(&list, 300);
    OA_ArgAddVariantRef(&list, &counter);
    // The arguments also arrive in other types than a!, b% and c# declare. The sum is 0.5 + 1 + 20
    // + 300 + 4000, since e is read before it is raised; the 4001 then shows in counter, now as a
    // Long.
    EXPECT_EQ(OA_InvokeR8(object.dispatch(), object.id(L"Mix"), &list, nullptr), 4321.5);
    EXPECT_EQ(std::pair(counter.vt, counter.lVal), (std::pair<VARTYPE, LONG>(VT_I4, 4001)));

    arguments = Arguments(1, 2);
    EXPECT_EQ(object.invoke(L"Item", arguments, result.put()), DISP_E_BADPARAMCOUNT);
    arguments = Arguments(1);
    DISPID named = 1;
    // One argument that is also named, which is refused for a method even though the count is
    // right.
    DISPPARAMS byName{arguments.data(), &named, 1, 1};
    EXPECT_EQ(object.dispatch()->Invoke(0, IID_NULL, 0, DISPATCH_METHOD, &byName, result.put(), nullptr, nullptr),
              DISP_E_NONAMEDARGS);
    DISPPARAMS none{};
    EXPECT_EQ(object.dispatch()->Invoke(12345, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    arguments.clear();
    // Clear returns nothing, so asking it for a result is an error. It is found before the member
    // runs, as the text is still there afterwards.
    EXPECT_EQ(object.invoke(L"Clear", arguments, result.put()), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(object.text, L"12");

    // The data is found for a dispatch made from a definition, but neither through a binding
    // around it nor for a foreign object; both give null.
    EXPECT_EQ(OA_GetDispatchData(object.dispatch()), &object);
    EXPECT_FALSE(OA_GetDispatchData(ComPtr<IDispatch>::adopt(OA_BindDispatch(object.dispatch(), object.type())).get()));
    EXPECT_FALSE(OA_GetDispatchData(MakeComObject<AgreeableObject>().get()));
}

TEST_F(AutomationObjects, ADispatchAndAFactoryAnswerOnlyForWhatTheyAre) {
    PlainObject object(OA_CreateTypeW(L"1:Count&|"), [](PlainObject*) -> LONG { return 5; });
    IDispatch* dispatch = object.dispatch();
    ComPtr<IUnknown> asked;
    EXPECT_EQ(dispatch->QueryInterface(IID_IUnknown, asked.putVoid()), S_OK);
    EXPECT_EQ(dispatch->QueryInterface(IID_IDispatch, asked.putVoid()), S_OK);
    EXPECT_EQ(dispatch->QueryInterface(IID_IEnumVARIANT, asked.putVoid()), E_NOINTERFACE);
    // The refused query leaves nothing of the two earlier answers behind.
    EXPECT_FALSE(asked);
    ComPtr<ITypeInfo> type;
    EXPECT_EQ(dispatch->GetTypeInfo(1, 0, type.put()), DISP_E_BADINDEX);
    Bstr name(L"Count");
    LPOLESTR names[] = {name.get()};
    DISPID id = 0;
    // The interface id is a reserved parameter in both calls and has to be IID_NULL.
    EXPECT_EQ(dispatch->GetIDsOfNames(IID_IDispatch, names, 1, 0, &id), DISP_E_UNKNOWNINTERFACE);
    DISPPARAMS none{};
    EXPECT_EQ(dispatch->Invoke(1, IID_IDispatch, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
              DISP_E_UNKNOWNINTERFACE);

    // Static, because the callback below must convert to a plain function pointer and so can't
    // capture. It is cleared in case the test is run more than once in a process.
    static std::vector<short> changes;
    changes.clear();
    // Counts the attempts through the data pointer and makes nothing, which stands for a class
    // that can't give an object.
    const auto create = [](ITypeInfo*, void* made) -> IDispatch* {
        ++*static_cast<int*>(made);
        return nullptr;
    };
    int made = 0;
    const auto factory = ComPtr<IClassFactory>::adopt(
        OA_CreateClass(object.type(), create, [](short change, void*) { changes.push_back(change); }, &made));
    EXPECT_EQ(factory->CreateInstance(dispatch, IID_IDispatch, asked.putVoid()), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(made, 0) << "An aggregate is refused before anything is made.";
    // The code is the same as for an aggregate, but here the create function was asked first, as
    // the count shows.
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, asked.putVoid()), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(OA_CreateInstance(factory.get()));
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    // Locking and unlocking the server reach the callback as +1 and -1.
    EXPECT_EQ(changes, (std::vector<short>{1, -1}));
}

TEST_F(AutomationObjects, AnsiMembersGetAndGiveBytesAndLeaveTheArgumentsAlone) {
    // A type made by the ANSI function passes strings as char pointers and expects a byte string
    // back, which the caller sees as ordinary wide text.
    PlainObject object(OA_CreateTypeA("Join$(a$, b$)|"), [](PlainObject*, const char* a, const char* b) {
        return OA_SysAllocStringA((std::string(a) + b).c_str());
    });
    auto arguments = Arguments(L"x", 123);
    Variant result;
    ASSERT_EQ(object.invoke(L"Join", arguments, result.put()), S_OK);
    EXPECT_STREQ(result.bstrVal, L"123x");
    // Conversions are made on copies: the number passed for a$ is still a number after the call.
    EXPECT_STREQ(arguments[0].bstrVal, L"x");
    EXPECT_EQ(std::pair(arguments[1].vt, arguments[1].lVal), (std::pair<VARTYPE, LONG>(VT_I4, 123)));

    // Null has no string form. The position reported is that in rgvarg, where index 1 is the first
    // parameter.
    arguments[1] = Variant::null();
    UINT bad = 0;
    EXPECT_EQ(object.invoke(L"Join", arguments, result.put(), &bad), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(bad, 1u);
}

TEST_F(AutomationObjects, TheFirstErrorOfACallReachesItsOwnCallerOnly) {
    const auto run = [](PlainObject* self) { self->action(); };
    PlainObject outer(OA_CreateTypeW(L"1:Run|"), run);
    PlainObject inner(OA_CreateTypeW(L"1:Run|"), run);
    // Two errors in one call: the second must not replace the first.
    inner.action = [] {
        OA_RaiseErrorA(1000, "source", "first", nullptr, 7);
        OA_RaiseErrorW(2000, L"", L"second", L"", 0);
    };
    ExcepInfo innerError;
    outer.action = [&] { EXPECT_FALSE(OA_Invoke(inner.dispatch(), 1, nullptr, innerError.put())); };
    // The outer call still succeeds, as the error was delivered to the inner call that raised it.
    EXPECT_TRUE(OA_Invoke(outer.dispatch(), 1, nullptr, nullptr));
    EXPECT_EQ(innerError.wCode, 1000);
    // A small number goes to wCode and leaves scode 0; a failure HRESULT, as below, goes to scode
    // and leaves wCode 0.
    EXPECT_EQ(innerError.scode, 0);
    EXPECT_STREQ(innerError.bstrDescription, L"first");
    EXPECT_STREQ(innerError.bstrHelpFile, L"");

    ExcepInfo error;
    OA_PreInvokeError(error.put());
    OA_RaiseError2W(static_cast<LONG>(0x80040200), nullptr, L"text", nullptr, 0);
    // The member itself reported success, but an error raised in between turns that into an
    // exception.
    EXPECT_EQ(OA_PostInvokeError(S_OK), DISP_E_EXCEPTION);
    EXPECT_EQ(error.wCode, 0);
    EXPECT_EQ(error.scode, static_cast<SCODE>(0x80040200));

    OA_PreInvokeError(error.put());
    OA_RaiseErrorW(5, nullptr, L"text", nullptr, 0);
    // A call that already failed keeps its own code, and the raised error is dropped instead of
    // being filled in.
    EXPECT_EQ(OA_PostInvokeError(E_FAIL), E_FAIL);
    EXPECT_FALSE(error.wCode || error.bstrDescription);
    // With nothing raised since, the code passes through unchanged.
    EXPECT_EQ(OA_PostInvokeError(S_OK), S_OK);
}

TEST_F(AutomationObjects, AnOverflowedListFailsTheCallAndIsReleased) {
    PlainObject object(OA_CreateTypeW(L"1:Two a&, b&|"), [](PlainObject* self, LONG, LONG) { self->text = L"called"; });
    OaArgList list;
    OA_ArgStart(2, &list);
    // One more than the list was started for. The third is not stored, and 1 stays at index 1, as
    // a list of two is filled from the back.
    for (LONG value : {1, 2, 3}) OA_ArgAddI4(&list, value);
    EXPECT_EQ(list.args[1].lVal, 1);
    // The call fails as a whole; the member is not run with the two values that did fit.
    EXPECT_FALSE(OA_Invoke(object.dispatch(), 1, &list, nullptr));
    EXPECT_EQ(object.text, L"");
    EXPECT_FALSE(list.busy || list.count || list.args);
}

TEST_F(AutomationObjects, AListSurvivesBeingUsedAgainDuringItsCall) {
    PlainObject object(OA_CreateTypeW(L"1:Take s$|"), [](PlainObject* self, BSTR text) {
        // The action comes before the text is read, so a list released by the inner calls would
        // show in what is appended.
        self->action();
        self->text += text;
    });
    OaArgList list;
    object.action = [&] {
        // The list is in use by the outer call. Both attempts must fail without releasing it, the
        // one without an object included.
        EXPECT_FALSE(OA_Invoke(object.dispatch(), 1, &list, nullptr));
        EXPECT_FALSE(OA_Invoke(nullptr, 1, &list, nullptr));
        EXPECT_TRUE(list.busy == 1 && list.count == 1 && list.args);
    };
    OA_ArgStart(1, &list);
    OA_ArgAddStringW(&list, L"kept");
    EXPECT_TRUE(OA_Invoke(object.dispatch(), 1, &list, nullptr));
    EXPECT_EQ(object.text, L"kept");
}

TEST_F(AutomationObjects, ABoundObjectLoadsItsTypeWhenAsked) {
    const long locks = LiveComObject::count();
    PlainObject object(OA_CreateTypeW(L"1:Count&|"), [](PlainObject*) -> LONG { return 3; });
    EXPECT_EQ(LiveComObject::count(), locks) << "A host's own objects take no module lock.";
    const auto bind = [&](const char* iid) {
        return ComPtr<IDispatch>::adopt(OA_BindMFC(ComPtr(object.dispatch()).detach(), iid, nullptr, nullptr));
    };
    const auto known = bind("{B20ABCC0-3858-11D6-8F7F-0000861EF01D}");
    ComPtr<ITypeInfo> type;
    // The type is looked up by its interface id at this point and not when the object is bound.
    EXPECT_EQ(known->GetTypeInfo(0, 0, type.put()), S_OK);
    EXPECT_EQ(Bstr::adopt(OA_GetDispatchNameW(type.get(), MEMBERID_NIL)).str(), L"OpenMode");
    // Calls go on to the bound object with its own ids, whatever the loaded type says.
    EXPECT_EQ(OA_InvokeI4(known.get(), 1, nullptr, nullptr), 3);
    // Binding to an unknown id still gives an object; the failure comes when its type is asked
    // for.
    EXPECT_EQ(bind("{00000000-0000-0000-0000-000000000001}")->GetTypeInfo(0, 0, type.put()), E_FAIL);
}

TEST_F(AutomationObjects, ADefinedTypeBindsANameToTheEntryOfItsKind) {
    const auto type = ComPtr<ITypeInfo>::adopt(OA_CreateTypeW(L"2:Count&|3:Caption$ = C$|"));
    const auto binder = ComPtr<ITypeComp>::adopt(OA_GetComp(type.get()));
    ComPtr<ITypeInfo> owner;
    DESCKIND kind;
    BINDPTR binding;
    // Caption has two entries with the id 3, and the flag chooses between them. The name is
    // matched regardless of case.
    ASSERT_EQ(binder->Bind(Bstr(L"CAPTION").get(), 0, INVOKE_PROPERTYPUT, owner.put(), &kind, &binding), S_OK);
    ASSERT_EQ(kind, DESCKIND_FUNCDESC);
    EXPECT_EQ(owner, type);
    EXPECT_EQ(std::pair(binding.lpfuncdesc->memid, binding.lpfuncdesc->invkind), std::pair(3L, INVOKE_PROPERTYPUT));
    // A FUNCDESC has to go back to the type info that gave it.
    owner->ReleaseFuncDesc(binding.lpfuncdesc);

    // The name exists but has no put. For a binder that is success with nothing found, not an
    // error.
    EXPECT_EQ(binder->Bind(Bstr(L"Count").get(), 0, INVOKE_PROPERTYPUT, owner.put(), &kind, &binding), S_OK);
    EXPECT_TRUE(kind == DESCKIND_NONE && !owner);
    ComPtr<ITypeComp> inner;
    EXPECT_EQ(binder->BindType(Bstr(L"Count").get(), 0, owner.put(), inner.put()), E_NOTIMPL);
    EXPECT_TRUE(!owner && !inner);
}

TEST_F(AutomationObjects, AnItemFunctionIsEnumeratedUntilItRunsOut) {
    // Returns whether there is an item at index. The item pointer is tested because it may be null
    // when the existence alone is asked for.
    const auto squares = [](IDispatch*, ULONG index, VARIANT* item) -> int {
        if (index < 3 && item) OA_VariantFromI4(item, index * index);
        return index < 3;
    };
    const auto items = ComPtr<IEnumVARIANT>::adopt(OA_CreateEnum(nullptr, squares));
    Variant values[3];
    ULONG fetched = 0;
    EXPECT_EQ(items->Skip(1), S_OK);
    // After one skipped item just 1 and 4 are left of the three asked for, hence S_FALSE with a
    // count of 2.
    EXPECT_EQ(items->Next(3, values, &fetched), S_FALSE);
    EXPECT_EQ(std::tuple(fetched, values[0].lVal, values[1].lVal), std::tuple(2ul, 1l, 4l));
    items->Reset();
    EXPECT_EQ(items->Skip(3), S_FALSE);
}

TEST_F(AutomationObjects, AnArrayIsEnumeratedInMemoryOrder) {
    // Two elements from index 0 by three from index 1, numbered 10 to 15 as they lie in memory.
    SAFEARRAYBOUND bounds[] = {{2, 0}, {3, 1}};
    SafeArray array(SafeArrayCreate(VT_I4, 2, bounds));
    for (LONG next = 10; LONG & element : SafeArrayAccess<LONG>(array.get()).span()) element = next++;
    const auto items = ComPtr<IEnumVARIANT>::adopt(OA_CreateEnum2(VT_I4, nullptr, array.get(), true));
    // The enumerator must not depend on the caller's array, which is gone before the first item is
    // fetched.
    array.reset();

    EXPECT_EQ(items->Skip(5), S_OK);
    ComPtr<IEnumVARIANT> clone;
    ASSERT_EQ(items->Clone(clone.put()), S_OK);
    // The clone starts at the position of the original, the sixth element with the value 15, and
    // advancing one does not move the other.
    for (IEnumVARIANT* enumerator : {items.get(), clone.get()}) {
        Variant values[3];
        ULONG fetched = 0;
        EXPECT_EQ(enumerator->Next(3, values, &fetched), S_FALSE);
        EXPECT_EQ(fetched, 1u);
        EXPECT_EQ(std::pair(values[0].vt, values[0].lVal), (std::pair<VARTYPE, LONG>(VT_I4, 15)));
    }
    items->Reset();
    // After skipping all six there is no item at the new position, which gives S_FALSE; skipping
    // five left one and gave S_OK.
    EXPECT_EQ(items->Skip(6), S_FALSE);
    items->Reset();
    EXPECT_EQ(items->Skip(2), S_OK);
    // 2 + ULONG_MAX would wrap to 1, a valid position.
    EXPECT_EQ(items->Skip(ULONG_MAX), S_FALSE) << "The position must not wrap round.";
}

} // namespace
