// A named type beyond the built-in scalars: a record, an enum, a class module, a COM or .NET class, a delegate. It is
// counted, and is entered in the type table of its code unit for as long as it lives; its index there is the detail of
// its TypeId, which is how 32 bits can stand for it.
#pragma once

#include "base/com_ptr.h"
#include "engine/core/containers.h"
#include "engine/core/object.h"

class OV_DefType;
class OV_DelegateObjectType;
class OV_Expr;
class OV_ExtObjectType;
class OV_RecDefType;
class OV_Var;
enum class Access : int;

// Type information that stands for an engine object before COM clients, who may hold it longer than the object lives.
class TypeInfoCache {
public:
    // The object is going: forget it, and drop the reference that it held.
    virtual void detach() = 0;

protected:
    ~TypeInfoCache() = default;
};

// Types live on the heap, not in a code arena: values can keep one beyond its module. Whoever makes one holds its first
// reference, and asks OV_CodeImp::growtypemap beforehand.
class OV_Type : public OV_ {
public:
    static constexpr int kNotEntered = -1;

    ~OV_Type() override;

    void addref() { ++refs_; }
    void release() {
        if (--refs_ == 0) delete this;
    }
    // For ComPtr.
    void AddRef() { addref(); }
    void Release() { release(); }

    // Null for a type that is not entered, or has outlived its unit.
    OV_CodeImp* codeimp() const { return unit_; }
    int typeindex() const { return typeindex_; }
    const GUID& typeguid() const { return typeguid_; }
    // The GUID under which the type is known, where that is not the declared one.
    const GUID& typeguidactual() const { return typeguidactual_; }
    TypeInfoCache* cachedtypeinfo() const { return typeinfo_; }
    void cachetypeinfo(TypeInfoCache* cache) { typeinfo_ = cache; }

    virtual OV_DefType* asdeftype() { return nullptr; }
    virtual OV_RecDefType* asrecdeftype() { return nullptr; }
    virtual OV_ExtObjectType* asexttype() { return nullptr; }
    virtual OV_DelegateObjectType* delegateinfo() { return nullptr; }
    virtual bool isenum() const { return false; }
    virtual bool ishidden() const { return false; }
    virtual bool issystem() const { return false; }
    // False for a placeholder that stands for no type of its library.
    virtual bool isresolved() const { return true; }
    virtual bool typeflag1() const { return true; }

    // Objects

    virtual bool iscreatable() { return false; }
    // A new object; for a .NET type, its box. Null when there is none to be had.
    virtual ComPtr<IDispatch> create() { return nullptr; }
    // The dispatch member that is told of every new object.
    virtual bool setsource(IDispatch* hook, DISPID member) { return false; }
    // The type under which the members of an object of this type are found.
    virtual TypeId classtype() const { return gettype(); }
    virtual bool isa(TypeId other) { return false; }
    virtual bool isguid(const GUID& guid) const { return false; }
    virtual bool isaguid(const GUID& guid) const { return false; }
    virtual bool hasancestorguid(const GUID& guid) const { return false; }
    virtual bool addimplements(TypeId other) { return false; }
    virtual GUID typeguidof() const { return GUID_NULL; }

    // Members

    virtual void settypecomp(bool on) {}
    // The result type of a member, given by name or, with an empty name, by id.
    virtual TypeId membertype(DISPID member, std::wstring_view name, Access access,
                              std::span<OV_Expr* const> arguments);
    // An enum's member: a constant with constvalue().
    virtual OV_* findconst(std::wstring_view name) { return nullptr; }

    // Type information. The pointers are borrowed.

    virtual ITypeInfo* externaltypeinfo() const { return nullptr; }
    virtual TypeInfoCache* typelib() const { return nullptr; }
    virtual void settypelib(TypeInfoCache* library) {}

    // What tells the type from others of its name, in a list.
    virtual void qualifiertext(OV_WStrBuf& out) const {}
    void dump(OV_DumpWriter& writer) override;

protected:
    // Entered under a new GUID, entered under a given one, and not entered.
    explicit OV_Type(OV_CodeImp& unit);
    OV_Type(OV_CodeImp& unit, const GUID& guid);
    OV_Type() = default;

    void setguids(const GUID& declared, const GUID& actual);

private:
    friend class TypeTable;

    std::uint32_t refs_ = 1;
    int typeindex_ = kNotEntered;
    OV_CodeImp* unit_ = nullptr;
    GUID typeguid_{};
    GUID typeguidactual_{};
    TypeInfoCache* typeinfo_ = nullptr;
};

// A type with a list of members: a record or an enum.
class OV_DefType : public OV_Type {
public:
    OV_DefType* asdeftype() override { return this; }

    virtual OV_* findelem(std::wstring_view name) = 0;
    virtual OV_* elemat(int index) = 0;
    virtual int indexofelem(const OV_* member) = 0;
    virtual int countelems() = 0;
    // Appends the members, without the comment lines between them.
    virtual void collectelems(PtrArray<OV_>& members) = 0;
    // The sum of the members' data sizes, without padding.
    virtual std::uint32_t datasize() = 0;

protected:
    using OV_Type::OV_Type;
};
