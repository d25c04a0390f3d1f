// Owners of the descriptors that type information lends out. Each keeps its lender alive, and is false when the
// request failed.
#pragma once

#include "base/com_ptr.h"
#include "base/platform.h"

#include <utility>

template <class Lender, class Descriptor, void (STDMETHODCALLTYPE Lender::*GiveBack)(Descriptor*)>
class BorrowedDescriptor {
public:
    BorrowedDescriptor() = default;
    // Takes over a descriptor that `lender` has handed out, as ITypeComp::Bind does.
    BorrowedDescriptor(Lender* lender, Descriptor* descriptor)
        : lender_(lender), descriptor_(descriptor), status_(descriptor ? S_OK : E_POINTER) {}
    BorrowedDescriptor(BorrowedDescriptor&& other) noexcept { swap(other); }
    BorrowedDescriptor& operator=(BorrowedDescriptor&& other) noexcept {
        BorrowedDescriptor(std::move(other)).swap(*this);
        return *this;
    }
    ~BorrowedDescriptor() {
        if (descriptor_) (lender_.get()->*GiveBack)(descriptor_);
    }

    HRESULT status() const { return status_; }
    explicit operator bool() const { return descriptor_ != nullptr; }
    Descriptor* get() const { return descriptor_; }
    Descriptor* operator->() const { return descriptor_; }
    Descriptor& operator*() const { return *descriptor_; }

protected:
    template <class Request, class... Arguments> void borrow(Lender* lender, Request request, Arguments... arguments) {
        if (!lender) return;
        lender_ = lender;
        status_ = (lender->*request)(arguments..., &descriptor_);
        if (FAILED(status_)) descriptor_ = nullptr;
    }

private:
    void swap(BorrowedDescriptor& other) {
        std::swap(lender_, other.lender_);
        std::swap(descriptor_, other.descriptor_);
        std::swap(status_, other.status_);
    }

    ComPtr<Lender> lender_;
    Descriptor* descriptor_ = nullptr;
    HRESULT status_ = E_POINTER;
};

class TypeAttr : public BorrowedDescriptor<ITypeInfo, TYPEATTR, &ITypeInfo::ReleaseTypeAttr> {
public:
    TypeAttr() = default;
    explicit TypeAttr(ITypeInfo* info) { borrow(info, &ITypeInfo::GetTypeAttr); }
};

class FuncDesc : public BorrowedDescriptor<ITypeInfo, FUNCDESC, &ITypeInfo::ReleaseFuncDesc> {
public:
    FuncDesc() = default;
    FuncDesc(ITypeInfo* info, UINT index) { borrow(info, &ITypeInfo::GetFuncDesc, index); }
    static FuncDesc adopt(ITypeInfo* info, FUNCDESC* descriptor) {
        return FuncDesc(BorrowedDescriptor(info, descriptor));
    }

private:
    explicit FuncDesc(BorrowedDescriptor&& owner) : BorrowedDescriptor(std::move(owner)) {}
};

class VarDesc : public BorrowedDescriptor<ITypeInfo, VARDESC, &ITypeInfo::ReleaseVarDesc> {
public:
    VarDesc() = default;
    VarDesc(ITypeInfo* info, UINT index) { borrow(info, &ITypeInfo::GetVarDesc, index); }
    static VarDesc adopt(ITypeInfo* info, VARDESC* descriptor) { return VarDesc(BorrowedDescriptor(info, descriptor)); }

private:
    explicit VarDesc(BorrowedDescriptor&& owner) : BorrowedDescriptor(std::move(owner)) {}
};

class LibAttr : public BorrowedDescriptor<ITypeLib, TLIBATTR, &ITypeLib::ReleaseTLibAttr> {
public:
    LibAttr() = default;
    explicit LibAttr(ITypeLib* library) { borrow(library, &ITypeLib::GetLibAttr); }
};
