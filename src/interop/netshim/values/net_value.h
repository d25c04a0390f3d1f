// What a box holds. Numbers, texts and COM objects stay in the VARIANT in which the engine sent them, so that the
// engine's own arithmetic can work on them. Whatever has an identity is a NetObject, which copies of the value share.
#pragma once

#include "base/com_ptr.h"
#include "base/variant.h"
#include "engine/values/pure/scalar_conversion.h"
#include "interop/netshim/values/net_class.h"

#include <memory>
#include <string>

class NetObject {
public:
    virtual ~NetObject() = default;
};

class NetValue {
public:
    // Nothing.
    NetValue() = default;
    NetValue(bool value) : NetValue(ClassId::Boolean, Variant(value)) {}
    NetValue(int value) : NetValue(ClassId::Int32, Variant(value)) {}
    NetValue(std::int64_t value) : NetValue(ClassId::Int64, Variant(value)) {}
    NetValue(double value) : NetValue(ClassId::Double, Variant(value)) {}
    NetValue(wchar_t character);
    NetValue(std::wstring_view text);
    NetValue(const std::wstring& text) : NetValue(std::wstring_view(text)) {}
    NetValue(const wchar_t* text) : NetValue(std::wstring_view(text)) {}
    NetValue(ClassId type, Variant data) : type_(&ClassOf(type)), data_(std::move(data)) {}
    NetValue(ClassId type, std::shared_ptr<NetObject> object) : type_(&ClassOf(type)), object_(std::move(object)) {}

    // A copy of what `value` holds or refers to; for a box, its content.
    static NetValue from(const VARIANT& value);
    static NetValue timeSpan(std::int64_t ticks) { return {ClassId::TimeSpan, Variant(ticks)}; }
    // What a new variable of the type holds.
    static NetValue defaultOf(const NetClass& type);
    // The form in which the engine and COM objects take it. What has no other form travels in a box.
    Variant toVariant() const;

    // Null for Nothing.
    const NetClass* type() const { return type_; }
    bool isNothing() const { return !type_; }
    bool is(ClassId id) const { return type_ && type_->id == id; }
    bool isText() const { return data_.vt == VT_BSTR; }
    // Boolean and the enumerations are counted, Date is not.
    bool isNumber() const { return IsNumberType(data_.vt) && !is(ClassId::DateTime) && !is(ClassId::TimeSpan); }
    bool isReference() const { return type_ && !type_->isValueType() && !is(ClassId::ValueType); }

    const Variant& data() const { return data_; }
    // Of a String or a Char.
    std::wstring_view text() const { return BstrView(data_.bstrVal); }
    // Of a TimeSpan.
    std::int64_t ticks() const { return data_.llVal; }
    // Each is null for a value of another kind.
    IUnknown* comObject() const { return is(ClassId::ComObject) ? data_.punkVal : nullptr; }
    template <class Object = NetObject> Object* object() const { return dynamic_cast<Object*>(object_.get()); }

private:
    const NetClass* type_ = nullptr;
    Variant data_;
    std::shared_ptr<NetObject> object_;
};

// A System.Type. Arrays, Structures and COM objects have types that the class list cannot name.
struct NetTypeObject final : NetObject {
    NetTypeObject(const NetClass& of, std::wstring named) : type(of), fullName(std::move(named)) {}

    const NetClass& type;
    std::wstring fullName;
};

NetValue TypeValue(const NetClass& type);
NetValue TypeOfValue(const NetValue& value);

enum class Naming { Basic, Full };
// "Integer()" or "System.Int32[]"; "Nothing" for Nothing.
std::wstring TypeNameOf(const NetValue& value, Naming naming);

inline ConversionLocale CurrentLocale() { return {GetThreadLocale()}; }
