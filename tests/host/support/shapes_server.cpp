#include "host/support/shapes_server.h"

#include "base/com_object.h"
#include "base/safe_array.h"
#include "base/variant.h"
#include "probe.h"

#include <map>

namespace {

class Shapes final : public DispatchObject<IShapes> {
public:
    explicit Shapes(std::vector<UINT>& invoked) : invoked_(invoked) {}

    STDMETHODIMP get_Caption(BSTR* result) override {
        *result = Bstr(caption_).detach();
        return S_OK;
    }
    STDMETHODIMP put_Caption(BSTR caption) override {
        caption_ = caption;
        return S_OK;
    }
    STDMETHODIMP get_Slot(LONG index, VARIANT* result) override { return VariantCopy(result, &slots_[index]); }
    STDMETHODIMP put_Slot(LONG index, VARIANT value) override { return VariantCopyInd(&slots_[index], &value); }
    STDMETHODIMP putref_Slot(LONG index, VARIANT value) override { return put_Slot(-index, value); }
    STDMETHODIMP Sum(BYTE a, float b, double c, short d, CY e, DATE f, VARIANT_BOOL g, double* result) override {
        *result = a + b + c + d + e.int64 / 10000.0 + f + g;
        return S_OK;
    }
    STDMETHODIMP Negated(DECIMAL number, DECIMAL* result) override {
        *result = number;
        result->wReserved = 0;
        result->sign ^= DECIMAL_NEG;
        return S_OK;
    }
    STDMETHODIMP Scaled(Tally number, LONG factor, VARIANT extra, Tally* result) override {
        *result = number * factor + (extra.vt == VT_ERROR ? 0 : 1000);
        return S_OK;
    }
    STDMETHODIMP Count(SAFEARRAY* items, LONG* result) override {
        *result = static_cast<LONG>(SafeArrayElementCount(items));
        return S_OK;
    }
    STDMETHODIMP Change(BSTR* text, VARIANT* value) override {
        *text = Bstr(Bstr::adopt(*text).str() + L"+").detach();
        Variant seven(7);
        return VariantCopy(value, &seven);
    }
    STDMETHODIMP Other(Shade shade, Shade* result) override {
        *result = shade == Light ? Shade_Dark : Light;
        return S_OK;
    }
    STDMETHODIMP Itself(IShapes** result) override { return ComPtr<IShapes>(this).copyTo(result); }
    STDMETHODIMP Squares(LONG count, SAFEARRAY** result) override {
        *result = SafeArrayCreateVector(VT_I4, 0, count);
        LONG root = 0;
        for (LONG& square : SafeArrayAccess<LONG>(*result)) square = root * root, ++root;
        return S_OK;
    }
    STDMETHODIMP NewSample(Sample* result) override {
        *result = {1, Bstr(L"label").detach(), 2, Bstr(L"note").detach(), {10, 20, 30}, Variant(L"extra").detach()};
        return S_OK;
    }
    STDMETHODIMP Revise(Sample* sample) override {
        std::swap(sample->Label, sample->Note);
        for (const LONG mark : sample->Marks) sample->Rank = static_cast<short>(sample->Rank + mark);
        return S_OK;
    }

    STDMETHODIMP Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        invoked_.push_back(arguments->cArgs);
        return DispatchObject::Invoke(member, iid, locale, flags, arguments, result, exception, badArgument);
    }

private:
    std::vector<UINT>& invoked_;
    std::wstring caption_;
    std::map<LONG, Variant> slots_;
};

} // namespace

ComPtr<IDispatch> NewShapes(std::vector<UINT>& invoked) { return MakeComObject<Shapes>(invoked); }
