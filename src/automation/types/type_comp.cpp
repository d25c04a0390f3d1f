#include "automation/types/member_binder.h"
#include "automation/types/type_query.h"
#include "ovb/automation/type_queries.h"

namespace {

// Binds names for a type that has no ITypeComp of its own, by way of their ids.
class OA_TypeComp2 final : public MemberBinder {
public:
    OA_TypeComp2(ITypeInfo& owner, ComPtr<ITypeInfo2> members) : MemberBinder(owner), members_(std::move(members)) {}

private:
    HRESULT findMember(LPOLESTR name, WORD flags, DESCKIND& kind, BINDPTR& binding) override {
        MEMBERID member = MEMBERID_NIL;
        if (const HRESULT status = members_->GetIDsOfNames(&name, 1, &member); FAILED(status)) return status;
        UINT index = 0;
        if (SUCCEEDED(members_->GetFuncIndexOfMemId(member, static_cast<INVOKEKIND>(flags), &index))) {
            kind = DESCKIND_FUNCDESC;
            return members_->GetFuncDesc(index, &binding.lpfuncdesc);
        }
        if (const HRESULT status = members_->GetVarIndexOfMemId(member, &index); FAILED(status)) return status;
        kind = DESCKIND_VARDESC;
        return members_->GetVarDesc(index, &binding.lpvardesc);
    }

    ComPtr<ITypeInfo2> members_;
};

} // namespace

ITypeComp* OA_GetComp(ITypeInfo* type) {
    if (!type) return nullptr;
    ITypeComp* own = nullptr;
    if (SUCCEEDED(type->GetTypeComp(&own))) return own;
    const auto members = OA_ResolveDispatchType(*type).as<ITypeInfo2>();
    return members ? MakeComObject<OA_TypeComp2>(*type, members).detach() : nullptr;
}
