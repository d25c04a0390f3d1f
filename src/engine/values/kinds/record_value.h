// Records: a typed pointer to data that the record type lays out, copies and clears. A temporary record lives in a
// counted block, so that a reference to one of its fields can outlive it.
#pragma once

#include "engine/values/storage.h"

// What all records do alike, in terms of getdataptr.
class RecordValue : public TypedValue {
public:
    void clear() override { type_.clear(getdataptr()); }
    OV_Value* clone(OV_CodeImp& unit) override;
    OV_Value* makeref(OV_CodeImp& unit) override;
    Holding holding() const override { return Holding::Reference; }
    TypeId gettypeid() const override { return type_; }
    VARTYPE declvartype() const override { return VT_RECORD; }
    VARTYPE vartype() override { return VT_RECORD; }
    std::unique_ptr<OV_Ansivalue> makeansi(TypeId parameter) override;

    RecordRef getrecord() override;
    void setrecord(const RecordRef& record) override;

    void assignto(OV_Value& target) override;
    void assignfrom(OV_Value& source) override;
    void assignvariant(const VARIANT& value) override;
    void assignwith(OV_CodeImp& unit, OV_Value& source, Access access) override;
    void monadic(OV_CodeImp& unit, UnaryOp op, OV_Value* target) override;

    bool isrecord() override { return true; }
    void displaytext(OV_WStrBuf& out) override;
    void text(OV_WStrBuf& out, PrintMode) override { displaytext(out); }

protected:
    explicit RecordValue(TypeId type) : type_(type) {}

private:
    void lset(OV_Value& source);

    TypeId type_;
};

class OV_TypeValue : public RecordValue {
public:
    OV_TypeValue(void* data, TypeId type) : RecordValue(type), data_(data) {}
    void* getdataptr() override { return data_; }

private:
    void* data_;
};

// The data follows the object in the variable's storage.
class OV_VarTypeValue final : public RecordValue {
public:
    explicit OV_VarTypeValue(TypeId type) : RecordValue(type) {}
    void* getdataptr() override { return this + 1; }
};

class OV_TempTypeValue : public RecordValue {
public:
    OV_TempTypeValue(ComPtr<StorageBlock> block, TypeId type) : RecordValue(type), block_(std::move(block)) {}

    bool istemprecord() const override { return true; }
    void* getdataptr() override { return block_->data(); }
    StorageBlock* getstorage() const override { return block_.get(); }

private:
    ComPtr<StorageBlock> block_;
};

using OV_StorageTypeValue = StorageValue<OV_TypeValue>;
