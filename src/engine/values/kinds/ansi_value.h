// The ANSI form of an argument of a declared DLL routine. A holder lives for the length of the call and converts its
// data back into the value when it is destroyed. Holders come from OV_Value::makeansi.
#pragma once

#include "engine/values/value.h"

class OV_Ansivalue {
public:
    OV_Ansivalue() = default;
    OV_Ansivalue(const OV_Ansivalue&) = delete;
    OV_Ansivalue& operator=(const OV_Ansivalue&) = delete;
    virtual ~OV_Ansivalue() = default;

    // Stands in for the value's getdataptr().
    virtual void* getdataptr() = 0;
};

class OV_StrAnsivalue final : public OV_Ansivalue {
public:
    // A constant is never written back.
    OV_StrAnsivalue(OV_Value& value, bool writeBack);
    ~OV_StrAnsivalue() override;

    // The address of the pointer to the ANSI text.
    void* getdataptr() override { return ansi_.address(); }

private:
    OV_Value& value_;
    Bstr ansi_;
    bool writeBack_;
};

class OV_ArrayAnsivalue final : public OV_Ansivalue {
public:
    explicit OV_ArrayAnsivalue(OV_Value& value);
    ~OV_ArrayAnsivalue() override;

    // The address of the pointer to the converted array.
    void* getdataptr() override { return &external_; }

private:
    OV_Value& value_;
    SAFEARRAY* external_ = nullptr;
    bool converted_;
};

class OV_TypeAnsivalue final : public OV_Ansivalue {
public:
    explicit OV_TypeAnsivalue(OV_Value& value);
    ~OV_TypeAnsivalue() override;

    // The record in its external layout.
    void* getdataptr() override { return external_.get(); }

private:
    OV_Value& value_;
    std::unique_ptr<std::byte[]> external_;
};
